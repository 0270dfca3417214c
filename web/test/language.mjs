// SPDX-License-Identifier: GPL-3.0-or-later
// Portuguese and English, switched live and remembered; the decimal
// separator from the browser's language, or as the user chose it.
import assert from 'node:assert/strict';
import { noErrors, openPage, settledPanel, sleep, text, typeInto, value } from './browser.mjs';

const kWords = {
  pt: { ligar: 'Ligar', label: 'N (dias)', verdict: 'Não atende', title: 'Lençol no meio do espaçamento',
    lang: 'pt-BR', spacing: 'Maior espaçamento que atende: 33,49 m', days: 'Últimos ciclos|Ver tudo' },
  en: { ligar: 'Start', label: 'N (day)', verdict: 'Does not meet', title: 'Mid-spacing water table',
    lang: 'en', spacing: 'Largest spacing that meets it: 33,49 m', days: 'Last cycles|Show all' },
};

async function words(page) {
  return {
    ligar: await text(page, '#ligar'),
    label: await text(page, 'label[for="input-N"]'),
    verdict: (await settledPanel(page)).verdict,
    title: await text(page, '.head-title'),
    lang: await page.evaluate(() => document.documentElement.lang),
    spacing: (await settledPanel(page)).spacing,
    days: `${await text(page, '#last-cycles')}|${await text(page, '#whole-run')}`,
  };
}

const kSeparators = [
  { browser: 'pt-BR', choice: null, K: '0,5', spacing: '33,49' },
  { browser: 'en-US', choice: null, K: '0.5', spacing: '33.49' },
  { browser: 'de-DE', choice: null, K: '0,5', spacing: '33,49' },
  { browser: 'en-US', choice: ',', K: '0,5', spacing: '33,49' },
  { browser: 'pt-BR', choice: '.', K: '0.5', spacing: '33.49' },
];

export const tests = [
  {
    // Texts built from data (series titles, the core's wording through the
    // page's translator) and concatenated ones escape a search of the
    // sources: the page itself records every text asked for in English that
    // has none, while it is walked through its states.
    name: 'in English every text the page asks for has English, in every context, those built from data too',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, { storage: { 'vadorim.language': 'en' } });
      try {
        await settledPanel(page);
        // Running, a run kept for comparison, the design curve.
        await page.click('#ligar');
        await sleep(800);
        await page.click('#panel [data-part="compare"]');
        await page.click('#curve-button');
        await page.waitForFunction(() => window.vadorimPage.curve.curve !== null, { timeout: 60000 });
        // A report of the run.
        await typeInto(page, '#input-L', 'abc');
        await page.focus('#chart1');
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 5000 });
        await page.click('#report button');
        await typeInto(page, '#input-L', '38');
        // A textbook's model with the steady state, then rain.
        await page.click('#model summary');
        await page.select('#model-mean-flow-depth', 'soma-4');
        await page.click('#model [data-part="steady-state"]');
        await settledPanel(page);
        await page.click('#mode-rain');
        await settledPanel(page);
        await sleep(500);
        // The printed caption, as print media shows it.
        await page.emulateMediaType('print');
        await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
        await page.emulateMediaType(null);
        const missing = await page.evaluate(async () => [...(await import('./src/i18n.js')).missingEnglish]);
        assert.deepEqual(missing, [], 'texts without English');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'Portuguese by default, English at once when chosen, remembered on the next visit, and back',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        assert.deepEqual(await words(page), kWords.pt);
        await page.select('#language', 'en');
        assert.deepEqual(await words(page), kWords.en);
        assert.equal(await page.$eval('#input-L', (box) => box.getAttribute('aria-label')), 'Drain spacing L (m)');
        await page.reload();
        await page.waitForFunction(() => window.vadorimPage !== undefined);
        assert.equal(await value(page, '#language'), 'en');
        assert.deepEqual(await words(page), kWords.en);
        await page.select('#language', 'pt');
        assert.deepEqual(await words(page), kWords.pt);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  ...kSeparators.map((row) => ({
    name: `the decimal separator: browser ${row.browser}, chosen ${row.choice ?? 'nothing'} -> "${row.K}"`,
    async run({ browser, urls }) {
      const storage = row.choice ? { 'vadorim.decimalSeparator': row.choice } : {};
      const page = await openPage(browser, urls.folder, { language: row.browser, storage });
      try {
        assert.equal(await value(page, '#input-K'), row.K);
        assert.ok((await settledPanel(page)).spacing.endsWith(`${row.spacing} m`));
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
  {
    name: 'choosing the other separator leaves the texts as typed: a comma no longer reads until retyped',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await settledPanel(page);
        await page.select('#separator', '.');
        await page.waitForFunction(() => document.getElementById('input-K').classList.contains('failing'));
        assert.equal(await value(page, '#input-K'), '0,5');
        const framed = await page.$$eval('.inputs input', (boxes) => boxes.filter((b) => b.classList.contains('failing')).map((b) => b.id));
        assert.deepEqual(framed, ['input-K']);
        await typeInto(page, '#input-K', '0.5');
        assert.ok((await settledPanel(page)).spacing.endsWith('33.49 m'));
        assert.equal(await page.$eval('#input-K', (box) => box.classList.contains('failing')), false);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
