// The page's one solver worker (hint-worker.js), shared by the hints, the
// par of a level that came without one and the level maker: questions go
// out as the messages of solver-messages.js, and each resolves with its
// answer. The worker answers one question after another; the client keeps
// every question open until it is answered, so that it can ask them again
// of a fresh worker:
//
// - Only the answer to the latest hint counts, and a hint goes before a
//   par's search: a hint asked while a hint or a par is searched ends the
//   worker (the older hint resolves as stopped) and a fresh one takes the
//   new hint first, then the questions still open. A cancelled hint ends
//   the worker the same way.
// - A search may grow the worker's memory to a few hundred megabytes, and
//   WebAssembly memory never shrinks: a worker whose search grew its memory
//   past KeptMegabytes is ended once nothing else waits for it, which gives
//   that memory back, and a fresh one is started for the next question. A
//   worker that stayed small answers on: a fresh one would first compile
//   its module again, which takes longer than most searches.
// - A worker that crashes answers every open question as crashed; the next
//   question starts a fresh worker.
//
// The engine runs a new worker's WebAssembly unoptimised at first and
// optimises what runs much a few seconds later; so the page starts the
// worker ahead of the first question (prepare) with a short search of the
// board at hand, and the first hint finds the optimised code ready.

import { Ask, Reply, Status } from "./solver-messages.js";

const KeptMegabytes = 64;

function workerUrl() {
  return new URL("./hint-worker.js", import.meta.url);
}

export class SolverClient {
  constructor(start = () => new Worker(workerUrl(), { type: "module" })) {
    this.start = start;
    this.worker = null;
    this.asked = 0;
    this.open = new Map(); // id -> { question, resolve }, in the order asked
    this.hintId = 0;
    this.board = null; // the board to warm a fresh worker with
  }

  // Starts the worker, if none is running, with a short search of `board`.
  prepare(board) {
    this.board = board;
    if (!this.worker) this.post({ type: Ask.warm, board });
  }

  // The first push of a shortest way from `board`: { status, pushes, col,
  // row, right, positions, milliseconds }.
  hint(board) {
    this.board = board;
    const searching = [...this.open.values()].some(({ question }) =>
      question.type === Ask.hint || question.type === Ask.par);
    const id = ++this.asked;
    this.hintId = id;
    const answer = this.remember(id, { type: Ask.hint, board, id });
    if (searching) this.restart(id);
    else this.post(this.open.get(id).question);
    return answer;
  }

  // Forgets the hint still open: it resolves as stopped.
  cancelHint() {
    if (this.open.has(this.hintId)) this.restart(null);
  }

  // The fewest pushes from `board`, answered as a hint is.
  par(board) {
    return this.ask({ type: Ask.par, board });
  }

  // The level of the date (a Date, read in the player's time zone):
  // { level, crashed }, level null when none was made.
  daily(date) {
    return this.ask({ type: Ask.daily, date: [date.getFullYear(), date.getMonth() + 1, date.getDate()] });
  }

  // A fresh level of the difficulty (Difficulty.easy, .medium, .hard) from
  // a seed drawn at random.
  fresh(difficulty, seed = crypto.getRandomValues(new Uint32Array(1))[0]) {
    return this.ask({ type: Ask.fresh, difficulty, seed });
  }

  ask(question) {
    const id = ++this.asked;
    const answer = this.remember(id, { ...question, id });
    this.post(this.open.get(id).question);
    return answer;
  }

  remember(id, question) {
    return new Promise((resolve) => this.open.set(id, { question, resolve }));
  }

  post(message) {
    if (!this.worker) this.begin();
    this.worker.postMessage(message);
  }

  begin() {
    const worker = this.start();
    this.worker = worker;
    worker.onmessage = (event) => this.answer(event.data);
    worker.onerror = (event) => {
      event.preventDefault?.();
      this.crashed(worker);
    };
    worker.onmessageerror = () => this.crashed(worker);
  }

  // A fresh worker, which takes question `first` (if any) before the others
  // still open; the hints that are not `first` end as stopped.
  restart(first) {
    this.retire();
    for (const [id, { question, resolve }] of this.open) {
      if (question.type === Ask.hint && id !== first) {
        this.open.delete(id);
        resolve({ status: Status.stopped });
      }
    }
    const questions = [...this.open.entries()].sort(([a], [b]) => (a === first ? -1 : b === first ? 1 : a - b));
    for (const [, { question }] of questions) this.post(question);
  }

  answer(reply) {
    if (reply.type !== Reply.answer) return;
    const waiting = this.open.get(reply.id);
    if (!waiting) return;
    this.open.delete(reply.id);
    waiting.resolve(reply);
    if (reply.megabytes > KeptMegabytes && this.open.size === 0) {
      this.retire();
      if (this.board) this.prepare(this.board);
    }
  }

  crashed(worker) {
    if (this.worker !== worker) return;
    this.retire();
    const open = [...this.open.values()];
    this.open.clear();
    for (const { resolve } of open) resolve({ status: Status.crashed, level: null, crashed: true });
  }

  // Ends the worker, and with it all the memory its search took.
  retire() {
    this.worker?.terminate();
    this.worker = null;
  }
}
