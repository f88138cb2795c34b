// The page: starts the core, draws its pictures, routes keys, taps and
// buttons to it, and keeps the level list, the progress and the hint.

import { Difficulty, Files, Grid, Key, LinkError, MessageId, Texts } from "./contract.js";
import { loadCore, isStone } from "./core.js";
import { BoardView } from "./board-view.js";
import { Sounds } from "./sounds.js";
import { Progress } from "./progress.js";
import { loadPack, levelBytes, nextLevel, BuiltinLevel, BuiltinId } from "./levels.js";
import { HintClient } from "./hint.js";
import { PointerInput } from "./pointer-input.js";
import { Panels } from "./panels.js";
import {
  addressFragment, challengeText, forgetFragment, levelAddress, LinkFailedCaption, pushesText,
  refusalText, shareAddress,
} from "./links.js";
import { LevelMaker } from "./level-maker.js";
import { DailyStats, dayKey, shareText, summaryText } from "./daily-stats.js";
import { FileName, importProgressFile, progressFileText } from "./progress-file.js";
import { keepProgress, onUpdateReady } from "./offline.js";

const BlinkInterval = 100;
// Time between the pushes of a solution shown.
const ReplayInterval = 450;
const DifficultyNames = { easy: "leicht", medium: "mittel", hard: "schwer" };
const WeekdayNames = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"];
const MaxCell = Grid.cellSize;
const EditorWidthInCells = Grid.editorWidth / Grid.cellSize;
const GameKeyCodes = new Set(Object.values(Key));

const $ = (id) => document.getElementById(id);

class App {
  constructor(core, view) {
    this.core = core;
    this.view = view;
    this.sounds = new Sounds();
    this.progress = new Progress();
    this.panels = new Panels();
    this.hints = new HintClient();
    // The par of a shared level, worked out beside the hints.
    this.parFinder = new HintClient();
    this.maker = new LevelMaker();
    this.daily = new DailyStats();
    // The pushes made since the level's start, by the undo count they
    // lead to, so that undo takes them back too.
    this.pushLog = [[]];
    this.hintsAsked = 0;
    this.replay = null;
    this.pack = { series: [], levels: [] };
    this.level = BuiltinLevel;
    this.hint = null; // { col, row, right, board } while it fits the board
    this.lastHint = null; // the worker's last answer
    this.blinkTimer = null;
    this.ratio = globalThis.devicePixelRatio || 1;
  }

  async start() {
    const last = this.progress.last;
    this.core.startBuiltin();
    this.builtinCode = this.core.linkCode();
    this.fit();
    performance.mark("first-board");
    $("storage-note").hidden = this.progress.kept;
    try {
      this.pack = await loadPack();
    } catch {
      this.note("Die Levelliste konnte nicht geladen werden.");
    }
    const resumed = this.pack.levels.find((level) => level.id === last);
    if (addressFragment()) this.openAddressLink();
    else if (resumed) await this.playLevel(resumed);
    this.wire();
    document.body.dataset.ready = "1";
  }

  wire() {
    document.addEventListener("keydown", (event) => this.keyDown(event));
    new PointerInput(this.view, {
      tap: (col, row) => this.tap(col, row),
      swipe: (col, row, right) => this.swipe(col, row, right),
      paintAt: (x, y) => this.paintAt(x, y),
      isEditing: () => this.core.view.editorMode,
      unlock: () => this.sounds.unlock(),
    });
    $("undo-button").addEventListener("click", () => this.undo());
    $("restart-button").addEventListener("click", () => this.restart());
    $("hint-button").addEventListener("click", () => this.askHint());
    $("levels-button").addEventListener("click", () => this.showLevels());
    $("open-button").addEventListener("click", () => $("file-input").click());
    $("file-input").addEventListener("change", (event) => this.openFile(event.target));
    $("editor-button").addEventListener("click", () => this.toggleEditor());
    $("editor-done-button").addEventListener("click", () => this.toggleEditor());
    $("save-button").addEventListener("click", () => this.saveLevel());
    $("about-button").addEventListener("click", () => this.showAbout());
    $("daily-button").addEventListener("click", () => this.showDaily());
    $("daily-play-button").addEventListener("click", () => this.playDaily());
    $("daily-share-button").addEventListener("click", () => this.shareDailyResult());
    $("fresh-button").addEventListener("click", () => this.panels.show("fresh-panel"));
    for (const button of document.querySelectorAll("[data-difficulty]")) {
      button.addEventListener("click", () => this.playFresh(button.dataset.difficulty));
    }
    $("share-button").addEventListener("click", () => this.shareLevel());
    $("editor-share-button").addEventListener("click", () => this.shareLevel());
    $("win-share-button").addEventListener("click", () => this.shareWin());
    $("win-result-button").addEventListener("click", () => this.shareDailyResult());
    $("solution-button").addEventListener("click", () => this.showSolution());
    $("progress-save-button").addEventListener("click", () => this.saveProgress());
    $("progress-load-button").addEventListener("click", () => $("progress-input").click());
    $("progress-input").addEventListener("change", (event) => this.loadProgress(event.target));
    addEventListener("hashchange", () => {
      if (addressFragment()) this.openAddressLink();
    });
    onUpdateReady((accept) => {
      $("update-note").hidden = false;
      $("update-button").addEventListener("click", accept, { once: true });
    });
    $("next-button").addEventListener("click", () => this.playNext());
    $("again-button").addEventListener("click", () => this.panels.close());
    for (const button of document.querySelectorAll("button")) {
      button.addEventListener("pointerdown", () => this.sounds.unlock());
    }
    // The keys belong to the board: a button clicked keeps no focus that
    // Enter or Space would press again.
    for (const button of document.querySelectorAll(".bar button, .controls button")) {
      button.addEventListener("click", () => button.blur());
    }
    // Zooming changes the size of the window in CSS pixels, and the pixel ratio.
    addEventListener("resize", () => this.fit());
  }

  // The largest cell up to 36 CSS pixels with which the whole page, board
  // and all, fits the window.
  fit() {
    this.ratio = globalThis.devicePixelRatio || 1;
    this.view.loadSheets(this.ratio);
    const area = $("board-area");
    const editor = this.core.view.editorMode;
    const wide = editor ? EditorWidthInCells : Grid.columns;
    const rest = document.body.getBoundingClientRect().height - this.view.canvas.getBoundingClientRect().height;
    const byWidth = area.clientWidth / wide;
    const byHeight = (innerHeight - rest) / Grid.rows;
    const cell = Math.max(12, Math.min(MaxCell, byWidth, byHeight));
    // Whole screen pixels per cell, so that every tile lands on the grid.
    const device = Math.floor(cell * this.ratio);
    this.view.layout(device / this.ratio, this.ratio, editor);
    this.draw();
  }

  // --- keys, taps and buttons -------------------------------------------

  keyDown(event) {
    this.sounds.unlock();
    if (this.panels.open) {
      if (event.key === "Escape") this.panels.close();
      else if (event.key === "Enter" && this.panels.open.id === "win-panel") {
        event.preventDefault();
        this.playNext();
      }
      return;
    }
    if (event.target instanceof HTMLInputElement) return;
    const commandKey = event.ctrlKey || event.metaKey || event.altKey;
    if (event.key === "F4" && !commandKey && !event.shiftKey) {
      event.preventDefault();
      this.restart();
    } else if (event.key === "Backspace" || (commandKey && event.key.toLowerCase() === "z")) {
      event.preventDefault();
      this.undo();
    } else if (GameKeyCodes.has(event.keyCode)) {
      // A key event's code is the virtual-key code the game knows.
      event.preventDefault();
      this.press(event.keyCode);
    } else if (!commandKey && event.key !== "Tab" && event.keyCode > 0 && event.keyCode < 256) {
      // Every other key settles, counts and redraws, as on the desktop.
      this.press(event.keyCode);
    }
  }

  press(key) {
    if (this.core.view.editorMode) return;
    this.stopReplay();
    const { cursorCol: col, cursorRow: row } = this.core.view;
    const log = this.pushLog[this.core.view.undoCount] ?? [];
    const view = this.core.pressKey(key);
    this.pushLog[view.undoCount] = view.pushed ? [...log, { col, row, right: key === Key.right }] : log;
    this.sounds.play(view.effects);
    this.afterMove();
    if (view.message === MessageId.won) this.won();
  }

  tap(col, row) {
    const core = this.core;
    const { selected, cursorCol, cursorRow } = core.view;
    if (selected) {
      if (col === cursorCol && row === cursorRow) {
        this.press(Key.space);
        return;
      }
      if (row === cursorRow) {
        this.press(col < cursorCol ? Key.left : Key.right);
        return;
      }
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
    this.core.paintAt(x, y);
    this.draw();
  }

  restart() {
    if (this.panels.open) return;
    this.stopReplay();
    const view = this.core.restart();
    this.pushLog[view.undoCount] = [];
    this.sounds.play(view.effects);
    this.afterMove();
  }

  undo() {
    if (this.panels.open) return;
    this.stopReplay();
    if (!this.core.undo().done) return;
    this.afterMove();
  }

  // The pushes that led to the board as it stands.
  pushesMade() {
    return this.pushLog[this.core.view.undoCount] ?? [];
  }

  afterMove() {
    this.clearHintIfStale();
    this.draw();
  }

  // --- drawing ------------------------------------------------------------

  draw(picture = this.core.view) {
    this.view.draw(picture, this.hint);
    this.armBlink(picture.selected);
    this.updateStatus();
  }

  // While a stone is picked up the frame changes colour with every picture,
  // and a picture is drawn at least every 100 ms.
  armBlink(selected) {
    if (!selected || this.blinkTimer !== null) return;
    this.blinkTimer = setTimeout(() => {
      this.blinkTimer = null;
      if (this.panels.open?.id === "win-panel") return;
      this.core.blink();
      this.draw();
    }, BlinkInterval);
  }

  updateStatus() {
    const view = this.core.view;
    const level = this.level;
    const title = level.number ? `${level.number}. ${level.name}` : level.name;
    $("level-title").textContent = view.editorMode ? "Editor" : title;
    const par = level.par ? ` · Par ${level.par}` : "";
    $("counter").textContent = view.editorMode ? "" : `Züge ${view.pushes}${par}`;
    $("undo-button").disabled = view.editorMode || view.undoCount === 0;
    $("hint-button").disabled = view.editorMode || view.stonesLeft === 0;
    $("share-button").disabled = view.editorMode;
    $("play-controls").hidden = view.editorMode;
    $("editor-controls").hidden = !view.editorMode;
    $("editor-button").setAttribute("aria-pressed", String(view.editorMode));
  }

  note(text, undoOffer = false) {
    const note = $("note");
    note.textContent = text;
    if (undoOffer) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = "Rückgängig";
      button.addEventListener("click", () => this.undo());
      note.append(button);
    }
  }

  // --- levels ---------------------------------------------------------------

  playLevel(level) {
    return this.openLevelBytes(() => levelBytes(level), level);
  }

  // Opens what readBytes gives through the core's reader, or says, as the
  // desktop does, that the file could not be opened.
  async openLevelBytes(readBytes, level) {
    const bytes = await readBytes().catch(() => null);
    if (!bytes || this.core.openBytes(bytes).message === MessageId.openFailed) {
      this.panels.message(Texts.errorCaption, Texts.openFailed);
      return;
    }
    this.enterLevel(level);
  }

  enterLevel(level) {
    this.stopReplay();
    this.level = level;
    this.hints.cancel();
    this.parFinder.cancel();
    this.hint = null;
    this.pushLog = [[]];
    this.hintsAsked = 0;
    this.note("");
    $("challenge").hidden = !level.challenge;
    $("challenge").textContent = level.challenge ? challengeText(level.challenge) : "";
    $("solution-button").hidden = !level.solution?.length;
    if (level.id !== undefined) this.progress.last = level.id;
    $("storage-note").hidden = this.progress.kept;
    this.fit();
  }

  playBuiltin() {
    this.core.startBuiltin();
    this.enterLevel(BuiltinLevel);
  }

  won() {
    const pushes = this.core.view.wonPushes;
    const level = this.level;
    let score = pushesText(pushes);
    if (level.par) score += ` (Par ${level.par})`;
    if (level.id !== undefined && this.progress.recordWin(level.id, pushes)) {
      score += " – Ihr bester Wert!";
    }
    if (level.dailyKey) {
      this.daily.recordWin(level.dailyKey, pushes, level.par, this.hintsAsked);
    }
    if (level.id !== undefined || level.dailyKey) keepProgress();
    $("win-daily").hidden = !level.dailyKey;
    $("win-result-button").hidden = !level.dailyKey;
    if (level.dailyKey) {
      const { streak } = this.daily.summary(new Date());
      $("win-daily").textContent = `${shareText(level.dailyKey, this.daily.day(level.dailyKey))} · Serie: ${streak}`;
    }
    this.wonSolution = this.pushesMade().length === pushes ? this.pushesMade() : [];
    // The level starts over, with nothing to take back.
    this.pushLog = [[]];
    $("storage-note").hidden = this.progress.kept;
    this.note("");
    $("win-text").textContent = Texts.win;
    $("win-score").textContent = score;
    const next = level.id !== undefined ? nextLevel(this.pack.levels, level.id) : null;
    $("next-button").hidden = next === null;
    this.hint = null;
    this.draw({ ...this.core.view, picture: this.core.view.messagePicture });
    this.panels.show("win-panel", () => this.draw());
    if (next) $("next-button").focus();
  }

  playNext() {
    const next = this.level.id !== undefined ? nextLevel(this.pack.levels, this.level.id) : null;
    this.panels.close();
    if (next) this.playLevel(next);
    else this.showLevels();
  }

  showLevels() {
    const list = $("level-list");
    list.replaceChildren();
    const groups = [{ title: "Tumblo", levels: [BuiltinLevel] }, ...this.pack.series];
    for (const series of groups) {
      const heading = document.createElement("h3");
      heading.textContent = series.title;
      const items = document.createElement("ol");
      for (const level of series.levels) items.append(this.levelItem(level));
      list.append(heading, items);
    }
    this.panels.show("levels-panel");
    list.querySelector(".current button")?.focus();
  }

  levelItem(level) {
    const item = document.createElement("li");
    item.dataset.level = level.id;
    if (this.progress.solved(level.id)) item.classList.add("solved");
    if (level.id === this.level.id) item.classList.add("current");
    const button = document.createElement("button");
    button.type = "button";
    const best = this.progress.best(level.id);
    const parts = [
      ["number", level.number ? String(level.number).padStart(3, "0") : "–"],
      ["name", level.name],
      ["par", `Par ${level.par}` + (best !== null ? ` · Bestwert ${best}` : "")],
    ];
    for (const [kind, text] of parts) {
      const span = document.createElement("span");
      span.className = kind;
      span.textContent = text;
      button.append(span);
    }
    button.addEventListener("click", () => {
      this.panels.close();
      if (level.id === BuiltinId) this.playBuiltin();
      else this.playLevel(level);
    });
    const share = document.createElement("button");
    share.type = "button";
    share.className = "share";
    share.textContent = "Link";
    share.title = share.ariaLabel = `Link teilen: ${level.name}`;
    share.addEventListener("click", () => this.sharePackLevel(level));
    item.append(button, share);
    return item;
  }

  // "Level laden": the chosen file's bytes, as many as the core reads at
  // most, go through the core's level reader.
  async openFile(input) {
    const file = input.files?.[0];
    input.value = "";
    if (!file) return;
    await this.openLevelBytes(
      async () => new Uint8Array(await file.slice(0, Files.levelLimit + 1).arrayBuffer()),
      { name: file.name.replace(/\.rlv$/i, "") || "Level", par: null });
  }

  // --- editor -----------------------------------------------------------------

  toggleEditor() {
    const leaving = this.core.view.editorMode;
    this.core.toggleEditor();
    this.hints.cancel();
    this.hint = null;
    this.note("");
    if (leaving) this.level = { name: "Eigenes Level", par: null };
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
    if (this.core.view.editorMode || this.core.view.stonesLeft === 0) return;
    const board = this.core.view.picture;
    this.hint = null;
    this.draw();
    this.note("Tipp wird gesucht …");
    const answer = await this.hints.ask(board);
    if (!answer || !sameBoard(board, this.core.view.picture)) return;
    this.lastHint = answer;
    ++this.hintsAsked;
    if (answer.status === "solved") {
      this.hint = { col: answer.col, row: answer.row, right: answer.right, board };
      const way = answer.right ? "rechts" : "links";
      const left = `noch ${pushesText(answer.pushes)}`;
      this.note(`Tipp: den markierten Stein nach ${way} schieben (${left}).`);
    } else if (answer.status === "unsolvable") {
      this.note("Diese Stellung ist nicht mehr lösbar.", this.core.view.undoCount > 0);
    } else {
      this.note("Für diese Stellung wurde keine Antwort in der verfügbaren Zeit gefunden.");
    }
    this.draw();
  }

  clearHintIfStale() {
    if (this.hint && !sameBoard(this.hint.board, this.core.view.picture)) {
      this.hint = null;
      this.note("");
    } else if (!this.hint && this.hints.busy) {
      this.hints.cancel();
      this.note("");
    } else if (!this.hint) {
      this.note("");
    }
  }

  // --- level links --------------------------------------------------------------

  // Opens the level in the address's fragment; a link that does not read
  // says why, and the game goes on with what it had.
  openAddressLink() {
    const fragment = addressFragment();
    forgetFragment();
    const link = this.core.openLink(fragment);
    if (link.error !== LinkError.none) {
      this.panels.message(LinkFailedCaption, refusalText(link.error));
      this.draw();
      return;
    }
    this.panels.close();
    this.enterLevel({ name: "Geteiltes Level", par: null, challenge: link.challenge, solution: link.solution });
    this.findPar();
  }

  // The solver works out the par of a level that came without one.
  async findPar() {
    const level = this.level;
    const board = this.core.view.picture;
    this.note("Par wird berechnet …");
    const answer = await this.parFinder.ask(board);
    if (!answer || this.level !== level) return;
    if (answer.status === "solved") {
      level.par = answer.pushes;
      this.note("");
    } else if (answer.status === "unsolvable") {
      level.unsolvable = true;
      this.note("Dieses Level ist nicht lösbar.");
    } else {
      this.note("Der Par dieses Levels ließ sich nicht in der verfügbaren Zeit berechnen.");
    }
    this.updateStatus();
  }

  async share(code, title) {
    const address = levelAddress(code);
    const how = await shareAddress(address, title);
    if (how === "copied") this.note("Link kopiert.");
    else if (how === "none") this.panels.message("Link teilen", address);
  }

  shareLevel() {
    this.share(this.core.linkCode(), `Tumblo: ${this.level.name}`);
  }

  async sharePackLevel(level) {
    const bytes = level.id === BuiltinId ? null : await levelBytes(level).catch(() => null);
    if (level.id !== BuiltinId && !bytes) {
      this.panels.message(Texts.errorCaption, Texts.openFailed);
      return;
    }
    const code = bytes ? this.core.linkCode([], 0, bytes) : this.builtinCode;
    this.share(code, `Tumblo: ${level.name}`);
  }

  // The won level with the pushes it took as a challenge, and the player's
  // own solution to watch.
  shareWin() {
    const pushes = this.core.view.wonPushes;
    this.share(this.core.linkCode(this.wonSolution ?? [], pushes), `Tumblo: ${pushesText(pushes)}`);
  }

  // Plays the link's solution from the level's start, push by push.
  showSolution() {
    const solution = this.level.solution ?? [];
    if (!solution.length) return;
    this.restart();
    let at = 0;
    const step = () => {
      const push = solution[at++];
      const core = this.core;
      core.moveCursor(push.col, push.row);
      const picked = isStone(core.cell(push.col, push.row)) && core.pressKey(Key.space).selected;
      const view = picked ? core.pressKey(push.right ? Key.right : Key.left) : core.view;
      if (view.selected) core.pressKey(Key.space);
      this.sounds.play(view.effects);
      this.draw();
      if (!view.pushed) {
        this.replay = null;
        this.note("Die Lösung passt nicht zu diesem Level.");
      } else if (view.message === MessageId.won) {
        this.replay = null;
        this.note("");
        this.won();
      } else if (at < solution.length) {
        this.replay = setTimeout(step, ReplayInterval);
      } else {
        this.replay = null;
      }
    };
    this.note(`Lösung: ${pushesText(solution.length)}`);
    this.replay = setTimeout(step, ReplayInterval);
  }

  stopReplay() {
    if (this.replay === null) return;
    clearTimeout(this.replay);
    this.replay = null;
    this.note("");
  }

  // --- level of the day, fresh levels ------------------------------------------

  showDaily() {
    const today = new Date();
    const key = dayKey(today);
    // Made while the player reads the panel.
    if (this.dailyMade?.key !== key) this.dailyMade = { key, level: this.maker.daily(today) };
    const weekday = WeekdayNames[(today.getDay() + 6) % 7];
    $("daily-date").textContent = `${weekday}, ${today.toLocaleDateString("de-DE", { day: "numeric", month: "long", year: "numeric" })}`;
    const day = this.daily.day(key);
    $("daily-result").textContent = day ? `Heute gelöst: ${shareText(key, day)}` : "Heute noch nicht gelöst.";
    $("daily-share-button").hidden = !day;
    $("daily-stats").replaceChildren(...summaryText(this.daily.summary(today)).map(
      (text) => Object.assign(document.createElement("li"), { textContent: text })));
    this.panels.show("daily-panel");
  }

  async playDaily() {
    this.panels.close();
    const date = new Date();
    const key = dayKey(date);
    this.note("Level des Tages wird erstellt …");
    if (this.dailyMade?.key !== key) this.dailyMade = { key, level: this.maker.daily(date) };
    const made = await this.dailyMade.level;
    if (!made) {
      this.dailyMade = null;
      this.note("Das Level des Tages konnte nicht erstellt werden.");
      return;
    }
    this.openMade(made, { name: `Level des Tages (${key.split("-").reverse().join(".")})`, par: made.par, dailyKey: key });
  }

  async playFresh(name) {
    this.panels.close();
    this.note("Neues Level wird erstellt …");
    const made = await this.maker.fresh(Difficulty[name]);
    if (!made) {
      this.note("Es konnte kein Level erstellt werden. Bitte noch einmal versuchen.");
      return;
    }
    this.openMade(made, { name: `Neues Level (${DifficultyNames[name]})`, par: made.par });
  }

  // A made level opens as a level file of its cells would.
  openMade(made, level) {
    const rows = [];
    for (let row = 0; row < Grid.rows; ++row) {
      rows.push(...made.cells.subarray(row * Grid.columns, (row + 1) * Grid.columns), 13, 10);
    }
    this.core.openBytes(new Uint8Array(rows));
    this.enterLevel(level);
  }

  shareDailyResult() {
    const key = this.level.dailyKey ?? dayKey(new Date());
    const day = this.daily.day(key);
    if (!day) return;
    const text = shareText(key, day);
    navigator.clipboard?.writeText(text).then(
      () => this.note("Ergebnis kopiert."),
      () => this.panels.message("Ergebnis teilen", text));
  }

  // --- progress file ---------------------------------------------------------

  saveProgress() {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([progressFileText()], { type: "application/json" }));
    link.download = FileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async loadProgress(input) {
    const file = input.files?.[0];
    input.value = "";
    if (!file) return;
    const answer = await importProgressFile(file);
    if (answer.ok) {
      this.progress = new Progress();
      this.daily = new DailyStats();
    }
    this.panels.message(answer.ok ? "Fortschritt laden" : "Fortschritt nicht geladen", answer.message);
  }

  // --- About ----------------------------------------------------------------

  showAbout() {
    this.panels.show("about-panel");
  }
}

function sameBoard(a, b) {
  return a.length === b.length && a.every((value, i) => value === b[i]);
}

// The game's own texts, as the core defines them.
function writeTexts() {
  document.title = Texts.windowTitle;
  $("win-heading").textContent = Texts.winCaption;
  const line = (text, tag = "li") => Object.assign(document.createElement(tag), { textContent: text });
  $("help").prepend(...Texts.helpLines.map((text) => line(text)));
  $("about-heading").textContent = Texts.productName;
  // The year the page was opened in, as the desktop's box takes the year it was made in.
  $("about-copyright").textContent = Texts.copyright.replace("XXXX", String(new Date().getFullYear()));
  $("about-comments").textContent = Texts.comments;
  $("about-maker").textContent = Texts.maker;
  $("about-motto").textContent = Texts.motto;
  $("about-info").replaceChildren(...Texts.makerInfo.split("\n").map((text) => line(text, "p")));
  const web = $("about-web");
  web.href = web.textContent = Texts.webAddress;
  const picture = $("about-picture");
  picture.src = Files.aboutPicture;
  picture.srcset = `${Files.aboutPicture} 1x, ${Files.doubleAboutPicture} 2x`;
  picture.alt = Texts.pictureName;
}

writeTexts();
// The core and the tile sheet load side by side: the first picture needs both.
const view = new BoardView($("board"));
const [core, tiles] = await Promise.all([loadCore(), view.loadSheets(globalThis.devicePixelRatio || 1)]);
const app = new App(core, view);
view.onSheet = () => app.draw();
globalThis.tumblo = app; // for the browser tests and the benchmark
await app.start();
if (!tiles) {
  // As the desktop's error box says it; the game goes on without tiles.
  app.panels.message(Texts.appTitle, `${Texts.fileMissing.replace("%1", Files.tileSheet)}.`);
}
