// The hint's search, away from the page: the solver built to WebAssembly
// finds a shortest way to clear the board it is sent and answers with its
// first push. The page sends the answer's layout from its contract.
/* global importScripts, TumbloHint */
importScripts("../tumblo-hint.js");

const ready = TumbloHint({ locateFile: (name) => `../${name}` });

onmessage = async (event) => {
  const { id, board, layout } = event.data;
  const solver = await ready;
  solver.HEAPU8.set(board, solver._hint_board());
  const started = performance.now();
  const at = solver._hint_solve();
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
