// The player's keys, taps and swipes, routed to the game: on the board the
// game's keys (a key event's code is the virtual-key code the game knows),
// F4 to start again, Backspace or Ctrl+Z to take back, and every other key,
// which settles, counts and redraws as on the desktop; in editor mode the
// editor's keys, which the core knows. Taps and swipes are the core's too;
// in the editor a press paints where it lands.

import { Key } from "./contract.js";
import { PointerInput } from "./pointer-input.js";

const GameKeyCodes = new Set(Object.values(Key));

// Elements that take Space and Enter themselves.
function takesKeys(element) {
  return element instanceof Element && element.closest("button, a, input, select, textarea, summary") !== null;
}

function typing(element) {
  return element instanceof HTMLInputElement || element instanceof HTMLSelectElement ||
    element instanceof HTMLTextAreaElement;
}

// `play` is the game, `dialogs` the page's (a key goes to an open one),
// `sounds` start with the first key or tap, `board` is the BoardView and
// `grid` the board's element for the keyboard; `player(action)` runs what
// the player asked (ending a solution shown).
export function wireInput({ play, dialogs, sounds, board, grid, player }) {
  document.addEventListener("keydown", (event) => {
    sounds.unlock();
    if (dialogs.open || event.defaultPrevented || typing(event.target)) return;
    if (takesKeys(event.target) && (event.key === " " || event.key === "Enter")) return;
    const commandKey = event.ctrlKey || event.metaKey || event.altKey;
    if (event.key === "F4" && !commandKey && !event.shiftKey) {
      event.preventDefault();
      player(() => play.restart());
    } else if (event.key === "Backspace" || (commandKey && event.key.toLowerCase() === "z")) {
      event.preventDefault();
      player(() => play.undo());
    } else if (play.view.editorMode) {
      if (play.editorKey(event)) event.preventDefault();
    } else if (GameKeyCodes.has(event.keyCode) ||
               (!commandKey && event.key !== "Tab" && event.keyCode > 0 && event.keyCode < 256)) {
      // The game's keys whatever modifiers are held, as on the desktop.
      event.preventDefault();
      player(() => play.key(event.keyCode));
    }
  });
  new PointerInput(board, {
    tap: (col, row) => player(() => play.tap(col, row)),
    swipe: (col, row, right) => player(() => play.swipe(col, row, right)),
    paintAt: (x, y) => play.paintAt(x, y),
    isEditing: () => play.view.editorMode,
    touched: () => {
      sounds.unlock();
      grid.focus({ preventScroll: true });
    },
  });
}
