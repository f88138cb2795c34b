// The editor from the keyboard: the arrow keys move a cell of the page's
// own (drawn dashed), the digits and W choose a palette entry (1-8 the
// stones, 0 an empty cell, W a wall), and Space or Enter paint the cell, as
// a press of the mouse on the entry and on the cell would.

import { Grid } from "./contract.js";
import { contentName } from "./board-access.js";
import { t } from "./texts.js";

const { cellSize: Cell, paletteLeft: PaletteLeft, palettePitch: PalettePitch } = Grid;
const Moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
// Palette entries: 0 wall, 1 empty, 2..9 the stones "1".."8".
const WallEntry = 0;
const EmptyEntry = 1;
const FirstStoneEntry = 2;

export class EditorKeys {
  constructor(app) {
    this.app = app;
    this.reset();
  }

  // No cell of its own until the keyboard is used in the editor.
  reset() {
    this.cursor = null;
  }

  // The cell the screen reader is told of: the keyboard's, or where it would start.
  get active() {
    return this.cursor ?? { col: Grid.startCol, row: Grid.startRow };
  }

  // The name of palette entry `entry`: "wall", "empty cell", "red stone", ...
  tileName(entry) {
    return entry < FirstStoneEntry ? t("paletteTiles")[entry] : t("stones")[entry - FirstStoneEntry];
  }

  // Handles an editor key; false for a key it does not know.
  keyDown(event) {
    const app = this.app;
    const move = Moves[event.key];
    if (move) {
      const from = this.active;
      this.cursor = {
        col: Math.min(Grid.columns, Math.max(1, from.col + move[0])),
        row: Math.min(Grid.rows, Math.max(1, from.row + move[1])),
      };
      app.draw();
      return true;
    }
    const entry = this.entryOf(event.key);
    if (entry !== null) {
      app.paintAt(PaletteLeft + Cell / 2, entry * PalettePitch + Cell / 2);
      return true;
    }
    if (event.key === " " || event.key === "Enter") {
      const { col, row } = this.active;
      this.cursor = { col, row };
      app.paintAt((col - 1) * Cell + Cell / 2, (row - 1) * Cell + Cell / 2);
      const code = app.core.cell(col, row);
      app.access.announce(t("announcePaint", contentName(code), col, row));
      return true;
    }
    return false;
  }

  entryOf(key) {
    if (key === "w" || key === "W" || key === "#") return WallEntry;
    if (key === "0") return EmptyEntry;
    if (key >= "1" && key <= "8") return FirstStoneEntry + Number(key) - 1;
    return null;
  }
}
