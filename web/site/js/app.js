// The page's game: starts the core on the player's level, draws its views
// (in motion where the player likes), routes keys, taps and buttons to it,
// and keeps the level list, the progress, the hint and the dialogs.

import { Effect, Files, Grid, Key, MessageId, StepKind } from "./contract.js";
import { loadCore, isStone } from "./core.js";
import { BoardAccess, contentName } from "./board-access.js";
import { FrameColour } from "./board-view.js";
import { Dialogs } from "./dialogs.js";
import { EditorKeys } from "./editor-keys.js";
import { HintClient } from "./hint.js";
import { BuiltinId, BuiltinLevel, levelBytes, loadPack, nextLevel } from "./levels.js";
import { Motion } from "./motion.js";
import { PointerInput } from "./pointer-input.js";
import { Progress } from "./progress.js";
import { Sounds } from "./sounds.js";
import { t } from "./texts.js";
import { showAbout, showHelp, showLevels, showSettings } from "./panels.js";
import { LevelMaker } from "./level-maker.js";
import { DailyStats } from "./daily-stats.js";
import { addressFragment } from "./links.js";
import { keepProgress } from "./offline.js";
import { openAddressLink, recordDaily, showLinkParts, stopSolution, wireSharing } from "./sharing.js";

const BlinkInterval = 100;
const SaveDelay = 300;
const ChainNoteTime = 1200;
// The hint's worker starts this long after the first picture.
const HintWarmDelay = 1000;
const GameKeyCodes = new Set(Object.values(Key));

const $ = (id) => document.getElementById(id);

// Elements that take Space and Enter themselves.
function takesKeys(element) {
  return element instanceof Element && element.closest("button, a, input, select, textarea, summary") !== null;
}

export class App {
  constructor(view, settings) {
    this.view = view;
    this.settings = settings;
    this.core = null;
    this.sounds = new Sounds();
    this.progress = new Progress();
    this.dialogs = new Dialogs();
    this.hints = new HintClient();
    this.access = new BoardAccess($("board-grid"), $("announce"));
    this.motion = new Motion({
      paint: (scene) => this.view.paint(scene),
      sound: (effect) => this.sounds.start(effect),
    });
    this.editorKeys = new EditorKeys(this);
    this.pack = { series: [], levels: [] };
    this.level = BuiltinLevel;
    this.hint = null; // { col, row, right, board } while it fits the board
    this.lastHint = null; // the worker's last answer
    this.blinkTimer = null;
    this.saveTimer = null;
    this.maxCell = Infinity; // a cap on the cell's size, in CSS pixels
    this.settled = Promise.resolve(); // the motion of the last key, or nothing
    // The par of a shared level, worked out beside the hints.
    this.parFinder = new HintClient();
    this.maker = new LevelMaker();
    this.daily = new DailyStats();
    // The pushes made since the level's start, by the undo count they lead
    // to, so that undo takes them back too; a won level's, to share.
    this.pushLog = [[]];
    this.wonSolution = [];
    this.hintsAsked = 0;
    this.replaying = false;
    view.onSheet = () => this.draw();
  }

  // The player's level at its position, or the first level on a first visit.
  async start() {
    const corePromise = loadCore();
    const packPromise = loadPack().catch(() => null);
    const first = this.progress.empty;
    const sheet = this.layout();
    this.core = await corePromise;
    this.core.startBuiltin();
    this.builtinCode = this.core.linkCode();
    const linked = addressFragment() !== "";
    if (!this.resume()) {
      this.pack = (await packPromise) ?? this.pack;
      const opening = this.pack.levels[0];
      if (opening) this.openLevel(opening);
      else this.enterLevel(BuiltinLevel, () => this.core.startBuiltin());
    }
    this.applySettings();
    this.fit();
    const pictures = await sheet;
    performance.mark("first-board");
    this.wire();
    // A level link opens over the level resumed; a broken one leaves it.
    if (linked) openAddressLink(this);
    $("storage-note").hidden = this.progress.kept;
    document.body.dataset.ready = "1";
    setTimeout(() => this.hints.prepare(this.core.view.picture), HintWarmDelay);
    const help = first && !linked ? () => showHelp(this) : null;
    if (!pictures) this.dialogs.message(t("picturesMissing"), t("sheetMissing", this.view.wanted), help);
    else help?.();
    const pack = await packPromise;
    if (!pack) {
      this.note(t("levelListFailed"));
      return;
    }
    this.pack = pack;
    // A level resumed from what the browser kept is the pack's own again.
    this.level = pack.levels.find((level) => level.id === this.level.id) ?? this.level;
  }

  // The level played last, where it was left, undo history and all.
  resume() {
    const last = this.progress.last;
    if (!last || !this.core.restoreSession(last.session).done) return false;
    const { id, number, name, par, series, dailyKey } = last.level;
    this.level = {
      id: typeof id === "string" ? id : undefined,
      number: Number.isInteger(number) ? number : 0,
      name: typeof name === "string" ? name : null,
      par: Number.isInteger(par) && par > 0 ? par : null,
      series: typeof series === "string" ? series : "",
      dailyKey: typeof dailyKey === "string" && /^\d{4}-\d{2}-\d{2}$/.test(dailyKey) ? dailyKey : undefined,
    };
    return true;
  }

  wire() {
    document.addEventListener("keydown", (event) => this.keyDown(event));
    new PointerInput(this.view, {
      tap: (col, row) => this.act(() => this.tap(col, row)),
      swipe: (col, row, right) => this.act(() => this.swipe(col, row, right)),
      paintAt: (x, y) => this.paintAt(x, y),
      isEditing: () => this.core.view.editorMode,
      touched: () => {
        this.sounds.unlock();
        $("board-grid").focus({ preventScroll: true });
      },
    });
    const buttons = {
      "undo-button": () => this.act(() => this.undo()),
      "restart-button": () => this.act(() => this.restart()),
      "hint-button": () => this.askHint(),
      "levels-button": () => showLevels(this),
      "open-button": () => $("file-input").click(),
      "editor-button": () => this.toggleEditor(),
      "editor-done-button": () => this.toggleEditor(),
      "save-button": () => this.saveLevel(),
      "help-button": () => showHelp(this),
      "settings-button": () => showSettings(this),
      "about-button": () => showAbout(this),
      "next-button": () => this.playNext(),
      "again-button": () => this.dialogs.close(),
      "all-levels-button": () => showLevels(this),
    };
    for (const [id, action] of Object.entries(buttons)) {
      const button = $(id);
      button.addEventListener("click", (event) => {
        action();
        // A button clicked with the pointer gives the keys back to the board;
        // one pressed from the keyboard keeps its focus.
        if (event.detail > 0 && !this.dialogs.open) $("board-grid").focus({ preventScroll: true });
      });
      button.addEventListener("pointerdown", () => this.sounds.unlock());
    }
    $("file-input").addEventListener("change", (event) => this.openFile(event.target));
    wireSharing(this);
    // Zooming changes the size of the window in CSS pixels, and the pixel ratio.
    addEventListener("resize", () => this.fit());
    this.refitWhenTheRestGrows();
    // The position is kept when the page goes, whenever that is.
    addEventListener("pagehide", () => this.saveNow());
    document.addEventListener("visibilitychange", () => document.hidden && this.saveNow());
    this.settings.onChange(() => this.applySettings());
  }

  applySettings() {
    document.documentElement.dataset.theme = this.settings.get("theme");
    this.sounds.set(this.settings.get("sound"), this.settings.get("volume"));
    this.view.setFace(getComputedStyle(document.body).getPropertyValue("--board-face").trim() || "#efefef");
    this.draw();
  }

  // --- size ---------------------------------------------------------------

  // The largest cell of whole screen pixels with which the board fits the
  // room the page leaves it. Resolves to whether the tile sheet came.
  layout() {
    const ratio = globalThis.devicePixelRatio || 1;
    // The room the board may take, measured with the page laid out for any board.
    const page = $("app").style;
    page.removeProperty("--board-width");
    page.removeProperty("--board-height");
    const area = $("board-area").getBoundingClientRect();
    const editor = this.core?.view.editorMode ?? false;
    const wide = editor ? Grid.editorWidth / Grid.cellSize : Grid.columns;
    const cell = Math.min(area.width / wide, area.height / Grid.rows, this.maxCell);
    const device = Math.max(4, Math.floor(cell * ratio));
    const sheet = this.view.layout(device / ratio, ratio, editor);
    const board = this.view.canvas.style;
    page.setProperty("--board-width", board.width);
    page.setProperty("--board-height", board.height);
    return sheet;
  }

  fit() {
    const sheet = this.layout();
    this.draw();
    return sheet;
  }

  // A note that wraps to a second line or a button that appears takes its
  // room from the board, which must then shrink rather than run under them.
  refitWhenTheRestGrows() {
    const parts = [$("status"), $("side")];
    let heights = null;
    const watch = new ResizeObserver(() => {
      const now = parts.map((part) => part.offsetHeight).join();
      if (heights !== null && now !== heights) this.fit();
      heights = now;
    });
    for (const part of parts) watch.observe(part);
  }

  // --- keys, taps and buttons ---------------------------------------------

  keyDown(event) {
    this.sounds.unlock();
    if (this.dialogs.open || event.defaultPrevented) return;
    const typing = event.target instanceof HTMLInputElement || event.target instanceof HTMLSelectElement ||
      event.target instanceof HTMLTextAreaElement;
    if (typing || (takesKeys(event.target) && (event.key === " " || event.key === "Enter"))) return;
    const commandKey = event.ctrlKey || event.metaKey || event.altKey;
    if (event.key === "F4" && !commandKey && !event.shiftKey) {
      event.preventDefault();
      this.act(() => this.restart());
    } else if (event.key === "Backspace" || (commandKey && event.key.toLowerCase() === "z")) {
      event.preventDefault();
      this.act(() => this.undo());
    } else if (this.core.view.editorMode) {
      if (this.editorKeys.keyDown(event)) event.preventDefault();
    } else if (GameKeyCodes.has(event.keyCode)) {
      // A key event's code is the virtual-key code the game knows.
      event.preventDefault();
      this.act(() => this.press(event.keyCode));
    } else if (!commandKey && event.key !== "Tab" && event.keyCode > 0 && event.keyCode < 256) {
      // Every other key settles, counts and redraws, as on the desktop.
      this.act(() => this.press(event.keyCode));
    }
  }

  // Ends the motion of the last key at once, then does what was asked: a
  // key pressed meanwhile is neither lost nor done twice.
  act(action) {
    if (this.motion.running) {
      this.motion.finish();
    }
    action();
  }

  // `replay`: a key of a solution shown, which goes on showing it.
  press(key, replay = false) {
    if (this.core.view.editorMode) return;
    if (!replay) stopSolution(this);
    const before = this.core.view;
    const log = this.pushLog[before.undoCount] ?? [];
    const view = this.core.pressKey(key);
    const push = { col: before.cursorCol, row: before.cursorRow, right: key === Key.right };
    this.pushLog[view.undoCount] = view.pushed ? [...log, push] : log;
    this.access.announce(this.describeKey(before, view, key));
    this.afterMove();
    this.show(view);
  }

  // Draws what a key did: its stages one after another where motion is
  // wanted, then the picture at rest, then the win.
  show(view) {
    const won = view.message === MessageId.won;
    const dissolving = view.steps.filter((step) => step.kind === StepKind.dissolve).length;
    if (!this.settings.motion || view.steps.length === 0) {
      this.sounds.play(view.effects);
      this.draw();
      if (won) this.won();
      return;
    }
    if (view.effects.includes(Effect.move)) this.sounds.start(Effect.move);
    const follow = this.follower(view);
    this.settled = this.motion.play(view, follow).then(() => {
      if (won) this.sounds.start(Effect.win);
      this.draw();
      if (dissolving >= 2) this.flash(t("chain", dissolving));
      if (won) this.won();
    });
  }

  // The cursor rides with a pushed stone while it slides and drops (the
  // first two stages), as on the desktop; otherwise it stands where the key
  // left it.
  follower(view) {
    const rest = { col: view.cursorCol, row: view.cursorRow, colour: FrameColour };
    return (index, stage, movers) => {
      const riding = view.pushed && index <= 1 && stage.kind !== StepKind.dissolve && movers.length === 1;
      return riding ? { col: movers[0].col, row: movers[0].row, colour: FrameColour } : rest;
    };
  }

  tap(col, row) {
    const core = this.core;
    const { selected, cursorCol, cursorRow } = core.view;
    if (selected) {
      if (col === cursorCol && row === cursorRow) {
        this.press(Key.space);
        return;
      }
      if (row === cursorRow && Math.abs(col - cursorCol) === 1) {
        this.press(col < cursorCol ? Key.left : Key.right);
        return;
      }
      // Anywhere else: put the stone down and take what was tapped.
      this.press(Key.space);
    }
    core.moveCursor(col, row);
    if (isStone(core.cell(col, row))) {
      this.press(Key.space);
    } else {
      this.draw();
    }
  }

  swipe(col, row, right) {
    const core = this.core;
    if (!core.view.selected) {
      if (!isStone(core.cell(col, row))) return;
      core.moveCursor(col, row);
      this.press(Key.space);
    }
    this.press(right ? Key.right : Key.left);
  }

  paintAt(x, y) {
    const before = this.core.view;
    const view = this.core.paintAt(x, y);
    if (view.paletteIndex !== before.paletteIndex) {
      this.access.announce(t("announcePalette", this.editorKeys.tileName(view.paletteIndex)));
    }
    this.draw();
  }

  restart() {
    if (this.dialogs.open) return;
    stopSolution(this);
    const view = this.core.restart();
    this.pushLog[view.undoCount] = [];
    this.sounds.play(view.effects);
    this.access.announce(t("announceRestart"));
    this.afterMove();
    this.draw();
  }

  undo() {
    if (this.dialogs.open) return;
    stopSolution(this);
    if (!this.core.undo().done) return;
    this.access.announce(t("announceUndo"));
    this.afterMove();
    this.draw();
  }

  afterMove() {
    this.clearHintIfStale();
    this.saveSoon();
  }

  // What a key did, in one short sentence for a screen reader.
  describeKey(before, after, key) {
    const at = (view, col, row) => view.picture[(row - 1) * Grid.columns + (col - 1)];
    const stone = contentName(at(before, before.cursorCol, before.cursorRow));
    if (after.message === MessageId.won) return t("announceWon", after.wonPushes);
    if (key === Key.space) {
      if (after.selected) return t("announcePick", stone);
      return before.selected ? t("announcePutDown", stone) : "";
    }
    if (!before.selected || (key !== Key.left && key !== Key.right)) return "";
    if (!after.pushed) return t("announceBlocked");
    const parts = [t("announcePush", stone, key === Key.right)];
    const dissolved = before.stonesLeft - after.stonesLeft;
    if (dissolved > 0) parts.push(t("announceDissolved", dissolved), t("announceLeft", after.stonesLeft));
    return parts.join(", ");
  }

  // --- drawing --------------------------------------------------------------

  draw(view = this.core?.view) {
    if (!view) return;
    if (this.motion.running) return;
    this.view.draw(view, { hint: this.hint, edit: this.editorKeys.cursor });
    this.armBlink(view.selected);
    this.updateStatus(view);
  }

  // While a stone is picked up the frame changes colour with every picture,
  // and a picture is drawn at least every 100 ms.
  armBlink(selected) {
    if (!selected || this.blinkTimer !== null) return;
    this.blinkTimer = setTimeout(() => {
      this.blinkTimer = null;
      if (this.dialogs.open?.id === "win-dialog" || this.motion.running) {
        this.armBlink(this.core.view.selected);
        return;
      }
      this.core.blink();
      this.draw();
    }, BlinkInterval);
  }

  updateStatus(view) {
    const level = this.level;
    $("level-title").textContent = view.editorMode ? t("editor") : this.levelTitle(level);
    $("counter").textContent = view.editorMode ? "" :
      [t("movesSoFar", view.pushes), level.par ? t("par", level.par) : ""].filter(Boolean).join(" · ");
    $("undo-button").disabled = view.editorMode || view.undoCount === 0;
    $("hint-button").disabled = view.editorMode || view.stonesLeft === 0;
    $("solution-button").hidden = view.editorMode || !this.level.solution?.length;
    $("play-controls").hidden = view.editorMode;
    $("editor-controls").hidden = !view.editorMode;
    $("editor-button").setAttribute("aria-pressed", String(view.editorMode));
    const active = view.editorMode ? this.editorKeys.active : { col: view.cursorCol, row: view.cursorRow };
    this.access.update(view, active);
  }

  levelTitle(level) {
    if (level.id === BuiltinId) return t("builtinName");
    if (!level.name) return t("ownLevel");
    return level.number ? t("levelTitle", String(level.number).padStart(3, "0"), level.name) : level.name;
  }

  note(text, undoOffer = false) {
    const note = $("note");
    note.textContent = text;
    if (undoOffer) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = t("undo");
      button.addEventListener("click", () => this.act(() => this.undo()));
      note.append(" ", button);
    }
  }

  // A short note over the board that goes by itself.
  flash(text) {
    const toast = $("toast");
    toast.textContent = text;
    toast.hidden = false;
    clearTimeout(this.toastTimer);
    this.toastTimer = setTimeout(() => (toast.hidden = true), ChainNoteTime);
  }

  // --- levels ---------------------------------------------------------------

  openLevel(level) {
    this.enterLevel(level, () => this.core.openBytes(levelBytes(level)));
  }

  // Makes `level` the one played, started by `start`.
  enterLevel(level, start) {
    this.motion.finish();
    stopSolution(this);
    start();
    this.level = level;
    this.hints.cancel();
    this.parFinder.cancel();
    this.hint = null;
    this.pushLog = [[]];
    this.hintsAsked = 0;
    this.note("");
    showLinkParts(this);
    this.editorKeys.reset();
    this.saveNow();
    this.fit();
  }

  playBuiltin() {
    this.enterLevel(BuiltinLevel, () => this.core.startBuiltin());
  }

  // Keeps the level and where it stands, a moment after the last change.
  saveSoon() {
    clearTimeout(this.saveTimer);
    this.saveTimer = setTimeout(() => this.saveNow(), SaveDelay);
  }

  saveNow() {
    clearTimeout(this.saveTimer);
    if (!this.core || this.core.view.editorMode) return;
    const { id, number, name, par, series, dailyKey } = this.level;
    this.progress.keepLevel({ id, number, name: name ?? null, par, series, dailyKey }, this.core.saveSession());
    $("storage-note").hidden = this.progress.kept;
  }

  won() {
    const view = this.core.view;
    const moves = view.wonPushes;
    const level = this.level;
    $("win-score").textContent = t("wonScore", moves, level.par);
    const remarks = [];
    if (level.par && moves === level.par) remarks.push(t("atPar"));
    if (level.id !== undefined && this.progress.recordWin(level.id, moves)) remarks.push(t("newBest"));
    const next = level.id !== undefined ? nextLevel(this.pack.levels, level.id) : null;
    if (level.id !== undefined && level.id !== BuiltinId && !next) remarks.push(t("lastLevelDone"));
    $("win-remark").textContent = remarks.join(" ");
    recordDaily(this, moves);
    if (level.id !== undefined || level.dailyKey) keepProgress();
    // The pushes that won, to share; the level starts over with none.
    const made = this.pushLog[view.undoCount] ?? [];
    this.wonSolution = made.length === moves ? made : [];
    this.pushLog = [[]];
    $("next-button").hidden = next === null;
    this.saveNow();
    this.note("");
    this.hint = null;
    this.view.draw({ ...view, picture: view.messagePicture });
    this.dialogs.show("win-dialog", () => this.draw());
    (next ? $("next-button") : $("again-button")).focus();
  }

  playNext() {
    const next = this.level.id !== undefined ? nextLevel(this.pack.levels, this.level.id) : null;
    this.dialogs.close();
    if (next) this.openLevel(next);
    else showLevels(this);
  }

  // A pack level or the built-in one, chosen from the list.
  choose(level) {
    this.dialogs.close();
    if (level.id === BuiltinId) this.playBuiltin();
    else this.openLevel(level);
  }

  // "Level laden": the chosen file's bytes, as many as the core reads at
  // most, go through the core's level reader.
  async openFile(input) {
    const file = input.files?.[0];
    input.value = "";
    if (!file) return;
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, Files.levelLimit + 1).arrayBuffer());
    } catch {
      bytes = null;
    }
    const name = file.name.replace(/\.rlv$/i, "");
    let view = null;
    this.motion.finish();
    if (bytes) view = this.core.openBytes(bytes);
    if (!view || !view.done) {
      const why = view?.message === MessageId.notALevel ? "notALevel" : "openFailed";
      this.dialogs.message(t("fileNotOpened"), t(why));
      return;
    }
    this.enterLevel({ name: name || null, par: null, number: 0 }, () => {});
  }

  // --- editor -----------------------------------------------------------------

  // Leaving the editor without a change keeps the level as it was (the core
  // keeps its history too); after painting, the board is a level of its own.
  toggleEditor() {
    this.motion.finish();
    const entering = !this.core.view.editorMode;
    if (entering) {
      this.saveNow();
      this.boardBeforeEditor = this.core.view.picture;
      this.editorKeys.reset();
    }
    const view = this.core.toggleEditor();
    if (!entering && !samePicture(view.picture, this.boardBeforeEditor)) {
      this.level = { name: null, par: null, number: 0 };
    }
    this.hints.cancel();
    this.hint = null;
    this.note("");
    this.saveNow();
    this.fit();
  }

  saveLevel() {
    const bytes = this.core.levelFileBytes();
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = "level.rlv";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // --- hint -------------------------------------------------------------------

  async askHint() {
    const view = this.core.view;
    if (view.editorMode || view.stonesLeft === 0) return;
    const board = view.picture;
    this.hint = null;
    this.draw();
    this.note(t("hintSearching"));
    const answer = await this.hints.ask(board);
    if (!answer || !samePicture(board, this.core.view.picture)) return;
    this.lastHint = answer;
    ++this.hintsAsked;
    if (answer.status === "solved") {
      this.hint = { col: answer.col, row: answer.row, right: answer.right, board };
      this.note(answer.pushes === 1 ? t("hintSolved") : t("hintPush", answer.right, answer.pushes - 1));
    } else if (answer.status === "unsolvable") {
      this.note(t("hintUnsolvable"), this.core.view.undoCount > 0);
    } else {
      this.note(t("hintLimit"));
    }
    this.draw();
  }

  clearHintIfStale() {
    if (this.hint && !samePicture(this.hint.board, this.core.view.picture)) {
      this.hint = null;
      this.note("");
    } else if (!this.hint && this.hints.busy) {
      this.hints.cancel();
      this.note("");
    } else if (!this.hint) {
      this.note("");
    }
  }
}

function samePicture(a, b) {
  return Boolean(a && b) && a.length === b.length && a.every((value, i) => value === b[i]);
}
