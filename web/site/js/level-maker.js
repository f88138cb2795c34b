// Makes levels in a worker of their own, away from the page and from the
// hint's questions: the level of a day (the same for every player, from
// the date alone) and fresh levels of a difficulty, each graded by the
// solver with its par and a shortest solution.

import { MadeLevel, View } from "./contract.js";

const Layout = { ...Object.fromEntries(Object.entries(MadeLevel)), cellCount: View.cells };

export class LevelMaker {
  constructor() {
    this.worker = null;
    this.asked = 0;
    this.waiting = new Map();
  }

  // The level of the date (a Date, read in the player's time zone), or null.
  daily(date) {
    return this.ask({ daily: [date.getFullYear(), date.getMonth() + 1, date.getDate()] });
  }

  // A fresh level of the difficulty (Difficulty.easy, .medium, .hard) from
  // a seed drawn at random, or null.
  fresh(difficulty, seed = crypto.getRandomValues(new Uint32Array(1))[0]) {
    return this.ask({ fresh: [difficulty, seed] });
  }

  ask(question) {
    if (!this.worker) {
      this.worker = new Worker("js/hint-worker.js");
      this.worker.onmessage = (event) => this.answer(event.data.id, event.data);
      this.worker.onerror = (event) => {
        event.preventDefault();
        this.worker.terminate();
        this.worker = null;
        for (const id of [...this.waiting.keys()]) this.answer(id, { level: null });
      };
    }
    const id = ++this.asked;
    return new Promise((resolve) => {
      this.waiting.set(id, resolve);
      this.worker.postMessage({ kind: "make", id, layout: Layout, ...question });
    });
  }

  answer(id, data) {
    const resolve = this.waiting.get(id);
    if (!resolve) return;
    this.waiting.delete(id);
    resolve(data.level ? { ...data.level, milliseconds: data.milliseconds } : null);
  }
}
