// What the page says around the board: the level's title and the moves so
// far, which controls can be used now, a note below the board (with a
// button where it offers something) and a short note over the board that
// goes by itself.

import { BuiltinId } from "./levels.js";
import { t } from "./texts.js";

const FlashTime = 1200;

const $ = (id) => document.getElementById(id);

// The title a level is listed under.
export function levelTitle(level) {
  if (level.id === BuiltinId) return t("builtinName");
  if (!level.name) return t("ownLevel");
  return level.number ? t("levelTitle", String(level.number).padStart(3, "0"), level.name) : level.name;
}

export class Status {
  // The title, counter and controls as `view` and the level played show them.
  show(view, level) {
    $("level-title").textContent = view.editorMode ? t("editor") : levelTitle(level);
    $("counter").textContent = view.editorMode ? "" :
      [t("movesSoFar", view.pushes), level.par ? t("par", level.par) : ""].filter(Boolean).join(" · ");
    $("undo-button").disabled = view.editorMode || view.undoDepth === 0;
    $("hint-button").disabled = view.editorMode || view.stonesLeft === 0;
    $("solution-button").hidden = view.editorMode || !level.solution?.length;
    $("play-controls").hidden = view.editorMode;
    $("editor-controls").hidden = !view.editorMode;
    $("editor-button").setAttribute("aria-pressed", String(view.editorMode));
    $("challenge").hidden = !level.challenge;
    $("challenge").textContent = level.challenge ? t("challenge", level.challenge) : "";
  }

  // The note below the board; `offer` ({ label, action }) adds a button.
  note(text, offer = null) {
    const note = $("note");
    note.textContent = text;
    if (offer) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = offer.label;
      button.addEventListener("click", offer.action);
      note.append(" ", button);
    }
  }

  // A short note over the board that goes by itself.
  flash(text) {
    const toast = $("toast");
    toast.textContent = text;
    toast.hidden = false;
    clearTimeout(this.flashTimer);
    this.flashTimer = setTimeout(() => (toast.hidden = true), FlashTime);
  }

  // Whether the browser keeps what the player did.
  storage(kept) {
    $("storage-note").hidden = kept;
  }
}
