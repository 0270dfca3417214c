// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page and the saved picture. Printed (page.pdf(), read back with
// pdftoppm), the charts' text is the same size on paper from a 1280- and a
// 1920-pixel window, and every legend sample of the chart under the
// cross-section shows in its colour; the saved PNG carries that chart's title
// and legend at twice the display's pixels or more.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { noErrors, openPage, settledPanel, sleep } from './browser.mjs';

// The page's margins on paper (its print stylesheet's @page), in CSS pixels.
const kMargin = (10 / 25.4) * 96;
const kDpi = 150;

// Before the page's scripts: the text each canvas holds, as the font sizes it
// was written in, in the canvas's own pixels. A canvas drawn onto another
// (drawImage) hands its text over at the scale it is drawn.
function watchCanvasText() {
  const sizes = new WeakMap();
  const scaleOf = (g) => {
    const m = g.getTransform();
    return Math.hypot(m.a, m.b);
  };
  const add = (canvas, list) => {
    if (!sizes.has(canvas)) sizes.set(canvas, new Set());
    for (const size of list) sizes.get(canvas).add(Math.round(size * 100) / 100);
  };
  const proto = CanvasRenderingContext2D.prototype;
  const { fillText, drawImage } = proto;
  proto.fillText = function watched(...args) {
    if (String(args[0]).trim() !== '') add(this.canvas, [parseFloat(/(\d+(?:\.\d+)?)px/.exec(this.font)[1]) * scaleOf(this)]);
    return fillText.apply(this, args);
  };
  proto.drawImage = function watched(source, ...args) {
    if (source instanceof HTMLCanvasElement && sizes.has(source)) {
      const across = args.length === 8 ? args[6] / args[2] : args.length === 4 ? args[2] / source.width : 1;
      add(this.canvas, [...sizes.get(source)].map((size) => size * scaleOf(this) * across));
    }
    return drawImage.call(this, source, ...args);
  };
  window.canvasTextSizes = (canvas) => [...(sizes.get(canvas) ?? [])];
}

// While the page prints: each canvas it shows on paper, where (CSS pixels from
// the printed area's corner), at what size, and its text's sizes on paper in
// points; and where the chart under the cross-section drew its legend samples.
function watchPrint() {
  window.printed = null;
  matchMedia('print').addEventListener('change', (event) => {
    if (!event.matches) return;
    const canvases = Array.from(document.querySelectorAll('canvas')).filter((c) => c.getClientRects().length > 0);
    window.printed = {
      canvases: canvases.map((canvas) => {
        const box = canvas.getBoundingClientRect();
        const onPaper = box.width / canvas.width;
        return { picture: canvas.dataset.picture ?? canvas.id, box: { x: box.x, y: box.y, width: box.width },
                 points: (window.canvasTextSizes?.(canvas) ?? []).map((size) => size * onPaper * 0.75) };
      }),
      samples: window.vadorimPage.printed?.drawn?.samples ?? [],
    };
  });
}

// The page printed on A4 landscape, and read back at kDpi.
async function print(page) {
  await page.evaluate(watchPrint);
  const folder = mkdtempSync(path.join(tmpdir(), 'vadorim-print-'));
  writeFileSync(path.join(folder, 'page.pdf'), await page.pdf({ format: 'A4', landscape: true }));
  assert.match(execFileSync('pdfinfo', [path.join(folder, 'page.pdf')], { encoding: 'utf8' }), /^Pages:\s+1$/m);
  execFileSync('pdftoppm', ['-r', String(kDpi), '-singlefile', path.join(folder, 'page.pdf'), path.join(folder, 'page')]);
  const bytes = readFileSync(path.join(folder, 'page.ppm'));
  const [header, width, height] = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.toString('latin1', 0, 32));
  const image = { width: Number(width), height: Number(height), data: bytes.subarray(header.length) };
  return { image, printed: await page.evaluate(() => window.printed) };
}

const rgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);
const near = (colour, expected, tolerance) => colour.every((c, k) => Math.abs(c - expected[k]) <= tolerance);

// How many pixels of `colour` a rectangle of the raster holds (CSS pixels on paper).
function pixelsOf(image, { x, y, width, height }, colour) {
  const dot = kDpi / 96;
  let count = 0;
  for (let row = Math.floor(y * dot); row < Math.ceil((y + height) * dot); ++row)
    for (let column = Math.floor(x * dot); column < Math.ceil((x + width) * dot); ++column) {
      const at = 3 * (row * image.width + column);
      if (near([image.data[at], image.data[at + 1], image.data[at + 2]], colour, 40)) ++count;
    }
  return count;
}

async function runFor(page, seconds) {
  await page.select('#speed', '100');
  await page.click('#ligar');
  await sleep(seconds * 1000);
  await page.click('#desligar');
  await settledPanel(page);
}

async function showCurve(page) {
  await page.click('#curve-button');
  await page.waitForFunction(() => !window.vadorimPage.curve.computing() && window.vadorimPage.curve.curve !== null,
    { timeout: 30000 });
}

export const tests = [
  {
    name: 'printed from a 1280- and a 1920-pixel window, the charts\' text is the same size on paper, 9 pt',
    async run({ browser, urls }) {
      const sizes = [];
      for (const width of [1280, 1920]) {
        const page = await openPage(browser, urls.folder, { width, height: 900 });
        try {
          await page.evaluateOnNewDocument(watchCanvasText);
          await page.reload();
          await page.waitForFunction(() => window.vadorimPage !== undefined, { timeout: 15000 });
          await runFor(page, 1);
          const { printed } = await print(page);
          // The cross-section and the head over time, each with its text.
          assert.ok(printed.canvases.length >= 2, `canvases printed: ${JSON.stringify(printed.canvases)}`);
          for (const canvas of printed.canvases)
            assert.ok(canvas.points.length > 0, `text printed on ${canvas.picture}`);
          const points = printed.canvases.flatMap((canvas) => canvas.points);
          sizes.push({ width, smallest: Math.min(...points), largest: Math.max(...points) });
          noErrors(page);
        } finally {
          await page.closeContext();
        }
      }
      for (const { width, smallest, largest } of sizes) {
        assert.ok(smallest >= 8.5 && largest <= 9.5, `text on paper from a ${width}-px window: ${smallest}–${largest} pt`);
      }
      assert.ok(Math.abs(sizes[0].smallest - sizes[1].smallest) < 0.05 && Math.abs(sizes[0].largest - sizes[1].largest) < 0.05,
        `the same sizes from both windows: ${JSON.stringify(sizes)}`);
    },
  },
  {
    name: 'the printed charts are not redrawn while the run goes; they follow it when it stops and when the page prints',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await settledPanel(page);
        await page.evaluate(() => {
          const { printed } = window.vadorimPage;
          window.refreshes = 0;
          const refresh = printed.refresh.bind(printed);
          printed.refresh = () => {
            ++window.refreshes;
            refresh();
          };
        });
        const refreshes = () => page.evaluate(() => window.refreshes);
        await page.select('#speed', '100');
        await page.click('#ligar');
        await sleep(2500);
        assert.equal(await refreshes(), 0, 'redrawn while the run goes');
        await page.pdf({ format: 'A4', landscape: true });
        assert.ok(await refreshes() >= 1, 'redrawn to print');
        await page.click('#desligar');
        const stopped = await refreshes();
        await page.waitForFunction((before) => window.refreshes > before, { timeout: 5000 }, stopped);
        // What prints is the charts as they stand: drawn again, they do not change.
        const same = await page.evaluate(() => {
          const pictures = Array.from(document.querySelectorAll('.print-picture'));
          const pixels = () => pictures.map((canvas) => canvas.getContext('2d')
            .getImageData(0, 0, canvas.width, canvas.height).data);
          const before = pixels();
          window.vadorimPage.printed.refresh();
          return pixels().map((after, k) => after.length === before[k].length && after.every((v, i) => v === before[k][i]));
        });
        assert.deepEqual(same, [true, true], 'the printed charts are the run as it stopped');
        // Once the charts stand still, so do the pictures, the design curve's too.
        await showCurve(page);
        await sleep(1500);
        const still = await refreshes();
        await sleep(2500);
        assert.equal(await refreshes(), still, 'redrawn while nothing changed');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  ...[
    { chart: 'the head over time', curve: false, title: 'Lençol no meio do espaçamento', entries: 5 },
    { chart: 'the design curve', curve: true, title: 'h no dia N em equilíbrio, por espaçamento', entries: 3 },
  ].map(({ chart, curve, title, entries }) => ({
    name: `printed, ${chart} shows its title and every legend sample in its colour`,
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, { width: 1920, height: 1080 });
      try {
        await runFor(page, 1);
        if (curve) await showCurve(page);
        const { image, printed } = await print(page);
        const plot = printed.canvases.find((canvas) => canvas.picture === 'plot');
        assert.ok(plot, `the chart's picture is printed: ${printed.canvases.map((c) => c.picture)}`);
        const legend = await page.evaluate(() => window.vadorimPage.plotParts());
        assert.equal(legend.title, title);
        assert.equal(printed.samples.length, entries);
        assert.equal(legend.legend.length, entries);
        // On paper: the printed area's corner, then the picture's place in it.
        const onPaper = (box) => ({ ...box, x: kMargin + plot.box.x + box.x, y: kMargin + plot.box.y + box.y });
        for (const sample of printed.samples) {
          const colour = rgb(sample.colour);
          assert.ok(pixelsOf(image, onPaper(sample), colour) >= 4,
            `the sample in ${sample.colour} at ${JSON.stringify(sample)} shows on paper`);
        }
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
  ...[
    { chart: 'the head over time', curve: false, scale: 1 },
    { chart: 'the design curve', curve: true, scale: 2 },
  ].map(({ chart, curve, scale }) => ({
    name: `the saved PNG at a display scale of ${scale}: ${chart} with its title and legend, at twice the pixels`,
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, { scale });
      try {
        await runFor(page, 1);
        if (curve) await showCurve(page);
        const saved = await page.evaluate(() => {
          const { vadorimPage } = window;
          const screen = [document.getElementById('chart1'),
            document.querySelector(vadorimPage.curve.shown ? '#curve-chart canvas' : '#hydrograph canvas')];
          const { section, plot, drawn } = vadorimPage.chartPictures();
          const image = vadorimPage.chartImage();
          // The plot's picture in the saved image, under the cross-section's.
          const g = image.getContext('2d');
          const ratio = section.width / screen[0].clientWidth;
          const read = ({ x, y, width, height }) => Array.from(g.getImageData(Math.floor(x * ratio),
            section.height + Math.floor(y * ratio), Math.ceil(width * ratio), Math.ceil(height * ratio)).data);
          const dark = (data) => data.filter((_, k) => k % 4 === 0 && data[k] < 100 && data[k + 1] < 100
            && data[k + 2] < 100).length;
          return {
            screen: screen.map((canvas) => canvas.width),
            pictures: [section.width, plot.width],
            width: image.width,
            height: image.height,
            sectionHeight: section.height,
            plotHeight: plot.height,
            title: drawn.title,
            titleInk: dark(read(drawn.title)),
            aboveTitle: dark(read({ x: 0, y: 0, width: plot.width / ratio, height: drawn.title.y })),
            samples: drawn.samples.map((sample) => ({ colour: sample.colour, pixels: read(sample) })),
          };
        });
        saved.pictures.forEach((width, k) => assert.ok(width >= 2 * saved.screen[k],
          `the picture has twice the screen's pixels: ${width} for ${saved.screen[k]}`));
        assert.equal(saved.width, Math.max(...saved.pictures));
        assert.ok(saved.height > saved.sectionHeight + saved.plotHeight, 'the caption under the charts');
        assert.ok(saved.titleInk > 50, `the title's band holds text: ${saved.titleInk} dark pixels`);
        assert.equal(saved.aboveTitle, 0);
        assert.ok(saved.samples.length >= 3);
        for (const { colour, pixels } of saved.samples) {
          let count = 0;
          for (let k = 0; k < pixels.length; k += 4)
            if (near(pixels.slice(k, k + 3), rgb(colour), 40)) ++count;
          assert.ok(count >= 8 * scale, `the legend sample in ${colour}: ${count} pixels`);
        }
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  })),
];
