// Level links in the page: the level in the address's fragment opened (with
// the solver's par worked out beside it, a challenge to beat and a solution
// to watch), and links shared from the board, the editor, the level list
// and the win.

import { LinkError } from "./contract.js";
import { BuiltinId, levelBytes } from "./levels.js";
import { addressFragment, forgetFragment, levelAddress, refusalText, shareAddress } from "./links.js";
import { Status } from "./solver-messages.js";
import { levelTitle } from "./status.js";
import { t } from "./texts.js";

// Time between the pushes of a solution shown, after each push's motion.
const ReplayPause = 350;

export class Links {
  // `play` is the game, `current` the level played, `status` and `dialogs`
  // tell the player, `solver` works out a par.
  constructor({ play, current, status, dialogs, solver }) {
    Object.assign(this, { play, current, status, dialogs, solver });
    this.replaying = false;
    this.replayTimer = null;
    this.builtinCode = play.core.linkCode();
  }

  // Opens the level in the address's fragment; a link that does not read
  // says why, and the game goes on with what it had.
  openAddress() {
    const fragment = addressFragment();
    forgetFragment();
    this.play.motion.finish();
    const link = this.play.core.openLink(fragment);
    if (link.error !== LinkError.none) {
      this.dialogs.message(t("linkRefused"), refusalText(link.error));
      return;
    }
    // The core started the level already.
    const { challenge, solution } = link;
    this.current.enter({ name: t("sharedLevel"), par: null, number: 0, challenge, solution }, () => {});
    this.findPar();
  }

  // The solver works out the par of a level that came without one.
  async findPar() {
    const level = this.current.level;
    this.status.note(t("parFinding"));
    const answer = await this.solver.par(this.play.view.board);
    if (this.current.level !== level) return;
    if (answer.status === Status.solved) {
      this.current.setPar(level, answer.pushes);
      this.status.note("");
    } else {
      this.status.note(t(answer.status === Status.unsolvable ? "linkUnsolvable" : "parLimit"));
    }
    this.play.draw();
    this.status.show(this.play.view, this.current.level);
  }

  async share(code, title) {
    const address = levelAddress(code);
    const how = await shareAddress(address, title);
    if (how === "copied") this.status.note(t("linkCopied"));
    else if (how === "none") this.dialogs.message(t("linkTitle"), address);
  }

  // The level played (in the editor: as painted).
  shareCurrent() {
    this.share(this.play.core.linkCode(), `Tumblo: ${levelTitle(this.current.level)}`);
  }

  // A level of the list, without leaving the level played.
  sharePack(level) {
    const code = level.id === BuiltinId ? this.builtinCode : this.play.core.linkCode([], 0, levelBytes(level));
    this.share(code, `Tumblo: ${levelTitle(level)}`);
  }

  // The won level with the moves it took as a challenge, and the pushes
  // that won it to watch, as the core's session keeps them.
  shareWin() {
    this.share(this.play.core.wonLinkCode(), `Tumblo: ${t("moves", this.play.view.wonPushes)}`);
  }

  // Plays the link's solution from the level's start, push by push, each in
  // motion where the player likes it.
  showSolution() {
    const solution = this.current.level.solution ?? [];
    if (!solution.length || this.replaying) return;
    this.play.restart();
    this.status.note(t("solutionShown", solution.length));
    this.replaying = true;
    let at = 0;
    const step = async () => {
      if (!this.replaying) return;
      const view = this.play.push(solution[at++]);
      await this.play.settled;
      if (!this.replaying) return;
      if (!view.done) {
        this.replaying = false;
        this.status.note(t("solutionWrong"));
      } else if (view.won || at >= solution.length) {
        this.replaying = false;
      } else {
        this.replayTimer = setTimeout(step, ReplayPause);
      }
    };
    this.replayTimer = setTimeout(step, ReplayPause);
  }

  // The player takes over: a solution shown stops.
  stopSolution() {
    if (!this.replaying) return;
    this.replaying = false;
    clearTimeout(this.replayTimer);
    this.status.note("");
  }
}
