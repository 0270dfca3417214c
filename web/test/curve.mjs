// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve on the page: its button and Alt+C put it in the head over
// time's place and back; the points drawn are the core's for the inputs as
// they stand (the page's own instance asked the same request), with the
// window's words and marks; a change while a curve is computed stops it, and
// only the new inputs' curve is drawn; rain's words; English.
import assert from 'node:assert/strict';
import { noErrors, openPage, settledPanel, sleep, typeInto } from './browser.mjs';

const shownChart = (page) => page.evaluate(() => ({
  curveShown: !document.getElementById('curve-chart').hidden,
  headVisible: getComputedStyle(document.getElementById('hydrograph')).visibility === 'visible',
  pressed: document.getElementById('curve-button').getAttribute('aria-pressed'),
}));

// Waits until the panel has answered and the curve is drawn for the inputs as they stand.
async function settledCurve(page) {
  await settledPanel(page);
  await page.waitForFunction(() => {
    const { curve } = window.vadorimPage;
    return curve.curve !== null && !curve.computing();
  }, { timeout: 60000 });
}

// What the chart draws, beside what the page's own core answers for the
// request the session makes now: the same points, bit for bit.
function drawnAndCore(page) {
  return page.evaluate(() => {
    const { session, curve } = window.vadorimPage;
    const [x, y] = curve.chart.plot.data;
    const request = JSON.parse(session.designCurveRequest());
    const core = JSON.parse(window.vadorimCore.designCurve(request));
    const kept = core.points.filter((point) => point.hCheckDay !== null);
    return {
      drawn: { x: Array.from(x), y: Array.from(y), rootZone: curve.chart.curve.rootZone, last: curve.chart.curve.range.last },
      core: { x: kept.map((p) => p.spacing), y: kept.map((p) => p.hCheckDay), rootZone: core.rootZone, last: request.last },
      marks: curve.chart.marks,
      title: document.querySelector('#curve-chart .curve-title').textContent,
      legend: Array.from(document.querySelectorAll('#curve-chart .curve-legend li')).map((li) => li.textContent),
      button: document.getElementById('curve-button').textContent,
      axes: curve.chart.plot.axes.map((axis) => axis.label),
    };
  });
}

// The page's own core instance, for the test to ask.
async function withCore(page) {
  await page.evaluate(async () => {
    const { instantiateCore } = await import('./src/core.js');
    const { wasmBytes } = await import('./src/assets.js');
    window.vadorimCore = await instantiateCore(await wasmBytes());
  });
}

export const tests = [
  {
    name: 'the button and Alt+C put the curve in the head over time\'s place and back; its points are the core\'s',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await withCore(page);
        await settledPanel(page);
        assert.deepEqual(await shownChart(page), { curveShown: false, headVisible: true, pressed: 'false' });
        await page.click('#curve-button');
        assert.deepEqual(await shownChart(page), { curveShown: true, headVisible: false, pressed: 'true' });
        // It stands where the head over time stood.
        const boxes = await page.evaluate(() => ['hydrograph', 'curve-chart'].map((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return [box.left, box.top, box.width, box.height];
        }));
        assert.deepEqual(boxes[1], boxes[0]);
        await settledCurve(page);
        const shown = await drawnAndCore(page);
        assert.deepEqual(shown.drawn, shown.core);
        // L 38 m, the largest spacing 33,49 m: a curve to 80 m in steps of 1 m.
        assert.equal(shown.drawn.x.length, 80);
        assert.deepEqual([shown.drawn.x[0], shown.drawn.x[79]], [1, 80]);
        assert.equal(shown.title, 'h no dia N em equilíbrio, por espaçamento');
        assert.deepEqual(shown.axes, ['espaçamento L (m)', 'h no dia N em equilíbrio (m)']);
        assert.deepEqual(shown.legend, ['h no dia N', 'RAÍZES (P/3)', 'L digitado']);
        assert.equal(shown.button, 'Curva de projeto');
        // The largest spacing as the panel writes it, the dot at L and the panel's hN*.
        assert.equal(shown.marks.largestFigure, '33,49');
        assert.equal(shown.marks.dot.spacing, 38);
        // The panel's hN* as the level it draws over the run, from the same answer.
        const panelHead = await page.evaluate(() => JSON.parse(window.vadorimPage.session.hydrographInfo()).equilibrium.head);
        assert.equal(shown.marks.dot.head, panelHead);

        // Alt+C with the focus in a box: back to the head over time, and no curve computed while hidden.
        await page.focus('#input-K');
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Alt');
        assert.deepEqual(await shownChart(page), { curveShown: false, headVisible: true, pressed: 'false' });
        assert.equal(await page.$eval('#input-K', (box) => box.value), '0,5', 'Alt+C typed nothing');
        await typeInto(page, '#input-K', '0,6');
        await settledPanel(page);
        assert.equal(await page.evaluate(() => window.vadorimPage.curve.requests.running()), false);
        // Shown again, the curve of the inputs as they stand.
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Alt');
        await settledCurve(page);
        const again = await drawnAndCore(page);
        assert.deepEqual(again.drawn, again.core);
        assert.notDeepEqual(again.drawn.y, shown.drawn.y);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'an input changed while the curve is computed stops it; only the new inputs\' curve is drawn',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await withCore(page);
        await page.click('#curve-button');
        await settledCurve(page);
        // Every curve the chart is handed, with the K it was computed for.
        await page.evaluate(() => {
          window.curvesShown = [];
          const { curve } = window.vadorimPage;
          const onAnswer = curve.requests.onAnswer;
          curve.requests.onAnswer = (bytes) => {
            window.curvesShown.push(JSON.parse(bytes).inputs.texts[1]);
            onAnswer(bytes);
          };
        });
        const stoppedBefore = await page.evaluate(() => window.vadorimPage.curve.requests.stopped);
        await typeInto(page, '#input-K', '0,8');
        await page.waitForFunction(() => window.vadorimPage.curve.requests.running(), { timeout: 20000 });
        const computing = await page.evaluate(() => window.vadorimPage.curve.chart.computing);
        assert.equal(computing, true, 'faded under "calculando…" while computing');
        await typeInto(page, '#input-K', '0,6');
        await settledCurve(page);
        assert.equal(await page.evaluate(() => window.vadorimPage.curve.requests.stopped), stoppedBefore + 1);
        await sleep(500);
        assert.deepEqual(await page.evaluate(() => window.curvesShown), ['0,6'], 'the curve for 0,8 never showed');
        const shown = await drawnAndCore(page);
        assert.deepEqual(shown.drawn, shown.core);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'in rain the curve is the one fall\'s check-day head and says so, in English too',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, { storage: { 'vadorim.language': 'en' } });
      try {
        await withCore(page);
        await page.click('#curve-button');
        await settledCurve(page);
        let shown = await drawnAndCore(page);
        assert.equal(shown.title, 'h on day N at equilibrium, by spacing');
        assert.deepEqual(shown.legend, ['h on day N', 'ROOTS (P/3)', 'L typed']);
        assert.equal(shown.button, 'Design curve');
        await page.click('#mode-rain');
        await settledCurve(page);
        shown = await drawnAndCore(page);
        assert.deepEqual(shown.drawn, shown.core);
        assert.equal(shown.title, 'h on day N after the rain, by spacing');
        assert.deepEqual(shown.axes, ['spacing L (m)', 'h on day N after the rain (m)']);
        // Every spacing meets after one rain: no largest spacing to mark.
        assert.equal(shown.marks.largest, null);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'without points the chart says why, as the window does',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await page.click('#curve-button');
        await typeInto(page, '#input-N', '9');
        await settledCurve(page);
        const note = await page.evaluate(() => window.vadorimPage.curve.chart.note);
        assert.equal(note, 'O dia N (9) nunca chega: a irrigação vem antes (TR = 7)');
        assert.deepEqual(await page.evaluate(() => window.vadorimPage.curve.chart.plot.data[0].length), 0);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
