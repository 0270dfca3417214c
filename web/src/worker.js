// SPDX-License-Identifier: GPL-3.0-or-later
// The equilibrium panel's worker: its own instance of the core, which answers
// analyse() for the inputs each request carries, so the page never waits for
// an analysis. Requests: {wasm} once, then {tag, inputs}, or {tag, curve} for
// the design curve (curve-requests.js); every answer carries
// its request's tag, so the page can tell an answer to texts that have
// changed since.
import { instantiateCore } from './core.js';

let core = null;
let startWith = null;
const started = new Promise((resolve) => {
  startWith = resolve;
});

self.onmessage = async ({ data }) => {
  if (data.wasm) {
    try {
      core = await instantiateCore(data.wasm);
      startWith();
    } catch (error) {
      self.postMessage({ tag: -1, failure: String(error) });
    }
    return;
  }
  await started;
  const { tag, inputs, curve } = data;
  try {
    // {tag, curve}: the design curve's worker asks for a curve instead.
    // The core's bytes as it wrote them, for the page's core to read.
    const answer = curve ? core.designCurve(curve) : core.analyse(inputs);
    self.postMessage({ tag, answer });
  } catch (error) {
    self.postMessage({ tag, failure: String(error?.message ?? error) });
  }
};
