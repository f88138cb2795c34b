// The hint's search, away from the page: the solver built to WebAssembly
// finds a shortest way to clear the board it is sent and answers with its
// first push. The page sends the answer's layout from its contract.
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
