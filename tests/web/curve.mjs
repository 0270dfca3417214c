// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve the page draws is the window's: the page's module (the
// WebAssembly build, as the page's worker calls it) and vadorim-sim --curva
// (the native build of the window's findDesignCurve) run on the same inputs
// and ranges, the ranges chosen by the module as the page asks for them, and
// their rows must match: the same spacings, bit for bit; the same points
// left without a head; heads within 1e-13 relative (the two builds' wide
// formats differ in their last bits), or 1e-8 m where one build settled a
// cycle later; the same verdicts unless the head sits on the root-zone line.
//
//   node curve.mjs VADORIM_SIM BUILD_WEB_CORE_DIR
//
// Exit status: 0 agreed, 1 a difference, 77 the module is not built (skipped).
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [sim, folder] = process.argv.slice(2);
const script = path.join(folder ?? '', 'vadorim.js');
if (!sim || !folder) {
  console.error('usage: node curve.mjs VADORIM_SIM BUILD_WEB_CORE_DIR');
  process.exit(2);
}
if (!existsSync(script)) {
  console.log(`skipped: ${script} is not built; scripts/web build builds it`);
  process.exit(77);
}

const kHeadTolerance = 1e-13;
const kSettledApart = 1e-8;
const kBoundaryTolerance = 1e-12;
const kNames = ['L', 'K', 'R', 'mi', 'TR', 'D', 'P', 'N'];

const { default: createVadorim } = await import(pathToFileURL(script).href);
const core = await createVadorim({ wasmBinary: readFileSync(path.join(folder, 'vadorim.wasm')) });

// The inputs of each case, over the defaults; `range` when the case asks for
// its own rather than the one the page would ask for.
const cases = [
  { name: 'the defaults', separator: ',', inputs: {} },
  { name: 'rain, with a decimal point', separator: '.', rain: true, inputs: {} },
  { name: 'a slower soil, a longer interval', separator: ',', inputs: { K: '0,2', TR: '10', N: '4', L: '25' } },
  { name: 'a deep layer and a heavy recharge', separator: '.', inputs: { D: '6.5', R: '35', mi: '9', P: '1.8' } },
  { name: 'L that does not read: the range around the largest spacing', separator: ',', inputs: { L: 'x' } },
  { name: 'a check-day that never comes', separator: ',', inputs: { N: '9' }, range: [10, 30, 5] },
  { name: 'spacings past the largest the model takes', separator: ',', inputs: {}, range: [99990, 100010, 3] },
  { name: 'an input that fails every spacing', separator: ',', inputs: { K: 'abc' }, range: [1, 80, 80] },
];

function relativeDifference(a, b) {
  if (a === b) return 0;
  return Math.abs(a - b) / Math.max(Math.abs(a), Math.abs(b));
}

// The page's request for a case: the session's inputs, the panel's answer through its worker's request, then designCurveRequest.
function pageRequest(c) {
  const session = new core.WebSession(c.separator);
  for (const [name, text] of Object.entries(c.inputs)) session.setInputText(kNames.indexOf(name), text);
  session.chooseRain(Boolean(c.rain));
  const inputs = JSON.parse(session.analysisInputs());
  let request;
  if (c.range) {
    const texts = [...inputs.texts];
    texts[0] = '';
    request = { inputs: { ...inputs, texts }, first: c.range[0], last: c.range[1], count: c.range[2] };
  } else {
    session.askForAnswer(0);
    session.analysisAnswered(core.answerRequest(JSON.parse(session.analysisStep(1000)).request));
    request = JSON.parse(session.designCurveRequest());
  }
  session.delete();
  return request;
}

// vadorim-sim --curva's rows for the same inputs: [{spacing, head, meets}], or null with no rows.
function simRows(c, request) {
  const args = ['--decimal-separator', c.separator, '--mode', c.rain ? 'chuva' : 'irrigacao'];
  request.inputs.texts.forEach((text, k) => {
    if (k > 0) args.push(`--${kNames[k]}=${text}`);
  });
  // The spacings as the shortest text that reads back as the very double.
  const typed = (value) => String(value).replace('.', c.separator);
  args.push('--curva', `${typed(request.first)}:${typed(request.last)}:${request.count}`);
  let output;
  try {
    output = execFileSync(sim, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (error) {
    output = error.stdout ?? '';
  }
  const lines = output.trim().split('\n').filter(Boolean);
  if (lines.length === 0) return null;
  if (lines[0] !== 'L,h_dia_N,atende') throw new Error(`vadorim-sim wrote ${lines[0]}`);
  return lines.slice(1).map((line) => {
    const [spacing, head, meets] = line.split(',');
    return { spacing: Number(spacing), head: head === '' ? null : Number(head), meets: meets === '' ? null : meets === 'sim' };
  });
}

const problems = [];
const counts = { cases: 0, points: 0, identical: 0, withinTolerance: 0, settledApart: 0, boundaries: 0, worst: 0 };
const started = Date.now();
for (const c of cases) {
  const request = pageRequest(c);
  if (!request) {
    problems.push(`${c.name}: the page asks for no curve`);
    continue;
  }
  const page = JSON.parse(core.designCurve(request));
  const rows = simRows(c, request);
  ++counts.cases;
  if (rows === null) {
    // vadorim-sim writes no row when the inputs fail at every spacing; the page has the curve's failure.
    if (page.failure === null) problems.push(`${c.name}: vadorim-sim wrote no curve, the page has ${page.points.length} points`);
    continue;
  }
  if (page.failure !== null) {
    problems.push(`${c.name}: the page's curve failed: ${page.failure.message}`);
    continue;
  }
  if (rows.length !== page.points.length) {
    problems.push(`${c.name}: ${rows.length} rows / ${page.points.length} points`);
    continue;
  }
  rows.forEach((row, k) => {
    const point = page.points[k];
    const where = `${c.name}, L = ${row.spacing}`;
    ++counts.points;
    if (row.spacing !== point.spacing) problems.push(`${where}: spacing ${row.spacing} / ${point.spacing}`);
    if ((row.head === null) !== (point.hCheckDay === null)) {
      problems.push(`${where}: head ${row.head} / ${point.hCheckDay}`);
      return;
    }
    if (row.head === null) return;
    const difference = relativeDifference(row.head, point.hCheckDay);
    if (difference === 0) ++counts.identical;
    else if (difference <= kHeadTolerance) ++counts.withinTolerance;
    else if (Math.abs(row.head - point.hCheckDay) <= kSettledApart) ++counts.settledApart;
    else problems.push(`${where}: head ${row.head} / ${point.hCheckDay}`);
    counts.worst = Math.max(counts.worst, difference);
    if (row.meets !== point.meets) {
      if (relativeDifference(row.head, page.rootZone) <= kBoundaryTolerance) ++counts.boundaries;
      else problems.push(`${where}: meets ${row.meets} / ${point.meets}`);
    }
  });
}
const seconds = ((Date.now() - started) / 1000).toFixed(1);
console.log(`curves: ${counts.cases} in ${seconds} s; points ${counts.points}: identical ${counts.identical}, within `
  + `${kHeadTolerance} relative ${counts.withinTolerance} (worst ${counts.worst.toExponential(2)}), a cycle apart `
  + `${counts.settledApart}; verdicts apart on the boundary ${counts.boundaries}`);
if (problems.length > 0) {
  console.log(`DIFFERENCES (${problems.length}):`);
  for (const text of problems.slice(0, 20)) console.log(`  ${text}`);
  process.exit(1);
}
console.log('the page\'s curves are vadorim-sim --curva\'s');
