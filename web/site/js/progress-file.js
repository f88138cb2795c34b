// "Fortschritt sichern" and "Fortschritt laden": the progress kept in this
// browser (the best count of each level and the levels of the day) as a
// file, and such a file read back. A file is outside input: one that is not
// a progress file of this game, or is damaged as a whole, is refused with a
// message, and then nothing of the stored progress changes. Of an accepted
// file each entry is checked on its own, and one that does not read (a name
// that is no level's, a count that is no count) is left out, not counted,
// and the message says how many were; the rest is merged with what is
// stored: of each level and day the better result stays.

import { entriesOf, isRecord, readStored, writeStored } from "./storage.js";
import { betterDay, checkedDays } from "./daily-stats.js";
import { checkedBest } from "./progress.js";
import { t } from "./texts.js";

const Format = "tumblo-progress";
const Version = 1;
// A progress file of every level and forty thousand days stays far below.
export const MaxFileBytes = 4 << 20;

export const FileName = "tumblo-fortschritt.json";

// The text of the progress file.
export function progressFileText() {
  return JSON.stringify({
    format: Format,
    version: Version,
    best: checkedBest(readStored("progress")?.best),
    daily: checkedDays(readStored("daily")),
  }, null, 1);
}

// Reads a chosen file (a File or Blob) and merges it into the stored
// progress. Resolves with { ok, message }.
export async function importProgressFile(file) {
  if (file.size > MaxFileBytes) return { ok: false, message: t("progressTooLarge") };
  let data;
  try {
    data = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer()));
  } catch {
    return { ok: false, message: t("progressNotOurs") };
  }
  if (typeof data !== "object" || data === null || data.format !== Format) {
    return { ok: false, message: t("progressNotOurs") };
  }
  if (data.version !== Version) {
    const newer = Number.isInteger(data.version) && data.version > Version;
    return { ok: false, message: t(newer ? "progressNewer" : "progressDamaged") };
  }
  if (!isRecord(data.best) || !isRecord(data.daily)) return { ok: false, message: t("progressDamaged") };
  const best = checkedBest(data.best);
  const daily = checkedDays(data.daily);

  const progress = readStored("progress");
  const days = readStored("daily");
  const merged = { ...(isRecord(progress) ? progress : {}) };
  merged.best = checkedBest(merged.best);
  for (const [id, moves] of entriesOf(best)) merged.best[id] = Math.min(moves, merged.best[id] ?? moves);
  const mergedDays = checkedDays(days);
  for (const [key, day] of entriesOf(daily)) mergedDays[key] = betterDay(mergedDays[key], day);
  if (!writeStored("progress", merged) || !writeStored("daily", mergedDays)) {
    // Nothing lost: what was stored before goes back.
    writeStored("progress", progress);
    writeStored("daily", days);
    return { ok: false, message: t("progressNotKept") };
  }
  const levels = Object.keys(best).length;
  const dates = Object.keys(daily).length;
  const leftOut = entriesOf(data.best).length + entriesOf(data.daily).length - levels - dates;
  const loaded = t("progressLoaded", levels, dates);
  return { ok: true, message: leftOut > 0 ? `${loaded} ${t("progressLeftOut", leftOut)}` : loaded };
}
