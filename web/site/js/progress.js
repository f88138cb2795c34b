// The player's progress, kept in the browser: the fewest pushes each level
// was solved in, and the level played last. Where the browser refuses the
// storage (private mode, full, switched off) play goes on and `kept` is false.

import { siteKey } from "./site-storage.js";

const StoreKey = siteKey("progress");
// Where the progress was kept before it belonged to the site's path.
const OldStoreKey = "tumblo.progress";

export class Progress {
  constructor() {
    this.data = { best: {}, last: null };
    this.kept = false;
    try {
      const text = globalThis.localStorage.getItem(StoreKey) ?? globalThis.localStorage.getItem(OldStoreKey);
      if (text) {
        const stored = JSON.parse(text);
        if (stored && typeof stored.best === "object" && stored.best) this.data.best = stored.best;
        if (stored && typeof stored.last === "string") this.data.last = stored.last;
      }
      this.kept = this.save();
    } catch {
      this.kept = false;
    }
  }

  best(id) {
    const value = this.data.best[id];
    return Number.isInteger(value) && value > 0 ? value : null;
  }

  solved(id) {
    return this.best(id) !== null;
  }

  // A win in `pushes` pushes; returns whether it is the level's best.
  recordWin(id, pushes) {
    const before = this.best(id);
    const better = before === null || pushes < before;
    if (better) this.data.best[id] = pushes;
    this.kept = this.save();
    return better;
  }

  get last() {
    return this.data.last;
  }

  set last(id) {
    this.data.last = id;
    this.kept = this.save();
  }

  save() {
    try {
      globalThis.localStorage.setItem(StoreKey, JSON.stringify(this.data));
      return true;
    } catch {
      return false;
    }
  }
}
