// The level played: which it is (its name, number, par, series, the day it
// is the level of, a link's challenge and solution), how it starts, and
// what the browser keeps of it: the level and the session, a moment after
// each change, so that a return starts where the player left.

import { Files, MessageId } from "./contract.js";
import { BuiltinLevel, levelBytes } from "./levels.js";
import { sameBoard } from "./hint-flow.js";

const SaveDelay = 300;

export class CurrentLevel {
  // `play` is the game, `progress` keeps the level and the best counts,
  // `hints` the hint of the level, `status` shows it; `onEnter(level)`
  // runs whenever a level begins.
  constructor({ play, progress, hints, status }) {
    Object.assign(this, { play, progress, hints, status });
    this.level = BuiltinLevel;
    this.pack = { series: [], levels: [] };
    this.entered = [];
    this.saveTimer = null;
    this.boardBeforeEditor = null;
  }

  onEnter(listener) {
    this.entered.push(listener);
  }

  // Makes `level` the one played, started by `start(core)`.
  enter(level, start) {
    this.play.motion.finish();
    start(this.play.core);
    this.level = level;
    this.hints.reset();
    this.status.note("");
    for (const listener of this.entered) listener(level);
    this.saveNow();
    this.play.draw();
  }

  openPack(level) {
    this.enter(level, (core) => core.openBytes(levelBytes(level)));
  }

  playBuiltin() {
    this.enter(BuiltinLevel, (core) => core.startBuiltin());
  }

  // The level played last, where it was left, undo history and all.
  resume() {
    const last = this.progress.last;
    if (!last || !this.play.core.restoreSession(last.session).done) return false;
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

  // The pack's list came: a level resumed from what the browser kept is the
  // pack's own again.
  usePack(pack) {
    this.pack = pack;
    this.level = pack.levels.find((level) => level.id === this.level.id) ?? this.level;
  }

  // The solver worked out the par of a level that came without one.
  setPar(level, par) {
    if (level !== this.level) return;
    level.par = par;
    this.saveSoon();
  }

  // "Level laden": the chosen file's bytes, as many as the core reads at
  // most, go through the core's level reader. Resolves with the message
  // (a MessageId) that says why a file did not open, or null when it did.
  async openFile(file) {
    let bytes = null;
    try {
      bytes = new Uint8Array(await file.slice(0, Files.levelLimit + 1).arrayBuffer());
    } catch {
      return MessageId.openFailed; // the browser could not read it
    }
    this.play.motion.finish();
    const view = this.play.core.openBytes(bytes);
    if (!view.done) return view.message;
    const name = file.name.replace(/\.rlv$/i, "");
    this.enter({ name: name || null, par: null, number: 0 }, () => {});
    return null;
  }

  // Editor mode on or off. Leaving it without a change keeps the level as
  // it was (the core keeps its moves too); after painting, the board is a
  // level of its own.
  toggleEditor() {
    const entering = !this.play.view.editorMode;
    if (entering) {
      this.saveNow();
      this.boardBeforeEditor = this.play.view.board;
    }
    const view = this.play.toggleEditor();
    if (!entering && !sameBoard(view.board, this.boardBeforeEditor)) {
      this.level = { name: null, par: null, number: 0 };
    }
    this.hints.reset();
    this.status.note("");
    this.status.show(view, this.level);
    this.saveNow();
  }

  // Keeps the level and where it stands, a moment after the last change.
  saveSoon() {
    clearTimeout(this.saveTimer);
    this.saveTimer = setTimeout(() => this.saveNow(), SaveDelay);
  }

  saveNow() {
    clearTimeout(this.saveTimer);
    if (this.play.view.editorMode) return;
    const { id, number, name, par, series, dailyKey } = this.level;
    this.progress.keepLevel({ id, number, name: name ?? null, par, series, dailyKey },
      this.play.core.saveSession());
    this.status.storage(this.progress.kept);
  }
}
