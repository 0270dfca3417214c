// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve's requests to a worker of its own, so the equilibrium
// panel's answers never wait behind a curve. A request goes out 200 ms after
// the last change, tagged; a change while a curve is being computed stops it
// at once (its worker is ended, and a fresh one started for the next curve),
// and an answer whose tag is not the latest is dropped. A request equal to
// that of the curve on show needs no computation: that curve holds again.
// Between curves the worker is kept, ready for the next.
import { WorkerRequests } from './worker-requests.js';

export class CurveRequests extends WorkerRequests {
  // onCurve(curve, bytes) hears each curve for the request as it stands (the
  // core's JSON, parsed, and its bytes), onFailure(text) a worker that could not answer,
  // onComputing() each change of `computing`.
  constructor(wasm, { onCurve, onFailure, onComputing }) {
    super(wasm, onFailure);
    this.onCurve = onCurve;
    this.onComputing = onComputing;
    this.wantedKey = null;
    this.wanted = null;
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
    this.cancelTimer();
    this.stopRunning();
    if (key === this.shownKey) {
      this.setComputing(false);
      return;
    }
    this.setComputing(true);
    this.schedule();
  }

  // Nothing is wanted any more (the chart is hidden, or waits for the
  // panel's answer): a computation under way is stopped. The curve on show
  // stays, and asking for it again shows it without computing.
  withdraw() {
    this.wantedKey = null;
    this.wanted = null;
    this.cancelTimer();
    this.stopRunning();
    this.setComputing(false);
  }

  // True while a curve is on the worker.
  running() {
    return this.busy;
  }

  send() {
    if (!this.wanted) return;
    const { inputs, first, last, count } = this.wanted;
    this.post({ curve: { inputs, first, last, count } });
  }

  stopRunning() {
    ++this.tag;
    if (!this.busy) return;
    ++this.stopped;
    this.endWorker();
  }

  answered(bytes) {
    this.shownKey = this.wantedKey;
    this.setComputing(false);
    this.onCurve(JSON.parse(bytes), bytes);
  }

  settle() {
    this.setComputing(false);
  }

  setComputing(computing) {
    if (computing === this.computing) return;
    this.computing = computing;
    this.onComputing();
  }
}
