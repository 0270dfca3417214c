// SPDX-License-Identifier: GPL-3.0-or-later
// The equilibrium panel's requests to its worker: a request goes out 200 ms
// after the last change of the inputs, tagged; a newer request cancels the
// one under way (its worker is ended and a fresh one started), and an answer
// whose tag is not the latest is dropped. Inputs equal to those of the answer
// on show need no request: that answer holds again.
import { startWorker } from './assets.js';

export const kRequestDelayMs = 200;

// The key of a set of inputs, as analysisInputs() and the answers give them.
function inputsKey(inputs) {
  return JSON.stringify([inputs.texts, inputs.rain, inputs.decimalSeparator]);
}

export class AnalysisRequests {
  // onAnswer(answer) hears each answer in force (the core's JSON, parsed),
  // onFailure(text) a worker that could not answer, onComputing(bool) when
  // an answer is awaited or not.
  constructor(wasm, { onAnswer, onFailure, onComputing }) {
    this.wasm = wasm;
    this.onAnswer = onAnswer;
    this.onFailure = onFailure;
    this.onComputing = onComputing;
    this.worker = null;
    this.busy = false;
    this.tag = 0;
    this.timer = null;
    this.shownKey = null;
    this.pending = null;
  }

  request(inputs) {
    clearTimeout(this.timer);
    this.timer = null;
    // Whatever answer is under way is now for other inputs.
    ++this.tag;
    if (inputsKey(inputs) === this.shownKey) {
      this.pending = null;
      this.onComputing(false);
      return;
    }
    this.pending = inputs;
    this.onComputing(true);
    this.timer = setTimeout(() => this.send(), kRequestDelayMs);
  }

  send() {
    this.timer = null;
    const inputs = this.pending;
    if (!inputs) return;
    if (this.busy) this.stopWorker();
    if (!this.worker) this.startWorker();
    this.busy = true;
    this.worker.postMessage({ tag: ++this.tag, inputs });
  }

  startWorker() {
    this.worker = startWorker();
    this.worker.onmessage = ({ data }) => this.received(data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.stopWorker();
      this.failed(event.message || 'worker');
    };
    // The compiled module, which the worker only has to instantiate.
    this.worker.postMessage({ wasm: this.wasm });
  }

  stopWorker() {
    this.worker?.terminate();
    this.worker = null;
    this.busy = false;
  }

  received({ tag, answer, failure }) {
    if (tag === -1) {
      this.stopWorker();
      this.failed(failure);
      return;
    }
    // Whatever it answered, the worker is free again, and kept for the next request.
    this.busy = false;
    if (tag !== this.tag) return;
    this.pending = null;
    if (failure !== undefined) {
      this.failed(failure);
      return;
    }
    this.shownKey = inputsKey(answer.inputs);
    this.onComputing(false);
    this.onAnswer(answer);
  }

  failed(text) {
    this.shownKey = null;
    this.pending = null;
    this.onComputing(false);
    this.onFailure(text);
  }
}
