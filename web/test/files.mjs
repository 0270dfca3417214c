// SPDX-License-Identifier: GPL-3.0-or-later
// The "Arquivo" row: a scenario saved and opened again, scenario files that
// do not read (the window's message in the page's dialog), the examples, the
// data export in both dialects, and the print handout without controls.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chooseFileItem, days, noErrors, openPage, settledPanel, sleep, typeInto, value } from './browser.mjs';

const kNames = ['L', 'K', 'R', 'mi', 'TR', 'D', 'P', 'N'];
const folder = mkdtempSync(path.join(tmpdir(), 'vadorim-files-'));

// Downloads are kept in the page instead of reaching the disk: each
// {name, text} as the page handed it to the browser.
async function catchDownloads(page) {
  await page.evaluate(() => {
    window.caught = [];
    HTMLAnchorElement.prototype.click = function click() {
      const link = this;
      window.caught.push(fetch(link.href).then((r) => r.arrayBuffer()).then((buffer) => ({
        name: link.download,
        // Every byte, the byte order mark included.
        text: new TextDecoder('utf-8', { ignoreBOM: true }).decode(buffer),
      })));
    };
  });
}

async function lastDownload(page) {
  await page.waitForFunction(() => window.caught.length > 0, { timeout: 5000 });
  return page.evaluate(async () => window.caught.at(-1));
}

const boxes = (page) => Promise.all(kNames.map((name) => value(page, `#input-${name}`)));

async function openFile(page, fileName, bytes) {
  const file = path.join(folder, fileName);
  writeFileSync(file, bytes);
  const [chooser] = await Promise.all([page.waitForFileChooser(), chooseFileItem(page, '#open-scenario')]);
  await chooser.accept([file]);
}

// A page that has run a few days at 100×, then stopped.
async function ranPage(browser, url, options) {
  const page = await openPage(browser, url, options);
  await page.select('#speed', '100');
  await page.click('#ligar');
  await sleep(400);
  await page.click('#desligar');
  return page;
}

const kBadFiles = [
  { name: 'empty', bytes: '', language: 'pt',
    message: "cenário 'ruim.vadorim.json': o arquivo está vazio" },
  { name: 'empty, in English', bytes: '', language: 'en',
    message: "scenario 'ruim.vadorim.json': the file is empty" },
  { name: 'not JSON', bytes: 'L = 38', language: 'pt',
    message: "cenário 'ruim.vadorim.json': não é um arquivo JSON válido, na linha 1, coluna 1: o arquivo deve começar com “{”" },
  { name: 'not JSON, in English', bytes: '{\n  "versao": 1,\n}', language: 'en',
    message: "scenario 'ruim.vadorim.json': it is not a valid JSON file, at line 3, column 1: a comma is left over before “}” or “]”" },
  { name: 'too large', bytes: ' '.repeat(1024 * 1024 + 10), language: 'pt',
    message: "cenário 'ruim.vadorim.json': o arquivo passa de 1 MB e não é um cenário" },
];

// The CSV lines, without the byte order mark's character.
const csvLines = (text) => text.replace(/^\uFEFF/, '').split(/\r?\n/);

const kDialects = [
  { dialect: 'planilha', separator: ',', bom: true, field: ';', mark: ',',
    leading: ['entrada;valor;unidade', 'L;38;m', 'K;0,5;m/dia', 'R;10;mm', 'mi;5;%', 'TR;7;dias'] },
  { dialect: 'csv', separator: ',', bom: false, field: ',', mark: '.',
    leading: ['entrada,valor,unidade', 'L,38,m', 'K,0.5,m/dia', 'R,10,mm', 'mi,5,%', 'TR,7,dias'] },
];

export const tests = [
  {
    name: 'a scenario saved and opened again gives the same inputs, the mode and a new run',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, { storage: { 'vadorim.decimalSeparator': ',' } });
      try {
        await catchDownloads(page);
        await typeInto(page, '#input-L', '30,5');
        await typeInto(page, '#input-K', '0,7');
        await page.click('#mode-rain');
        const saved = await boxes(page);
        await chooseFileItem(page, '#save-scenario');
        const file = await lastDownload(page);
        assert.equal(file.name, 'cenario.vadorim.json');
        assert.match(file.text, /"L": "30,5"/);

        await typeInto(page, '#input-L', '45');
        await page.click('#mode-irrigation');
        await page.select('#speed', '100');
        await page.click('#ligar');
        await sleep(400);
        await page.click('#desligar');
        const points = () => page.evaluate(() => JSON.parse(window.vadorimPage.session.hydrographInfo()).points);
        assert.ok(await points() > 100);
        await openFile(page, 'aula.vadorim.json', file.text);
        await page.waitForFunction(() => document.getElementById('input-L').value === '30,5', { timeout: 3000 });
        assert.deepEqual(await boxes(page), saved);
        assert.equal(await page.$eval('#mode-rain', (radio) => radio.checked), true);
        // A new run: the old run's heads gone, and Ligar starts again from day zero.
        assert.equal(await points(), 0);
        await page.select('#speed', '1');
        await page.click('#ligar');
        await sleep(300);
        assert.ok(await days(page) < 1, `day ${await days(page)}`);
        // The run's first tick in rain mode hides the interval, as in the window.
        assert.equal(await page.$eval('#input-TR', (box) => box.closest('.input-row').hidden), true);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  ...kBadFiles.map((bad) => ({
    name: `a scenario file that does not read (${bad.name}): the window's message, the inputs left alone`,
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, { storage: { 'vadorim.language': bad.language } });
      try {
        const before = await boxes(page);
        await openFile(page, 'ruim.vadorim.json', bad.bytes);
        await page.waitForFunction(() => document.getElementById('report').open, { timeout: 5000 });
        const shown = await page.$eval('#report-text', (p) => p.textContent);
        if (bad.message instanceof RegExp) assert.match(shown, bad.message);
        else assert.equal(shown, bad.message);
        await page.click('#report button');
        assert.equal(await page.$eval('#report', (dialog) => dialog.open), false);
        assert.deepEqual(await boxes(page), before);
        // Closing it does not disturb the run.
        await page.click('#ligar');
        const started = await days(page);
        await sleep(300);
        assert.notEqual(await days(page), started);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
  {
    name: 'an example loads as the window loads it: its inputs, its mode, a new run',
    async run({ browser, urls }) {
      const page = await ranPage(browser, urls.folder, { storage: { 'vadorim.decimalSeparator': ',' } });
      try {
        const names = await page.$$eval('#examples option', (options) => options.map((o) => o.textContent));
        assert.equal(names[0], 'Exemplos');
        const sandy = names.indexOf('Solo arenoso');
        assert.ok(sandy > 0, `the examples: ${names}`);
        await page.select('#examples', String(sandy - 1));
        assert.equal(await value(page, '#input-K'), '3');
        assert.equal(await value(page, '#input-mi'), '15');
        assert.equal(await value(page, '#input-L'), '38');
        assert.equal(await value(page, '#examples'), '', 'the menu goes back to its title');
        assert.deepEqual(await boxes(page), await page.evaluate(
          () => [...Array(8).keys()].map((k) => window.vadorimPage.session.inputText(k))));
        assert.equal(await page.evaluate(() => JSON.parse(window.vadorimPage.session.hydrographInfo()).points), 0);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  ...kDialects.map((c) => ({
    name: `Exportar dados as ${c.dialect}: the inputs first, then the heads the core holds, then the panel's figures`,
    async run({ browser, urls }) {
      const page = await ranPage(browser, urls.folder, { storage: { 'vadorim.decimalSeparator': c.separator } });
      try {
        await catchDownloads(page);
        assert.equal(await value(page, '#export-dialect'), 'planilha', 'planilha is offered under a decimal comma');
        await settledPanel(page);
        await page.select('#export-dialect', c.dialect);
        await chooseFileItem(page, '#export-data');
        const file = await lastDownload(page);
        assert.equal(file.text.startsWith('\uFEFF'), c.bom);
        const lines = csvLines(file.text);
        assert.deepEqual(lines.slice(0, c.leading.length), c.leading);

        const start = lines.indexOf(['dias', 'ht', 'h0', 'irrigacoes'].join(c.field));
        const end = lines.indexOf('', start);
        const rows = lines.slice(start + 1, end).map((line) => line.split(c.field).map((f) => Number(f.replace(c.mark, '.'))));
        const held = await page.evaluate(() => {
          const s = window.vadorimPage.session;
          return { days: [...s.hydrographX(0)], heads: [...s.hydrographY(0)] };
        });
        assert.ok(rows.length > 10, `${rows.length} head rows`);
        assert.deepEqual(rows.map((row) => row[0]), held.days);
        assert.deepEqual(rows.map((row) => row[1]), held.heads);

        const spacing = lines.find((line) => line.startsWith(`L_maximo${c.field}`));
        assert.equal(spacing, `L_maximo${c.field}33${c.mark}49`, 'the panel answers these inputs');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
  {
    name: 'print shows the charts, the panel and the inputs without a button, the charts beside the panel',
    async run({ browser, urls }) {
      const page = await ranPage(browser, urls.folder);
      try {
        await page.emulateMediaType('print');
        const shown = await page.evaluate(() => {
          const visible = (element) => element.getClientRects().length > 0
            && getComputedStyle(element).visibility !== 'hidden';
          return {
            buttons: [...document.querySelectorAll('button, select')].filter(visible).map((b) => b.id || b.textContent),
            // The charts print as the pictures drawn for the paper, in the screen's charts' places.
            charts: visible(document.querySelector('[data-picture="section"]'))
              && visible(document.querySelector('[data-picture="plot"]'))
              && !visible(document.getElementById('chart1')) && !visible(document.getElementById('hydrograph')),
            panel: visible(document.getElementById('panel')),
            inputs: [...document.querySelectorAll('#inputs input')].filter(visible).length,
            mode: visible(document.getElementById('mode-irrigation')),
            height: document.getElementById('form').getBoundingClientRect().height,
          };
        });
        assert.deepEqual(shown.buttons, []);
        assert.ok(shown.charts && shown.panel && shown.mode, JSON.stringify(shown));
        assert.equal(shown.inputs, 8);
        // The head over time on screen may be wider than the paper leaves it:
        // printed, its picture keeps its own size beside the panel.
        const fits = await page.evaluate(async () => {
          window.vadorimPage.hydrograph.plot.setSize({ width: 2400, height: 300 });
          // uPlot applies a new size a moment later.
          await new Promise((resolve) => requestAnimationFrame(resolve));
          const panel = document.getElementById('panel').getBoundingClientRect();
          const canvas = document.querySelector('[data-picture="plot"]').getBoundingClientRect();
          return { panel: panel.left, canvas: canvas.right, tops: [panel.top, canvas.top] };
        });
        assert.ok(fits.canvas <= fits.panel, JSON.stringify(fits));
        assert.equal(fits.tops[0], fits.tops[1], 'the chart beside the panel');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
