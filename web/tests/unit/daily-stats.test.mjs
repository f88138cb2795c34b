import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { DailyStats, betterDay, checkedDays, dayKey, shareText, MaxDays } = await site("daily-stats.js");
const { useLanguage } = await site("texts.js");

function stats(days) {
  localStorage.clear();
  const daily = new DailyStats();
  for (const [key, pushes, par, hints] of days) daily.recordWin(key, pushes, par, hints);
  return daily;
}

test("a streak counts the days solved up to today, or up to yesterday while today is open", () => {
  const daily = stats([["2027-03-11", 5, 5, 0], ["2027-03-12", 7, 6, 1], ["2027-03-13", 4, 4, 0]]);
  const cases = [
    [new Date(2027, 2, 13, 10), 3],
    [new Date(2027, 2, 14, 10), 3], // today still open
    [new Date(2027, 2, 15, 10), 0], // a day missed
    [new Date(2027, 2, 12, 23), 2],
  ];
  for (const [today, streak] of cases) assert.equal(daily.summary(today).streak, streak, String(today));
  assert.deepEqual(daily.summary(new Date(2027, 2, 13)), { streak: 3, played: 3, atPar: 2, hints: 1 });
});

test("a streak runs across the turn of a month and a year", () => {
  const daily = stats([["2026-12-31", 3, 3, 0], ["2027-01-01", 3, 3, 0], ["2027-02-28", 3, 3, 0],
    ["2027-03-01", 3, 3, 0]]);
  assert.equal(daily.summary(new Date(2027, 0, 1)).streak, 2);
  assert.equal(daily.summary(new Date(2027, 2, 1)).streak, 2);
});

test("the better of two results of one day stays: fewer pushes, then fewer hints", () => {
  const a = { pushes: 5, par: 4, hints: 2 };
  assert.equal(betterDay(a, { pushes: 6, par: 4, hints: 0 }), a);
  assert.deepEqual(betterDay(a, { pushes: 5, par: 4, hints: 1 }), { pushes: 5, par: 4, hints: 1 });
  assert.equal(betterDay(null, a), a);
  const daily = stats([["2027-03-13", 5, 4, 2], ["2027-03-13", 9, 4, 0]]);
  assert.deepEqual(daily.day("2027-03-13"), a);
});

test("stored days are outside input: one that does not read is dropped alone", () => {
  const good = { pushes: 3, par: 3, hints: 0 };
  // Days from 1 March 2027 on that read, and beside them days that do not.
  const kept = {};
  for (let i = 0; i < 5; ++i) kept[dayKey(new Date(2027, 2, 1 + i))] = { pushes: 10 + i, par: 8, hints: i % 2 };
  const dropped = [
    ["2027-02-30", good],
    ["2027-3-1", good],
    ["2027-04-01", { ...good, hints: -1 }],
    ["2027-04-02", { ...good, pushes: 1.5 }],
    ["2027-04-03", { ...good, pushes: 0 }],
    ["2027-04-04", { pushes: 3, par: 3 }],
    ["2027-04-05", null],
    ["2027-04-06", "gelöst"],
    ["__proto__", good],
  ];
  for (const [key, day] of dropped) {
    const days = JSON.parse(JSON.stringify(kept).slice(0, -1) + `,${JSON.stringify(key)}:${JSON.stringify(day)}}`);
    assert.deepEqual({ ...checkedDays(days) }, kept, key);
  }
  for (const notACollection of [[], null, "days"]) assert.deepEqual({ ...checkedDays(notACollection) }, {});
  // A par or a win of any length reads; what else a day holds is left behind.
  assert.deepEqual({ ...checkedDays({ "2027-03-01": { ...good, par: 10000, extra: 1 } }) },
    { "2027-03-01": { ...good, par: 10000 } });
  // Of more days than are kept, the latest stay.
  const many = {};
  for (let i = 0; i < MaxDays + 3; ++i) many[dayKey(new Date(1990, 0, 1 + i))] = good;
  const latest = checkedDays(many);
  assert.equal(Object.keys(latest).length, MaxDays);
  assert.equal(latest["1990-01-01"], undefined, "the oldest go");
  assert.ok(latest[dayKey(new Date(1990, 0, MaxDays + 3))], "the latest stay");
  localStorage.setItem([...localStorage.items.keys()].find((k) => k.endsWith(":daily")) ?? "x", "[]");
  assert.deepEqual({ ...new DailyStats().days }, {});
});

test("the text to share tells the day, the pushes, the par and the hints, nothing of the level", () => {
  useLanguage("de");
  assert.equal(shareText("2027-03-14", { pushes: 12, par: 11, hints: 1 }), "Tumblo 14.03.2027: 12 Züge, Par 11, mit 1 Tipp");
  useLanguage("en");
  assert.equal(shareText("2027-03-14", { pushes: 1, par: 1, hints: 0 }), "Tumblo 2027-03-14: 1 move, par 1, no hint");
});
