// The game as the page plays it: every command goes to the core's play
// session, and its outcome comes back as the view this module shows: its
// stages in motion where the player likes (with each effect at the stage
// the core tagged it with), or the picture at once with every effect; the
// core's sentence for a screen reader; then the picture at rest. While a
// stone is picked up the cursor's frame blinks, in the page alone.

import { FrameColour } from "./board-view.js";
import { StepKind } from "./contract.js";
import { t } from "./texts.js";

const BlinkInterval = 100;

export class Play {
  // `core` runs the game; `board` draws it (a BoardView), `access` gives it
  // to screen readers (a BoardAccess), `sounds` and `motion` show it;
  // `wantsMotion()` says whether keys are shown moving, `paused()` whether
  // the board waits behind a dialog; `extras()` gives what the page draws
  // over the game ({ hint }); `flash(text)` shows a passing note.
  constructor({ core, board, access, sounds, motion, wantsMotion, paused, extras, flash }) {
    Object.assign(this, { core, board, access, sounds, motion, wantsMotion, paused, extras, flash });
    this.phase = 0;
    this.blinkTimer = null;
    this.settled = Promise.resolve(); // the motion of the last command, or nothing
    this.shown = []; // listeners of every view shown
    this.won = []; // listeners of a win, once its motion is over
  }

  get view() {
    return this.core.view;
  }

  get running() {
    return this.motion.running;
  }

  // `listener(view)` after every command the page shows.
  onShown(listener) {
    this.shown.push(listener);
  }

  // `listener(view)` once a win has been shown.
  onWon(listener) {
    this.won.push(listener);
  }

  // --- commands -------------------------------------------------------------

  // Ends the motion of the last command at once, then hands the core the
  // next: a key pressed meanwhile is neither lost nor done twice.
  play(command) {
    this.motion.finish();
    const view = command(this.core);
    if (view) this.show(view);
    return view;
  }

  key(code) {
    return this.play((core) => (core.view.editorMode ? null : core.pressKey(code)));
  }
  tap(col, row) {
    return this.play((core) => core.tap(col, row));
  }
  swipe(col, row, right) {
    return this.play((core) => core.swipe(col, row, right));
  }
  push(push) {
    return this.play((core) => core.push(push));
  }
  restart() {
    return this.play((core) => core.restart());
  }
  undo() {
    return this.play((core) => core.undo());
  }
  paintAt(x, y) {
    return this.play((core) => core.paintAt(x, y));
  }
  // A key in editor mode: whether the editor knew it.
  editorKey(event) {
    const typed = event.key.length === 1 ? event.key.codePointAt(0) : 0;
    return this.play((core) => core.editorKey(event.keyCode, typed)) !== null;
  }
  toggleEditor() {
    return this.play((core) => core.toggleEditor());
  }

  // --- showing ----------------------------------------------------------------

  // Shows what a command did: its stages one after another where motion is
  // wanted, then the picture at rest, then a win.
  show(view) {
    this.access.announce(view.sentence);
    for (const listener of this.shown) listener(view);
    const dissolving = view.steps.filter((step) => step.kind === StepKind.dissolve).length;
    const done = () => {
      this.draw();
      if (dissolving >= 2) this.flash(t("chain", dissolving));
      if (view.won) for (const listener of this.won) listener(view);
    };
    if (!this.wantsMotion() || view.steps.length === 0) {
      this.sounds.play(view.effects.map((e) => e.effect));
      this.settled = Promise.resolve();
      done();
      return;
    }
    this.settled = this.motion.play(view, this.follower(view)).then(done);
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

  // The picture at rest, or `cells` in its place (the empty board of a win).
  draw(cells = undefined) {
    if (this.motion.running) return;
    const view = this.view;
    const { hint } = this.extras();
    this.board.draw(view, { hint, phase: this.phase, cells });
    this.access.update(view, view.editorMode ? (view.edit ?? this.cursor(view)) : this.cursor(view),
      view.editorMode ? null : hint);
    this.armBlink(view.selected);
  }

  cursor(view) {
    return { col: view.cursorCol, row: view.cursorRow };
  }

  // While a stone is picked up the frame changes colour every 100 ms, as
  // the desktop's does with every picture.
  armBlink(selected) {
    if (!selected || this.blinkTimer !== null) return;
    this.blinkTimer = setTimeout(() => {
      this.blinkTimer = null;
      if (this.paused() || this.motion.running) {
        this.armBlink(this.view.selected);
        return;
      }
      this.phase = this.phase === 0 ? 1 : 0;
      this.draw();
    }, BlinkInterval);
  }
}
