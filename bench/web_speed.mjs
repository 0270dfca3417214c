// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the page's module runs under node (V8, as in chromium): 100,000
// ticks at the defaults delivered one per call, as at 1x, and in batches of
// 100, as at 100x, each event followed by the page's takeUpdates(); and the
// worker's analyse() at the defaults, the equilibrium with the spacing
// finder. Prints the figures; it checks nothing (scripts/web speed).
//
//   node web_speed.mjs BUILD_WEB_CORE_DIR
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';

const folder = process.argv[2];
const { default: createVadorim } = await import(pathToFileURL(path.join(folder, 'vadorim.js')).href);
const core = await createVadorim({ wasmBinary: readFileSync(path.join(folder, 'vadorim.wasm')) });

const kTicks = 100000;
const kRepeats = 3;

// Ticks per second of a fresh default run at `perEvent` ticks per timer event.
function ticksPerSecond(perEvent) {
  const session = new core.WebSession(',');
  session.setBatchBudget(0);  // whole batches: what is measured is the ticks, not the budget
  session.formCreate();
  session.ligar();
  session.setTicksPerEvent(perEvent);
  session.takeUpdates();
  let ran = 0;
  let now = 0;
  const started = performance.now();
  while (ran < kTicks) {
    ran += session.timerEvent((now += 10));
    session.takeUpdates();
  }
  const seconds = (performance.now() - started) / 1000;
  session.delete();
  return ran / seconds;
}

function best(measure) {
  let result = measure();
  for (let k = 1; k < kRepeats; ++k) result = Math.max(result, measure());
  return result;
}

const session = new core.WebSession(',');
const inputs = JSON.parse(session.analysisInputs());
session.delete();
function analysisMilliseconds() {
  const started = performance.now();
  core.analyse(inputs);
  return performance.now() - started;
}

const one = best(() => ticksPerSecond(1));
const hundred = best(() => ticksPerSecond(100));
const analysis = -best(() => -analysisMilliseconds());
console.log(`${kTicks} ticks at the defaults, 1 tick per call:     ${Math.round(one)} ticks/s`);
console.log(`${kTicks} ticks at the defaults, batches of 100:      ${Math.round(hundred)} ticks/s`);
console.log(`analyse() at the defaults (equilibrium + spacing finder): ${analysis.toFixed(0)} ms`);
