// The game core, built to WebAssembly from the desktop's own sources. Every
// rule runs there; this wrapper only calls it and reads what it left: the
// picture to draw, the effects started and the message shown.

export const Columns = 10;
export const Rows = 12;
export const Key = { space: 32, left: 37, up: 38, right: 39, down: 40 };
export const Effect = { move: 1, solve: 2, win: 4 };
export const Message = { none: 0, win: 1, openFailed: 2 };
export const Wall = 0x23;
export const Blank = 0x20;

export function isStone(code) {
  return code !== Wall && code !== Blank;
}

export async function loadCore() {
  // tumblo-core.js, loaded by the page before this module, defines TumbloCore.
  return new Core(await globalThis.TumbloCore());
}

class Core {
  constructor(module) {
    this.m = module;
  }

  pressKey(key) {
    this.m._tumblo_press_key(key);
    return this.outcome();
  }
  restart() {
    this.m._tumblo_restart();
    return this.outcome();
  }
  undo() {
    return this.m._tumblo_undo() === 1;
  }
  startBuiltin() {
    this.m._tumblo_start_builtin();
  }
  // The bytes of a level file, read by the core's level reader. The caller
  // passes at most fileLimit() bytes: more than the core takes.
  openBytes(bytes) {
    const size = Math.min(bytes.length, this.fileLimit());
    this.m.HEAPU8.set(bytes.subarray(0, size), this.m._tumblo_file_buffer());
    this.m._tumblo_open_bytes(size);
    return this.outcome();
  }
  fileLimit() {
    return this.m._tumblo_file_buffer_size();
  }
  moveCursor(col, row) {
    this.m._tumblo_move_cursor(col, row);
  }
  toggleEditor() {
    this.m._tumblo_toggle_editor();
  }
  paintAt(x, y) {
    this.m._tumblo_paint_at(x, y);
  }
  blink() {
    this.m._tumblo_blink();
  }
  levelFileBytes() {
    const at = this.m._tumblo_level_file_bytes();
    return this.m.HEAPU8.slice(at, at + (Columns + 2) * Rows);
  }

  outcome() {
    return {
      effects: this.m._tumblo_effects(),
      message: this.m._tumblo_message(),
    };
  }

  // What the last redraw showed, with the cursor and editor state of now.
  picture() {
    return this.view(this.m._tumblo_picture());
  }
  // What was on the board while the last message was up.
  messagePicture() {
    return this.view(this.m._tumblo_message_picture());
  }
  view(at) {
    return {
      cells: this.m.HEAPU8.slice(at, at + Columns * Rows),
      phase: this.m._tumblo_picture_phase(),
      cursorCol: this.m._tumblo_cursor_col(),
      cursorRow: this.m._tumblo_cursor_row(),
      selected: this.m._tumblo_selected() === 1,
      editorMode: this.m._tumblo_editor_mode() === 1,
      paletteIndex: this.m._tumblo_palette_index(),
    };
  }
  board() {
    const at = this.m._tumblo_board();
    return this.m.HEAPU8.slice(at, at + Columns * Rows);
  }
  cell(col, row) {
    return this.m.HEAPU8[this.m._tumblo_board() + (row - 1) * Columns + (col - 1)];
  }
  get cursorCol() { return this.m._tumblo_cursor_col(); }
  get cursorRow() { return this.m._tumblo_cursor_row(); }
  get selected() { return this.m._tumblo_selected() === 1; }
  get editorMode() { return this.m._tumblo_editor_mode() === 1; }
  get pushes() { return this.m._tumblo_pushes(); }
  get wonPushes() { return this.m._tumblo_won_pushes(); }
  get undoCount() { return this.m._tumblo_undo_count(); }
  get stoneCount() { return this.m._tumblo_stone_count(); }
}
