import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { SolverClient } = await site("solver-client.js");
const { Ask, Reply, Status } = await site("solver-messages.js");

// A worker that the test answers for.
class FakeWorker {
  constructor(workers) {
    this.sent = [];
    this.ended = false;
    workers.push(this);
  }
  postMessage(message) {
    this.sent.push(message);
  }
  terminate() {
    this.ended = true;
  }
  reply(fields) {
    this.onmessage({ data: { type: Reply.answer, ...fields } });
  }
}

function client() {
  const workers = [];
  return { solver: new SolverClient(() => new FakeWorker(workers)), workers };
}

test("one worker answers hints, pars and levels, each question by its id", async () => {
  const { solver, workers } = client();
  solver.prepare([1]);
  const hint = solver.hint([2]);
  const par = solver.par([3]);
  const daily = solver.daily(new Date(2027, 2, 14));
  assert.equal(workers.length, 1);
  const [warm, asked, parAsked, dailyAsked] = workers[0].sent;
  assert.deepEqual([warm.type, asked.type, parAsked.type, dailyAsked.type], [Ask.warm, Ask.hint, Ask.par, Ask.daily]);
  assert.deepEqual(dailyAsked.date, [2027, 3, 14]);
  workers[0].reply({ id: dailyAsked.id, level: { par: 9 } });
  workers[0].reply({ id: parAsked.id, status: Status.solved, pushes: 12 });
  workers[0].reply({ id: asked.id, status: Status.solved, pushes: 4 });
  assert.equal((await daily).level.par, 9);
  assert.equal((await par).pushes, 12);
  assert.equal((await hint).pushes, 4);
});

test("a newer hint ends the worker: the older resolves as stopped, the new goes first", async () => {
  const { solver, workers } = client();
  const older = solver.hint([1]);
  const made = solver.daily(new Date(2027, 2, 14));
  const par = solver.par([3]);
  const newer = solver.hint([2]);
  assert.equal((await older).status, Status.stopped);
  assert.equal(workers[0].ended, true);
  // The fresh worker: the new hint first, then what is still open, in order.
  assert.deepEqual(workers[1].sent.map((q) => q.type), [Ask.hint, Ask.daily, Ask.par]);
  assert.deepEqual(workers[1].sent[0].board, [2]);
  for (const question of workers[1].sent) workers[1].reply({ id: question.id, status: Status.solved, level: { par: 5 } });
  assert.equal((await newer).status, Status.solved);
  assert.equal((await made).level.par, 5);
  assert.equal((await par).status, Status.solved);
});

test("a hint waits behind a level being made, and a cancelled one ends as stopped", async () => {
  const { solver, workers } = client();
  solver.fresh(0, 1);
  const hint = solver.hint([2]);
  assert.equal(workers.length, 1, "no search to end");
  solver.cancelHint();
  assert.equal((await hint).status, Status.stopped);
  assert.deepEqual(workers[1].sent.map((q) => q.type), [Ask.fresh]);
});

test("a crash answers every open question as crashed, and the next starts a fresh worker", async () => {
  const { solver, workers } = client();
  const hint = solver.hint([2]);
  const made = solver.fresh(1, 7);
  workers[0].onerror({ preventDefault() {} });
  assert.equal((await hint).status, Status.crashed);
  assert.equal((await made).level, null);
  assert.equal(workers[0].ended, true);
  solver.hint([2]);
  assert.equal(workers.length, 2);
});

test("a worker whose memory grew large is ended once nothing waits, and a fresh one warmed", async () => {
  const { solver, workers } = client();
  const first = solver.hint([5]);
  const second = solver.par([5]);
  const [hint, par] = workers[0].sent;
  workers[0].reply({ id: hint.id, status: Status.solved, megabytes: 200 });
  await first;
  assert.equal(workers[0].ended, false, "the par still waits");
  workers[0].reply({ id: par.id, status: Status.solved, megabytes: 200 });
  await second;
  assert.equal(workers[0].ended, true);
  assert.equal(workers[1].sent[0].type, Ask.warm);
});
