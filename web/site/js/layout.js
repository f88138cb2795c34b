// The board's size: the largest cell of whole screen pixels with which the
// board fits the room the page leaves it, on a large screen as on a phone
// held either way, drawn from the smallest tile sheet at least as large.

import { Grid } from "./contract.js";

const $ = (id) => document.getElementById(id);

export class Layout {
  // `board` is the BoardView, `editing()` whether the palette is beside the
  // board, `redraw()` draws the picture at rest.
  constructor({ board, editing, redraw }) {
    Object.assign(this, { board, editing, redraw });
    this.maxCell = Infinity; // a cap on the cell's size, in CSS pixels
  }

  // Lays the board out; resolves to whether the tile sheet came.
  layout() {
    const ratio = globalThis.devicePixelRatio || 1;
    // The room the board may take, measured with the page laid out for any board.
    const page = $("app").style;
    page.removeProperty("--board-width");
    page.removeProperty("--board-height");
    const area = $("board-area").getBoundingClientRect();
    const editor = this.editing();
    const wide = editor ? Grid.editorWidth / Grid.cellSize : Grid.columns;
    const cell = Math.min(area.width / wide, area.height / Grid.rows, this.maxCell);
    const device = Math.max(4, Math.floor(cell * ratio));
    const sheet = this.board.layout(device / ratio, ratio, editor);
    const canvas = this.board.canvas.style;
    page.setProperty("--board-width", canvas.width);
    page.setProperty("--board-height", canvas.height);
    return sheet;
  }

  fit() {
    const sheet = this.layout();
    this.redraw();
    return sheet;
  }

  // Fits the board again when the window changes (zooming changes its size
  // in CSS pixels, and the pixel ratio) and when a note that wraps to a
  // second line or a button that appears takes its room from the board,
  // which must then shrink rather than run under them.
  watch() {
    addEventListener("resize", () => this.fit());
    const parts = [$("status"), $("side")];
    let heights = null;
    const watch = new ResizeObserver(() => {
      const now = parts.map((part) => part.offsetHeight).join();
      if (heights !== null && now !== heights) this.fit();
      heights = now;
    });
    for (const part of parts) watch.observe(part);
  }
}
