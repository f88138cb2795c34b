import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { importProgressFile, progressFileText, MaxFileBytes } = await site("progress-file.js");
const { Progress } = await site("progress.js");
const { DailyStats } = await site("daily-stats.js");
const { useLanguage, t } = await site("texts.js");
const { writeStored } = await site("storage.js");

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

test("a file that is no progress of ours, or is damaged, is refused and changes nothing", async () => {
  start({ best: { regal: 3 } });
  const before = stored();
  const refused = [
    ["", "progressNotOurs"],
    ["##########\r\n", "progressNotOurs"],
    [JSON.stringify([good]), "progressNotOurs"],
    [JSON.stringify({ ...good, format: "other" }), "progressNotOurs"],
    [JSON.stringify({ ...good, version: 2 }), "progressNewer"],
    [JSON.stringify({ ...good, version: "1" }), "progressDamaged"],
    [JSON.stringify({ ...good, best: { "../x": 3 } }), "progressDamaged"],
    [JSON.stringify({ ...good, best: { regal: 0 } }), "progressDamaged"],
    [JSON.stringify({ ...good, daily: { "2027-02-30": { pushes: 3, par: 3, hints: 0 } } }), "progressDamaged"],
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
