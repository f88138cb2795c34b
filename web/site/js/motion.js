// Shows the stages of a key one after another, as the core reports them: the
// picked-up stone slides one column and drops, stones fall row by row,
// dissolving stones flash and vanish, each round of a chain in turn. Each
// effect sounds as the stage the core tagged it with begins; those tagged
// past the last stage once the motion is over, however it ends. Only what
// is drawn moves: the game itself is already where the key left it, and
// the last picture is the one drawn without motion.

import { Grid, StepKind } from "./contract.js";

const { columns: Columns } = Grid;

// How long each stage takes, in milliseconds; a key that would take longer
// than Longest in all is played faster.
const SlideTime = 90;
const RowTime = 45;
const LeastFallTime = 70;
const DissolveTime = 220;
const Longest = 800;

const easeOut = (t) => 1 - (1 - t) * (1 - t);

function withoutMovers(board, items) {
  const cells = board.slice();
  for (const [col, row] of items) cells[(row - 1) * Columns + (col - 1)] = 0x20;
  return cells;
}

// The stages of a view as scenes to draw over time.
export function stagesOf(view) {
  const stages = [];
  let board = view.before;
  for (const step of view.steps) {
    const codeAt = (col, row) => board[(row - 1) * Columns + (col - 1)];
    if (step.kind === StepKind.dissolve) {
      stages.push({ kind: step.kind, duration: DissolveTime, cells: board, dissolving: step.items });
    } else {
      const movers = step.items.map(([fromCol, fromRow, toCol, toRow]) => ({
        code: codeAt(fromCol, fromRow), fromCol, fromRow, toCol, toRow,
      }));
      const rows = Math.max(...movers.map((m) => m.toRow - m.fromRow));
      const duration = step.kind === StepKind.slide ? SlideTime : Math.max(LeastFallTime, rows * RowTime);
      stages.push({ kind: step.kind, duration, cells: withoutMovers(board, step.items), movers, rows });
    }
    board = step.board;
  }
  const total = stages.reduce((sum, stage) => sum + stage.duration, 0);
  if (total > Longest) {
    for (const stage of stages) stage.duration *= Longest / total;
  }
  return stages;
}

// The scene of `stage` at `t` (0 to 1 of its time).
function sceneAt(stage, t) {
  if (stage.kind === StepKind.dissolve) {
    const strength = Math.sin(Math.PI * Math.min(1, t * 1.25));
    return { cells: stage.cells, flashes: stage.dissolving.map(([col, row]) => ({ col, row, strength })) };
  }
  const movers = stage.movers.map((m) => {
    if (stage.kind === StepKind.slide) {
      const p = easeOut(t);
      return { code: m.code, col: m.fromCol + (m.toCol - m.fromCol) * p, row: m.fromRow };
    }
    // Every stone falls at the same pace and stops where it lands.
    const fallen = Math.min(m.toRow - m.fromRow, t * stage.rows);
    return { code: m.code, col: m.fromCol, row: m.fromRow + fallen };
  });
  return { cells: stage.cells, movers };
}

// The effects of `view` that sound as stage `index` begins; the last index
// (past every stage) takes all that are left.
export function effectsAt(view, index, stages) {
  const last = index >= stages;
  return view.effects.filter((e) => (last ? e.stage >= stages : e.stage === index)).map((e) => e.effect);
}

export class Motion {
  // `paint(scene)` draws a scene, `sound(effect)` starts an effect,
  // `now()` and `frame(callback)` keep the time (the browser's by default).
  constructor({ paint, sound, now = () => performance.now(), frame = (f) => requestAnimationFrame(f) }) {
    this.paintScene = paint;
    this.sound = sound;
    this.now = now;
    this.frame = frame;
    this.playing = null;
    this.played = []; // the kinds of the stages shown of the last key
    this.frameTimes = []; // milliseconds each frame took to draw
  }

  get running() {
    return this.playing !== null;
  }

  // Plays the stages of `view`; `cursor(index, stage, movers)` gives the
  // cursor to draw in each frame. Resolves
  // once the last stage is over or finish() cut it short.
  play(view, cursor) {
    this.finish();
    const stages = stagesOf(view);
    this.played = [];
    if (stages.length === 0) {
      for (const effect of new Set(effectsAt(view, 0, 0))) this.sound(effect);
      return Promise.resolve();
    }
    return new Promise((resolve) => {
      this.playing = { view, stages, index: -1, start: 0, resolve, cursor };
      this.frame(() => this.tick());
    });
  }

  // Ends the motion at once, with the sounds of its end; the caller draws
  // the picture at rest.
  finish() {
    const playing = this.playing;
    if (!playing) return;
    this.playing = null;
    const count = playing.stages.length;
    for (const effect of new Set(effectsAt(playing.view, count, count))) this.sound(effect);
    playing.resolve();
  }

  tick() {
    const playing = this.playing;
    if (!playing) return;
    const now = this.now();
    if (playing.index < 0 || now - playing.start >= playing.stages[playing.index].duration) {
      playing.index += 1;
      playing.start = now;
      if (playing.index === playing.stages.length) {
        this.finish();
        return;
      }
      const stage = playing.stages[playing.index];
      this.played.push(stage.kind);
      const count = playing.stages.length;
      for (const effect of new Set(effectsAt(playing.view, playing.index, count))) this.sound(effect);
    }
    const stage = playing.stages[playing.index];
    const scene = sceneAt(stage, Math.min(1, (now - playing.start) / stage.duration));
    scene.cursor = playing.cursor(playing.index, stage, scene.movers ?? []);
    const drawing = this.now();
    this.paintScene(scene);
    this.frameTimes.push(this.now() - drawing);
    this.frame(() => this.tick());
  }
}
