// "Fortschritt sichern" and "Fortschritt laden": the progress kept in this
// browser (the best count of each level and the levels of the day) as a
// file, and such a file read back. A file is outside input: anything that
// is not a progress file of this game, or is damaged, is refused with a
// message, and then nothing of the stored progress changes. An accepted
// file is merged with what is stored: of each level and day the better
// result stays.

import { siteKey } from "./site-storage.js";
import { betterDay, checkedDays } from "./daily-stats.js";

const Format = "tumblo-progress";
const Version = 1;
// A progress file of every level and forty thousand days stays far below.
export const MaxFileBytes = 4 << 20;
const MaxLevels = 10000;
const MaxPushes = 9999;

export const FileName = "tumblo-fortschritt.json";

const Refused = {
  tooLarge: "Die Datei ist zu groß für einen Tumblo-Fortschritt.",
  notOurs: "Die Datei ist kein Tumblo-Fortschritt.",
  newer: "Der Fortschritt stammt aus einer neueren Version von Tumblo.",
  damaged: "Der Fortschritt in der Datei ist beschädigt.",
  notKept: "Der Browser hat den Fortschritt nicht gespeichert.",
};

function readKey(name) {
  try {
    return globalThis.localStorage.getItem(siteKey(name));
  } catch {
    return null;
  }
}

function parsed(text, fallback) {
  try {
    return text === null ? fallback : JSON.parse(text);
  } catch {
    return fallback;
  }
}

function checkedBest(best) {
  if (typeof best !== "object" || best === null || Array.isArray(best)) return null;
  const entries = Object.entries(best);
  if (entries.length > MaxLevels) return null;
  const checked = {};
  for (const [id, pushes] of entries) {
    if (!/^[a-z0-9-]{1,80}$/.test(id) || !Number.isInteger(pushes) || pushes < 1 || pushes > MaxPushes) {
      return null;
    }
    checked[id] = pushes;
  }
  return checked;
}

// The text of the progress file.
export function progressFileText() {
  const progress = parsed(readKey("progress"), {});
  return JSON.stringify({
    format: Format,
    version: Version,
    best: checkedBest(progress?.best) ?? {},
    daily: checkedDays(parsed(readKey("daily"), {})) ?? {},
  }, null, 1);
}

// Reads a chosen file (a File or Blob) and merges it into the stored
// progress. Resolves with { ok, message }.
export async function importProgressFile(file) {
  if (file.size > MaxFileBytes) return { ok: false, message: Refused.tooLarge };
  let data;
  try {
    data = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer()));
  } catch {
    return { ok: false, message: Refused.notOurs };
  }
  if (typeof data !== "object" || data === null || data.format !== Format) {
    return { ok: false, message: Refused.notOurs };
  }
  if (data.version !== Version) {
    return { ok: false, message: Number.isInteger(data.version) && data.version > Version ? Refused.newer : Refused.damaged };
  }
  const best = checkedBest(data.best);
  const daily = checkedDays(data.daily);
  if (!best || !daily) return { ok: false, message: Refused.damaged };

  const progressText = readKey("progress");
  const dailyText = readKey("daily");
  const progress = parsed(progressText, {});
  const storedBest = checkedBest(progress?.best) ?? {};
  for (const [id, pushes] of Object.entries(best)) {
    storedBest[id] = Math.min(pushes, storedBest[id] ?? pushes);
  }
  const storedDays = checkedDays(parsed(dailyText, {})) ?? {};
  for (const [key, day] of Object.entries(daily)) storedDays[key] = betterDay(storedDays[key], day);
  const merged = { ...(typeof progress === "object" && progress ? progress : {}), best: storedBest };
  try {
    globalThis.localStorage.setItem(siteKey("progress"), JSON.stringify(merged));
    globalThis.localStorage.setItem(siteKey("daily"), JSON.stringify(storedDays));
  } catch {
    // Nothing lost: what was stored before goes back.
    restore("progress", progressText);
    restore("daily", dailyText);
    return { ok: false, message: Refused.notKept };
  }
  const levels = Object.keys(best).length;
  const days = Object.keys(daily).length;
  return { ok: true, message: `Fortschritt geladen: ${levels} ${levels === 1 ? "Level" : "Levels"}, ${days} ${days === 1 ? "Tag" : "Tage"} des Tages-Levels.` };
}

function restore(name, text) {
  try {
    if (text === null) globalThis.localStorage.removeItem(siteKey(name));
    else globalThis.localStorage.setItem(siteKey(name), text);
  } catch {
    // The storage refuses everything now; what it held stays as it was.
  }
}
