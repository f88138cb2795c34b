// What takes the game beyond one browser and one day: level links (shared
// from the list, the board, the editor and the win, opened from the
// address with the solver's par, a challenge and a solution to watch), the
// level of the day with its streak and result to share, fresh levels, the
// progress file, and the note of a new version. Each takes the page's App.

import { Difficulty, Grid, Key, LinkError, MessageId } from "./contract.js";
import { isStone } from "./core.js";
import { DailyStats, dateText, dayKey, shareText, summaryText } from "./daily-stats.js";
import { BuiltinId, levelBytes } from "./levels.js";
import { addressFragment, forgetFragment, levelAddress, refusalText, shareAddress } from "./links.js";
import { onUpdateReady } from "./offline.js";
import { FileName, importProgressFile, progressFileText } from "./progress-file.js";
import { Progress } from "./progress.js";
import { t } from "./texts.js";

// Time between the pushes of a solution shown, after each push's motion.
const ReplayPause = 350;

const $ = (id) => document.getElementById(id);

export function wireSharing(app) {
  const buttons = {
    "daily-button": () => showDaily(app),
    "daily-play-button": () => playDaily(app),
    "daily-share-button": () => shareDailyResult(app),
    "fresh-button": () => app.dialogs.show("fresh-dialog"),
    "share-button": () => shareCurrent(app),
    "editor-share-button": () => shareCurrent(app),
    "win-share-button": () => shareWin(app),
    "win-result-button": () => shareDailyResult(app),
    "solution-button": () => showSolution(app),
    "progress-save-button": () => saveProgress(),
    "progress-load-button": () => $("progress-input").click(),
  };
  for (const button of document.querySelectorAll("[data-difficulty]")) {
    button.textContent = t("difficulties")[button.dataset.difficulty];
    buttons[button.id] = () => playFresh(app, button.dataset.difficulty);
  }
  for (const [id, action] of Object.entries(buttons)) {
    $(id).addEventListener("click", (event) => {
      action();
      // As the game's own buttons: one clicked with the pointer gives the
      // keys back to the board.
      if (event.detail > 0 && !app.dialogs.open) $("board-grid").focus({ preventScroll: true });
    });
  }
  $("progress-input").addEventListener("change", (event) => loadProgress(app, event.target));
  addEventListener("hashchange", () => {
    if (addressFragment()) openAddressLink(app);
  });
  onUpdateReady((accept) => {
    $("update-note").hidden = false;
    $("update-button").addEventListener("click", accept, { once: true });
  });
}

// --- level links -------------------------------------------------------------

// Opens the level in the address's fragment; a link that does not read
// says why, and the game goes on with what it had.
export function openAddressLink(app) {
  const fragment = addressFragment();
  forgetFragment();
  app.motion.finish();
  const link = app.core.openLink(fragment);
  if (link.error !== LinkError.none) {
    app.dialogs.message(t("linkRefused"), refusalText(link.error));
    return;
  }
  // The core started the level already.
  const { challenge, solution } = link;
  app.enterLevel({ name: t("sharedLevel"), par: null, number: 0, challenge, solution }, () => {});
  findPar(app);
}

// The challenge line and the solution's button of the level played.
export function showLinkParts(app) {
  const level = app.level;
  $("challenge").hidden = !level.challenge;
  $("challenge").textContent = level.challenge ? t("challenge", level.challenge) : "";
  $("solution-button").hidden = !level.solution?.length;
}

// The solver works out the par of a level that came without one.
async function findPar(app) {
  const level = app.level;
  app.note(t("parFinding"));
  const answer = await app.parFinder.ask(app.core.view.picture);
  if (!answer || app.level !== level) return;
  if (answer.status === "solved") {
    level.par = answer.pushes;
    app.note("");
    app.saveSoon();
  } else {
    app.note(t(answer.status === "unsolvable" ? "linkUnsolvable" : "parLimit"));
  }
  app.draw();
}

async function share(app, code, title) {
  const address = levelAddress(code);
  const how = await shareAddress(address, title);
  if (how === "copied") app.note(t("linkCopied"));
  else if (how === "none") app.dialogs.message(t("linkTitle"), address);
}

function shareCurrent(app) {
  share(app, app.core.linkCode(), `Tumblo: ${app.levelTitle(app.level)}`);
}

// A level of the list, without leaving the level played.
export function sharePackLevel(app, level) {
  const code = level.id === BuiltinId ? app.builtinCode : app.core.linkCode([], 0, levelBytes(level));
  share(app, code, `Tumblo: ${app.levelTitle(level)}`);
}

// The won level with the moves it took as a challenge, and the player's own
// solution to watch.
function shareWin(app) {
  const moves = app.core.view.wonPushes;
  share(app, app.core.linkCode(app.wonSolution ?? [], moves), `Tumblo: ${t("moves", moves)}`);
}

// Plays the link's solution from the level's start, push by push, each in
// motion where the player likes it.
function showSolution(app) {
  const solution = app.level.solution ?? [];
  if (!solution.length || app.replaying) return;
  app.act(() => app.restart());
  app.note(t("solutionShown", solution.length));
  app.replaying = true;
  let at = 0;
  const step = async () => {
    if (!app.replaying) return;
    const push = solution[at++];
    const core = app.core;
    core.moveCursor(push.col, push.row);
    if (isStone(core.cell(push.col, push.row))) app.press(Key.space, true);
    let view = core.view;
    if (view.selected) {
      app.press(push.right ? Key.right : Key.left, true);
      view = core.view;
    }
    if (core.view.selected) app.press(Key.space, true);
    await app.settled;
    if (!app.replaying) return;
    if (!view.pushed) {
      app.replaying = false;
      app.note(t("solutionWrong"));
    } else if (view.message === MessageId.won || at >= solution.length) {
      app.replaying = false;
    } else {
      app.replayTimer = setTimeout(step, ReplayPause);
    }
  };
  app.replayTimer = setTimeout(step, ReplayPause);
}

export function stopSolution(app) {
  if (!app.replaying) return;
  app.replaying = false;
  clearTimeout(app.replayTimer);
  app.note("");
}

// --- level of the day, fresh levels ------------------------------------------

function showDaily(app) {
  const today = new Date();
  const key = dayKey(today);
  // Made while the player reads the dialog.
  if (app.dailyMade?.key !== key) app.dailyMade = { key, level: app.maker.daily(today) };
  const weekday = ((today.getDay() + 6) % 7) + 1;
  $("daily-date").textContent = t("dailyDate", weekday, dateText(key));
  const day = app.daily.day(key);
  $("daily-result").textContent = day ? t("dailySolved", shareText(key, day)) : t("dailyOpen");
  $("daily-share-button").hidden = !day;
  $("daily-stats").replaceChildren(...summaryText(app.daily.summary(today)).map(
    (text) => Object.assign(document.createElement("li"), { textContent: text })));
  app.dialogs.show("daily-dialog");
}

async function playDaily(app) {
  app.dialogs.close();
  const date = new Date();
  const key = dayKey(date);
  app.note(t("dailyMaking"));
  if (app.dailyMade?.key !== key) app.dailyMade = { key, level: app.maker.daily(date) };
  const made = await app.dailyMade.level;
  if (!made) {
    app.dailyMade = null;
    app.note(t("dailyFailed"));
    return;
  }
  openMade(app, made, { name: t("dailyTitle", dateText(key)), par: made.par, number: 0, dailyKey: key });
}

async function playFresh(app, name) {
  app.dialogs.close();
  app.note(t("freshMaking"));
  const made = await app.maker.fresh(Difficulty[name]);
  if (!made) {
    app.note(t("freshFailed"));
    return;
  }
  openMade(app, made, { name: t("freshName", name), par: made.par, number: 0 });
}

// A made level opens as a level file of its cells would.
function openMade(app, made, level) {
  const bytes = [];
  for (let row = 0; row < Grid.rows; ++row) {
    bytes.push(...made.cells.subarray(row * Grid.columns, (row + 1) * Grid.columns), 13, 10);
  }
  app.enterLevel(level, () => app.core.openBytes(new Uint8Array(bytes)));
}

// A won level of the day: kept for the statistics; the win dialog shows the
// result to share and the streak.
export function recordDaily(app, moves) {
  const level = app.level;
  $("win-daily").hidden = !level.dailyKey;
  $("win-result-button").hidden = !level.dailyKey;
  if (!level.dailyKey) return;
  app.daily.recordWin(level.dailyKey, moves, level.par, app.hintsAsked);
  const { streak } = app.daily.summary(new Date());
  $("win-daily").textContent = `${shareText(level.dailyKey, app.daily.day(level.dailyKey))} · ${t("streak", streak)}`;
}

function shareDailyResult(app) {
  const key = app.level.dailyKey ?? dayKey(new Date());
  const day = app.daily.day(key);
  if (!day) return;
  const text = shareText(key, day);
  navigator.clipboard.writeText(text).then(
    () => app.note(t("resultCopied")),
    () => app.dialogs.message(t("shareResult"), text));
}

// --- progress file -------------------------------------------------------------

function saveProgress() {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([progressFileText()], { type: "application/json" }));
  link.download = FileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

async function loadProgress(app, input) {
  const file = input.files?.[0];
  input.value = "";
  if (!file) return;
  const answer = await importProgressFile(file);
  if (answer.ok) {
    app.progress = new Progress();
    app.daily = new DailyStats();
  }
  app.dialogs.message(answer.ok ? t("loadProgress") : t("progressRefused"), answer.message);
}
