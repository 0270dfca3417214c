// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-section's axis labels under node, without a browser: the step
// thinned to round multiples when labels would overlap, the decimals a step
// needs, the labelled values (none rather than a hang for an absurd range),
// and a label written as the window writes it.
import assert from 'node:assert/strict';
import { labelStep, labelText, stepDecimals, tickValues } from '../../web/src/axis-ticks.js';

const failures = [];
function check(what, actual, expected) {
  try {
    assert.deepEqual(actual, expected);
  } catch {
    failures.push(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
}

// [base step, pixels per unit, smallest gap in pixels, step]
const steps = [
  [0.1, 300, 24, 0.1],   // 30 px apart: the base step
  [0.1, 100, 24, 0.5],   // 10 and 20 px do not fit: 0.5 m
  [1, 5, 24, 5],
  [1, 2, 24, 20],        // a long spacing: fewer labels, round ones
  [1, 0.001, 24, 50000],
  [1, 0, 24, 1],         // no width yet: the base step
  [1, Infinity, 24, 1],
  [1, NaN, 24, 1],
];
for (const [base, pixels, gap, step] of steps)
  check(`labelStep(${base}, ${pixels}, ${gap})`, labelStep(base, pixels, gap), step);

// [step, decimals]
for (const [step, decimals] of [[0.1, 1], [0.25, 2], [2, 0], [0.1 * 3, 1], [0.05, 2], [5e-7, 7]])
  check(`stepDecimals(${step})`, stepDecimals(step), decimals);

const labels = (min, max, step, separator = ',') =>
  tickValues(min, max, step).map((value) => labelText(value, stepDecimals(step), separator));
check('0 to 1 m every 0.1 m', labels(0, 1, 0.1), ['0', '0,1', '0,2', '0,3', '0,4', '0,5', '0,6', '0,7', '0,8', '0,9', '1']);
check('-1 to 1 every 0.5, point', labels(-1, 1, 0.5, '.'), ['-1', '-0.5', '0', '0.5', '1']);
check('a range between two labels', labels(0.31, 0.39, 0.1), []);
check('one point', labels(0, 0, 1), ['0']);
check('an inverted range', tickValues(1, 0, 0.1), []);
check('no step', tickValues(0, 1, 0), []);
check('a range of 10^12 labels gets none', tickValues(0, 1e12, 1), []);
check('38 m every 5 m', labels(0, 38, 5), ['0', '5', '10', '15', '20', '25', '30', '35']);

if (failures.length > 0) {
  for (const failure of failures) console.log(`FAILED: ${failure}`);
  process.exit(1);
}
console.log('the axis labels are placed and written as the window writes them');
