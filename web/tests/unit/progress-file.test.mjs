import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { importProgressFile, progressFileText, MaxFileBytes } = await site("progress-file.js");
const { Progress } = await site("progress.js");
const { DailyStats } = await site("daily-stats.js");
const { useLanguage, t } = await site("texts.js");
const { readStored, writeStored } = await site("storage.js");

useLanguage("en");
const good = { format: "tumblo-progress", version: 1, best: { regal: 4 }, daily: {} };
const stored = () => JSON.stringify([...localStorage.items.entries()].sort());

function start({ best = {}, daily = {} } = {}) {
  localStorage.clear();
  localStorage.full = false;
  writeStored("progress", { best, last: null });
  writeStored("daily", daily);
}

test("a progress file merges in, keeping the better result of each level and day", async () => {
  start({ best: { regal: 3, kiste: 9 }, daily: { "2027-03-13": { pushes: 8, par: 6, hints: 2 } } });
  const file = { ...good, best: { regal: 5, kiste: 7, neu: 2 },
    daily: { "2027-03-13": { pushes: 6, par: 6, hints: 0 }, "2027-03-14": { pushes: 4, par: 4, hints: 1 } } };
  const answer = await importProgressFile(new Blob([JSON.stringify(file)]));
  assert.deepEqual(answer, { ok: true, message: t("progressLoaded", 3, 2) });
  const progress = new Progress();
  assert.deepEqual([progress.best("regal"), progress.best("kiste"), progress.best("neu")], [3, 7, 2]);
  assert.deepEqual(new DailyStats().day("2027-03-13"), { pushes: 6, par: 6, hints: 0 });
});

test("what this browser keeps goes out in the file and comes back the same", async () => {
  start({ best: { regal: 3 }, daily: { "2027-03-13": { pushes: 8, par: 6, hints: 2 } } });
  const text = progressFileText();
  start();
  assert.equal((await importProgressFile(new Blob([text]))).ok, true);
  assert.equal(progressFileText(), text);
});

test("a file that is no progress of ours, or is damaged as a whole, is refused and changes nothing", async () => {
  start({ best: { regal: 3 } });
  const before = stored();
  const { daily, ...noDays } = good;
  const refused = [
    ["", "progressNotOurs"],
    ["{", "progressNotOurs"],
    ["##########\r\n", "progressNotOurs"],
    [JSON.stringify([good]), "progressNotOurs"],
    [JSON.stringify({ ...good, format: "other" }), "progressNotOurs"],
    [JSON.stringify({ ...good, version: 2 }), "progressNewer"],
    [JSON.stringify({ ...good, version: "1" }), "progressDamaged"],
    [JSON.stringify({ ...good, best: [] }), "progressDamaged"],
    [JSON.stringify(noDays), "progressDamaged"],
    [" ".repeat(MaxFileBytes) + JSON.stringify(good), "progressTooLarge"],
  ];
  for (const [text, reason] of refused) {
    const answer = await importProgressFile(new Blob([text]));
    assert.deepEqual(answer, { ok: false, message: t(reason) }, text.slice(0, 40));
  }
  assert.equal((await importProgressFile(new Blob([new Uint8Array([0x7b, 0xff, 0x7d])]))).ok, false);
  assert.equal(stored(), before);
});

test("a browser that refuses to keep the merge loses nothing", async () => {
  start({ best: { regal: 3 } });
  const before = stored();
  localStorage.full = true;
  const answer = await importProgressFile(new Blob([JSON.stringify({ ...good, best: { regal: 1 } })]));
  localStorage.full = false;
  assert.deepEqual(answer, { ok: false, message: t("progressNotKept") });
  assert.equal(stored(), before);
});

test("entries of a file that do not read are left out, said so, and the rest is merged", async () => {
  start({ best: { regal: 3 } });
  const cases = [
    [{ best: { "../x": 3 } }, 0, 0, 1],
    [{ best: { regal: 0, kiste: 5 } }, 1, 0, 1],
    [{ daily: { "2027-02-30": { pushes: 3, par: 3, hints: 0 }, "2027-03-01": { pushes: 3, par: 3, hints: 0 } } }, 0, 1, 1],
  ];
  for (const [part, levels, days, leftOut] of cases) {
    const answer = await importProgressFile(new Blob([JSON.stringify({ ...good, best: {}, ...part })]));
    assert.deepEqual(answer, { ok: true, message: `${t("progressLoaded", levels, days)} ${t("progressLeftOut", leftOut)}` },
      JSON.stringify(part));
  }
  assert.deepEqual({ ...readStored("progress").best }, { regal: 3, kiste: 5 });
  assert.deepEqual(Object.keys(readStored("daily")), ["2027-03-01"]);
});

test("the progress file keeps every entry that reads", () => {
  start({ best: { regal: 3, kiste: 0, "Groß": 2 }, daily: { "2027-03-13": { pushes: 8, par: 6, hints: 2 },
    "2027-13-01": { pushes: 1, par: 1, hints: 0 } } });
  const file = JSON.parse(progressFileText());
  assert.deepEqual(file.best, { regal: 3 });
  assert.deepEqual(file.daily, { "2027-03-13": { pushes: 8, par: 6, hints: 2 } });
});

test("a loaded file counts and keeps the entries that read, names like any other", async () => {
  start();
  const answer = await importProgressFile(new Blob([
    `{"format": "tumblo-progress", "version": 1, "daily": {},
      "best": {"constructor": 4, "__proto__": 3, "hasownproperty": 2, "001-level": 0}}`]));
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

test("a loaded win of any length is merged as it is", async () => {
  start({ best: { "001-level": 7, "002-level": 3 }, daily: { "2027-03-01": { pushes: 9, par: 8, hints: 0 } } });
  const answer = await importProgressFile(new Blob([JSON.stringify({
    ...good,
    best: { "001-level": 5, "002-level": 4, "003-level": 10000 },
    daily: { "2027-03-01": { pushes: 12, par: 8, hints: 0 }, "2027-03-02": { pushes: 20000, par: 8, hints: 1 } },
  })]));
  assert.deepEqual(answer, { ok: true, message: t("progressLoaded", 3, 2) });
  assert.deepEqual({ ...readStored("progress").best }, { "001-level": 5, "002-level": 3, "003-level": 10000 });
  assert.deepEqual(readStored("daily"), {
    "2027-03-01": { pushes: 9, par: 8, hints: 0 },
    "2027-03-02": { pushes: 20000, par: 8, hints: 1 },
  });
});
