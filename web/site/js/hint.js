// Asks the hint's worker for the next push of a shortest solution. Only the
// answer to the latest question counts; a question asked while the worker
// is still busy with an older one starts a fresh worker.
//
// A search may grow the worker's memory to a few hundred megabytes, and
// WebAssembly memory never shrinks: a worker whose search grew its memory
// past KeptMegabytes is ended once it has answered, which gives that memory
// back, and a fresh one is started at once for the next question. A worker
// that stayed small answers on: a fresh one would first compile its module
// again, which takes longer than most searches.
//
// The engine runs a new worker's WebAssembly unoptimised at first and
// optimises what runs much a few seconds later; so the page starts the
// worker ahead of the first question (prepare) with a short search of the
// board at hand, and the first hint finds the optimised code ready.

import { HintAnswer } from "./contract.js";

const KeptMegabytes = 64;
// The answer's layout in the worker's memory, as plain values it can take.
const Layout = Object.fromEntries(Object.entries(HintAnswer));

export class HintClient {
  constructor() {
    this.worker = null;
    this.busy = false;
    this.asked = 0;
  }

  // Starts the worker, if none is running, with a short search of `board`
  // that it drops; it answers nothing.
  prepare(board) {
    if (this.worker) return;
    this.worker = new Worker("js/hint-worker.js");
    this.worker.postMessage({ board, layout: Layout, warm: true });
  }

  // Resolves with the worker's answer for `board`, or with null when a newer
  // question replaced this one.
  ask(board) {
    if (this.busy) {
      this.retire();
    }
    if (!this.worker) {
      this.worker = new Worker("js/hint-worker.js");
    }
    const id = ++this.asked;
    this.busy = true;
    const worker = this.worker;
    return new Promise((resolve) => {
      worker.onmessage = (event) => {
        if (event.data.id !== id) return;
        this.busy = false;
        if (event.data.megabytes > KeptMegabytes) {
          this.retire();
          this.prepare(board);
        }
        resolve(event.data);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        this.busy = false;
        if (this.worker === worker) this.retire();
        resolve(id === this.asked ? { id, status: "limit" } : null);
      };
      worker.postMessage({ id, board, layout: Layout });
    });
  }

  // Forgets a question still open: its answer will not be used.
  cancel() {
    if (this.busy) {
      this.retire();
      this.busy = false;
    }
    ++this.asked;
  }

  // Ends the worker, and with it all the memory its search took.
  retire() {
    if (this.worker) {
      this.worker.terminate();
      this.worker = null;
    }
  }
}
