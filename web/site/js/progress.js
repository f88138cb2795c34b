// The player's progress, kept in the browser: the fewest moves each level
// was solved in, and the level played last with where it stands (the
// game's saved session). Where the browser refuses the storage, play goes
// on and `kept` is false. What is stored is checked as any outside input,
// entry by entry: one that does not read is dropped, the others stay.

import { entriesOf, readStored, record, writeStored } from "./storage.js";

// What an earlier version of the page kept, under one name for every copy.
const OldKey = "tumblo.progress";
// More levels than any pack and its links will have.
export const MaxLevels = 10000;

// The name of a level: the pack's file names ("007-treppe"), "builtin".
export function isLevelId(id) {
  return /^[a-z0-9-]{1,80}$/.test(id);
}

// A count of moves or pushes: a win of any length is counted exactly.
export function isCount(value, least) {
  return Number.isSafeInteger(value) && value >= least;
}

// The best counts of a stored or imported collection: each entry with a
// level's name and a count of moves, up to MaxLevels of them.
export function checkedBest(best) {
  const kept = [];
  for (const [id, moves] of entriesOf(best)) {
    if (kept.length < MaxLevels && isLevelId(id) && isCount(moves, 1)) kept.push([id, moves]);
  }
  return record(kept);
}

export class Progress {
  constructor() {
    this.reload();
  }

  // What the browser keeps now (after a progress file was merged into it).
  reload() {
    this.data = { best: record(), last: null };
    const stored = readStored("progress") ?? this.older();
    if (stored && typeof stored === "object") {
      this.data.best = checkedBest(stored.best);
      if (isLastLevel(stored.last)) this.data.last = stored.last;
    }
    this.kept = this.save();
  }

  older() {
    try {
      const old = JSON.parse(globalThis.localStorage.getItem(OldKey));
      return old && { best: old.best, last: null };
    } catch {
      return null;
    }
  }

  // Whether anything was ever kept: a first visit has nothing.
  get empty() {
    return this.data.last === null && Object.keys(this.data.best).length === 0;
  }

  best(id) {
    return this.data.best[id] ?? null;
  }

  solved(id) {
    return this.best(id) !== null;
  }

  // A win in `moves` moves; returns whether it is the level's best.
  recordWin(id, moves) {
    const before = this.best(id);
    const better = before === null || moves < before;
    if (better) this.data.best[id] = moves;
    this.kept = this.save();
    return better;
  }

  // The level played last: what the list knows of it, and its session as
  // text (see Core.saveSession).
  get last() {
    return this.data.last;
  }

  keepLevel(level, session) {
    this.data.last = { level, session };
    this.kept = this.save();
  }

  save() {
    return writeStored("progress", this.data);
  }
}

function isLastLevel(last) {
  return Boolean(last && typeof last === "object" && last.level && typeof last.level === "object" &&
    (typeof last.level.name === "string" || last.level.name === null) && typeof last.session === "string");
}
