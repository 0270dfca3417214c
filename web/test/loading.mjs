// SPDX-License-Identifier: GPL-3.0-or-later
// Both editions load and run: the one file from file://, the folder from the
// local server. Each shows the default texts, runs when inputs are typed and
// Ligar is pressed, and gets its panel's answer from its worker.
import assert from 'node:assert/strict';
import { days, noErrors, openPage, settledPanel, sleep, typeInto, value } from './browser.mjs';

const kEditions = [
  { name: 'the one file from file://', url: (urls) => urls.file },
  { name: 'the folder from the local server', url: (urls) => urls.folder },
];

const kDefaults = { L: '38', K: '0,5', R: '10', mi: '5', D: '1', P: '1', N: '3', TR: '7' };

export const tests = kEditions.map((edition) => ({
  name: `${edition.name}: defaults, typing, Ligar, time and count advance, the panel answers`,
  async run({ browser, urls }) {
    const page = await openPage(browser, edition.url(urls));
    try {
      for (const [name, text] of Object.entries(kDefaults))
        assert.equal(await value(page, `#input-${name}`), text, `the default text of ${name}`);
      assert.equal(await value(page, '#time'), '', 'no time before the first tick');

      await typeInto(page, '#input-TR', '5');
      await typeInto(page, '#input-R', '12');
      await page.select('#speed', '100');
      await page.click('#ligar');
      await sleep(1500);
      const firstDays = await days(page);
      const firstCount = Number(await value(page, '#count'));
      assert.ok(firstDays > 0, `time advances: ${firstDays}`);
      assert.ok(firstCount >= 1, `irrigations are counted: ${firstCount}`);
      await sleep(1500);
      // Each irrigation starts the time again: the count must have moved on.
      assert.ok(Number(await value(page, '#count')) > firstCount, 'the count goes on advancing');

      await page.click('#desligar');
      await sleep(100);
      const stopped = await value(page, '#time');
      await sleep(300);
      assert.equal(await value(page, '#time'), stopped, 'Desligar stops the time');

      const panel = await settledPanel(page);
      assert.match(panel.verdict, /^(Atende|Não atende)$/, 'the worker answered');
      noErrors(page);
    } finally {
      await page.closeContext();
    }
  },
}));

// The page follows the browser window's size: on a desktop screen and on a
// phone held upright nothing runs off to the right, and the head over time's
// buttons and title do not cover one another.
const kScreens = [{ width: 1366, height: 768 }, { width: 1000, height: 640 }, { width: 390, height: 844 }];

tests.push({
  name: `every screen: nothing wider than the window, the head chart's title clear of its buttons (${
    kScreens.map((s) => `${s.width}×${s.height}`).join(', ')})`,
  async run({ browser, urls }) {
    for (const screen of kScreens) {
      const page = await openPage(browser, urls.file, screen);
      try {
        const laid = await page.evaluate(() => {
          const box = (selector) => {
            const r = document.querySelector(selector).getBoundingClientRect();
            return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
          };
          return {
            scrollWidth: document.scrollingElement.scrollWidth,
            width: window.innerWidth,
            boxes: ['#chart1', '#hydrograph', '#panel', '#curve-button', '.head-title', '.days-buttons']
              .map((selector) => [selector, box(selector)]),
          };
        });
        const where = `${screen.width}×${screen.height}: ${JSON.stringify(laid)}`;
        assert.ok(laid.scrollWidth <= laid.width, `the page scrolls sideways at ${where}`);
        const boxes = Object.fromEntries(laid.boxes);
        for (const [selector, b] of laid.boxes) assert.ok(b.right <= laid.width, `${selector} runs off at ${where}`);
        const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        // The title's text, not its cell: a title cell may span the row.
        const title = await page.$eval('.head-title', (element) => {
          const range = document.createRange();
          range.selectNodeContents(element);
          const r = range.getBoundingClientRect();
          return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        });
        assert.ok(!overlap(title, boxes['#curve-button']), `the title under Curva de projeto at ${where}`);
        assert.ok(!overlap(title, boxes['.days-buttons']), `the title under the days buttons at ${where}`);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    }
  },
});
