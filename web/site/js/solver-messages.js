// The messages between the page and its solver's worker, the one
// definition both sides import. A question is { type, id, ... }; the
// worker answers each question but `warm` and `stop` once, with
// { type: Reply.answer, id, ... }. A new kind of question or reply (a
// provisional answer while the search goes on, its progress) is one more
// entry here, handled on both sides.

export const Ask = Object.freeze({
  // { board }: search the board a moment and drop it, so that the engine
  // has optimised the solver by the first real question.
  warm: "warm",
  // { board }: the first push of a shortest way; a newer hint replaces it.
  hint: "hint",
  // { board }: the fewest pushes, for a level that came without its par;
  // a hint goes first and the par's search starts again after it.
  par: "par",
  // { date: [year, month, day] }: the level of that day.
  daily: "daily",
  // { difficulty, seed }: a fresh level.
  fresh: "fresh",
  // { of }: the search of question `of` ends unanswered.
  stop: "stop",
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
  // A newer question, or a stop, ended it.
  stopped: "stopped",
  // The worker itself failed (the page's client says so; the worker cannot).
  crashed: "crashed",
});
