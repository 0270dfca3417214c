// SPDX-License-Identifier: GPL-3.0-or-later
// The page's messages, told plainly in its language by the core: every bad
// text in every box, as the run really reports it, names its box, frames it
// red and quotes at most 40 characters (a pasted megabyte included); a number
// written with the other separator says which one is in force and where to
// change it; a key typed as a report opens still reaches its box; a field
// that cannot exist is refused by the panel, naming the input.
import assert from 'node:assert/strict';
import { noErrors, openPage, sleep, text, typeInto, value } from './browser.mjs';

const kBoxes = ['L', 'K', 'R', 'mi', 'TR', 'D', 'P', 'N'];
const kMegabyte = `${'7'.repeat(1024 * 1024)}x`;
const kBadTexts = ['abc', '0', '-1', '1e400', kMegabyte, ''];
// Texts that are no number at all, or none a double holds: refused in every box.
const kAlwaysRefused = new Set(['abc', '1e400', kMegabyte, '']);

const reportOpen = (page) => page.$eval('#report', (dialog) => dialog.open);

// Puts `text` into a box as a paste does (one input event), then leaves the
// inputs, which lets a report out at once.
async function paste(page, box, pasted) {
  await page.evaluate((id, t) => {
    const input = document.getElementById(id);
    input.focus();
    input.value = t;
    input.dispatchEvent(new Event('input', { bubbles: true }));
    document.getElementById('chart1').focus();
  }, `input-${box}`, pasted);
}

// The quote inside “ ” of a message, in characters.
function quoted(message) {
  const match = message.match(/“([^”]*)”/);
  return match === null ? null : [...match[1]];
}

async function runningPage(browser, urls, options) {
  const page = await openPage(browser, urls.folder, options);
  await page.select('#speed', '100');
  await page.click('#ligar');
  await sleep(200);
  return page;
}

function boxTable(language) {
  return {
    name: `every bad text in every box, in ${language === 'en' ? 'English' : 'Portuguese'}: a plain report naming the box, `
      + 'a red frame, a quote of at most 40 characters',
    async run({ browser, urls }) {
      const page = await runningPage(browser, urls, { storage: { 'vadorim.language': language } });
      try {
        const reported = [];
        for (const box of kBoxes) {
          const good = await value(page, `#input-${box}`);
          const caption = await page.$eval(`#input-${box}`, (input) => input.getAttribute('aria-label'));
          for (const bad of kBadTexts) {
            const label = `${box} = "${bad.slice(0, 12)}"`;
            await paste(page, box, bad);
            // A tick at 100x comes within a few milliseconds, a report within one event; a
            // megabyte takes longer to carry about.
            const came = await page.waitForFunction(() => document.getElementById('report').open,
              { timeout: kAlwaysRefused.has(bad) ? 8000 : 600 }).then(() => true, () => false);
            if (kAlwaysRefused.has(bad)) assert.ok(came, `${label}: refused`);
            const framed = await page.$eval(`#input-${box}`, (input) => ({
              failing: input.classList.contains('failing'),
              invalid: input.getAttribute('aria-invalid'),
              border: getComputedStyle(input).borderTopColor,
              described: document.getElementById(input.getAttribute('aria-describedby')).textContent,
            }));
            if (came) {
              const report = await page.$eval('#report', (dialog) => ({
                text: dialog.querySelector('.report-text').textContent,
                height: dialog.getBoundingClientRect().height,
                width: dialog.getBoundingClientRect().width,
              }));
              reported.push(`${label}: ${report.text}`);
              assert.ok(report.text.startsWith(`${caption}: `), `${label}: names its box: ${report.text}`);
              assert.doesNotMatch(report.text, /floating point|Axis|Maximum/, `${label}: the platform's words`);
              if (bad !== '') {
                const quote = quoted(report.text);
                assert.ok(quote !== null && quote.length <= 40, `${label}: the quote ${quote?.join('')}`);
              }
              assert.ok(report.height < 240 && report.width <= 480, `${label}: a dialog of ${report.width}×${report.height}`);
              assert.ok(framed.failing, `${label}: framed`);
              assert.equal(framed.invalid, 'true');
              assert.equal(framed.border, 'rgb(220, 0, 0)');
              assert.equal(framed.described, report.text, `${label}: the box says what the report says`);
              await page.click('#report button');
              await page.waitForFunction(() => !window.vadorimPage.session.reportOnScreen(), { timeout: 1000 });
            } else {
              assert.equal(framed.failing, false, `${label}: framed with no report: ${framed.described}`);
            }
            // Mended, the box loses its frame and the run goes on, so the next text starts a streak of its own.
            const stuck = await value(page, '#time');
            await paste(page, box, good);
            await page.waitForFunction((id, time) => !document.getElementById(id).classList.contains('failing')
              && document.getElementById('time').value !== time, { timeout: 2000 }, `input-${box}`, stuck);
          }
        }
        // Every box refuses four of its six texts, and the model more ("0" for mi, "-1" for L).
        assert.ok(reported.length > kBoxes.length * kAlwaysRefused.size, reported.join('\n'));
        const missing = await page.evaluate(async () => [...(await import('./src/i18n.js')).missingEnglish]);
        assert.deepEqual(missing, [], 'texts without English');
        if (language === 'pt') assert.ok(reported.every((line) => !/ is not | must /.test(line)), reported.join('\n'));
        else assert.ok(reported.every((line) => !/ não | deve /.test(line)), reported.join('\n'));
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  };
}

const kSeparators = [
  { name: 'a Portuguese page with "." chosen, "0,5" typed', browser: 'pt-BR', choice: '.', typed: '0,5',
    says: 'Condutividade hidráulica K (m/dia): “0,5” usa “,” como separador decimal, mas o separador em uso é “.”. '
      + 'Escreva “0.5” ou escolha “,” em “Separador decimal”.' },
  { name: 'a Portuguese page in a browser set to en-US, "0,5" typed', browser: 'en-US', choice: null, typed: '0,5',
    says: 'Condutividade hidráulica K (m/dia): “0,5” usa “,” como separador decimal, mas o separador em uso é “.”, '
      + 'o do idioma do navegador. Escreva “0.5” ou escolha “,” em “Separador decimal”.' },
  { name: 'a Portuguese page with "," chosen, "0.5" typed', browser: 'en-US', choice: ',', typed: '0.5',
    says: 'Condutividade hidráulica K (m/dia): “0.5” usa “.” como separador decimal, mas o separador em uso é “,”. '
      + 'Escreva “0,5” ou escolha “.” em “Separador decimal”.' },
  { name: 'an English page in a browser set to pt-BR, "0.5" typed', browser: 'pt-BR', choice: null, typed: '0.5',
    language: 'en',
    says: 'Hydraulic conductivity K (m/day): “0.5” uses “.” as its decimal separator, but the separator in use is “,”, '
      + 'the one of the browser’s language. Write “0,5” or choose “.” under “Decimal separator”.' },
];

export const tests = [
  boxTable('pt'),
  boxTable('en'),
  ...kSeparators.map((row) => ({
    name: `a number refused for its separator says which one is in force and where to change it: ${row.name}`,
    async run({ browser, urls }) {
      const storage = { ...(row.choice ? { 'vadorim.decimalSeparator': row.choice } : {}),
        ...(row.language ? { 'vadorim.language': row.language } : {}) };
      const page = await runningPage(browser, urls, { language: row.browser, storage });
      try {
        await typeInto(page, '#input-K', row.typed);
        assert.equal(await text(page, '#input-K-failure'), row.says, 'the box describes it at once');
        await page.focus('#chart1');
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 3000 });
        assert.equal(await text(page, '#report-text'), row.says);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
  {
    name: 'a key typed just as a report opens reaches its box; Escape, and Enter in a box, close the report',
    async run({ browser, urls }) {
      const page = await runningPage(browser, urls);
      try {
        await typeInto(page, '#input-mi', 'abc');
        // The pause of 1.5 s lets the report out while the focus is in the box.
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 3000 });
        await page.keyboard.type('de');
        assert.equal(await value(page, '#input-mi'), 'abcde', 'the keys typed as it opened are in the box');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'input-mi');
        assert.ok(await reportOpen(page), 'the report stays until it is closed');
        assert.equal(await page.$eval('#report-text', (p) => p.getAttribute('role')), 'alert', 'heard as an alert');
        assert.ok(await page.evaluate(() => window.vadorimPage.session.reportOnScreen()));
        const stuck = await value(page, '#time');
        await sleep(300);
        assert.equal(await value(page, '#time'), stuck, 'no tick runs while the report is on screen');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !window.vadorimPage.session.reportOnScreen(), { timeout: 1000 });
        assert.equal(await reportOpen(page), false);

        // The next streak's report, closed by Enter in the box; the run goes on once mended.
        await typeInto(page, '#input-mi', 'xyz');
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 3000 });
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !window.vadorimPage.session.reportOnScreen(), { timeout: 1000 });
        assert.equal(await page.evaluate(() => document.activeElement.id), 'input-mi');
        await typeInto(page, '#input-mi', '5');
        await page.focus('#chart1');
        const before = await value(page, '#time');
        await sleep(400);
        assert.notEqual(await value(page, '#time'), before, 'the run goes on');
        assert.equal(await reportOpen(page), false);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'a field that cannot exist: the panel refuses it naming the input, with no verdict',
    async run({ browser, urls }) {
      const kImpossible = [
        { input: 'mi', text: '-1', note: 'mi: mi deve ser maior que 0.' },
        { input: 'K', text: '0', note: 'K: K deve ser maior que 0.' },
        { input: 'R', text: '-1', note: 'R: R deve ser maior que 0.' },
        { input: 'TR', text: '0', note: 'TR: TR deve ser maior que 0.' },
        { input: 'P', text: '-1', note: 'P: P deve ser maior que 0.' },
        { input: 'D', text: '-1', note: 'D: D não pode ser negativo.' },
        { input: 'N', text: '-1', note: 'N: N não pode ser negativo.' },
        { input: 'L', text: '-3', note: 'L: L deve ser maior que 0.', spacing: 'Maior espaçamento que atende: 33,49 m' },
      ];
      const page = await openPage(browser, urls.folder);
      try {
        const panel = () => page.$eval('#panel', (p) => ({
          computing: p.classList.contains('computing'),
          verdict: p.querySelector('[data-part="verdict"]').textContent,
          note: p.querySelector('[data-part="note"]').textContent,
          spacing: p.querySelector('[data-part="spacing"]').textContent,
          use: !p.querySelector('[data-part="use"]').disabled,
        }));
        for (const row of kImpossible) {
          const good = await value(page, `#input-${row.input}`);
          await typeInto(page, `#input-${row.input}`, row.text);
          await page.waitForFunction((note) => {
            const p = document.getElementById('panel');
            return !p.classList.contains('computing') && p.querySelector('[data-part="note"]').textContent === note;
          }, { timeout: 20000 }, row.note);
          const shown = await panel();
          assert.equal(shown.verdict, '—', `${row.input} = ${row.text}: no verdict`);
          assert.equal(shown.spacing, row.spacing ?? 'Maior espaçamento que atende: —');
          assert.equal(shown.use, row.spacing !== undefined, 'Usar only with a spacing');
          await typeInto(page, `#input-${row.input}`, good);
          await page.keyboard.press('Tab');
          await page.waitForFunction(() => {
            const p = document.getElementById('panel');
            return !p.classList.contains('computing') && p.querySelector('[data-part="verdict"]').textContent === 'Não atende';
          }, { timeout: 20000 });
        }
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
