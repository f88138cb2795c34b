// The solver's worker, away from the page: the solver built to WebAssembly
// finds a shortest way to clear a board and answers with its first push;
// the same module makes levels, the level of a day and fresh ones. The page
// talks to it in the messages of solver-messages.js, and both read the
// module's answers by the layouts of the contract. Questions are answered
// one after another, in the order they came; a question the page no longer
// wants ends with the worker (see solver-client.js).
//
// A search runs in slices of SlicePositions positions, each a call of its
// own: the engine first runs new WebAssembly unoptimised and replaces a
// function by its optimised code only when the function is called anew, so
// one long call would run the whole search unoptimised. The slices follow
// each other without handing the thread back to the engine: a search that
// looked at its messages between slices took half as long again.

import TumbloHint from "./tumblo-hint.js";
import { HintAnswer, MadeLevel, View } from "./contract.js";
import { Ask, Reply, Status } from "./solver-messages.js";

const SlicePositions = 20000;
const WarmPositions = 200000;

// The module, and where its board lies in its memory (the same for every
// search), asked once.
const ready = TumbloHint().then((module) => Object.assign(module, { boardAt: module._hint_board() }));

function answer(question, fields) {
  postMessage({ type: Reply.answer, id: question.id, ...fields });
}

const status = { [HintAnswer.solved]: Status.solved, [HintAnswer.unsolvable]: Status.unsolvable };

function search(solver, question) {
  solver.HEAPU8.set(question.board, solver.boardAt);
  const started = performance.now();
  solver._hint_start();
  let at = 0;
  for (let made = 0; !(at = solver._hint_step(SlicePositions));) {
    made += SlicePositions;
    if (question.type === Ask.warm && made >= WarmPositions) {
      solver._hint_stop();
      return;
    }
  }
  if (question.type === Ask.warm) return;
  const field = (name) => solver.HEAP32[(at + HintAnswer[name]) >> 2];
  answer(question, {
    status: status[field("status")] ?? Status.limit,
    pushes: field("pushes"),
    col: field("col"),
    row: field("row"),
    right: field("right") === 1,
    positions: field("positions"),
    milliseconds: performance.now() - started,
    // The module's memory, which only grows: the most this search took.
    megabytes: solver.HEAPU8.byteLength / (1 << 20),
  });
}

// The level of a day or a fresh one, the level, its par and a shortest
// solution, or null when none was made.
function make(module, question) {
  const started = performance.now();
  const at = question.type === Ask.daily ? module._hint_daily(...question.date)
    : module._hint_fresh(question.difficulty, question.seed >>> 0);
  const field = (name) => module.HEAP32[(at + MadeLevel[name]) >> 2];
  let level = null;
  if (field("status") === MadeLevel.made) {
    const par = field("par");
    const cells = module.HEAPU8.slice(at + MadeLevel.cells, at + MadeLevel.cells + View.cells);
    const solution = [];
    for (let i = 0; i < par; ++i) {
      const push = at + MadeLevel.pushes + 3 * i;
      solution.push({ col: module.HEAPU8[push], row: module.HEAPU8[push + 1], right: module.HEAPU8[push + 2] === 1 });
    }
    level = { cells, par, solution, weekday: field("weekday"), seed: field("seed") >>> 0 };
  }
  answer(question, { level, milliseconds: performance.now() - started });
}

// Each question once the module is there, in the order they came.
let queue = ready;
onmessage = (event) => {
  const question = event.data;
  queue = queue.then((module) => {
    if (question.type === Ask.daily || question.type === Ask.fresh) make(module, question);
    else search(module, question);
    return module;
  });
};
