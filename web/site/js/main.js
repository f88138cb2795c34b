// Starts the page: the player's settings (language, colours) first, so the
// first picture is already in them; then the game core and everything the
// page puts around it, each given only what it works with. A core that
// does not load is said in the page.

import { BoardAccess } from "./board-access.js";
import { BoardView } from "./board-view.js";
import { Files, MessageId } from "./contract.js";
import { loadCore } from "./core.js";
import { CurrentLevel } from "./current-level.js";
import { DailyFlow } from "./daily-flow.js";
import { Dialogs } from "./dialogs.js";
import { download } from "./download.js";
import { HintFlow } from "./hint-flow.js";
import { wireInput } from "./input.js";
import { Layout } from "./layout.js";
import { BuiltinId, loadPack, nextLevel } from "./levels.js";
import { addressFragment } from "./links.js";
import { Links } from "./links-flow.js";
import { Motion } from "./motion.js";
import { onUpdateReady } from "./offline.js";
import { showAbout, showHelp, showLevels, showSettings } from "./panels.js";
import { Play } from "./play.js";
import { Progress } from "./progress.js";
import { Settings } from "./settings.js";
import { SolverClient } from "./solver-client.js";
import { Sounds } from "./sounds.js";
import { Status } from "./status.js";
import { applyTexts, coreLanguageIndex, coreWords, t, useLanguage } from "./texts.js";
import { showWin } from "./win.js";

// The hint's worker starts this long after the first picture.
const HintWarmDelay = 1000;

const $ = (id) => document.getElementById(id);

// The page, the web app manifest and the game's sentences in the player's
// language. The page names its manifest only once it knows the language,
// so that a browser never takes another language's for it.
function speak(language, core = null) {
  const tag = useLanguage(language);
  applyTexts();
  let manifest = document.querySelector("link[rel=manifest]");
  if (!manifest) {
    manifest = Object.assign(document.createElement("link"), { rel: "manifest" });
    document.head.append(manifest);
  }
  manifest.href = `manifest-${tag}.webmanifest`;
  $("about-picture").alt = coreWords().about.pictureName;
  core?.setLanguage(coreLanguageIndex());
}

// The words of a message the core gave, in the language in use.
function messageText(id) {
  const name = Object.keys(MessageId).find((key) => MessageId[key] === id) ?? "openFailed";
  return (coreWords().messages[name] ?? coreWords().messages.openFailed).text;
}

// Every button of the page with its action; a button clicked with the
// pointer gives the keys back to the board, one pressed from the keyboard
// keeps its focus.
function wireButtons(actions, { dialogs, sounds }) {
  for (const [id, action] of Object.entries(actions)) {
    const button = $(id);
    button.addEventListener("click", (event) => {
      action();
      if (event.detail > 0 && !dialogs.open) $("board-grid").focus({ preventScroll: true });
    });
    button.addEventListener("pointerdown", () => sounds.unlock());
  }
}

function chosenFile(input, use) {
  input.addEventListener("change", () => {
    const file = input.files?.[0];
    input.value = "";
    if (file) use(file);
  });
}

async function start(settings) {
  const dialogs = new Dialogs();
  const status = new Status();
  const corePromise = loadCore();
  const packPromise = loadPack().catch(() => null);
  const progress = new Progress();
  const first = progress.empty;
  let core;
  try {
    core = await corePromise;
  } catch {
    const reload = { label: t("reload"), action: () => location.reload() };
    status.note(t("coreMissing"), reload);
    dialogs.message(t("coreMissingTitle"), t("coreMissing"));
    document.body.dataset.ready = "failed";
    return null;
  }
  speak(settings.get("language"), core);

  const board = new BoardView($("board"));
  const sounds = new Sounds();
  const motion = new Motion({ paint: (scene) => board.paint(scene), sound: (effect) => sounds.start(effect) });
  const solver = new SolverClient();
  let hints = null;
  const play = new Play({
    core, board, sounds, motion,
    access: new BoardAccess($("board-grid"), $("announce")),
    wantsMotion: () => settings.motion,
    paused: () => dialogs.open?.id === "win-dialog",
    extras: () => ({ hint: hints?.hint ?? null }),
    flash: (text) => status.flash(text),
  });
  hints = new HintFlow({ solver, play, status });
  const current = new CurrentLevel({ play, progress, hints, status });
  // The built-in level's link is made from the level itself, played first.
  core.startBuiltin();
  const links = new Links({ play, current, status, dialogs, solver });
  const daily = new DailyFlow({ current, solver, hints, progress, status, dialogs });
  const layout = new Layout({ board, editing: () => play.view.editorMode, redraw: () => play.draw() });
  board.onSheet = () => play.draw();

  play.onShown((view) => {
    hints.follow(view);
    status.show(view, current.level);
    current.saveSoon();
  });
  play.onWon((view) => showWin(view, { current, progress, dialogs, play, recordDaily: (moves) => daily.recordWin(moves) }));
  current.onEnter(() => {
    links.stopSolution();
    status.show(play.view, current.level);
    layout.fit();
  });

  const linked = addressFragment() !== "";
  if (!current.resume()) {
    const pack = (await packPromise) ?? current.pack;
    if (pack.levels[0]) current.openPack(pack.levels[0]);
    else current.playBuiltin();
  }
  const pictures = layout.fit();
  status.show(play.view, current.level);

  const player = (action) => {
    links.stopSolution();
    action();
  };
  const levels = () => showLevels({
    pack: current.pack, playing: current.level, progress, dialogs,
    choose: (level) => {
      dialogs.close();
      if (level.id === BuiltinId) current.playBuiltin();
      else current.openPack(level);
    },
    share: (level) => links.sharePack(level),
  });
  const editor = () => {
    current.toggleEditor();
    layout.fit();
  };
  const actions = {
    "undo-button": () => player(() => play.undo()),
    "restart-button": () => player(() => play.restart()),
    "hint-button": () => hints.ask(),
    "levels-button": levels,
    "open-button": () => $("file-input").click(),
    "editor-button": editor,
    "editor-done-button": editor,
    "save-button": () => download(new Blob([core.levelFileBytes()], { type: "application/octet-stream" }), "level.rlv"),
    "help-button": () => showHelp(dialogs),
    "settings-button": () => showSettings({ settings, dialogs, onClose: () => play.draw() }),
    "about-button": () => showAbout(dialogs),
    "next-button": () => {
      const next = current.level.id !== undefined ? nextLevel(current.pack.levels, current.level.id) : null;
      dialogs.close();
      if (next) current.openPack(next);
      else levels();
    },
    "again-button": () => dialogs.close(),
    "all-levels-button": levels,
    "daily-button": () => daily.show(),
    "daily-play-button": () => daily.playDaily(),
    "daily-share-button": () => daily.shareResult(),
    "fresh-button": () => dialogs.show("fresh-dialog"),
    "share-button": () => links.shareCurrent(),
    "editor-share-button": () => links.shareCurrent(),
    "win-share-button": () => links.shareWin(),
    "win-result-button": () => daily.shareResult(),
    "solution-button": () => links.showSolution(),
    "progress-save-button": () => daily.saveProgress(),
    "progress-load-button": () => $("progress-input").click(),
  };
  for (const button of document.querySelectorAll("[data-difficulty]")) {
    button.textContent = t("difficulties")[button.dataset.difficulty];
    actions[button.id] = () => daily.playFresh(button.dataset.difficulty);
  }
  wireButtons(actions, { dialogs, sounds });
  wireInput({ play, dialogs, sounds, board, grid: $("board-grid"), player });
  chosenFile($("file-input"), async (file) => {
    const refused = await current.openFile(file);
    if (refused !== null) dialogs.message(t("fileNotOpened"), messageText(refused));
  });
  chosenFile($("progress-input"), (file) => daily.loadProgress(file));
  addEventListener("hashchange", () => addressFragment() && links.openAddress());
  onUpdateReady((accept) => {
    $("update-note").hidden = false;
    $("update-button").addEventListener("click", accept, { once: true });
  });
  layout.watch();
  // The position is kept when the page goes, whenever that is.
  addEventListener("pagehide", () => current.saveNow());
  document.addEventListener("visibilitychange", () => document.hidden && current.saveNow());
  const applySettings = () => {
    document.documentElement.dataset.theme = settings.get("theme");
    sounds.set(settings.get("sound"), settings.get("volume"));
    board.setFace(getComputedStyle(document.body).getPropertyValue("--board-face").trim() || "#efefef");
    status.show(play.view, current.level);
    play.draw();
  };
  settings.onChange((name) => {
    if (name === "language") speak(settings.get("language"), core);
    applySettings();
  });
  applySettings();

  const sheet = await pictures;
  performance.mark("first-board");
  // A level link opens over the level resumed; a broken one leaves it.
  if (linked) links.openAddress();
  status.storage(progress.kept);
  document.body.dataset.ready = "1";
  setTimeout(() => solver.prepare(play.view.board), HintWarmDelay);
  const help = first && !linked ? () => showHelp(dialogs) : null;
  if (!sheet) dialogs.message(t("picturesMissing"), t("sheetMissing", board.wanted), help);
  else help?.();
  const pack = await packPromise;
  if (pack) current.usePack(pack);
  else status.note(t("levelListFailed"));
  return { settings, dialogs, core, play, current, hints, solver, links, daily, layout, board, motion, sounds };
}

const settings = new Settings();
document.documentElement.dataset.theme = settings.get("theme");
speak(settings.get("language"));
$("about-picture").src = Files.aboutPicture;
$("about-picture").srcset = `${Files.aboutPicture} 1x, ${Files.doubleAboutPicture} 2x`;

// The page's parts once it plays (null when the core did not load), for a
// tool that drives it (the browser tests' probe, the benchmark).
export const page = await start(settings);
