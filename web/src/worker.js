// SPDX-License-Identifier: GPL-3.0-or-later
// A worker of the equilibrium panel or the design curve (requests.js): its own
// instance of the core, which answers each request the page's core wrote, so
// the page never waits for an analysis. Messages: {wasm} once, then
// {request}; each answer is {answer} (the core's bytes) or {failure}, and
// {failure, fatal} when the core could not start.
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
      self.postMessage({ failure: String(error), fatal: true });
    }
    return;
  }
  await started;
  try {
    self.postMessage({ answer: core.answerRequest(data.request) });
  } catch (error) {
    self.postMessage({ failure: String(error?.message ?? error) });
  }
};
