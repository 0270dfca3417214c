// SPDX-License-Identifier: GPL-3.0-or-later
// What the equilibrium panel's and the design curve's requests to their
// workers share: a worker started with the compiled module, a request sent
// 200 ms after the last change and tagged, an answer whose tag is not the
// latest dropped, the key of what is on show (a request equal to it needs no
// computation), and a worker that fails ended and reported. When to stop a
// worker, what a request carries and what an answer shows are each user's own
// (analysis.js, curve-requests.js).
import { startWorker } from './assets.js';

export const kRequestDelayMs = 200;

export class WorkerRequests {
  // onFailure(text) hears a worker that could not answer. A user gives
  // send(), which posts the request wanted now through post(); answered(answer)
  // for an answer to the latest request; settle(), which leaves nothing
  // awaited; and may give lateAnswer() for an answer to an older request.
  constructor(wasm, onFailure) {
    this.wasm = wasm;
    this.onFailure = onFailure;
    this.worker = null;
    this.busy = false;
    this.tag = 0;
    this.timer = null;
    this.shownKey = null;
  }

  cancelTimer() {
    clearTimeout(this.timer);
    this.timer = null;
  }

  // send() in 200 ms.
  schedule() {
    this.timer = setTimeout(() => {
      this.timer = null;
      this.send();
    }, kRequestDelayMs);
  }

  // Posts the request with a new tag, on a worker started if there is none.
  post(request) {
    if (!this.worker) this.startWorker();
    this.busy = true;
    this.worker.postMessage({ tag: ++this.tag, ...request });
  }

  startWorker() {
    this.worker = startWorker();
    this.worker.onmessage = ({ data }) => this.received(data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.endWorker();
      this.failed(event.message || 'worker');
    };
    // The compiled module, which the worker only has to instantiate.
    this.worker.postMessage({ wasm: this.wasm });
  }

  endWorker() {
    this.worker?.terminate();
    this.worker = null;
    this.busy = false;
  }

  received({ tag, answer, failure }) {
    if (tag === -1) {
      this.endWorker();
      this.failed(failure);
      return;
    }
    if (tag !== this.tag) {
      this.lateAnswer();
      return;
    }
    this.busy = false;
    if (failure !== undefined) {
      this.failed(failure);
      return;
    }
    this.answered(answer);
  }

  lateAnswer() {}

  failed(text) {
    this.shownKey = null;
    this.settle();
    this.onFailure(text);
  }
}
