// Draws the board as the desktop composes it: one tile of the sheet per
// cell, the cursor frame 2 pixels wide (red; yellow on the odd blink phase
// while a stone is picked up), and in editor mode the palette at x 400..436
// with the picked entry framed. The canvas holds one pixel per screen pixel;
// where the screen has 1.5 or more pixels per CSS pixel the 72-pixel sheet
// is used, so a cell of 36 CSS pixels shows its tile pixel for pixel.

import { CellCode, Files, Grid } from "./contract.js";

const { columns: Columns, rows: Rows, cellSize: Cell, paletteLeft: PaletteLeft } = Grid;
const { palettePitch: PalettePitch, paletteEntries: PaletteEntries, editorWidth: EditorWidth } = Grid;
const Face = "#efefef";
const Red = "rgb(255,0,0)";
const Yellow = "rgb(255,255,0)";
const HintColour = "rgb(0,170,255)";

async function loadSheet(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(url);
  return createImageBitmap(await response.blob(), {
    colorSpaceConversion: "none",
    premultiplyAlpha: "none",
  });
}

export class BoardView {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d", { alpha: false });
    this.sheets = new Map(); // tile size in pixels -> sheet
    this.cssCell = Cell;
    this.deviceCell = Cell;
    this.editor = false;
    this.single = null;
    this.double = null;
    this.onSheet = null; // called when the 72-pixel sheet has come
  }

  // The 36-pixel sheet, and the 72-pixel one once the screen asks for it.
  // Each is fetched once; a sheet that cannot be loaded leaves its tiles
  // out, as the desktop draws without a tile sheet. Resolves to whether the
  // 36-pixel sheet is there.
  loadSheets(ratio) {
    this.single ??= loadSheet(Files.tileSheet).then(
      (sheet) => this.sheets.set(Cell, sheet) && true,
      () => false,
    );
    if (ratio >= 1.5) {
      // Drawn once it is there; until then the 36-pixel sheet stands in.
      this.double ??= loadSheet(Files.doubleTileSheet)
        .then((sheet) => this.sheets.set(2 * Cell, sheet))
        .then(() => this.onSheet?.())
        .catch(() => {});
    }
    return this.single;
  }

  // Cells of `cssCell` CSS pixels at `ratio` screen pixels per CSS pixel.
  layout(cssCell, ratio, editor) {
    this.deviceCell = Math.max(4, Math.round(cssCell * ratio));
    this.cssCell = this.deviceCell / ratio;
    this.editor = editor;
    const width = this.scaled(editor ? EditorWidth : Columns * Cell);
    const height = this.deviceCell * Rows;
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    this.canvas.style.width = `${width / ratio}px`;
    this.canvas.style.height = `${height / ratio}px`;
  }

  // The drawing area's coordinates (as the desktop's) of a point on the page.
  pointAt(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const scale = Cell / this.cssCell;
    return {
      x: Math.floor((clientX - box.left) * scale),
      y: Math.floor((clientY - box.top) * scale),
    };
  }

  scaled(length) {
    return Math.round((length * this.deviceCell) / Cell);
  }

  draw(view, hint) {
    const g = this.context;
    const d = this.deviceCell;
    const sheet = this.sheets.get(2 * Cell) && d >= 1.5 * Cell ? this.sheets.get(2 * Cell) : this.sheets.get(Cell);
    const tile = sheet && sheet.width >= 20 * Cell ? 2 * Cell : Cell;
    g.imageSmoothingEnabled = d !== tile;
    g.imageSmoothingQuality = "high";
    g.fillStyle = Face;
    g.fillRect(0, 0, this.canvas.width, this.canvas.height);
    for (let row = 1; row <= Rows; ++row) {
      for (let col = 1; col <= Columns; ++col) {
        const index = CellCode.tileOf[view.picture[(row - 1) * Columns + (col - 1)]];
        this.tile(sheet, tile, index, (col - 1) * d, (row - 1) * d, d);
      }
    }
    const frame = Math.max(1, Math.round((2 * d) / Cell));
    if (view.editorMode) {
      for (let i = 0; i < PaletteEntries; ++i) {
        this.tile(sheet, tile, i, this.scaled(PaletteLeft), this.scaled(i * PalettePitch), d);
      }
      if (view.paletteIndex >= 0 && view.paletteIndex < PaletteEntries) {
        this.frame(this.scaled(PaletteLeft), this.scaled(view.paletteIndex * PalettePitch), d, frame, Red);
      }
      return;
    }
    if (hint) {
      this.hint(hint, d, frame);
    }
    const colour = view.selected && view.phase !== 0 ? Yellow : Red;
    this.frame((view.cursorCol - 1) * d, (view.cursorRow - 1) * d, d, frame, colour);
  }

  tile(sheet, tile, index, x, y, d) {
    if (sheet) {
      this.context.drawImage(sheet, index * tile, 0, tile, tile, x, y, d, d);
    }
  }

  frame(x, y, d, width, colour) {
    const g = this.context;
    g.fillStyle = colour;
    g.fillRect(x, y, d, width);
    g.fillRect(x, y + d - width, d, width);
    g.fillRect(x, y + width, width, d - 2 * width);
    g.fillRect(x + d - width, y + width, width, d - 2 * width);
  }

  // The hinted stone framed, and an arrow on the side it is to be pushed to.
  hint(hint, d, width) {
    const g = this.context;
    const x = (hint.col - 1) * d;
    const y = (hint.row - 1) * d;
    this.frame(x + width, y + width, d - 2 * width, width, HintColour);
    const tipX = hint.right ? x + d + d * 0.45 : x - d * 0.45;
    const baseX = hint.right ? x + d + d * 0.05 : x - d * 0.05;
    g.fillStyle = HintColour;
    g.beginPath();
    g.moveTo(baseX, y + d * 0.2);
    g.lineTo(tipX, y + d / 2);
    g.lineTo(baseX, y + d * 0.8);
    g.closePath();
    g.fill();
  }
}
