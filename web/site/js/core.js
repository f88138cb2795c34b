// The game core, built to WebAssembly from the desktop's own sources. Every
// rule runs there: each call hands the play session one command, and this
// wrapper reads the view of its outcome (the board and its stages, the
// effects with the stage each sounds with, the message, the sentence for a
// screen reader, the counts) by the offsets of the generated contract.

import { CellCode, Files, Grid, Link, LinkError, LinkView, Session, View } from "./contract.js";

const Cells = View.cells;
const utf8 = new TextDecoder();

export function isStone(code) {
  return code !== CellCode.wall && code !== CellCode.blank;
}

// The module, or an error that says it did not come (a script or its
// WebAssembly that could not be loaded or compiled).
export async function loadCore(factory = globalThis.TumbloCore) {
  if (typeof factory !== "function") throw new Error("tumblo-core.js did not load");
  return new Core(await factory());
}

class Core {
  constructor(module) {
    this.m = module;
    this.view = this.read(module._tumblo_view());
  }

  pressKey(key) {
    return this.take(this.m._tumblo_press_key(key));
  }
  tap(col, row) {
    return this.take(this.m._tumblo_tap(col, row));
  }
  swipe(col, row, right) {
    return this.take(this.m._tumblo_swipe(col, row, right ? 1 : 0));
  }
  // One push of a solution: the stone in (col, row), one column over.
  push({ col, row, right }) {
    return this.take(this.m._tumblo_push(col, row, right ? 1 : 0));
  }
  restart() {
    return this.take(this.m._tumblo_restart());
  }
  // The view says `done` when there was something to take back.
  undo() {
    return this.take(this.m._tumblo_undo());
  }
  startBuiltin() {
    return this.take(this.m._tumblo_start_builtin());
  }
  // A level by its 120 cells, row after row.
  startCells(cells) {
    this.hand(cells, Cells);
    return this.take(this.m._tumblo_start_cells());
  }
  // The bytes of a level file, read by the core's level reader. More than
  // the core takes are cut to one byte over its limit, which it refuses.
  openBytes(bytes) {
    return this.take(this.m._tumblo_open_bytes(this.hand(bytes, Files.levelLimit + 1)));
  }
  toggleEditor() {
    return this.take(this.m._tumblo_toggle_editor());
  }
  paintAt(x, y) {
    return this.take(this.m._tumblo_paint_at(x, y));
  }
  // A key in editor mode, by its code and the character it typed; null
  // for a key the editor does not know.
  editorKey(keyCode, typed) {
    const at = this.m._tumblo_editor_key(keyCode, typed);
    return at ? this.take(at) : null;
  }
  // The language of the sentences, by its place among the core's.
  setLanguage(index) {
    this.m._tumblo_set_language(index);
  }

  // The session as text to keep (empty in editor mode), and such a text
  // back; the view says `done` when the core took it.
  saveSession() {
    const at = this.m._tumblo_save_session();
    const size = this.m.HEAP32[(at + Session.size) >> 2];
    const bytes = this.m.HEAPU8.subarray(at + Session.bytes, at + Session.bytes + size);
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }
  restoreSession(text) {
    let bytes;
    try {
      bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    } catch {
      bytes = new Uint8Array(0);
    }
    if (bytes.length > Session.maxBytes) bytes = new Uint8Array(0);
    return this.take(this.m._tumblo_restore_session(this.hand(bytes, Session.maxBytes)));
  }
  levelFileBytes() {
    const at = this.m._tumblo_level_file_bytes();
    return this.m.HEAPU8.slice(at, at + Files.levelSize);
  }

  // The link code of the level being played (in the editor: being
  // painted), or of the bytes of a level file, with a solution
  // ([{ col, row, right }], may be empty) and a challenge (0: none).
  linkCode(solution = [], challenge = 0, levelBytes = null) {
    const at = this.m._tumblo_input_buffer();
    const pushes = solution.slice(0, Link.maxPushes);
    pushes.forEach((push, i) => {
      this.m.HEAPU8.set([push.col, push.row, push.right ? 1 : 0], at + 3 * i);
    });
    const level = levelBytes ? levelBytes.subarray(0, Files.levelSize) : new Uint8Array();
    this.m.HEAPU8.set(level, at + Link.levelBytesAt);
    return this.code(this.m._tumblo_link_code(level.length, pushes.length, challenge));
  }

  // The link code of the level played with the pushes that won it last (the
  // session keeps them, across a reload too) and their count to beat.
  wonLinkCode() {
    return this.code(this.m._tumblo_won_link_code());
  }

  code(view) {
    const length = this.m.HEAP32[(view + LinkView.codeLength) >> 2];
    return utf8.decode(this.m.HEAPU8.subarray(view + LinkView.code, view + LinkView.code + length));
  }

  // Reads a link's fragment and, when it holds a level, starts it. Any text
  // may come: more than the core reads is cut to one character over its
  // limit, which it refuses. Returns { error, solution, challenge }.
  openLink(fragment) {
    const limit = Link.maxLength + 2; // the "#" and one character too many
    const view = this.m._tumblo_open_link(this.hand(new TextEncoder().encode(fragment.slice(0, limit)), limit));
    const int = (offset) => this.m.HEAP32[(view + offset) >> 2];
    const error = int(LinkView.error);
    const solution = this.pushes(view + LinkView.pushes, int(LinkView.pushCount));
    if (error === LinkError.none) this.view = this.read(this.m._tumblo_view());
    return { error, solution, challenge: int(LinkView.challenge) };
  }

  // The cell (col, row) of the board as it stands.
  cell(col, row) {
    return this.view.board[(row - 1) * Grid.columns + (col - 1)];
  }

  // Copies at most `limit` bytes into the core's input; returns how many.
  hand(bytes, limit) {
    const size = Math.min(bytes.length, limit);
    this.m.HEAPU8.set(bytes.subarray(0, size), this.m._tumblo_input_buffer());
    return size;
  }

  take(at) {
    this.view = this.read(at);
    return this.view;
  }

  // Three bytes a push: column, row, 1 for a push to the right.
  pushes(at, count) {
    const bytes = this.m.HEAPU8;
    return Array.from({ length: count }, (_, i) =>
      ({ col: bytes[at + 3 * i], row: bytes[at + 3 * i + 1], right: bytes[at + 3 * i + 2] === 1 }));
  }

  read(at) {
    const bytes = this.m.HEAPU8;
    const int = (offset) => this.m.HEAP32[(at + offset) >> 2];
    const cells = (offset) => bytes.slice(at + offset, at + offset + Cells);
    const effects = [];
    for (let i = 0; i < int(View.effectCount); ++i) {
      const effect = View.effects + i * View.effectSize;
      effects.push({ effect: int(effect + View.effectKind), stage: int(effect + View.effectStage) });
    }
    const steps = [];
    for (let i = 0; i < int(View.stepCount); ++i) {
      const step = View.steps + i * View.stepSize;
      const length = int(step + View.stepLength);
      const items = [];
      for (let k = 0; k < length; ++k) {
        const item = at + step + View.stepItems + 4 * k;
        items.push([bytes[item], bytes[item + 1], bytes[item + 2], bytes[item + 3]]);
      }
      steps.push({ kind: int(step + View.stepKind), items, board: cells(step + View.stepBoard) });
    }
    const editCol = int(View.editCol);
    return {
      board: cells(View.board),
      before: cells(View.before),
      messageBoard: cells(View.messageBoard),
      cursorCol: int(View.cursorCol),
      cursorRow: int(View.cursorRow),
      selected: int(View.selected) === 1,
      editorMode: int(View.editorMode) === 1,
      paletteIndex: int(View.paletteIndex),
      edit: editCol > 0 ? { col: editCol, row: int(View.editRow) } : null,
      stonesLeft: int(View.stonesLeft),
      pushes: int(View.pushes),
      wonPushes: int(View.wonPushes),
      undoDepth: int(View.undoDepth),
      message: int(View.message),
      done: int(View.done) === 1,
      pushed: int(View.pushed) === 1,
      won: int(View.won) === 1,
      sentence: utf8.decode(bytes.subarray(at + View.sentence, at + View.sentence + int(View.sentenceLength))),
      effects,
      steps,
    };
  }
}
