// The win: the board as the core left it while its message was up, then the
// dialog with the core's words for it, the moves against the par, a new
// best, the level of the day's result and the way on.

import { BuiltinId, nextLevel } from "./levels.js";
import { keepProgress } from "./offline.js";
import { coreWords, t } from "./texts.js";

const $ = (id) => document.getElementById(id);

// `current` is the level played, `progress` the best counts, `daily` the
// levels of the day (`recordDaily(view)` words its line), `dialogs` the
// page's dialogs, `play` the game.
export function showWin(view, { current, progress, recordDaily, dialogs, play }) {
  const moves = view.wonPushes;
  const level = current.level;
  const words = coreWords().messages.won;
  $("win-heading").textContent = words.caption;
  $("win-text").textContent = words.text;
  $("win-score").textContent = t("wonScore", moves, level.par);
  const remarks = [];
  if (level.par && moves === level.par) remarks.push(t("atPar"));
  if (level.id !== undefined && progress.recordWin(level.id, moves)) remarks.push(t("newBest"));
  const next = level.id !== undefined ? nextLevel(current.pack.levels, level.id) : null;
  if (level.id !== undefined && level.id !== BuiltinId && !next) remarks.push(t("lastLevelDone"));
  $("win-remark").textContent = remarks.join(" ");
  recordDaily(moves);
  if (level.id !== undefined || level.dailyKey) keepProgress();
  $("next-button").hidden = next === null;
  current.saveNow();
  play.draw(view.messageBoard);
  dialogs.show("win-dialog", () => play.draw());
  (next ? $("next-button") : $("again-button")).focus();
}
