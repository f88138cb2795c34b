// The player's levels of the day: for each day solved, the fewest pushes,
// the par and the hints asked; from them the streak, the days played, the
// levels solved at par and the hints used, and a text to share that gives
// nothing of the level away. Kept in the browser under the site's key; what
// is stored is checked as any outside input, day by day: one that does not
// read is dropped, the others stay.

import { isCount } from "./progress.js";
import { entriesOf, readStored, record, writeStored } from "./storage.js";
import { t } from "./texts.js";

const StoreName = "daily";
// More than a century of days; of more, the latest are kept.
export const MaxDays = 40000;

// "YYYY-MM-DD" of a Date in the player's time zone.
export function dayKey(date) {
  const two = (n) => String(n).padStart(2, "0");
  return `${String(date.getFullYear()).padStart(4, "0")}-${two(date.getMonth() + 1)}-${two(date.getDate())}`;
}

function validDay(key) {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(key)) return false;
  const [year, month, day] = key.split("-").map(Number);
  const date = new Date(year, month - 1, day);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day;
}

// The days of stored or imported data that read: a date and a day solved
// in some pushes (however many), with its par and the hints asked.
export function checkedDays(days) {
  const kept = [];
  for (const [key, day] of entriesOf(days)) {
    if (validDay(key) && day && typeof day === "object" && isCount(day.pushes, 1) &&
        isCount(day.par, 1) && isCount(day.hints, 0)) {
      kept.push([key, { pushes: day.pushes, par: day.par, hints: day.hints }]);
    }
  }
  // "YYYY-MM-DD" sorts as the dates do.
  kept.sort(([a], [b]) => (a < b ? 1 : a > b ? -1 : 0));
  return record(kept.slice(0, MaxDays));
}

// The better of two results of one day: fewer pushes, then fewer hints.
export function betterDay(a, b) {
  if (!a) return b;
  if (!b) return a;
  return b.pushes < a.pushes || (b.pushes === a.pushes && b.hints < a.hints) ? b : a;
}

export class DailyStats {
  constructor() {
    this.days = checkedDays(readStored(StoreName));
  }

  // A solved level of the day; returns whether the browser kept it.
  recordWin(key, pushes, par, hints) {
    this.days[key] = betterDay(this.days[key], { pushes, par, hints });
    return this.save();
  }

  day(key) {
    return this.days[key] ?? null;
  }

  save() {
    return writeStored(StoreName, this.days);
  }

  // The streak: days solved one after another up to today, or up to
  // yesterday while today's level is still open.
  summary(today) {
    let streak = 0;
    const date = new Date(today.getFullYear(), today.getMonth(), today.getDate());
    if (!this.days[dayKey(date)]) date.setDate(date.getDate() - 1);
    while (this.days[dayKey(date)]) {
      ++streak;
      date.setDate(date.getDate() - 1);
    }
    const all = Object.values(this.days);
    return {
      streak,
      played: all.length,
      atPar: all.filter((day) => day.pushes <= day.par).length,
      hints: all.reduce((sum, day) => sum + day.hints, 0),
    };
  }
}

// The date of a day's key as the player reads it.
export function dateText(key) {
  const [year, month, day] = key.split("-");
  return t("dateText", year, month, day);
}

// "Tumblo 14.03.2027: 12 Züge, Par 12, ohne Tipp": nothing of the level itself.
export function shareText(key, { pushes, par, hints }) {
  return t("dailyShare", dateText(key), pushes, par, hints);
}

export function summaryText({ streak, played, atPar, hints }) {
  return t("dailyStats", streak, played, atPar, hints);
}
