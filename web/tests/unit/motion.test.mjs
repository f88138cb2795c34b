import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { Motion, effectsAt, stagesOf } = await site("motion.js");
const { StepKind, View } = await site("contract.js");

const board = () => new Uint8Array(View.cells).fill(0x20);
// A slide, a drop and a dissolving: effect 0 at the slide, 1 with the
// dissolving, 2 and a fourth effect (3, which the page knows by no name)
// once the motion is over.
const view = {
  before: board(),
  steps: [
    { kind: StepKind.slide, items: [[1, 11, 2, 11]], board: board() },
    { kind: StepKind.fall, items: [[2, 11, 2, 12]], board: board() },
    { kind: StepKind.dissolve, items: [[2, 12, 0, 0]], board: board() },
  ],
  effects: [{ effect: 0, stage: 0 }, { effect: 1, stage: 2 }, { effect: 1, stage: 2 }, { effect: 2, stage: 3 },
    { effect: 3, stage: 3 }],
};

// A clock and frames the test moves on itself.
function stage() {
  let now = 0;
  let next = null;
  const heard = [];
  const motion = new Motion({ paint: () => {}, sound: (effect) => heard.push([effect, now]), now: () => now,
    frame: (f) => (next = f) });
  const run = (ms) => {
    for (const end = now + ms; next && now <= end; now += 10) {
      const f = next;
      next = null;
      f();
    }
  };
  return { motion, heard, run };
}

test("each effect sounds as the stage the core tagged it with begins, the rest once it is over", async () => {
  const { motion, heard, run } = stage();
  const done = motion.play(view, () => null);
  run(2000);
  await done;
  assert.deepEqual(heard.map(([effect]) => effect), [0, 1, 2, 3]);
  const stages = stagesOf(view);
  const dissolveStart = stages[0].duration + stages[1].duration;
  assert.ok(heard[1][1] >= dissolveStart, "the solve sound waits for its dissolving");
  assert.deepEqual(motion.played, [StepKind.slide, StepKind.fall, StepKind.dissolve]);
});

test("a motion cut short still sounds what belongs to its end", async () => {
  const { motion, heard, run } = stage();
  const done = motion.play(view, () => null);
  run(20);
  motion.finish();
  await done;
  assert.deepEqual(heard.map(([effect]) => effect), [0, 2, 3]);
});

test("a key without stages sounds at once; no key takes longer than 0.8 s", () => {
  const { motion, heard } = stage();
  motion.play({ ...view, steps: [], effects: [{ effect: 0, stage: 0 }, { effect: 3, stage: 0 }] }, () => null);
  assert.deepEqual(heard.map(([effect]) => effect), [0, 3]);
  const long = { ...view, steps: Array.from({ length: 40 }, () => view.steps[1]) };
  assert.ok(stagesOf(long).reduce((sum, s) => sum + s.duration, 0) <= 800 + 1e-9);
  assert.deepEqual(effectsAt(view, 2, 3), [1, 1]);
  assert.deepEqual(effectsAt(view, 3, 3), [2, 3]);
});
