// Asks the hint's worker for the next push of a shortest solution. Only the
// answer to the latest question counts; a question asked while the worker
// is still busy with an older one starts a fresh worker.

import { HintAnswer } from "./contract.js";

// The answer's layout in the worker's memory, as plain values it can take.
const Layout = Object.fromEntries(Object.entries(HintAnswer));

export class HintClient {
  constructor() {
    this.worker = null;
    this.busy = false;
    this.asked = 0;
  }

  // Resolves with the worker's answer for `board`, or with null when a newer
  // question replaced this one.
  ask(board) {
    if (this.busy) {
      this.worker.terminate();
      this.worker = null;
    }
    if (!this.worker) {
      this.worker = new Worker("js/hint-worker.js");
    }
    const id = ++this.asked;
    this.busy = true;
    return new Promise((resolve) => {
      this.worker.onmessage = (event) => {
        if (event.data.id !== id) return;
        this.busy = false;
        resolve(event.data);
      };
      this.worker.onerror = (event) => {
        event.preventDefault();
        this.busy = false;
        this.worker.terminate();
        this.worker = null;
        resolve(id === this.asked ? { id, status: "limit" } : null);
      };
      this.worker.postMessage({ id, board, layout: Layout });
    });
  }

  // Forgets a question still open: its answer will not be used.
  cancel() {
    if (this.busy) {
      this.worker.terminate();
      this.worker = null;
      this.busy = false;
    }
    ++this.asked;
  }
}
