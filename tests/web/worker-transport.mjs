// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker transport and requests under node, without a browser:
// a fake worker stands for the real one and a fake session for the core's
// bookkeeping. What is checked: one worker started and kept between
// requests, the compiled module handed over first; a stopped worker ended
// and never heard again, even for a message it had already posted; a worker
// that fails to start, or fails outside a request, ended and reported, and a
// fresh one started for the next request; and CoreRequests doing what each
// step of the core says, no more.
import assert from 'node:assert/strict';
import { CoreRequests, WorkerTransport } from '../../web/src/requests.js';

// A worker that records what it was sent; the test plays its replies.
class FakeWorker {
  constructor(all) {
    this.sent = [];
    this.terminated = false;
    all.push(this);
  }
  postMessage(message) { this.sent.push(message); }
  terminate() { this.terminated = true; }
  reply(data) { this.onmessage({ data }); }
  crash(message) { this.onerror({ message, preventDefault() {} }); }
}

function transport() {
  const workers = [];
  const heard = [];
  const t = new WorkerTransport('WASM', {
    onAnswer: (bytes) => heard.push(['answer', bytes]),
    onFailure: (text) => heard.push(['failure', text]),
  }, () => new FakeWorker(workers));
  return { t, workers, heard };
}

const cases = [
  ['one worker, started with the module and kept between requests', () => {
    const { t, workers, heard } = transport();
    t.send('r1');
    workers[0].reply({ answer: 'a1' });
    t.send('r2');
    workers[0].reply({ answer: 'a2' });
    assert.equal(workers.length, 1);
    assert.deepEqual(workers[0].sent, [{ wasm: 'WASM' }, { request: 'r1' }, { request: 'r2' }]);
    assert.deepEqual(heard, [['answer', 'a1'], ['answer', 'a2']]);
  }],
  ['a stopped worker is ended and not heard, even for what it had posted', () => {
    const { t, workers, heard } = transport();
    t.send('r1');
    t.stop();
    assert.ok(workers[0].terminated);
    workers[0].reply({ answer: 'late' });
    workers[0].crash('late crash');
    t.send('r2');
    assert.equal(workers.length, 2, 'a fresh worker for the next request');
    workers[1].reply({ answer: 'a2' });
    assert.deepEqual(heard, [['answer', 'a2']]);
  }],
  ['a failure inside a request is heard and the worker kept', () => {
    const { t, workers, heard } = transport();
    t.send('r1');
    workers[0].reply({ failure: 'bad request' });
    t.send('r2');
    assert.equal(workers.length, 1);
    assert.ok(!workers[0].terminated);
    assert.deepEqual(heard, [['failure', 'bad request']]);
  }],
  ['a worker that cannot start, or crashes, is ended and reported', () => {
    const { t, workers, heard } = transport();
    t.send('r1');
    workers[0].reply({ failure: 'no module', fatal: true });
    assert.ok(workers[0].terminated);
    t.send('r2');
    workers[1].crash('');
    assert.ok(workers[1].terminated);
    t.send('r3');
    assert.equal(workers.length, 3);
    assert.deepEqual(heard, [['failure', 'no module'], ['failure', 'worker']]);
  }],
  ['requests do what each step of the core says', async () => {
    const workers = [];
    const session = {
      queue: [],
      answeredWith: [],
      failures: 0,
      step: () => session.queue.shift() ?? JSON.stringify({ stop: false, request: null, dueMs: null, computing: false }),
      answered: (bytes) => { session.answeredWith.push(bytes); return bytes === 'current'; },
      failed: () => { ++session.failures; },
    };
    const heard = [];
    const requests = new CoreRequests('WASM', session, {
      onAnswer: (bytes) => heard.push(['answer', bytes]),
      onFailure: (text) => heard.push(['failure', text]),
      onComputing: (computing) => heard.push(['computing', computing]),
    }, () => new FakeWorker(workers));
    const step = (s) => session.queue.push(JSON.stringify({ stop: false, request: null, dueMs: null, computing: true, ...s }));

    // Due later: a timer steps again then, and the request goes out.
    step({ dueMs: performance.now() + 20 });
    step({ request: 'r1' });
    requests.step();
    assert.equal(workers.length, 0, 'nothing sent before the pause is over');
    await new Promise((resolve) => setTimeout(resolve, 60));
    assert.deepEqual(workers[0].sent.at(-1), { request: 'r1' });
    assert.deepEqual(heard.splice(0), [['computing', true]]);

    // Told to stop: the worker is ended and counted; the next goes to a fresh one.
    step({ stop: true, request: 'r2' });
    requests.step();
    assert.ok(workers[0].terminated);
    assert.equal(requests.stopped, 1);
    assert.deepEqual(workers[1].sent.at(-1), { request: 'r2' });

    // An answer the core does not take as current is not shown.
    step({ request: 'r3' });
    workers[1].reply({ answer: 'stale' });
    assert.deepEqual(heard, []);
    assert.deepEqual(workers[1].sent.at(-1), { request: 'r3' }, 'the next request follows at once');
    workers[1].reply({ answer: 'current' });
    session.queue.push(JSON.stringify({ stop: false, request: null, dueMs: null, computing: false }));
    assert.deepEqual(heard, [['answer', 'current'], ['computing', false]]);
    assert.deepEqual(session.answeredWith, ['stale', 'current']);

    // A failure goes to the core, then to the page.
    heard.length = 0;
    workers[1].reply({ failure: 'boom' });
    assert.equal(session.failures, 1);
    assert.deepEqual(heard, [['failure', 'boom']]);
  }],
];

const failures = [];
for (const [name, run] of cases) {
  try {
    await run();
  } catch (error) {
    failures.push(`${name}: ${error.message}`);
  }
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log(`${cases.length} cases passed`);
