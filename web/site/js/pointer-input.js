// Mouse, pen and touch on the board. In play a tap on a stone picks it up,
// a tap on the picked-up stone puts it down, and a tap on the cell right
// beside it, or a swipe left or right, pushes it one column; a tap anywhere
// else puts it down and takes what was tapped. A swipe that starts on a
// stone picks it up and pushes it. In editor mode a press paints (or picks
// a palette entry) where it lands, and dragging paints every cell the
// pointer crosses.

import { Grid } from "./contract.js";

const Cell = Grid.cellSize;

export class PointerInput {
  // `actions`: tap(col, row), swipe(col, row, right), paintAt(x, y),
  // isEditing(), touched().
  constructor(view, actions) {
    this.view = view;
    this.actions = actions;
    this.press = null;
    const canvas = view.canvas;
    canvas.addEventListener("pointerdown", (event) => this.down(event));
    canvas.addEventListener("pointermove", (event) => this.move(event));
    canvas.addEventListener("pointerup", (event) => this.up(event));
    canvas.addEventListener("pointercancel", () => (this.press = null));
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  }

  down(event) {
    event.preventDefault();
    this.actions.touched();
    this.view.canvas.setPointerCapture?.(event.pointerId);
    const at = this.view.pointAt(event.clientX, event.clientY);
    this.press = { id: event.pointerId, start: at, last: at, clientX: event.clientX };
    if (this.actions.isEditing()) {
      this.actions.paintAt(at.x, at.y);
    }
  }

  move(event) {
    if (!this.press || this.press.id !== event.pointerId || !this.actions.isEditing()) return;
    const at = this.view.pointAt(event.clientX, event.clientY);
    this.paintLine(this.press.last, at);
    this.press.last = at;
  }

  up(event) {
    const press = this.press;
    this.press = null;
    if (!press || press.id !== event.pointerId || this.actions.isEditing()) return;
    const col = Math.floor(press.start.x / Cell) + 1;
    const row = Math.floor(press.start.y / Cell) + 1;
    if (col < 1 || col > Grid.columns || row < 1 || row > Grid.rows) return;
    const dx = event.clientX - press.clientX;
    const end = this.view.pointAt(event.clientX, event.clientY);
    const dy = end.y - press.start.y;
    // A swipe: at least half a cell sideways, more sideways than down.
    if (Math.abs(dx) >= this.view.cssCell / 2 && Math.abs(end.x - press.start.x) > Math.abs(dy)) {
      this.actions.swipe(col, row, dx > 0);
    } else {
      this.actions.tap(col, row);
    }
  }

  // Paints the cells between two points of a drag, one press at the middle
  // of each cell, so that a fast stroke leaves no gaps.
  paintLine(from, to) {
    const steps = Math.ceil(Math.max(Math.abs(to.x - from.x), Math.abs(to.y - from.y)) / (Cell / 4));
    let lastCell = null;
    for (let i = 1; i <= steps; ++i) {
      const x = from.x + ((to.x - from.x) * i) / steps;
      const y = from.y + ((to.y - from.y) * i) / steps;
      const col = Math.floor(x / Cell);
      const row = Math.floor(y / Cell);
      if (col < 0 || col >= Grid.columns || row < 0 || row >= Grid.rows) continue;
      const key = `${col},${row}`;
      if (key === lastCell) continue;
      lastCell = key;
      this.actions.paintAt(col * Cell + Cell / 2, row * Cell + Cell / 2);
    }
  }
}
