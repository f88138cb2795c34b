// The game beyond one browser and one day: the level of the day with its
// streak and its result to share, fresh levels made by the solver's worker,
// and the progress file that takes the best counts and days to another
// browser.

import { Difficulty } from "./contract.js";
import { DailyStats, dateText, dayKey, shareText, summaryText } from "./daily-stats.js";
import { download } from "./download.js";
import { FileName, importProgressFile, progressFileText } from "./progress-file.js";
import { t } from "./texts.js";

const $ = (id) => document.getElementById(id);

export class DailyFlow {
  // `current` is the level played, `solver` makes levels, `hints` counts
  // the hints asked, `progress` keeps the best counts, `status` and
  // `dialogs` tell the player.
  constructor({ current, solver, hints, progress, status, dialogs }) {
    Object.assign(this, { current, solver, hints, progress, status, dialogs });
    this.daily = new DailyStats();
    this.made = null; // { key, level }: today's, made or being made
  }

  todays(date) {
    const key = dayKey(date);
    if (this.made?.key !== key) this.made = { key, level: this.solver.daily(date) };
    return this.made;
  }

  show() {
    const today = new Date();
    const key = dayKey(today);
    // Made while the player reads the dialog.
    this.todays(today);
    const weekday = ((today.getDay() + 6) % 7) + 1;
    $("daily-date").textContent = t("dailyDate", weekday, dateText(key));
    const day = this.daily.day(key);
    $("daily-result").textContent = day ? t("dailySolved", shareText(key, day)) : t("dailyOpen");
    $("daily-share-button").hidden = !day;
    $("daily-stats").replaceChildren(...summaryText(this.daily.summary(today)).map(
      (text) => Object.assign(document.createElement("li"), { textContent: text })));
    this.dialogs.show("daily-dialog");
  }

  async playDaily() {
    this.dialogs.close();
    const date = new Date();
    this.status.note(t("dailyMaking"));
    const { key, level } = this.todays(date);
    const made = (await level).level;
    if (!made) {
      this.made = null;
      this.status.note(t("dailyFailed"));
      return;
    }
    this.open(made, { name: t("dailyTitle", dateText(key)), par: made.par, number: 0, dailyKey: key });
  }

  async playFresh(name) {
    this.dialogs.close();
    this.status.note(t("freshMaking"));
    const made = (await this.solver.fresh(Difficulty[name])).level;
    if (!made) {
      this.status.note(t("freshFailed"));
      return;
    }
    this.open(made, { name: t("freshName", name), par: made.par, number: 0 });
  }

  // A made level starts by its cells.
  open(made, level) {
    this.current.enter(level, (core) => core.startCells(made.cells));
  }

  // A won level of the day: kept for the statistics; the win dialog shows
  // the result to share and the streak.
  recordWin(moves) {
    const level = this.current.level;
    $("win-daily").hidden = !level.dailyKey;
    $("win-result-button").hidden = !level.dailyKey;
    if (!level.dailyKey) return;
    this.daily.recordWin(level.dailyKey, moves, level.par, this.hints.asked);
    const { streak } = this.daily.summary(new Date());
    $("win-daily").textContent = `${shareText(level.dailyKey, this.daily.day(level.dailyKey))} · ${t("streak", streak)}`;
  }

  shareResult() {
    const key = this.current.level.dailyKey ?? dayKey(new Date());
    const day = this.daily.day(key);
    if (!day) return;
    const text = shareText(key, day);
    navigator.clipboard.writeText(text).then(
      () => this.status.note(t("resultCopied")),
      () => this.dialogs.message(t("shareResult"), text));
  }

  saveProgress() {
    download(new Blob([progressFileText()], { type: "application/json" }), FileName);
  }

  async loadProgress(file) {
    const answer = await importProgressFile(file);
    if (answer.ok) {
      this.progress.reload();
      this.daily = new DailyStats();
    }
    this.dialogs.message(answer.ok ? t("loadProgress") : t("progressRefused"), answer.message);
  }
}
