// Draws the board as the desktop composes it: one tile of the sheet per
// cell, the cursor frame (red; yellow on the odd blink phase while a stone
// is picked up), and in editor mode the palette with the picked entry
// framed. Cells take any whole number of screen pixels; the sheet drawn
// from is the smallest whose tiles are at least that large, so a tile is
// only ever made smaller. Besides the game's picture it draws what the
// browser adds: a stone in motion, a dissolving flash, the hint, and the
// editor's keyboard cursor.

import { CellCode, Files, Grid } from "./contract.js";

const { columns: Columns, rows: Rows, cellSize: Cell, paletteLeft: PaletteLeft } = Grid;
const { palettePitch: PalettePitch, paletteEntries: PaletteEntries, editorWidth: EditorWidth } = Grid;
const cssColour = (rgb) => `#${rgb.toString(16).padStart(6, "0")}`;
// The frame around the cursor's cell and the palette's picked entry.
export const FrameColour = cssColour(Grid.frameRgb);
const BlinkColour = cssColour(Grid.blinkFrameRgb);
const HintColour = "rgb(0,170,255)";
const EditColour = "rgb(255,255,255)";

async function loadSheet(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(url);
  return createImageBitmap(await response.blob(), {
    colorSpaceConversion: "none",
    premultiplyAlpha: "none",
  });
}

// The sheet for cells of `device` screen pixels: the smallest at least as
// large, or the largest there is.
export function sheetFor(device) {
  return Files.tileSheets.find((sheet) => sheet.size >= device) ?? Files.tileSheets.at(-1);
}

export class BoardView {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d", { alpha: false });
    this.sheets = new Map(); // file -> promise of the sheet, or null when it failed
    this.sheet = null; // the sheet drawn from
    this.wanted = null; // the file of the sheet that fits
    this.cssCell = Cell;
    this.deviceCell = Cell;
    this.editor = false;
    this.face = "#efefef";
    this.onSheet = null; // called when a sheet that fits has come
  }

  // Loads the sheet that fits cells of `device` screen pixels; resolves to
  // whether it is there. A sheet that cannot be loaded leaves the tiles
  // out, as the desktop draws without a tile sheet.
  useSheetFor(device) {
    const { file } = sheetFor(device);
    this.wanted = file;
    if (!this.sheets.has(file)) {
      this.sheets.set(file, loadSheet(file).catch(() => null));
    }
    return this.sheets.get(file).then((sheet) => {
      if (this.wanted === file && sheet) {
        const changed = this.sheet !== sheet;
        this.sheet = sheet;
        if (changed) this.onSheet?.();
      }
      return sheet !== null;
    });
  }

  // Cells of `cssCell` CSS pixels, a whole number of screen pixels at
  // `ratio` screen pixels per CSS pixel.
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
    return this.useSheetFor(this.deviceCell);
  }

  // The background of the drawing area, as the page's colours have it.
  setFace(colour) {
    this.face = colour;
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

  // The game's picture from a view of the core (the editor's cell among
  // it) in the blink `phase` the page keeps, with the `hint` the page adds
  // (a stone and its direction); `cells` instead of the view's board.
  draw(view, { hint = null, phase = 0, cells = view.board } = {}) {
    this.paint({
      cells,
      cursor: view.editorMode ? null : {
        col: view.cursorCol,
        row: view.cursorRow,
        colour: view.selected && phase !== 0 ? BlinkColour : FrameColour,
      },
      palette: view.editorMode ? view.paletteIndex : null,
      hint,
      edit: view.editorMode ? view.edit : null,
    });
  }

  // A scene: `cells` (the codes of the still stones), `movers` (stones at
  // cell positions that may lie between cells), `flashes` (cells lit up
  // with a strength from 0 to 1), the cursor, the palette's choice, the
  // hint and the editor's cell.
  paint({ cells, movers = [], flashes = [], cursor = null, palette = null, hint = null, edit = null }) {
    const g = this.context;
    const d = this.deviceCell;
    g.imageSmoothingEnabled = this.sheet !== null && this.sheet.height !== d;
    g.imageSmoothingQuality = "high";
    g.fillStyle = this.face;
    g.fillRect(0, 0, this.canvas.width, this.canvas.height);
    for (let row = 1; row <= Rows; ++row) {
      for (let col = 1; col <= Columns; ++col) {
        const index = CellCode.tileOf[cells[(row - 1) * Columns + (col - 1)]];
        this.tile(index, (col - 1) * d, (row - 1) * d);
      }
    }
    for (const mover of movers) {
      // The cell it leaves shows empty beneath it.
      this.tile(CellCode.tileOf[mover.code], Math.round((mover.col - 1) * d), Math.round((mover.row - 1) * d));
    }
    for (const flash of flashes) {
      g.fillStyle = `rgb(255 255 255 / ${0.85 * flash.strength})`;
      g.fillRect((flash.col - 1) * d, (flash.row - 1) * d, d, d);
    }
    const frame = Math.max(1, Math.round((2 * d) / Cell));
    if (palette !== null) {
      for (let i = 0; i < PaletteEntries; ++i) {
        this.tile(i, this.scaled(PaletteLeft), this.scaled(i * PalettePitch));
      }
      if (palette >= 0 && palette < PaletteEntries) {
        this.frame(this.scaled(PaletteLeft), this.scaled(palette * PalettePitch), d, frame, FrameColour);
      }
    }
    if (edit) this.dashed((edit.col - 1) * d, (edit.row - 1) * d, d, frame);
    if (hint) this.hint(hint, d, frame);
    if (cursor) {
      this.frame(Math.round((cursor.col - 1) * d), Math.round((cursor.row - 1) * d), d, frame, cursor.colour);
    }
  }

  tile(index, x, y) {
    if (this.sheet) {
      const size = this.sheet.height;
      this.context.drawImage(this.sheet, index * size, 0, size, size, x, y, this.deviceCell, this.deviceCell);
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

  dashed(x, y, d, width) {
    const g = this.context;
    g.save();
    g.strokeStyle = EditColour;
    g.lineWidth = width;
    g.setLineDash([d / 6, d / 9]);
    g.strokeRect(x + width / 2, y + width / 2, d - width, d - width);
    g.restore();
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
