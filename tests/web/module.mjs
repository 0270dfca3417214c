// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module as the page and its worker call it, under node: vadorim.js
// loads, WebSession runs the default run with what the page must show, the
// charts come out as Float64Array views, a report holds the ticks until the
// page closes it, the worker's analyse() answers, and what the page gets wrong
// is refused rather than followed into the module's memory.
//
//   node module.mjs BUILD_WEB_CORE_DIR
//
// Exit status: 0 passed, 1 failed, 77 the module is not built (skipped).
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const folder = process.argv[2];
const script = path.join(folder ?? '', 'vadorim.js');
if (!folder || !existsSync(script)) {
  console.log(`skipped: ${script} is not built; scripts/web build builds it`);
  process.exit(77);
}

const failures = [];
function expect(condition, what) {
  if (!condition) failures.push(what);
}
function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) failures.push(`${what}: ${a}, expected ${e}`);
}
function expectThrows(call, type, what) {
  try {
    call();
    failures.push(`${what}: did not throw`);
  } catch (error) {
    if (!(error instanceof type)) failures.push(`${what}: threw ${error}`);
  }
}

// A browser fetches vadorim.wasm from beside the script; node hands the bytes in.
const { default: createVadorim } = await import(pathToFileURL(script).href);
const core = await createVadorim({ wasmBinary: readFileSync(path.join(folder, 'vadorim.wasm')) });

// The page opens the window and presses "Ligar".
const session = new core.WebSession(',');
const texts = [...Array(8).keys()].map((k) => session.inputText(k));
expectEqual(texts, ['38', '0,5', '10', '5', '7', '1', '1', '3'], 'the default texts');
// The − and + steps of each box, in the tick's order, as the core words them
// (model/InputStep.h holds their rule); an input number out of range has none.
expectEqual([...Array(8).keys()].map((k) => [session.steppedText(k, false), session.steppedText(k, true)]),
  [['30', '40'], ['0,1', '1'], ['5', '20'], ['4', '6'], ['6', '8'], ['0,5', '2'], ['0,8', '1,2'], ['2', '4']],
  'the steps of the default texts');
expectEqual([session.steppedText(-1, true), session.steppedText(8, true)], ['', ''], 'no step for no input');
session.formCreate();
expectEqual(JSON.parse(session.takeUpdates()), { irrigationChecked: true, timer: false }, 'after formCreate');
session.ligar();
expectEqual(JSON.parse(session.takeUpdates()), { timer: true }, 'after ligar');

// The first 100 ticks at 1x: a time text each, from 0 by 0,01 day.
const times = [];
for (let k = 1; k <= 100; ++k) {
  expectEqual(session.timerEvent(k * 10), 1, `ticks run by event ${k}`);
  times.push(JSON.parse(session.takeUpdates()).time);
}
expectEqual(times.slice(0, 3), ['0,00', '0,01', '0,02'], 'the first time texts');
// The time is added up tick by tick, as the desktop adds it, rounding error
// included (0,990000000000001 at the 100th tick); the page's box shows it
// rounded to 2 decimals.
expectEqual(times[99], '0,99', 'the 100th time text');

// The cross-section: five series, each a pair of Float64Array views as long as the chart says.
const chart = JSON.parse(session.chartInfo());
expectEqual(chart.series.map((s) => s.kind), ['bar', 'line', 'line', 'line', 'line'], 'the series kinds');
expectEqual(chart.axes.bottom, [0, 38], 'the bottom axis');
// The drains' marks written by the core, as the window writes them; no other series has marks.
expectEqual(chart.series[4].marks, ['0', '0'], "the drains' marks");
expect(chart.series.slice(0, 4).every((s) => !('marks' in s)), 'marks on the drains only');
chart.series.forEach((series, k) => {
  const x = session.seriesX(k);
  const y = session.seriesY(k);
  expect(x instanceof Float64Array && y instanceof Float64Array, `series ${k} as Float64Array`);
  expectEqual([x.length, y.length], [series.points, series.points], `series ${k} length`);
});
const bars = session.seriesX(0);
expect(bars.length === 153 && bars[0] === 0 && bars[152] === 38, 'the live water table every 0.25 m across 38 m');

// The head over time: one point per tick, days from 0.
const days = session.hydrographX(0);
const heads = session.hydrographY(0);
expectEqual([days.length, heads.length], [100, 100], 'the head over time');
expect(days[0] === 0 && Math.abs(days[99] - 0.99) < 1e-12, 'its days');
const info = JSON.parse(session.hydrographInfo());
expectEqual([info.points, info.reference], [100, null], 'the head over time described');
expectEqual([info.days, info.daysMode], [[0, 8], 'wholeRun'], 'the days on show');
// Reduced to a plot of 10 columns, as the window draws it: a few points a column.
const columnDays = session.hydrographColumnsX(0, 10);
expect(columnDays instanceof Float64Array && session.hydrographColumnsY(0, 10) instanceof Float64Array,
       'the heads in columns as Float64Array');
expect(columnDays.length > 0 && columnDays.length <= 4 * 10 + 2, `the heads in 10 columns: ${columnDays.length}`);
// The bars thinned for a plot of 20 columns, two at most in each (the bar at the far end opens
// a column of its own), and their width in metres.
expect(session.barsX(20).length <= 2 * 20 + 2 && session.barsY(20).length === session.barsX(20).length,
       'the bars thinned for 20 columns');
expectEqual(session.barWidth(20), 38 / 20, 'a bar one column wide when the share of the spacing is narrower');
// The wheel, a drag and the two buttons.
expectEqual(session.zoomDays(1, 400, 800), true, 'a notch of the wheel');
expectEqual(JSON.parse(session.hydrographInfo()).daysMode, 'chosen', 'the days chosen');
expectEqual(session.dragDays(10, 800), false, 'a move without a drag');
session.startDaysDrag();
expectEqual(session.dragDays(10, 800), true, 'a drag');
session.showLastCycles();
expectEqual(JSON.parse(session.hydrographInfo()).days, [0, 35], 'the last cycles');
expectEqual(session.zoomDays(NaN, 400, 800), false, 'a wheel that is not a number');
session.showWholeRun();
expectEqual(JSON.parse(session.hydrographInfo()).daysMode, 'wholeRun', 'the whole run again');

// A report stays on screen until the page closes it; no tick runs meanwhile.
session.setInputText(0, 'abc');
expectEqual(session.timerEvent(1010), 0, 'the failing event');
expectEqual(JSON.parse(session.takeUpdates()).reports, ["'abc' is not a valid floating point value"], 'the report');
session.setInputText(0, '38');
expectEqual(session.timerEvent(1020), 0, 'an event while the report is up');
session.reportClosed();
expectEqual(session.timerEvent(1030), 1, 'an event once it is closed');

// What the page gets wrong is refused.
expectEqual(session.setInputText(8, 'x'), false, 'an input past the last');
expectEqual(session.setInputText(-1, 'x'), false, 'an input before the first');
expectEqual(session.typed(NaN), false, 'a time that is not a number');
expectEqual(session.setTicksPerEvent(3), false, 'a speed not offered');
expectEqual(session.seriesX(9).length, 0, 'a series that does not exist');
expectThrows(() => session.setInputText(0, 5), core.BindingError, 'a number for a text');

// Faster: a batch of 100 ticks per event, run whole (a busy machine would
// otherwise cut it at its 8 ms budget).
expectEqual(session.setTicksPerEvent(100), true, 'speed 100');
session.setBatchBudget(0);
expectEqual(session.timerEvent(1040), 100, 'a batch of 100');
session.delete();

// The worker's question, with the inputs as the session gives them.
const asked = new core.WebSession(',');
const inputs = JSON.parse(asked.analysisInputs());
asked.delete();
const answerBytes = core.analyse(inputs);
const answer = JSON.parse(answerBytes);
expectEqual(answer.equilibrium.figures, { h0: '0,494', hBefore: '0,294', hCheckDay: '0,424', rootZone: '0,333' },
            'the settled heads');
expectEqual([answer.equilibrium.meets, answer.spacing.spacingText], [false, '33,49'], 'the verdict and the spacing');
const withInputs = (change) => ({ ...inputs, ...change });
expectThrows(() => core.analyse(withInputs({ texts: ['38'] })), TypeError, 'seven texts missing');
expectThrows(() => core.analyse(withInputs({ texts: '38' })), TypeError, 'a text for the array');
expectThrows(() => core.analyse(withInputs({ texts: [1, 2, 3, 4, 5, 6, 7, 8] })), TypeError, 'numbers for texts');
expectThrows(() => core.analyse(inputs.texts), TypeError, 'the texts alone');
expectThrows(() => core.analyse(withInputs({ decimalSeparator: 1 })), TypeError, 'a number for the separator');
expectThrows(() => core.analyse(withInputs({ conventions: { meanFlowDepth: 'soma-3', decay: 'termo' } })), TypeError,
             'a convention of no name');
expectThrows(() => core.analyse(withInputs({ conventions: { ...inputs.conventions, drainRadius: '0,1' } })), TypeError,
             'a radius given as a text');
// A textbook's model, with Hooghoudt's spacing and the discharge beside the answer.
const textbook = JSON.parse(core.analyse(withInputs({
  conventions: { meanFlowDepth: 'soma-4', drainRadius: null, decay: 'termo' }, withSteadyState: true })));
expectEqual([textbook.spacing.spacingText, textbook.steady.outcome, textbook.steady.spacing],
            ['31,33', 'found', 32.01], 'soma-4 and Hooghoudt');
expectEqual(JSON.parse(core.inputTable(',')).map((row) => row.name), ['L', 'K', 'R', 'mi', 'TR', 'D', 'P', 'N'],
            'the inputs table');

// The page's session asks its worker through its requests: the request it
// writes, answered by answerRequest() in the worker's module, is the worker's
// call above; the bytes brought back are the answer on show, and the panel's words.
const curved = new core.WebSession(',');
curved.askForAnswer(0);
expectEqual(JSON.parse(curved.analysisStep(0)), { stop: false, request: null, dueMs: 200, computing: true },
            'a request waits for the pause after the change');
const step = JSON.parse(curved.analysisStep(200));
expectEqual(core.answerRequest(step.request), answerBytes, 'the worker\'s answer to the session\'s request');
expectEqual(curved.analysisAnswered(core.answerRequest(step.request)), true, 'the answer for the inputs as they stand');
expectThrows(() => core.answerRequest('{"neither": 1}'), TypeError, 'a request for nothing known');
const words = JSON.parse(curved.panelWords((context, text) => (text === 'Não atende' ? 'Does not meet' : text)));
expectEqual([words.h0, words.verdict, words.verdictText, words.spacingLine, words.spacingToUse],
            ['0,494 m', 'fails', 'Does not meet', 'Maior espaçamento que atende: 33,49 m', '33,49'], 'the panel\'s words');
expectThrows(() => curved.panelWords('not a function'), TypeError, 'panel words without words');
// The speeds offered and the timer's period, the core's.
expectEqual([JSON.parse(core.speeds()), core.speedText(100, 37), core.timerIntervalMs()],
            [[1, 2, 5, 10, 20, 50, 100], '100× (37×)', 10], 'the speeds');

// The design curve: the request from the panel's answer, the curve's worker's call on it.
const request = JSON.parse(curved.designCurveRequest());
expectEqual([request.inputs.texts[0], request.first, request.last, request.count], ['', 1, 80, 80],
            'the curve asked for');
const curve = JSON.parse(core.designCurve(request));
expectEqual([curve.points.length, curve.failure, curve.note], [80, null, null], 'the curve');
expectEqual(JSON.parse(core.designCurve({ ...request, count: 2.5 })).failure.text,
            'A curva deve ter de 2 a %1 pontos', 'a count that is not whole');
expectThrows(() => core.designCurve({ ...request, inputs: { ...request.inputs, texts: ['38'] } }), TypeError,
             'a curve of one text');

// The caption, worded by the page's translation; the version is the program's.
const caption = JSON.parse(curved.handoutCaption((context, text) =>
  (text === 'Modo: %1' ? 'Mode: %1' : text), 2025, 3, 7));
expectEqual(caption.slice(1, 3), ['Mode: Irrigação', 'Equilíbrio dinâmico: Não atende; h após a irrigação = 0,494 m; '
  + 'h no dia N = 0,424 m; Maior espaçamento que atende: 33,49 m'], 'the caption');
const version = readFileSync(path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..', 'VERSION'),
  'utf8').trim();
expectEqual([core.version(), caption[3]], [version, `Feito com o Vadorim ${version} em 07/03/2025`], 'the version');
expectThrows(() => curved.handoutCaption('not a function', 2025, 3, 7), TypeError, 'a caption without words');
curved.delete();

if (failures.length > 0) {
  for (const failure of failures) console.log(`FAILED: ${failure}`);
  process.exit(1);
}
console.log('the module answers as the page expects');
