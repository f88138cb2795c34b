// The hint: the stone to push next on a shortest way, found by the solver's
// worker for the board at hand, marked on the board and worded below it;
// or that no way is left (with an undo offered), or that the search ran
// out of room or crashed (with a retry). A hint goes when the board changes.

import { Status } from "./solver-messages.js";
import { t } from "./texts.js";

export function sameBoard(a, b) {
  return Boolean(a && b) && a.length === b.length && a.every((value, i) => value === b[i]);
}

export class HintFlow {
  // `solver` answers, `play` is the game (its view, drawing and undo),
  // `status` words the answer.
  constructor({ solver, play, status }) {
    Object.assign(this, { solver, play, status });
    this.hint = null; // { col, row, right, board } while it fits the board
    this.last = null; // the worker's last answer
    this.asked = 0; // hints asked on the level played
  }

  // A level begins: no hint, none asked yet.
  reset() {
    this.solver.cancelHint();
    this.hint = null;
    this.asked = 0;
  }

  async ask() {
    const view = this.play.view;
    if (view.editorMode || view.stonesLeft === 0) return;
    const board = view.board;
    this.hint = null;
    this.play.draw();
    this.status.note(t("hintSearching"));
    const answer = await this.solver.hint(board);
    if (answer.status === Status.stopped || !sameBoard(board, this.play.view.board)) return;
    this.last = answer;
    // A search that crashed gave no hint.
    if (answer.status !== Status.crashed) ++this.asked;
    if (answer.status === Status.solved) {
      this.hint = { col: answer.col, row: answer.row, right: answer.right, board };
      this.status.note(answer.pushes === 1 ? t("hintSolved") : t("hintPush", answer.right, answer.pushes - 1));
    } else if (answer.status === Status.unsolvable) {
      const undo = { label: t("undo"), action: () => this.play.undo() };
      this.status.note(t("hintUnsolvable"), this.play.view.undoDepth > 0 ? undo : null);
    } else if (answer.status === Status.crashed) {
      this.status.note(t("solverCrashed"), { label: t("retry"), action: () => this.ask() });
    } else {
      this.status.note(t("hintLimit"));
    }
    this.play.draw();
  }

  // After a command: a hint that no longer fits the board goes, and so
  // does a question still open.
  follow(view) {
    if (this.hint && sameBoard(this.hint.board, view.board)) return;
    if (!this.hint) this.solver.cancelHint();
    this.hint = null;
    this.status.note("");
  }
}
