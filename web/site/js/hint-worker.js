// The solver's worker, away from the page: the solver built to WebAssembly
// finds a shortest way to clear a board and answers with its first push;
// the same module makes levels, the level of a day and fresh ones. The page
// talks to it in the messages of solver-messages.js, and both read the
// module's answers by the layouts of the contract.
//
// A search runs in slices of SlicePositions positions, each a call of its
// own: the engine first runs new WebAssembly unoptimised and replaces a
// function by its optimised code only when the function is called anew, so
// one long call would run the whole search unoptimised. Between slices the
// worker looks at its messages, so a newer question or a stop ends a
// search at once.

import TumbloHint from "./tumblo-hint.js";
import { HintAnswer, MadeLevel, View } from "./contract.js";
import { Ask, Reply, Status } from "./solver-messages.js";

const SlicePositions = 20000;
const WarmPositions = 200000;
const SlicesBetweenLooks = 4;

// The module, and where its board lies in its memory (the same for every
// search), asked once.
const ready = TumbloHint().then((module) => Object.assign(module, { boardAt: module._hint_board() }));
// The searches asked for, the next first; the one running is `running`.
const waiting = [];
let running = null;

// Lets the messages that came meanwhile be handled (a macrotask, without
// the delay of a timer).
const channel = new MessageChannel();
function look() {
  return new Promise((resolve) => {
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(0);
  });
}

function answer(question, fields) {
  postMessage({ type: Reply.answer, id: question.id, ...fields });
}

const status = { [HintAnswer.solved]: Status.solved, [HintAnswer.unsolvable]: Status.unsolvable };

// Runs `question`'s search to its end; returns false when it was ended
// before (`running` changed while it looked at its messages).
async function search(question) {
  const solver = await ready;
  solver.HEAPU8.set(question.board, solver.boardAt);
  const started = performance.now();
  solver._hint_start();
  let at = 0;
  for (let slice = 1, made = 0; !(at = solver._hint_step(SlicePositions)); ++slice) {
    made += SlicePositions;
    if (question.type === Ask.warm && made >= WarmPositions) {
      solver._hint_stop();
      return true;
    }
    if (slice % SlicesBetweenLooks === 0) {
      await look();
      if (running !== question) return false;
    }
  }
  if (question.type === Ask.warm) return true;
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
  return true;
}

async function runSearches() {
  while (running === null && waiting.length > 0) {
    running = waiting.shift();
    const question = running;
    const finished = await search(question);
    if (running === question) running = null;
    if (!finished && question.preempted) {
      question.preempted = false;
      waiting.push(question); // starts again after what went before it
    }
  }
}

// Ends the search of `question` (running or waiting) unanswered.
function stop(question) {
  if (question.type !== Ask.warm) answer(question, { status: Status.stopped });
  const at = waiting.indexOf(question);
  if (at >= 0) waiting.splice(at, 1);
  if (running === question) running = null;
}

function ask(question) {
  const current = [running, ...waiting].filter(Boolean);
  if (question.type === Ask.hint) {
    for (const older of current) {
      if (older.type === Ask.hint || older.type === Ask.warm) stop(older);
    }
    // A par's search gives way and starts again afterwards.
    if (running?.type === Ask.par) {
      running.preempted = true;
      running = null;
    }
    waiting.unshift(question);
  } else if (question.type === Ask.warm) {
    if (current.length > 0) return; // the engine warms up with what runs
    waiting.push(question);
  } else {
    for (const older of current) {
      if (older.type === Ask.warm) stop(older);
    }
    waiting.push(question);
  }
  runSearches();
}

// The level of a day or a fresh one, the level, its par and a shortest
// solution, or null when none was made.
async function make(question) {
  const module = await ready;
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

onmessage = (event) => {
  const question = event.data;
  switch (question.type) {
  case Ask.daily:
  case Ask.fresh:
    make(question);
    break;
  case Ask.stop: {
    const asked = [running, ...waiting].find((q) => q?.id === question.of);
    if (asked) stop(asked);
    break;
  }
  default:
    ask(question);
  }
};
