// SPDX-License-Identifier: GPL-3.0-or-later
// The handout's caption: in print the page shows the core's lines under the
// charts (the inputs, the mode, the panel's answer, the version and today's
// date), and not on screen; the saved PNG carries them in a band under the
// charts, at twice the display's scale.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { noErrors, openPage, settledPanel, typeInto } from './browser.mjs';

// The program's version, as the top CMakeLists.txt gives it.
const kVersion = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'VERSION'),
  'utf8').trim();

function today(format) {
  const now = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return format === 'pt' ? `${two(now.getDate())}/${two(now.getMonth() + 1)}/${now.getFullYear()}`
    : `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

const captionShown = (page) => page.$eval('#handout-caption', (caption) => ({
  display: getComputedStyle(caption).display,
  lines: Array.from(caption.querySelectorAll('p')).map((p) => p.textContent),
}));

export const tests = [
  {
    name: 'in print the caption says the inputs, the mode, the panel\'s answer, the version and the date; not on screen',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await settledPanel(page);
        const onScreen = await captionShown(page);
        assert.equal(onScreen.display, 'none');
        await page.emulateMediaType('print');
        const printed = await captionShown(page);
        assert.equal(printed.display, 'block');
        assert.deepEqual(printed.lines, [
          'Entradas: L (m) = 38; K (m/d) = 0,5; R (mm) = 10; mi (%) = 5; D (m) = 1; P (m) = 1; N (dias) = 3; TR = 7',
          'Modo: Irrigação',
          'Equilíbrio dinâmico: Não atende; h após a irrigação = 0,494 m; h no dia N = 0,424 m; '
            + 'Maior espaçamento que atende: 33,49 m',
          `Feito com o Vadorim ${kVersion} em ${today('pt')}`,
        ]);
        // The whole handout, caption included, on one A4 page.
        const pdf = path.join(mkdtempSync(path.join(tmpdir(), 'vadorim-print-')), 'page.pdf');
        writeFileSync(pdf, await page.pdf({ format: 'A4', landscape: true }));
        assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /^Pages:\s+1$/m);
        assert.match(execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }), /Feito com o Vadorim /);

        // Rain chosen: the mode at once, the answer once it comes.
        await page.emulateMediaType('screen');
        await page.click('#mode-rain');
        assert.deepEqual((await captionShown(page)).lines.slice(1, 3),
          ['Modo: Chuva', 'Equilíbrio dinâmico: ainda em cálculo para estas entradas']);
        await settledPanel(page);
        assert.match((await captionShown(page)).lines[2], /^Equilíbrio dinâmico: Atende; h após a chuva = 0,200 m; /);
        // A text that does not read, as the panel says it: plainly.
        await typeInto(page, '#input-K', 'abc');
        await page.waitForFunction(() => document.querySelector('#handout-caption p:nth-child(3)').textContent
          .includes('sem resposta'), { timeout: 20000 });
        assert.equal((await captionShown(page)).lines[2],
          'Equilíbrio dinâmico: sem resposta. Condutividade hidráulica K (m/dia): “abc” não é um número. Use algarismos, '
          + 'o separador decimal “,” e, se quiser, um expoente como em 2e3.');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'in English the caption is worded in English with the date in its form',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.file, { language: 'en-US', storage: { 'vadorim.language': 'en' } });
      try {
        await settledPanel(page);
        await page.emulateMediaType('print');
        assert.deepEqual((await captionShown(page)).lines, [
          'Inputs: L (m) = 38; K (m/d) = 0.5; R (mm) = 10; mi (%) = 5; D (m) = 1; P (m) = 1; N (day) = 3; TR = 7',
          'Mode: Irrigation',
          'Dynamic equilibrium: Does not meet; h after irrigation = 0.494 m; h on day N = 0.424 m; '
            + 'Largest spacing that meets it: 33.49 m',
          `Made with Vadorim ${kVersion} on ${today('en')}`,
        ]);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  ...[1, 2].map((scale) => ({
    name: `the saved PNG at a display scale of ${scale}: the charts, then the caption's band with its text`,
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, { scale });
      try {
        await settledPanel(page);
        const image = await page.evaluate(async () => {
          const { vadorimPage } = window;
          const { section, plot } = vadorimPage.chartPictures();
          const saved = vadorimPage.chartImage();
          const charts = section.height + plot.height;
          const g = saved.getContext('2d');
          const band = g.getImageData(0, charts, saved.width, saved.height - charts).data;
          // The dark pixels of each row of the band.
          const rows = [];
          for (let y = 0; y < saved.height - charts; ++y) {
            let dark = 0;
            for (let x = 0; x < saved.width; ++x) {
              const at = 4 * (y * saved.width + x);
              if (band[at] < 100 && band[at + 1] < 100 && band[at + 2] < 100) ++dark;
            }
            rows.push(dark);
          }
          return { width: saved.width, height: saved.height, charts, expectedWidth: Math.max(section.width, plot.width),
                   screenWidth: document.getElementById('chart1').clientWidth, rows,
                   lines: vadorimPage.caption.lines().length };
        });
        assert.equal(image.width, image.expectedWidth);
        // The saved picture has twice the display's pixels.
        const ratio = 2 * scale;
        assert.equal(image.width, Math.round(image.screenWidth * ratio));
        const band = image.height - image.charts;
        assert.equal(image.lines, 4);
        // Four lines of 12 px text, none wrapped at this width, with 8 px around them.
        assert.ok(band >= (4 * 13 + 16) * ratio && band <= (4 * 17 + 6 + 16) * ratio, `the band's height: ${band}`);
        // Text in it, with its margins blank.
        const inked = image.rows.map((dark) => dark > 0);
        assert.equal(inked.slice(0, 6 * ratio).some(Boolean), false, 'the top margin is blank');
        assert.equal(inked.slice(band - 6 * ratio).some(Boolean), false, 'the bottom margin is blank');
        // Four runs of inked rows, one for each line (an accent's row may stand
        // a pixel apart from its letter's; lines stand further apart).
        let runs = 0;
        let blank = Infinity;
        for (const ink of inked) {
          if (ink && blank > ratio) ++runs;
          blank = ink ? 0 : blank + 1;
        }
        assert.equal(runs, 4, `lines of text in the band: ${runs}`);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
];
