// SPDX-License-Identifier: GPL-3.0-or-later
// The equilibrium panel's answers and the design curve, each computed on a
// worker of its own, so the panel's answers never wait behind a curve. Which
// inputs are wanted, when a request goes out (a pause after the last change),
// which computation must stop and which answer is current are the core's
// (WebSession's analysisStep and curveStep, the window's own bookkeeping). A
// worker only carries the request the core wrote and brings back the bytes
// the core wrote.
import { startWorker } from './assets.js';

// A worker with its own instance of the core: send() hands it a request, and
// onAnswer(bytes) or onFailure(text) hears how it went. stop() ends it at
// once; nothing it was doing is heard any more, and the next send() starts a
// fresh one. A worker that fails to start, or fails outside a request, is
// ended too. `start` makes a worker (tests give their own).
export class WorkerTransport {
  constructor(wasm, { onAnswer, onFailure }, start = startWorker) {
    this.wasm = wasm;
    this.onAnswer = onAnswer;
    this.onFailure = onFailure;
    this.start = start;
    this.worker = null;
  }

  send(request) {
    if (!this.worker) this.open();
    this.worker.postMessage({ request });
  }

  stop() {
    this.worker?.terminate();
    this.worker = null;
  }

  open() {
    const worker = this.start();
    this.worker = worker;
    // Only the worker in use is heard: one ended may still have posted.
    worker.onmessage = ({ data }) => {
      if (worker !== this.worker) return;
      if (data.fatal) this.stop();
      if (data.failure !== undefined) this.onFailure(data.failure);
      else this.onAnswer(data.answer);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      if (worker !== this.worker) return;
      this.stop();
      this.onFailure(event.message || 'worker');
    };
    // The compiled module, which the worker only has to instantiate.
    worker.postMessage({ wasm: this.wasm });
  }
}

// One kind of request, as the core keeps it. `calls` are the session's calls
// for it: step(now), answered(bytes) (true when the answer is for the inputs
// as they stand) and failed(). After anything that may change what is wanted
// (the core was asked with askForAnswer or askForCurve), step() does what the
// core says. onAnswer(bytes) hears each answer in force, onFailure(text) a
// worker that could not answer, onComputing(computing) each change of
// whether an answer is awaited.
export class CoreRequests {
  constructor(wasm, calls, { onAnswer, onFailure, onComputing }, start = startWorker) {
    this.calls = calls;
    this.onAnswer = onAnswer;
    this.onFailure = onFailure;
    this.onComputing = onComputing;
    this.transport = new WorkerTransport(wasm, {
      onAnswer: (bytes) => this.answered(bytes),
      onFailure: (text) => this.failed(text),
    }, start);
    this.timer = null;
    this.computing = false;
    // A request is on the worker, its answer not yet in.
    this.awaiting = false;
    // Computations ended before their answer because what is wanted changed.
    this.stopped = 0;
  }

  step() {
    clearTimeout(this.timer);
    this.timer = null;
    const step = JSON.parse(this.calls.step(performance.now()));
    if (step.stop) {
      this.transport.stop();
      this.awaiting = false;
      ++this.stopped;
    }
    if (step.request !== null) {
      this.transport.send(step.request);
      this.awaiting = true;
    }
    if (step.dueMs !== null) {
      this.timer = setTimeout(() => this.step(), Math.max(0, step.dueMs - performance.now()));
    }
    this.setComputing(step.computing);
  }

  // True while a computation is on the worker.
  running() {
    return this.awaiting;
  }

  answered(bytes) {
    this.awaiting = false;
    if (this.calls.answered(bytes)) this.onAnswer(bytes);
    this.step();
  }

  failed(text) {
    this.awaiting = false;
    this.calls.failed();
    this.onFailure(text);
    this.step();
  }

  setComputing(computing) {
    if (computing === this.computing) return;
    this.computing = computing;
    this.onComputing(computing);
  }
}
