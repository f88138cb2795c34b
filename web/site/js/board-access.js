// The board for assistive technology: a grid of the 120 cells over the
// canvas, each named by what it holds and where (and the hinted stone by
// its hint), with the cursor's cell as the active one, and a live region
// that says the core's sentence of what a command did. The grid takes the
// keyboard focus; its cells are not drawn.

import { CellCode, Grid } from "./contract.js";
import { coreWords, t } from "./texts.js";

const { columns: Columns, rows: Rows } = Grid;

export function cellId(col, row) {
  return `cell-${col}-${row}`;
}

// What a cell code is, in the core's words for the tiles.
export function contentName(code) {
  const words = coreWords();
  const tile = CellCode.tileOf[code];
  return tile === 1 && code !== CellCode.blank ? words.invisibleStone : words.tiles[tile];
}

export class BoardAccess {
  constructor(grid, live) {
    this.grid = grid;
    this.live = live;
    this.cells = [];
    this.labels = [];
    for (let row = 1; row <= Rows; ++row) {
      const line = document.createElement("div");
      line.setAttribute("role", "row");
      for (let col = 1; col <= Columns; ++col) {
        const cell = document.createElement("div");
        cell.setAttribute("role", "gridcell");
        cell.id = cellId(col, row);
        line.append(cell);
        this.cells.push(cell);
        this.labels.push("");
      }
      grid.append(line);
    }
  }

  // The grid as `view` shows it, with the active cell at `active` (the
  // cursor, or the editor's cell) and the `hint` on its stone.
  update(view, active, hint = null) {
    this.grid.setAttribute("aria-label", t(view.editorMode ? "boardWithPalette" : "board"));
    for (let i = 0; i < this.cells.length; ++i) {
      const col = (i % Columns) + 1;
      const row = Math.floor(i / Columns) + 1;
      let content = contentName(view.board[i]);
      if (!view.editorMode && view.selected && col === view.cursorCol && row === view.cursorRow) {
        content += `, ${t("pickedUp")}`;
      }
      let label = t("cellLabel", content, col, row);
      if (hint && hint.col === col && hint.row === row) label += `, ${t("hintedCell", hint.right)}`;
      if (label !== this.labels[i]) {
        this.labels[i] = label;
        this.cells[i].setAttribute("aria-label", label);
      }
      this.cells[i].setAttribute("aria-selected", String(col === active.col && row === active.row));
    }
    this.grid.setAttribute("aria-activedescendant", cellId(active.col, active.row));
  }

  // Says `text` once; the same text again is said again.
  announce(text) {
    if (!text) return;
    this.live.textContent = this.live.textContent === text ? `${text}\u00a0` : text;
  }
}
