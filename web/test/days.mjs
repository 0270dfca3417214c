// SPDX-License-Identifier: GPL-3.0-or-later
// The days on show in the head over time and what the two charts draw per
// frame: the wheel, a drag, "Últimos ciclos", "Ver tudo" and a double-click
// change the days as the core says, by mouse and by keyboard; after a long
// run the head's line is a few points per pixel column; at a long spacing
// the cross-section's bars are thinned and still cover what they must;
// while running, a frame asks the core once for what changed, and a timer
// wake-up runs its ticks in one call.
import assert from 'node:assert/strict';
import { noErrors, openPage, settledPanel, sleep, typeInto } from './browser.mjs';

const kBlue = [68, 102, 163];
const near = (colour, expected) => colour.every((c, k) => Math.abs(c - expected[k]) <= 6);
const close = (a, b, what, tolerance = 1e-6) => assert.ok(Math.abs(a - b) <= tolerance * Math.max(1, Math.abs(b)),
  `${what}: ${a}, expected ${b}`);

// The days the core has on show and those the chart drew, once a frame has gone by.
async function shown(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page.evaluate(() => {
    const { session, hydrograph } = window.vadorimPage;
    const info = JSON.parse(session.hydrographInfo());
    const box = hydrograph.plot.over.getBoundingClientRect();
    return { days: info.days, mode: info.daysMode, drawn: [hydrograph.plot.scales.x.min, hydrograph.plot.scales.x.max],
      plot: { left: box.left, top: box.top, width: box.width, height: box.height } };
  });
}

// The day under a point `share` of the way across the plot.
const dayAt = ({ days }, share) => days[0] + share * (days[1] - days[0]);

// A run of about a hundred days at 100×, then stopped.
async function ranPage(browser, urls) {
  const page = await openPage(browser, urls.folder);
  await page.select('#speed', '100');
  await page.click('#ligar');
  await page.waitForFunction(() => JSON.parse(window.vadorimPage.session.hydrographInfo()).points > 8000,
    { timeout: 20000 });
  await page.click('#desligar');
  return page;
}

export const tests = [
  {
    name: "the wheel, a drag, Últimos ciclos, Ver tudo and a double-click show the window's days",
    async run({ browser, urls }) {
      const page = await ranPage(browser, urls);
      try {
        const whole = await shown(page);
        assert.equal(whole.mode, 'wholeRun');
        assert.deepEqual(whole.drawn, whole.days, 'the chart draws the days the core has on show');
        const { left, top, width, height } = whole.plot;
        const y = top + height / 2;

        // The wheel turned away from the user a quarter of the way across:
        // closer, about the day under the pointer.
        await page.mouse.move(left + width / 4, y);
        await page.mouse.wheel({ deltaY: -100 });
        const zoomed = await shown(page);
        assert.equal(zoomed.mode, 'chosen');
        assert.ok(zoomed.days[1] - zoomed.days[0] < 0.9 * (whole.days[1] - whole.days[0]), `zoomed in: ${zoomed.days}`);
        close(dayAt(zoomed, 0.25), dayAt(whole, 0.25), 'the day under the pointer', 1e-3);
        assert.deepEqual(zoomed.drawn, zoomed.days);

        // A drag a fifth of the plot to the right: the days a fifth earlier.
        await page.mouse.move(left + width / 2, y);
        await page.mouse.down();
        await page.mouse.move(left + width / 2 + width / 10, y, { steps: 3 });
        await page.mouse.move(left + width / 2 + width / 5, y, { steps: 3 });
        await page.mouse.up();
        const dragged = await shown(page);
        const fifth = (zoomed.days[1] - zoomed.days[0]) / 5;
        assert.equal(dragged.mode, 'chosen');
        close(dragged.days[0], zoomed.days[0] - fifth, 'dragged, the first day', 1e-3);
        close(dragged.days[1], zoomed.days[1] - fifth, 'dragged, the last day', 1e-3);

        // Últimos ciclos: five intervals of TR = 7 days, up to the last tick.
        await page.click('#last-cycles');
        const cycles = await shown(page);
        const today = await page.evaluate(() => Math.max(...window.vadorimPage.session.hydrographX(0)));
        assert.equal(cycles.mode, 'lastCycles');
        close(cycles.days[1] - cycles.days[0], 35, 'the last cycles are 5 × TR');
        assert.ok(cycles.days[0] <= today && today <= cycles.days[1], `today ${today} in ${cycles.days}`);
        assert.deepEqual(cycles.drawn, cycles.days);

        await page.click('#whole-run');
        assert.deepEqual(await shown(page), whole, 'Ver tudo: the whole run again');

        // A double-click on the plot asks for the whole run too.
        await page.mouse.move(left + width / 3, y);
        await page.mouse.wheel({ deltaY: 200 });
        assert.equal((await shown(page)).mode, 'chosen');
        await page.mouse.click(left + width / 3, y, { clickCount: 2 });
        assert.deepEqual(await shown(page), whole, 'after a double-click');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'the two buttons are reached with Tab after the cross-section and Curva de projeto, worded and with their tooltips',
    async run({ browser, urls }) {
      const page = await ranPage(browser, urls);
      try {
        // After the cross-section and "Curva de projeto" at the title row's left end, the two buttons at its right end.
        await page.focus('#chart1');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'curve-button');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'last-cycles');
        await page.keyboard.press('Enter');
        assert.equal((await shown(page)).mode, 'lastCycles');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'whole-run');
        await page.keyboard.press('Space');
        assert.equal((await shown(page)).mode, 'wholeRun');

        const words = () => page.$$eval('#last-cycles, #whole-run', (buttons) => buttons.map((b) => [b.textContent, b.title]));
        assert.deepEqual(await words(page), [
          ['Últimos ciclos', 'Mostra os últimos cinco turnos de rega (5 × TR) e acompanha a simulação'],
          ['Ver tudo', 'Mostra a simulação inteira (também com um clique duplo no gráfico)']]);
        await page.select('#language', 'en');
        assert.deepEqual(await words(page), [
          ['Last cycles', 'Shows the last five irrigation intervals (5 × TR) and follows the simulation'],
          ['Show all', 'Shows the whole simulation (a double-click on the chart does too)']]);
        // At the right end of the title row, beside the title.
        const boxes = await page.$$eval('#hydrograph, .head-title, #whole-run', (all) => all.map((e) => {
          const r = e.getBoundingClientRect();
          return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        }));
        const [chart, title, button] = boxes;
        assert.ok(button.left >= title.right && chart.right - button.right < 12, JSON.stringify(boxes));
        assert.ok(button.top < title.bottom && button.bottom > title.top, 'on the title row');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'after a long run the head over time draws a few points per pixel column',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        // Three hundred thousand ticks straight through the core, then one frame drawn.
        const counts = await page.evaluate(async () => {
          const p = window.vadorimPage;
          p.session.setTicksPerEvent(100);
          p.session.setBatchBudget(0);
          p.call(() => p.session.ligar());
          clearInterval(p.timer);
          for (let k = 1; k <= 3000; ++k) p.session.timerEvent(k * 10);
          p.call(() => p.session.desligar());
          await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
          const heads = p.hydrograph.plot.data[2].filter((value) => value !== null && value !== undefined).length;
          return { ticks: JSON.parse(p.session.hydrographInfo()).points, kept: p.session.hydrographX(0).length,
            heads, markers: p.session.hydrographX(1).length, columns: p.hydrograph.columns(), days: p.hydrograph.plot.data[0].length };
        });
        assert.ok(counts.ticks >= 300000, JSON.stringify(counts));
        assert.ok(counts.kept > 8000, `the history keeps far more than the plot can show: ${counts.kept}`);
        assert.ok(counts.heads > counts.columns, `a line across the plot: ${counts.heads} points`);
        assert.ok(counts.heads <= 4 * counts.columns + 2, `at most four points a column: ${JSON.stringify(counts)}`);
        assert.ok(counts.days <= counts.heads + counts.markers, `no more days drawn than points: ${JSON.stringify(counts)}`);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'at L = 10000 m the bars are thinned to the plot\'s columns and the bar colour covers the plot',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await typeInto(page, '#input-L', '10000');
        await page.keyboard.press('Enter');
        await sleep(300);
        await page.click('#desligar');
        // The bars the page fills, counted as it draws them; then, across the
        // plot where the water table stands high, the bar colour low in it.
        const drawn = await page.evaluate(() => {
          const { session, chart } = window.vadorimPage;
          const rect = CanvasRenderingContext2D.prototype.rect;
          let rects = 0;
          CanvasRenderingContext2D.prototype.rect = function counted(...args) {
            ++rects;
            return rect.apply(this, args);
          };
          try {
            chart.draw(true);
          } finally {
            CanvasRenderingContext2D.prototype.rect = rect;
          }
          const x = session.seriesX(0);
          const y = session.seriesY(0);
          const points = [];
          for (let k = 0; k < x.length; k += 400) if (y[k] > 0.1) points.push(chart.pixelOf(x[k], 0.03));
          return { rects, points, all: x.length, width: chart.canvas.clientWidth };
        });
        assert.equal(drawn.all, 40001);
        // The bars, two at most per column, and the clip of the plot.
        assert.ok(drawn.rects <= 2 * drawn.width + 1, `${drawn.rects} rectangles for ${drawn.all} bars`);
        assert.ok(drawn.points.length > 50, `${drawn.points.length} places to look at`);
        const colours = await page.evaluate((points) => {
          const canvas = document.getElementById('chart1');
          const ratio = canvas.width / canvas.clientWidth;
          const g = canvas.getContext('2d');
          return points.map(({ x, y }) => Array.from(g.getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data.slice(0, 3)));
        }, drawn.points);
        const notBlue = colours.filter((colour) => !near(colour, kBlue));
        assert.deepEqual(notBlue, [], 'the bar colour wherever a bar stands');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'while running, a frame makes at most two calls into the core, and a timer wake-up one',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        // The panel's answer is in, so what is counted is the run alone.
        await settledPanel(page);
        await page.click('#ligar');
        await sleep(300);
        // Every call into the module, the session's and the module's own
        // functions alike, counted inside the page's frame() apart from the rest.
        const counts = await page.evaluate(() => new Promise((resolve) => {
          const p = window.vadorimPage;
          const state = { inFrame: false, current: 0, frames: [], outside: 0, wakes: 0, names: {} };
          const counted = (object, names) => {
            for (const name of names) {
              const original = object[name];
              if (typeof original !== 'function' || name === 'constructor') continue;
              object[name] = (...args) => {
                if (state.inFrame) ++state.current;
                else {
                  ++state.outside;
                  state.names[name] = (state.names[name] ?? 0) + 1;
                }
                if (name === 'wake') ++state.wakes;
                return original.apply(object, args);
              };
            }
          };
          counted(p.session, Object.getOwnPropertyNames(Object.getPrototypeOf(p.session)));
          counted(p.controls.core, Object.keys(p.controls.core).filter((name) => /^[a-z]/.test(name)));
          const frame = p.frame.bind(p);
          p.frame = () => {
            state.inFrame = true;
            state.current = 0;
            try {
              frame();
            } finally {
              state.inFrame = false;
              state.frames.push(state.current);
            }
          };
          setTimeout(() => resolve(state), 2000);
        }));
        assert.ok(counts.frames.length >= 20, `${counts.frames.length} frames in 2 s`);
        assert.ok(Math.max(...counts.frames) <= 2, `calls per frame: ${counts.frames.join(' ')}`);
        assert.ok(counts.wakes >= 50, `${counts.wakes} wake-ups in 2 s`);
        // Outside the frames, a wake-up is one call; the run as text is asked
        // for only when it is announced, a period after the start.
        assert.equal(counts.outside, counts.wakes, `calls outside the frames: ${JSON.stringify(counts.names)}`);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
