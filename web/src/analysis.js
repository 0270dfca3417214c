// SPDX-License-Identifier: GPL-3.0-or-later
// The equilibrium panel's requests to its worker: a request goes out 200 ms
// after the last change of the inputs, tagged; a newer request cancels the
// one under way (its worker is ended and a fresh one started), and an answer
// whose tag is not the latest is dropped. Inputs equal to those of the answer
// on show need no request: that answer holds again.
import { WorkerRequests } from './worker-requests.js';

// The key of a set of inputs, as analysisInputs() and the answers give them:
// the texts, the mode, the separator and the model.
export function inputsKey(inputs) {
  return JSON.stringify([inputs.texts, inputs.rain, inputs.decimalSeparator, inputs.conventions,
    inputs.withSteadyState]);
}

export class AnalysisRequests extends WorkerRequests {
  // onAnswer(bytes) hears each answer in force (the core's JSON, as the
  // worker brought it back),
  // onFailure(text) a worker that could not answer, onComputing(bool) when
  // an answer is awaited or not.
  constructor(wasm, { onAnswer, onFailure, onComputing }) {
    super(wasm, onFailure);
    this.onAnswer = onAnswer;
    this.onComputing = onComputing;
    this.pending = null;
  }

  request(inputs) {
    this.cancelTimer();
    // Whatever answer is under way is now for other inputs.
    ++this.tag;
    if (inputsKey(inputs) === this.shownKey) {
      this.pending = null;
      this.onComputing(false);
      return;
    }
    this.pending = inputs;
    this.onComputing(true);
    this.schedule();
  }

  send() {
    const inputs = this.pending;
    if (!inputs) return;
    if (this.busy) this.endWorker();
    this.post({ inputs });
  }

  // Whatever it answered, the worker is free again, and kept for the next request.
  lateAnswer() {
    this.busy = false;
  }

  answered(bytes) {
    this.pending = null;
    this.shownKey = inputsKey(JSON.parse(bytes).inputs);
    this.onComputing(false);
    this.onAnswer(bytes);
  }

  settle() {
    this.pending = null;
    this.onComputing(false);
  }
}
