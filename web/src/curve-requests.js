// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve's requests to a worker of its own, so the equilibrium
// panel's answers never wait behind a curve. A request goes out 200 ms after
// the last change, tagged; a change while a curve is being computed stops it
// at once (its worker is ended, and a fresh one started for the next curve),
// and an answer whose tag is not the latest is dropped. A request equal to
// that of the curve on show needs no computation: that curve holds again.
// Between curves the worker is kept, ready for the next.
import { startWorker } from './assets.js';

export const kCurveDelayMs = 200;

export class CurveRequests {
  // onCurve(curve) hears each curve for the request as it stands (the core's
  // JSON, parsed), onFailure(text) a worker that could not answer,
  // onComputing() each change of `computing`.
  constructor(wasm, { onCurve, onFailure, onComputing }) {
    this.wasm = wasm;
    this.onCurve = onCurve;
    this.onFailure = onFailure;
    this.onComputing = onComputing;
    this.worker = null;
    this.busy = false;
    this.tag = 0;
    this.timer = null;
    this.wantedKey = null;
    this.wanted = null;
    this.shownKey = null;
    this.computing = false;
    // Computations stopped before their end because the request changed.
    this.stopped = 0;
  }

  // The curve wanted now: designCurveRequest()'s answer, parsed.
  request(wanted) {
    const key = JSON.stringify(wanted);
    if (key === this.wantedKey) return;
    this.wantedKey = key;
    this.wanted = wanted;
    clearTimeout(this.timer);
    this.timer = null;
    this.stopRunning();
    if (key === this.shownKey) {
      this.setComputing(false);
      return;
    }
    this.setComputing(true);
    this.timer = setTimeout(() => this.send(), kCurveDelayMs);
  }

  // Nothing is wanted any more (the chart is hidden, or waits for the
  // panel's answer): a computation under way is stopped. The curve on show
  // stays, and asking for it again shows it without computing.
  withdraw() {
    this.wantedKey = null;
    this.wanted = null;
    clearTimeout(this.timer);
    this.timer = null;
    this.stopRunning();
    this.setComputing(false);
  }

  // True while a curve is on the worker.
  running() {
    return this.busy;
  }

  send() {
    this.timer = null;
    if (!this.wanted) return;
    if (!this.worker) this.startWorker();
    this.busy = true;
    const { texts, rain, decimalSeparator, first, last, count } = this.wanted;
    this.worker.postMessage({ tag: ++this.tag, curve: { texts, rain, decimalSeparator, first, last, count } });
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

  stopRunning() {
    ++this.tag;
    if (!this.busy) return;
    ++this.stopped;
    this.endWorker();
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
    if (tag !== this.tag) return;
    this.busy = false;
    if (failure !== undefined) {
      this.failed(failure);
      return;
    }
    this.shownKey = this.wantedKey;
    this.setComputing(false);
    this.onCurve(answer);
  }

  failed(text) {
    this.shownKey = null;
    this.setComputing(false);
    this.onFailure(text);
  }

  setComputing(computing) {
    if (computing === this.computing) return;
    this.computing = computing;
    this.onComputing();
  }
}
