// SPDX-License-Identifier: GPL-3.0-or-later
// The page by keyboard: Tab walks the page's controls in the order the eye
// reads them (access.mjs holds it in irrigation mode), Enter in an input box
// is Ligar, and every input has a label.
import assert from 'node:assert/strict';
import { chooseFileItem, days, noErrors, openPage, sleep } from './browser.mjs';

// The tab order in rain mode, from Ligar: the checked mode only, and, once a
// run has started, neither the interval's box nor the count, which rain hides.
const kRainTabOrder = ['ligar', 'desligar', 'nova', 'speed', 'file-menu-button', 'mode-rain', 'input-L', 'input-K',
  'input-R', 'input-mi', 'input-D', 'input-P', 'input-N', 'time', 'language', 'separator', 'model-title', 'chart1',
  'curve-button', 'last-cycles', 'whole-run'];

export const tests = [
  {
    name: 'Tab walks the page in reading order in rain mode (the checked mode only, no TR, no count), Shift+Tab back',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await page.click('#mode-rain');
        // A run in rain mode hides the interval and the count, as the window does.
        await page.click('#ligar');
        await page.click('#desligar');
        await page.focus('#ligar');
        const focused = () => page.evaluate(() => document.activeElement.id);
        const order = [await focused()];
        for (let k = 1; k < kRainTabOrder.length; ++k) {
          await page.keyboard.press('Tab');
          order.push(await focused());
        }
        assert.deepEqual(order, kRainTabOrder, order.join(" "));
        const back = [await focused()];
        for (let k = 1; k < kRainTabOrder.length; ++k) {
          await page.keyboard.down('Shift');
          await page.keyboard.press('Tab');
          await page.keyboard.up('Shift');
          back.push(await focused());
        }
        assert.deepEqual(back, [...kRainTabOrder].reverse(), back.join(" "));
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'Enter in an input box starts the run, as Ligar does',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await page.select('#speed', '100');
        await page.focus('#input-K');
        await page.keyboard.press('Enter');
        await sleep(400);
        assert.ok((await days(page)) > 0, 'the run started');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'every input, select and button has an accessible name, and every box a label',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        const unnamed = await page.evaluate(() => [...document.querySelectorAll('input, select, button')]
          .filter((control) => control.closest('dialog') === null)
          .filter((control) => {
            const named = control.getAttribute('aria-label') || control.labels?.length || control.textContent.trim();
            return !named;
          }).map((control) => control.id || control.outerHTML));
        assert.deepEqual(unnamed, []);
        const unlabelled = await page.evaluate(() => [...document.querySelectorAll('input[type="text"], select')]
          .filter((box) => box.labels.length === 0).map((box) => box.id));
        assert.deepEqual(unlabelled, []);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'Salvar gráfico and Ctrl+S download a PNG that decodes: both charts stacked, the caption under them, the bars in blue',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        // The download's link is caught as it is clicked; its blob is decoded in the page.
        await page.evaluate(() => {
          window.savedCharts = [];
          HTMLAnchorElement.prototype.click = function click() {
            window.savedCharts.push({ href: this.href, name: this.download });
          };
        });
        await page.select('#speed', '100');
        await page.click('#ligar');
        await sleep(600);
        await page.click('#desligar');
        await chooseFileItem(page, '#save-chart');
        await page.focus('#input-L');
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyS');
        await page.keyboard.up('Control');
        await page.waitForFunction(() => window.savedCharts.length === 2, { timeout: 5000 });
        const images = await page.evaluate(async () => {
          const { session, chart } = window.vadorimPage;
          const middle = Math.floor(session.seriesX(0).length / 2);
          const at = chart.pixelOf(session.seriesX(0)[middle], 0.03);
          // The saved picture at twice the display's pixels: the charts drawn for it.
          const { section, plot } = window.vadorimPage.chartPictures();
          const ratio = section.width / document.getElementById('chart1').clientWidth;
          return Promise.all(window.savedCharts.map(async ({ href, name }) => {
            const blob = await (await fetch(href)).blob();
            const bitmap = await createImageBitmap(blob);
            const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
            g.drawImage(bitmap, 0, 0);
            const bar = Array.from(g.getImageData(Math.floor(at.x * ratio), Math.floor(at.y * ratio), 1, 1).data.slice(0, 3));
            // The caption's band under the charts (caption.mjs tests what it holds).
            const band = window.vadorimPage.chartImage().height - section.height - plot.height;
            return { name, type: blob.type, width: bitmap.width, height: bitmap.height, bar, band, ratio,
                     expected: [Math.max(section.width, plot.width), section.height + plot.height + band] };
          }));
        });
        for (const image of images) {
          assert.equal(image.name, 'vadorim.png');
          assert.equal(image.type, 'image/png');
          assert.equal(image.ratio, 2);
          assert.deepEqual([image.width, image.height], image.expected);
          assert.ok(image.band > 40, `the caption's band: ${image.band} pixels`);
          assert.ok(image.bar.every((c, k) => Math.abs(c - [68, 102, 163][k]) <= 6), `a bar's colour: ${image.bar}`);
        }
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
