// The hint's search, away from the page: the solver built to WebAssembly
// finds a shortest way to clear the board it is sent and answers with its
// first push. The same module makes levels: the level of a day, and fresh
// ones of a difficulty. The page sends the answers' layouts from its
// contract.
//
// The search runs in slices of SlicePositions positions, each a call of its
// own: the engine first runs new WebAssembly unoptimised and replaces a
// function by its optimised code only when the function is called anew, so
// one long call would run the whole search unoptimised. A worker started
// ahead of the first question searches its board a little, long enough
// for the engine to start optimising, and drops that search.
/* global importScripts, TumbloHint */
importScripts("../tumblo-hint.js");

const SlicePositions = 20000;
const WarmPositions = 200000;

const ready = TumbloHint({ locateFile: (name) => `../${name}` });

onmessage = async (event) => {
  if (event.data.kind === "make") {
    postMessage(await make(event.data));
    return;
  }
  const { id, board, layout, warm } = event.data;
  const solver = await ready;
  solver.HEAPU8.set(board, solver._hint_board());
  const started = performance.now();
  solver._hint_start();
  if (warm) {
    for (let made = 0; made < WarmPositions; made += SlicePositions) {
      if (solver._hint_step(SlicePositions)) return;
    }
    solver._hint_stop();
    return;
  }
  let at = 0;
  while (!(at = solver._hint_step(SlicePositions))) {
    // Nothing to wait for: each slice returns to the engine.
  }
  const field = (name) => solver.HEAP32[(at + layout[name]) >> 2];
  const status = field("status");
  postMessage({
    id,
    status: { [layout.solved]: "solved", [layout.unsolvable]: "unsolvable" }[status] ?? "limit",
    pushes: field("pushes"),
    col: field("col"),
    row: field("row"),
    right: field("right") === 1,
    positions: field("positions"),
    milliseconds: performance.now() - started,
    // The module's memory, which only grows: the most this search took.
    megabytes: solver.HEAPU8.byteLength / (1 << 20),
  });
};

// { id, daily: [year, month, day] } or { id, fresh: [difficulty, seed] }:
// the level, its par and a shortest solution, or null when none was made.
async function make({ id, daily, fresh, layout }) {
  const module = await ready;
  const started = performance.now();
  const at = daily ? module._hint_daily(...daily) : module._hint_fresh(fresh[0], fresh[1] >>> 0);
  const field = (name) => module.HEAP32[(at + layout[name]) >> 2];
  if (field("status") !== layout.made) return { id, level: null };
  const par = field("par");
  const cells = module.HEAPU8.slice(at + layout.cells, at + layout.cells + layout.cellCount);
  const solution = [];
  for (let i = 0; i < par; ++i) {
    const push = at + layout.pushes + 3 * i;
    solution.push({ col: module.HEAPU8[push], row: module.HEAPU8[push + 1], right: module.HEAPU8[push + 2] === 1 });
  }
  return {
    id,
    level: { cells, par, solution, weekday: field("weekday"), seed: field("seed") >>> 0 },
    milliseconds: performance.now() - started,
  };
}
