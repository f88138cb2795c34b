// The messages between the page and its solver's worker, the one
// definition both sides import. A question is { type, id, ... }; the
// worker answers each question but `warm` once, with
// { type: Reply.answer, id, ... }, in the order they came. A new kind of
// question or reply (a provisional answer while a search goes on, its
// progress, which the worker can post between two slices) is one more
// entry here, handled on both sides. A question the page no longer wants
// ends with the worker: the client starts a fresh one (solver-client.js).

export const Ask = Object.freeze({
  // { board }: search the board a moment and drop it, so that the engine
  // has optimised the solver by the first real question.
  warm: "warm",
  // { board }: the first push of a shortest way.
  hint: "hint",
  // { board }: the fewest pushes, for a level that came without its par.
  par: "par",
  // { date: [year, month, day] }: the level of that day.
  daily: "daily",
  // { difficulty, seed }: a fresh level.
  fresh: "fresh",
});

export const Reply = Object.freeze({
  // hint and par: { status, pushes, col, row, right, positions, milliseconds,
  // megabytes }; daily and fresh: { level: { cells, par, solution,
  // weekday, seed } or null, milliseconds }.
  answer: "answer",
});

export const Status = Object.freeze({
  solved: "solved",
  unsolvable: "unsolvable",
  // The search kept as many boards as it may.
  limit: "limit",
  // A newer hint, or the page, ended it.
  stopped: "stopped",
  // The worker itself failed (the page's client says so; the worker cannot).
  crashed: "crashed",
});
