// The page's stored progress as outside input: entries that do not read are
// dropped one by one, never the collection with them; a win of any length
// is kept; any name is a name, and "__proto__" or "constructor" never touch
// an object's workings.

import { beforeEach, test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { Progress, checkedBest } = await site("progress.js");
const { DailyStats, dayKey } = await site("daily-stats.js");
const { writeStored } = await site("storage.js");

beforeEach(() => localStorage.clear());

// Levels 001 to `count`, solved in 5 to `count` + 4 moves.
function bestCounts(count) {
  const best = {};
  for (let i = 1; i <= count; ++i) best[`${String(i).padStart(3, "0")}-level`] = i + 4;
  return best;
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
  for (const id of ["", "Großbuchstaben", "a/b", "../x", "__proto__", "x".repeat(81)]) {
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

  const days = {};
  for (let i = 0; i < 11; ++i) days[dayKey(new Date(2027, 2, 1 + i))] = { pushes: 10 + i, par: 8, hints: i % 2 };
  writeStored("daily", days);
  new DailyStats().recordWin("2027-04-01", 10000, 12, 0);
  const again = new DailyStats();
  assert.equal(Object.keys(again.days).length, 12, "eleven days and the long win");
  assert.deepEqual(again.day("2027-04-01"), { pushes: 10000, par: 12, hints: 0 });
});

test("stored best counts that do not read leave the others, and a reload reads them again", () => {
  writeStored("progress", { best: { ...bestCounts(3), "004-level": 0, constructor: 6 }, last: null });
  const progress = new Progress();
  assert.deepEqual({ ...progress.data.best }, { ...bestCounts(3), constructor: 6 });
  writeStored("progress", { best: { "009-level": 2 }, last: null });
  progress.reload();
  assert.equal(progress.best("009-level"), 2);
  assert.equal(progress.best("001-level"), null);
});
