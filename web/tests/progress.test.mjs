// The page's stored progress as outside input: entries that do not read are
// dropped one by one, never the collection with them; a win of any length
// is kept; any name is a name, and "__proto__" or "constructor" never touch
// an object's workings. Run with `node --test web/tests`.

import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";

// The browser's local storage, as the page sees it.
class MemoryStorage {
  constructor() { this.items = new Map(); }
  getItem(name) { return this.items.has(name) ? this.items.get(name) : null; }
  setItem(name, value) { this.items.set(name, String(value)); }
  removeItem(name) { this.items.delete(name); }
}
globalThis.localStorage = new MemoryStorage();

const { readStored, writeStored } = await import("../site/js/storage.js");
const { Progress, checkedBest } = await import("../site/js/progress.js");
const { DailyStats, MaxDays, checkedDays, dayKey } = await import("../site/js/daily-stats.js");
const { importProgressFile, progressFileText } = await import("../site/js/progress-file.js");
const { t } = await import("../site/js/texts.js");

beforeEach(() => {
  globalThis.localStorage = new MemoryStorage();
});

// Levels 001 to `count`, solved in 5 to `count` + 4 moves.
function bestCounts(count) {
  const best = {};
  for (let i = 1; i <= count; ++i) best[`${String(i).padStart(3, "0")}-level`] = i + 4;
  return best;
}

// `count` days from 1 March 2027 on.
function days(count) {
  const stored = {};
  for (let i = 0; i < count; ++i) {
    stored[dayKey(new Date(2027, 2, 1 + i))] = { pushes: 10 + i, par: 8, hints: i % 2 };
  }
  return stored;
}

function progressFile(content) {
  return new Blob([typeof content === "string" ? content : JSON.stringify(content)]);
}

test("an entry that does not read is dropped alone", () => {
  const cases = [
    ["zero moves", 0], ["a fraction", 2.5], ["text", "7"], ["past exact counting", 2 ** 53],
    ["nothing", null], ["a list", [3]],
  ];
  for (const [what, moves] of cases) {
    const best = checkedBest({ ...bestCounts(20), "021-level": moves });
    assert.deepEqual({ ...best }, bestCounts(20), what);
  }
  for (const id of ["", "Großbuchstaben", "a/b", "__proto__", "x".repeat(81)]) {
    const best = checkedBest(JSON.parse(`{"001-level": 5, ${JSON.stringify(id)}: 9}`));
    assert.deepEqual(Object.keys(best), ["001-level"], id);
  }
  for (const notACollection of [null, 7, "best", [1, 2], undefined]) {
    assert.deepEqual(Object.keys(checkedBest(notACollection)), []);
  }
});

test("a win of any length is kept and read back", () => {
  writeStored("progress", { best: { ...bestCounts(20), "021-level": 10000 }, last: null });
  const progress = new Progress();
  assert.equal(progress.best("021-level"), 10000);
  assert.equal(progress.best("001-level"), 5);
  progress.recordWin("022-level", 1_000_000);
  assert.equal(new Progress().best("022-level"), 1_000_000);

  writeStored("daily", days(11));
  const daily = new DailyStats();
  daily.recordWin("2027-04-01", 10000, 12, 0);
  const again = new DailyStats();
  assert.equal(Object.keys(again.days).length, 12, "eleven days and the long win");
  assert.deepEqual(again.day("2027-04-01"), { pushes: 10000, par: 12, hints: 0 });
});

test("days that do not read are dropped alone, the latest kept of too many", () => {
  const stored = {
    ...days(5),
    "2027-02-30": { pushes: 3, par: 3, hints: 0 },
    "2027-03-31": { pushes: 0, par: 3, hints: 0 },
    "2027-04-01": { pushes: 3, par: 3, hints: -1 },
    "2027-04-02": "gelöst",
    "__proto__": { pushes: 3, par: 3, hints: 0 },
  };
  assert.deepEqual({ ...checkedDays(stored) }, days(5));
  const many = {};
  for (let i = 0; i < MaxDays + 3; ++i) many[dayKey(new Date(1990, 0, 1 + i))] = { pushes: 1, par: 1, hints: 0 };
  const kept = checkedDays(many);
  assert.equal(Object.keys(kept).length, MaxDays);
  assert.equal(kept["1990-01-01"], undefined, "the oldest go");
  assert.ok(kept[dayKey(new Date(1990, 0, MaxDays + 3))], "the latest stay");
});

test("the progress file keeps every entry that reads", () => {
  writeStored("progress", { best: { ...bestCounts(21), "022-level": 0 }, last: null });
  writeStored("daily", { ...days(3), "2027-13-01": { pushes: 1, par: 1, hints: 0 } });
  const file = JSON.parse(progressFileText());
  assert.deepEqual(file.best, bestCounts(21));
  assert.deepEqual(file.daily, days(3));
});

test("a loaded file counts and keeps the entries that read, names like any other", async () => {
  const answer = await importProgressFile(progressFile(
    `{"format": "tumblo-progress", "version": 1, "daily": {},
      "best": {"constructor": 4, "__proto__": 3, "hasownproperty": 2, "001-level": 0}}`));
  assert.equal(answer.ok, true);
  assert.equal(answer.message, `${t("progressLoaded", 2, 0)} ${t("progressLeftOut", 2)}`,
    "two names of levels, two entries left out");
  const progress = new Progress();
  assert.equal(progress.best("constructor"), 4);
  assert.equal(progress.best("hasownproperty"), 2);
  assert.equal(progress.best("__proto__"), null);
  assert.equal(progress.best("001-level"), null);
  assert.equal(progress.best("toString"), null);
  assert.equal(Object.prototype.constructor, Object, "nothing of the page's objects changed");
  assert.equal({}.hasownproperty, undefined);
});

test("a loaded file is merged: the better result of each level and day stays", async () => {
  writeStored("progress", { best: { "001-level": 7, "002-level": 3 }, last: null });
  writeStored("daily", { "2027-03-01": { pushes: 9, par: 8, hints: 0 } });
  const answer = await importProgressFile(progressFile({
    format: "tumblo-progress", version: 1,
    best: { "001-level": 5, "002-level": 4, "003-level": 10000 },
    daily: { "2027-03-01": { pushes: 12, par: 8, hints: 0 }, "2027-03-02": { pushes: 20000, par: 8, hints: 1 } },
  }));
  assert.equal(answer.ok, true, answer.message);
  assert.equal(answer.message, t("progressLoaded", 3, 2));
  assert.deepEqual({ ...readStored("progress").best }, { "001-level": 5, "002-level": 3, "003-level": 10000 });
  assert.deepEqual(readStored("daily"), {
    "2027-03-01": { pushes: 9, par: 8, hints: 0 },
    "2027-03-02": { pushes: 20000, par: 8, hints: 1 },
  });
});

test("a file that is not ours, or is damaged as a whole, is refused and changes nothing", async () => {
  writeStored("progress", { best: { "001-level": 7 }, last: null });
  const before = localStorage.getItem([...localStorage.items.keys()][0]);
  const cases = [
    ["not JSON", "{", t("progressNotOurs")],
    ["another format", { format: "other", version: 1, best: {}, daily: {} }, t("progressNotOurs")],
    ["newer", { format: "tumblo-progress", version: 2, best: {}, daily: {} }, t("progressNewer")],
    ["best a list", { format: "tumblo-progress", version: 1, best: [], daily: {} }, t("progressDamaged")],
    ["no days", { format: "tumblo-progress", version: 1, best: {} }, t("progressDamaged")],
  ];
  for (const [what, content, message] of cases) {
    const answer = await importProgressFile(progressFile(content));
    assert.deepEqual(answer, { ok: false, message }, what);
    assert.equal(localStorage.getItem([...localStorage.items.keys()][0]), before, what);
  }
});
