// SPDX-License-Identifier: GPL-3.0-or-later
// A text that does not read: one report per streak, told plainly, a red
// frame on its box with the message as its tooltip, and the typing hold that
// keeps the report back while the user types.
import assert from 'node:assert/strict';
import { days, noErrors, openPage, sleep, typeInto, value } from './browser.mjs';

const kNotANumber = '” não é um número. Use algarismos, o separador decimal “,” e, se quiser, um expoente como em 2e3.';
const kBadTexts = [
  { input: 'mi', text: 'abc', message: `Porosidade drenável mi (%): “abc${kNotANumber}` },
  { input: 'L', text: '', message: 'Espaçamento entre drenos L (m): a caixa está vazia; digite um número.' },
  { input: 'K', text: '1e999', message: 'Condutividade hidráulica K (m/dia): “1e999” é grande demais para o cálculo.' },
];

const dialogOpen = (page) => page.$eval('#report', (dialog) => dialog.open);
const frame = (page, input) => page.$eval(`#input-${input}`, (box) => ({
  failing: box.classList.contains('failing'),
  border: getComputedStyle(box).borderTopColor,
  title: box.title,
  invalid: box.getAttribute('aria-invalid'),
}));

async function runningPage(browser, urls) {
  const page = await openPage(browser, urls.folder);
  await page.select('#speed', '100');
  await page.click('#ligar');
  await sleep(300);
  return page;
}

export const tests = [
  ...kBadTexts.map((bad) => ({
    name: `${bad.input} = "${bad.text}": one report, a red frame with the message, the run goes on once corrected`,
    async run({ browser, urls }) {
      const page = await runningPage(browser, urls);
      try {
        const good = await value(page, `#input-${bad.input}`);
        await typeInto(page, `#input-${bad.input}`, bad.text);
        const framed = await frame(page, bad.input);
        assert.ok(framed.failing, 'the box is framed as soon as its text does not read');
        assert.equal(framed.border, 'rgb(220, 0, 0)');
        assert.equal(framed.invalid, 'true');
        assert.ok(framed.title.startsWith(`${bad.message}\n`), `the tooltip: ${framed.title}`);

        // Leaving the inputs lets the report out at once.
        await page.focus('#chart1');
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 3000 });
        assert.equal(await page.$eval('#report-text', (p) => p.textContent), bad.message);
        const stuck = await value(page, '#time');
        await sleep(300);
        assert.equal(await value(page, '#time'), stuck, 'no tick runs while the report is on screen');
        await page.click('#report button');
        assert.equal(await dialogOpen(page), false);
        await sleep(800);
        assert.equal(await dialogOpen(page), false, 'one report for the streak, not one per tick');

        await typeInto(page, `#input-${bad.input}`, good);
        await page.focus('#chart1');
        assert.equal((await frame(page, bad.input)).failing, false, 'the frame goes once the text reads');
        const before = await days(page);
        await sleep(500);
        assert.notEqual(await days(page), before, 'the run goes on');
        assert.equal(await dialogOpen(page), false);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
  {
    name: 'while the user types the report waits for a pause of 1.5 s, and Enter lets it out at once',
    async run({ browser, urls }) {
      const page = await runningPage(browser, urls);
      try {
        await typeInto(page, '#input-mi', 'x');
        await sleep(700);
        await page.keyboard.type('y');
        await sleep(1000);
        assert.equal(await dialogOpen(page), false, 'no report while the keystrokes keep coming');
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 2000 });
        assert.equal(await page.$eval('#report-text', (p) => p.textContent), `Porosidade drenável mi (%): “xy${kNotANumber}`);
        // The focus stayed in the box, where Enter closes the report.
        await page.keyboard.press('Enter');
        assert.equal(await dialogOpen(page), false, 'Enter closes the dialog');
        // The dialog tells the core in its close event, which the browser dispatches a moment later.
        await page.waitForFunction(() => !window.vadorimPage.session.reportOnScreen(), { timeout: 1000 });

        await typeInto(page, '#input-mi', '5');
        await typeInto(page, '#input-R', 'zz');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 1000 });
        assert.equal(await page.$eval('#report-text', (p) => p.textContent), `Lâmina de recarga R (mm): “zz${kNotANumber}`);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
