// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly build agrees with the native one: the same run descriptions
// (seeded random inputs and events, failing texts, rain, every button) and
// analysis cases go through vadorim-trace built both ways, and their lines
// must match: the same failures on the same ticks, the same count texts and
// every other thing shown, heads within 1e-13 relative (WebAssembly's wide
// format is binary128, the PC's x87 extended), time texts identical or apart
// only in their last digit, the same verdicts and the same largest spacing
// unless the two builds stand on either side of the criterion's boundary.
//
//   node agreement.mjs NATIVE_TRACE WASM_TRACE_JS WORK_DIR
//
// Exit status: 0 agreed, 1 a difference (the first ones are printed), 77 the
// WebAssembly trace tool is not built (CTest counts the test as skipped).
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [nativeTrace, wasmTrace, workDir] = process.argv.slice(2);
if (!nativeTrace || !wasmTrace || !workDir) {
  console.error('usage: node agreement.mjs NATIVE_TRACE WASM_TRACE_JS WORK_DIR');
  process.exit(2);
}
if (!existsSync(wasmTrace)) {
  console.log(`skipped: ${wasmTrace} is not built; scripts/web build builds it`);
  process.exit(77);
}

const kHeadTolerance = 1e-13;      // relative, between the two wide formats
// A water table drained to almost nothing holds subnormal heads (below 2.2e-308 m),
// whose last place is the smallest double: there the two builds may be one apart.
const kSubnormalStep = Number.MIN_VALUE;
const kBoundaryTolerance = 1e-12;  // relative: a head this close to its limit sits on the boundary
const kRuns = 44;
const kAnalyses = 24;

// A small seeded generator (mulberry32), so every run of the test draws the same cases.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    between: (low, high) => low + (high - low) * next(),
    whole: (low, high) => low + Math.floor((high - low + 1) * next()),
    pick: (list) => list[Math.floor(list.length * next())],
    chance: (p) => next() < p,
  };
}

// A figure as a user types it: a few decimals, the separator in use, now and then an exponent.
function typed(random, value, separator) {
  const decimals = random.whole(0, 4);
  let text = value.toFixed(decimals);
  if (random.chance(0.1)) text = value.toExponential(random.whole(1, 5)).replace('e+', 'E');
  return text.replace('.', separator);
}

// The typical ranges the inputs' table gives; N runs up to TR.
function typicalInputs(random, separator) {
  const tr = random.whole(3, 15);
  return {
    L: typed(random, random.between(10, 100), separator),
    K: typed(random, random.between(0.1, 5), separator),
    R: typed(random, random.between(5, 100), separator),
    mi: typed(random, random.between(2, 15), separator),
    TR: String(tr),
    D: typed(random, random.between(0.5, 10), separator),
    P: typed(random, random.between(0.8, 2.5), separator),
    N: String(random.whole(1, tr)),
  };
}

// Texts that make a tick fail, each with the input it goes into.
const kFailingTexts = [
  ['L', 'abc'], ['K', 'abc'], ['mi', '0'], ['L', '-5'], ['L', '0'], ['P', '-1'], ['D', ''],
  ['R', '1e400'], ['K', '1,2,3'], ['TR', ' '], ['N', 'x'], ['L', '200000'], ['mi', '-0'],
];

function escapeText(text) {
  return text.replace(/\\/g, '\\\\');
}

function runDescription(random, index) {
  const separator = random.chance(0.7) ? ',' : '.';
  const inputs = typicalInputs(random, separator);
  const speed = random.pick([1, 1, 1, 2, 5, 10, 20, 50, 100]);
  const periods = random.whole(100, Math.max(150, Math.floor(6000 / speed)));
  const lines = [`# run ${index}`, `separator ${separator}`, `speed ${speed}`, `periods ${periods}`,
                 `dialog ${random.whole(0, 3)}`];
  for (const [name, text] of Object.entries(inputs)) lines.push(`set ${name} ${escapeText(text)}`);
  if (random.chance(0.25)) lines.push('rain');
  const events = random.whole(2, 10);
  for (let k = 0; k < events; ++k) {
    const at = random.whole(1, periods);
    const kind = random.next();
    if (kind < 0.3) {
      const [name, text] = random.pick(kFailingTexts);
      lines.push(`at ${at} set ${name} ${escapeText(text)}`);
      const mended = at + random.whole(1, 200);
      lines.push(`at ${mended} set ${name} ${escapeText(inputs[name])}`);
    } else if (kind < 0.5) {
      const fresh = typicalInputs(random, separator);
      const name = random.pick(Object.keys(fresh));
      lines.push(`at ${at} ${random.chance(0.5) ? 'type' : 'set'} ${name} ${escapeText(fresh[name])}`);
      if (random.chance(0.5)) lines.push(`at ${at + random.whole(1, 300)} endtyping`);
    } else {
      const action = random.pick(['rain', 'irrigation', 'nova', 'desligar', 'ligar', 'keep', 'clear',
                                  `speed ${random.pick([1, 5, 10, 100])}`]);
      lines.push(`at ${at} ${action}`);
      if (action === 'desligar') lines.push(`at ${at + random.whole(1, 100)} ligar`);
    }
  }
  return lines.join('\n') + '\n';
}

// Runs that must be in the table whatever the seed draws.
const kFixedRuns = [
  '# a text that does not read, then mended\nperiods 400\nat 50 set K abc\nat 120 set K 0,5\n',
  '# zero porosity: a division by zero\nperiods 400\nat 30 set mi 0\nat 90 set mi 5\n',
  '# a negative spacing turns the axis around\nperiods 300\nat 10 set L -38\nat 200 set L 38\n',
  '# rain, then irrigation, at 10x\nperiods 800\nspeed 10\nrain\nat 400 irrigation\n',
  '# the report stays on screen for 5 periods\nperiods 200\ndialog 5\nat 20 set L abc\nat 21 set L 38\n',
  '# typing holds the report until the pause\nperiods 400\nat 10 type L ab\nat 15 type L abc\nat 300 set L 38\n',
  '# a kept run and a new one\nperiods 900\nat 300 keep\nat 301 set L 20\nat 302 nova\nat 800 clear\n',
  '# a fall that drains to nothing within a tick or two: subnormal heads\nperiods 16\nspeed 100\n' +
    'set L 10\nset K 5\nset mi 2\nset TR 15\nset D 10\n',
];

const kFixedAnalyses = [
  '# the defaults\nperiods 0\nanalysis\n',
  '# rain\nperiods 0\nrain\nanalysis\n',
  '# the check-day never comes\nperiods 0\nset N 9\nset TR 7\nanalysis\n',
  '# a text that does not read\nperiods 0\nset mi abc\nanalysis\n',
  '# the spacing fails to read: the finder still answers\nperiods 0\nset L x\nanalysis\n',
  '# waterlogged\nperiods 0\nset R 100\nset mi 2\nset K 0,1\nanalysis\n',
];

function analysisDescription(random, index) {
  const separator = random.chance(0.7) ? ',' : '.';
  const inputs = typicalInputs(random, separator);
  const lines = [`# analysis ${index}`, `separator ${separator}`, 'periods 0', 'analysis'];
  for (const [name, text] of Object.entries(inputs)) lines.push(`set ${name} ${escapeText(text)}`);
  if (random.chance(0.2)) lines.push('rain');
  return lines.join('\n') + '\n';
}

function writeDescriptions(folder, texts) {
  return texts.map((text, k) => {
    const file = path.join(folder, `case-${String(k).padStart(3, '0')}.run`);
    writeFileSync(file, text);
    return file;
  });
}

// Each build's lines, run by run: {file: [records]}.
function trace(command, args, files) {
  const output = execFileSync(command, [...args, ...files], { maxBuffer: 1 << 30, encoding: 'utf8' });
  const runs = new Map();
  let current = null;
  for (const line of output.split('\n')) {
    if (!line) continue;
    const record = JSON.parse(line);
    if ('run' in record) {
      current = [];
      runs.set(record.run, current);
    } else {
      current.push(record);
    }
  }
  return runs;
}

const counts = {
  runs: 0, ticks: 0, headsIdentical: 0, headsWithinTolerance: 0, headsSubnormalStep: 0, worstHeadDifference: 0,
  failures: 0, timeTexts: 0, timeTextsLastDigit: 0, countTexts: 0, shownRecords: 0,
  analyses: 0, verdicts: 0, verdictBoundaries: 0, spacings: 0, spacingBoundaries: 0,
  settlingDifferences: 0, figuresLastDigit: 0,
};
const lastDigitExamples = [];
const problems = [];

function problem(where, text) {
  problems.push(`${where}: ${text}`);
}

function relativeDifference(a, b) {
  if (a === b) return 0;
  return Math.abs(a - b) / Math.max(Math.abs(a), Math.abs(b));
}

// Two texts of one figure that differ only in their last character, each a digit one apart,
// as two correct roundings of two heads a few ulps apart can.
function lastDigitApart(a, b) {
  if (a.length !== b.length || a.length === 0 || a.slice(0, -1) !== b.slice(0, -1)) return false;
  const x = a.charCodeAt(a.length - 1) - 48;
  const y = b.charCodeAt(b.length - 1) - 48;
  return x >= 0 && x <= 9 && y >= 0 && y <= 9 && Math.abs(x - y) === 1;
}

function sameJson(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

function compareShown(where, native, wasm) {
  ++counts.shownRecords;
  const keys = new Set([...Object.keys(native), ...Object.keys(wasm)]);
  for (const key of keys) {
    if (key === 'time' && typeof native.time === 'string' && typeof wasm.time === 'string') {
      ++counts.timeTexts;
      if (native.time === wasm.time) continue;
      if (lastDigitApart(native.time, wasm.time)) {
        ++counts.timeTextsLastDigit;
        if (lastDigitExamples.length < 10) lastDigitExamples.push(`${where}: ${native.time} / ${wasm.time}`);
        continue;
      }
      problem(where, `time text ${native.time} / ${wasm.time}`);
    } else if (!sameJson(native[key], wasm[key])) {
      problem(where, `${key}: ${JSON.stringify(native[key])} / ${JSON.stringify(wasm[key])}`);
    } else if (key === 'count') {
      ++counts.countTexts;
    }
  }
}

function compareTick(where, native, wasm) {
  ++counts.ticks;
  if (native.p !== wasm.p || native.tick !== wasm.tick) problem(where, 'the ticks fall on other periods');
  if (native.failure !== wasm.failure) problem(where, `failure ${native.failure} / ${wasm.failure}`);
  if (native.failure !== null) ++counts.failures;
  const difference = relativeDifference(native.head, wasm.head);
  if (difference === 0) {
    ++counts.headsIdentical;
  } else if (difference <= kHeadTolerance) {
    ++counts.headsWithinTolerance;
    counts.worstHeadDifference = Math.max(counts.worstHeadDifference, difference);
  } else if (Math.abs(native.head - wasm.head) <= kSubnormalStep) {
    ++counts.headsSubnormalStep;
  } else {
    problem(where, `head ${native.head} / ${wasm.head} (${difference.toExponential(2)} relative)`);
  }
}

// The equilibrium answers of one case; returns whether the verdicts stand on the boundary.
function compareEquilibrium(where, native, wasm) {
  if (native === null || wasm === null) {
    if (native !== wasm) problem(where, 'one build found an equilibrium, the other none');
    return;
  }
  // The heads settle when h0 moves by 1e-9 m at most: one build may stop a cycle
  // later than the other, and its heads then differ by that much.
  const settledApart = native.cycles !== wasm.cycles;
  if (settledApart) ++counts.settlingDifferences;
  for (const key of ['h0', 'hBefore', 'hCheckDay', 'rootZone', 'soilSurface']) {
    const a = native[key];
    const b = wasm[key];
    if (a === null || b === null) {
      if (a !== b) problem(where, `${key} ${a} / ${b}`);
      continue;
    }
    const close = settledApart ? Math.abs(a - b) <= 1e-8 : relativeDifference(a, b) <= kHeadTolerance;
    if (!close) problem(where, `${key} ${a} / ${b}`);
  }
  for (const key of ['rain', 'cyclesTo1mm']) {
    if (native[key] !== wasm[key]) problem(where, `${key} ${native[key]} / ${wasm[key]}`);
  }
  for (const [key, limit] of [['meets', 'rootZone'], ['waterlogged', 'soilSurface']]) {
    if (key === 'meets') ++counts.verdicts;
    if (native[key] === wasm[key]) continue;
    const head = key === 'meets' ? native.hCheckDay : Math.max(native.h0, native.hBefore ?? 0, native.hCheckDay ?? 0);
    if (head !== null && relativeDifference(head, native[limit]) <= kBoundaryTolerance) {
      ++counts.verdictBoundaries;
      continue;
    }
    problem(where, `${key} ${native[key]} / ${wasm[key]}`);
  }
  for (const key of Object.keys(native.figures)) {
    const a = native.figures[key];
    const b = wasm.figures[key];
    if (a === b) continue;
    if (typeof a === 'string' && typeof b === 'string' && lastDigitApart(a, b)) ++counts.figuresLastDigit;
    else problem(where, `figure ${key} ${a} / ${b}`);
  }
}

// Spacings where the two builds' largest spacings differ, to be checked for the boundary.
const spacingChecks = [];

function compareAnalysis(where, native, wasm) {
  ++counts.analyses;
  compareEquilibrium(where, native.equilibrium, wasm.equilibrium);
  for (const key of ['equilibriumFailure', 'spacingFailure']) {
    if (!sameJson(native[key], wasm[key])) problem(where, `${key} ${JSON.stringify(native[key])} / ${JSON.stringify(wasm[key])}`);
  }
  if (native.spacing === null || wasm.spacing === null) {
    if (native.spacing !== wasm.spacing) problem(where, 'one build found a spacing answer, the other none');
    return;
  }
  ++counts.spacings;
  if (native.spacing.outcome !== wasm.spacing.outcome) {
    problem(where, `spacing outcome ${native.spacing.outcome} / ${wasm.spacing.outcome}`);
  } else if (native.spacing.spacing !== wasm.spacing.spacing) {
    spacingChecks.push({ where, inputs: native.inputs, spacings: [native.spacing.spacing, wasm.spacing.spacing] });
  } else if (native.spacing.spacingText !== wasm.spacing.spacingText) {
    problem(where, `spacing text ${native.spacing.spacingText} / ${wasm.spacing.spacingText}`);
  }
}

function compareRun(file, native, wasm) {
  const name = path.basename(file);
  if (!native || !wasm) {
    problem(name, 'missing from one build\'s output');
    return;
  }
  ++counts.runs;
  if (native.length !== wasm.length) problem(name, `${native.length} lines / ${wasm.length} lines`);
  const lines = Math.min(native.length, wasm.length);
  for (let k = 0; k < lines && problems.length < 20; ++k) {
    const a = native[k];
    const b = wasm[k];
    const where = `${name} line ${k + 2}`;
    if ('tick' in a && 'tick' in b) compareTick(where, a, b);
    else if ('shown' in a && 'shown' in b && a.p === b.p) compareShown(where, a.shown, b.shown);
    else if ('analysis' in a && 'analysis' in b) compareAnalysis(where, a.analysis, b.analysis);
    else if (!sameJson(a, b)) problem(where, `${JSON.stringify(a)} / ${JSON.stringify(b)}`);
  }
}

// Where the largest spacings differ, each build's verdict at the larger one
// must differ too, with its check-day head on the root-zone line to 1e-12:
// the finder's boundary falls between two whole centimetres there, and the
// builds' last bits put it on either side.
function checkSpacingBoundaries(folder) {
  if (spacingChecks.length === 0) return;
  const files = spacingChecks.map((check, k) => {
    const separator = check.inputs.decimalSeparator;
    const larger = Math.max(...check.spacings).toFixed(2).replace('.', separator);
    const names = ['L', 'K', 'R', 'mi', 'TR', 'D', 'P', 'N'];
    const lines = [`separator ${separator}`, 'periods 0', 'analysis', ...(check.inputs.rain ? ['rain'] : [])];
    check.inputs.texts.forEach((text, i) => lines.push(`set ${names[i]} ${escapeText(i === 0 ? larger : text)}`));
    const file = path.join(folder, `boundary-${k}.run`);
    writeFileSync(file, lines.join('\n') + '\n');
    return file;
  });
  const native = trace(nativeTrace, [], files);
  const wasm = trace('node', [wasmTrace], files);
  spacingChecks.forEach((check, k) => {
    const a = native.get(files[k])[0].analysis.equilibrium;
    const b = wasm.get(files[k])[0].analysis.equilibrium;
    const onBoundary = a && b && a.meets !== b.meets &&
      relativeDifference(a.hCheckDay, a.rootZone) <= kBoundaryTolerance &&
      relativeDifference(b.hCheckDay, b.rootZone) <= kBoundaryTolerance &&
      Math.abs(check.spacings[0] - check.spacings[1]) < 0.015;
    if (onBoundary) ++counts.spacingBoundaries;
    else problem(check.where, `largest spacing ${check.spacings[0]} / ${check.spacings[1]}, not at the boundary`);
  });
}

rmSync(workDir, { recursive: true, force: true });
mkdirSync(workDir, { recursive: true });
const random = generator(20240611);
const descriptions = [...kFixedRuns];
while (descriptions.length < kRuns) descriptions.push(runDescription(random, descriptions.length));
descriptions.push(...kFixedAnalyses);
while (descriptions.length < kRuns + kAnalyses) descriptions.push(analysisDescription(random, descriptions.length));
const files = writeDescriptions(workDir, descriptions);

const started = Date.now();
const native = trace(nativeTrace, [], files);
const wasm = trace('node', [wasmTrace], files);
for (const file of files) compareRun(file, native.get(file), wasm.get(file));
checkSpacingBoundaries(workDir);
const seconds = ((Date.now() - started) / 1000).toFixed(1);

console.log(`descriptions: ${files.length} (${kRuns} runs, ${kAnalyses} analysis cases) in ${seconds} s`);
console.log(`ticks compared: ${counts.ticks}; heads identical ${counts.headsIdentical}, within ${kHeadTolerance} ` +
            `relative ${counts.headsWithinTolerance} (worst ${counts.worstHeadDifference.toExponential(2)}), ` +
            `subnormal and one step apart ${counts.headsSubnormalStep}`);
console.log(`failing ticks with the same message: ${counts.failures}`);
console.log(`shown records: ${counts.shownRecords}; count texts ${counts.countTexts}; time texts ${counts.timeTexts}, ` +
            `of which ${counts.timeTextsLastDigit} apart in the last digit`);
for (const example of lastDigitExamples) console.log(`  last digit: ${example}`);
console.log(`analyses: ${counts.analyses}; verdicts ${counts.verdicts} (${counts.verdictBoundaries} on the boundary); ` +
            `spacing answers ${counts.spacings} (${counts.spacingBoundaries} apart at the boundary); ` +
            `settled a cycle apart ${counts.settlingDifferences}; figures apart in the last digit ${counts.figuresLastDigit}`);
if (problems.length > 0) {
  console.log(`DIFFERENCES (${problems.length}${problems.length >= 20 ? ' or more' : ''}):`);
  for (const text of problems.slice(0, 20)) console.log(`  ${text}`);
  process.exit(1);
}
console.log('the two builds agree');
