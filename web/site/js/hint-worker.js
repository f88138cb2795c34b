// The hint's search, away from the page: the solver built to WebAssembly
// finds a shortest way to clear the board it is sent and answers with its
// first push.
/* global importScripts, TumbloHint */
importScripts("../tumblo-hint.js");

const ready = TumbloHint({ locateFile: (name) => `../${name}` });

const Status = ["solved", "unsolvable", "limit"];

onmessage = async (event) => {
  const solver = await ready;
  solver.HEAPU8.set(event.data.board, solver._hint_board());
  const started = performance.now();
  const at = solver._hint_solve() / 4;
  const [status, pushes, col, row, right, positions] = solver.HEAP32.slice(at, at + 6);
  postMessage({
    id: event.data.id,
    status: Status[status],
    pushes,
    col,
    row,
    right: right === 1,
    positions,
    milliseconds: performance.now() - started,
    // The module's memory, which only grows: the most this search took.
    megabytes: solver.HEAPU8.byteLength / (1 << 20),
  });
};
