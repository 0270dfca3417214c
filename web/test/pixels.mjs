// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-section's pixels: the live water table's bars in the window's
// blue, the RAÍZES line in the page's green, the field's soil under water
// below the drains (white once the field is hidden), at a display scale of 1
// and of 2 with a canvas as sharp as the display.
import assert from 'node:assert/strict';
import { noErrors, openPage, sleep } from './browser.mjs';

const kBlue = [68, 102, 163];
const kGreen = [0, 110, 55];
const kWhite = [255, 255, 255];
const kSaturated = [212, 229, 243];

// The colours of the canvas at CSS points, read from its device pixels.
function pixels(page, points) {
  return page.evaluate((list) => {
    const canvas = document.getElementById('chart1');
    const ratio = canvas.width / canvas.clientWidth;
    const g = canvas.getContext('2d');
    return list.map(({ x, y }) => Array.from(g.getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data.slice(0, 3)));
  }, points);
}

const near = (colour, expected) => colour.every((c, k) => Math.abs(c - expected[k]) <= 6);

export const tests = [1, 2].map((scale) => ({
  name: `at a display scale of ${scale}: blue bars, the green RAÍZES line, the field below the drains`,
  async run({ browser, urls }) {
    const page = await openPage(browser, urls.folder, { scale });
    try {
      await page.select('#speed', '100');
      await page.click('#ligar');
      await sleep(800);
      await page.click('#desligar');
      await sleep(200);
      const sizes = await page.$eval('#chart1', (canvas) => [canvas.width, canvas.clientWidth, canvas.height, canvas.clientHeight]);
      assert.equal(sizes[0], Math.round(sizes[1] * scale), 'the canvas has a device pixel for each of the display');
      assert.equal(sizes[2], Math.round(sizes[3] * scale));

      // The figures come from the core; the test asks where they were drawn.
      const drawnAt = () => page.evaluate(() => {
        const { session, chart } = window.vadorimPage;
        chart.draw(true);
        const barsX = session.seriesX(0);
        const barsY = session.seriesY(0);
        const middle = Math.floor(barsX.length / 2);
        const rootY = session.seriesY(2)[0];
        const runLeft = chart.pixelOf(2, rootY);
        return {
          head: barsY[middle],
          // Low in the bar, under every line that may cross it.
          bar: chart.pixelOf(barsX[middle], 0.03),
          below: chart.pixelOf(barsX[middle], -0.5),
          root: Array.from({ length: 12 }, (_, k) => ({ x: runLeft.x + k, y: runLeft.y })),
        };
      });
      const where = await drawnAt();
      assert.ok(where.head > 0.05, `the water table has risen: ${where.head}`);
      const [bar, below, ...root] = await pixels(page, [where.bar, where.below, ...where.root]);
      assert.ok(near(bar, kBlue), `a bar's colour: ${bar}`);
      assert.ok(near(below, kSaturated), `below the drains: ${below}`);
      const green = root.filter((colour) => near(colour, kGreen)).length;
      assert.ok(green >= 6, `the dashed RAÍZES line: ${green} green pixels of 12`);
      await page.evaluate(() => window.vadorimPage.chart.showField(false));
      const alone = await drawnAt();
      const [barAlone, belowAlone] = await pixels(page, [alone.bar, alone.below]);
      assert.ok(near(barAlone, kBlue), `a bar's colour without the field: ${barAlone}`);
      assert.ok(near(belowAlone, kWhite), `below the drains without the field: ${belowAlone}`);
      noErrors(page);
    } finally {
      await page.closeContext();
    }
  },
}));

tests.push({
  name: 'the clay example waterlogged: water pools over the surface where the table stands above it',
  async run({ browser, urls }) {
    const page = await openPage(browser, urls.folder);
    try {
      // "Solo argiloso": the table settles above the surface.
      const clay = await page.$$eval('#examples option', (options) =>
        options.find((option) => /argiloso/.test(option.textContent))?.value);
      assert.ok(clay, 'the clay example is offered');
      await page.select('#examples', clay);
      await page.select('#speed', '100');
      await page.click('#ligar');
      await page.waitForFunction(() => window.vadorimPage.chart.info?.field?.pooled, { timeout: 30000 });
      await page.click('#desligar');
      await sleep(200);
      const where = await page.evaluate(() => {
        const { chart } = window.vadorimPage;
        chart.draw(true);
        const { field } = chart.info;
        const middle = (field.left + field.right) / 2;
        const surface = chart.pixelOf(middle, field.surface);
        return {
          field,
          middle,
          overPool: { x: surface.x, y: surface.y - 6 },
          overDrain: { x: chart.pixelOf(field.left + 0.5, field.surface).x, y: surface.y - 6 },
        };
      });
      const [from, to] = where.field.pooled;
      assert.ok(from < where.middle && where.middle < to, `the pool spans the middle: ${from} .. ${to}`);
      const [water, air] = await pixels(page, [where.overPool, where.overDrain]);
      assert.ok(water[2] > water[0] + 40, `water over the surface: ${water}`);
      assert.ok(near(air, kWhite), `air over the surface near the drain: ${air}`);
      noErrors(page);
    } finally {
      await page.closeContext();
    }
  },
});
