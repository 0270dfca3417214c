// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the page runs in headless chromium, with the Performance API:
// at 1x, the ticks per second and the main thread's work per animation frame
// (the timer's calls into the core, what they show, and the charts drawn);
// at 100x, the ticks per second held over 10 s; the spacing finder at the
// defaults in the worker; the first cross-section drawn after the one-file
// edition is opened; and what the browser downloads. Prints the figures; it
// checks nothing (scripts/web speed).
//
//   node bench/page_speed.mjs BUILD_WEB
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from '../web/test/browser.mjs';

const web = path.resolve(process.argv[2] ?? 'build-web');
const single = path.join(web, 'vadorim.html');
const dist = path.join(web, 'dist');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Before the page's own scripts: the first stroke on the cross-section's canvas, in ms from navigation start.
function watchFirstChart() {
  const stroke = CanvasRenderingContext2D.prototype.stroke;
  CanvasRenderingContext2D.prototype.stroke = function watched(...args) {
    if (window.firstChartMs === undefined && this.canvas.id === 'chart1') window.firstChartMs = performance.now();
    return stroke.apply(this, args);
  };
}

// The main thread's work between two animation frames: every call the timer
// makes and every drawing, timed where the page makes them.
function measureFrames() {
  const page = window.vadorimPage;
  const state = { work: 0, frames: [], measuring: false, ticks: 0, calls: 0, frameCalls: [], wakes: 0, wakeCalls: 0,
    inWake: false };
  // Every call into the module, the session's methods and the module's own
  // functions alike: counted for the timer's wake-ups apart from the rest,
  // which the animation frame's drawing makes.
  const counted = (object, names) => {
    for (const name of names) {
      const original = object[name];
      if (typeof original !== 'function' || name === 'constructor') continue;
      object[name] = (...args) => {
        if (state.inWake) ++state.wakeCalls;
        else ++state.calls;
        return original.apply(object, args);
      };
    }
  };
  counted(page.session, Object.getOwnPropertyNames(Object.getPrototypeOf(page.session)));
  const core = page.controls.core;
  if (core) counted(core, Object.keys(core).filter((name) => /^[a-z]/.test(name)));
  const timed = (object, name) => {
    const original = object[name].bind(object);
    object[name] = (...args) => {
      const start = performance.now();
      try {
        return original(...args);
      } finally {
        state.work += performance.now() - start;
      }
    };
  };
  // The timer's interval makes one call, wake(), and shows what it says;
  // the animation frame's frame() reads the core's news and draws.
  timed(page.session, 'wake');
  timed(page, 'apply');
  const wake = page.session.wake;
  page.session.wake = (...args) => {
    state.inWake = true;
    if (state.measuring) ++state.wakes;
    try {
      return wake(...args);
    } finally {
      state.inWake = false;
    }
  };
  timed(page, 'frame');
  // The ticks run: one head recorded a tick, read with the session's own
  // method, which the counting above does not see.
  const session = page.session;
  state.ticksRun = () => JSON.parse(Object.getPrototypeOf(session).hydrographInfo.call(session)).points;
  const frame = () => {
    if (state.measuring) {
      state.frames.push(state.work);
      state.frameCalls.push(state.calls);
    }
    state.work = 0;
    state.calls = 0;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  window.frameWork = state;
}

const ticks = (page) => page.evaluate(() => window.frameWork.ticksRun());

async function runAt(page, speed, seconds) {
  await page.select('#speed', String(speed));
  await page.click('#nova');
  await page.click('#ligar');
  await sleep(500);
  const start = await ticks(page);
  await page.evaluate(() => {
    window.frameWork.frames = [];
    window.frameWork.frameCalls = [];
    window.frameWork.wakes = 0;
    window.frameWork.wakeCalls = 0;
    window.frameWork.measuring = true;
  });
  const started = Date.now();
  await sleep(seconds * 1000);
  const end = await ticks(page);
  const elapsed = (Date.now() - started) / 1000;
  const { frames, frameCalls, wakes, wakeCalls } = await page.evaluate(() => {
    const state = window.frameWork;
    state.measuring = false;
    return state;
  });
  await page.click('#desligar');
  return { ticksPerSecond: (end - start) / elapsed, frames, frameCalls, callsPerWake: wakeCalls / wakes };
}

const browser = await launch();
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  await page.evaluateOnNewDocument(watchFirstChart);
  await page.goto(pathToFileURL(single).href);
  await page.waitForFunction(() => window.vadorimPage !== undefined && window.firstChartMs !== undefined,
    { timeout: 20000 });
  const firstChart = await page.evaluate(() => window.firstChartMs);
  // The answer for the defaults first, so the runs below are measured alone.
  await page.waitForFunction(() => !document.getElementById('panel').classList.contains('computing'), { timeout: 20000 });
  await page.evaluate(measureFrames);

  const slow = await runAt(page, 1, 5);
  const fast = await runAt(page, 100, 10);

  // The spacing finder: the worker's answer for new inputs, from the request
  // sent to the worker to its answer received, and from the keystroke to the
  // panel showing it (which includes the page's pause of 200 ms after typing).
  const finder = [];
  for (const l of ['37', '38', '36', '38']) {
    finder.push(await page.evaluate(async (text) => {
      const p = window.vadorimPage;
      const index = p.table.findIndex((row) => row.name === 'L');
      const panel = document.getElementById('panel');
      const requests = p.analysis;
      const { transport } = requests;
      let sent = NaN;
      let received = NaN;
      transport.send = function send(request) {
        sent = performance.now();
        return Object.getPrototypeOf(this).send.call(this, request);
      };
      requests.answered = function answered(bytes) {
        received = performance.now();
        return Object.getPrototypeOf(this).answered.call(this, bytes);
      };
      const start = performance.now();
      p.inputs.setText(index, text);
      await new Promise((resolve) => {
        const shown = () => (p.session.answerInForce ? p.session.answerInForce()
          : p.panel.answer?.inputs.texts[index] === text);
        const check = () => (panel.classList.contains('computing') || !shown()
          ? setTimeout(check, 1) : resolve());
        check();
      });
      delete transport.send;
      delete requests.answered;
      return { shown: performance.now() - start, worker: received - sent };
    }, l));
  }
  await context.close();

  const size = (file) => statSync(file).size;
  const folderBytes = (folder) => readdirSync(folder, { recursive: true })
    .map((name) => path.join(folder, name))
    .filter((file) => statSync(file).isFile() && !file.endsWith('check.html'))
    .reduce((sum, file) => sum + size(file), 0);
  const fmt = (value, digits = 1) => value.toFixed(digits);
  console.log(`1x: ${fmt(slow.ticksPerSecond, 0)} ticks/s; main-thread work per frame: median ${fmt(median(slow.frames), 2)} ms,`
    + ` largest ${fmt(Math.max(...slow.frames), 2)} ms over ${slow.frames.length} frames`);
  console.log(`100x: ${fmt(fast.ticksPerSecond, 0)} ticks/s held over 10 s; work per frame: median`
    + ` ${fmt(median(fast.frames), 2)} ms`);
  console.log(`calls into the module while running at 1x: ${fmt(median(slow.frameCalls), 0)} per animation frame`
    + ` (median; largest ${Math.max(...slow.frameCalls)}), ${fmt(slow.callsPerWake, 2)} per timer wake-up`);
  const inWorker = finder.map((f) => f.worker);
  const shown = finder.map((f) => f.shown);
  console.log(`spacing finder at the defaults, request sent to the worker to answer received: median`
    + ` ${fmt(median(inWorker), 0)} ms (${inWorker.map((ms) => fmt(ms, 0)).join(', ')}); keystroke to answer shown,`
    + ` with the 200 ms pause after typing: median ${fmt(median(shown), 0)} ms`);
  console.log(`first cross-section drawn after opening vadorim.html: ${fmt(firstChart, 0)} ms from navigation start`);
  console.log(`download: vadorim.html ${size(single)} bytes; the folder edition ${folderBytes(dist)} bytes`
    + ` (vadorim.js ${size(path.join(dist, 'vadorim.js'))} + vadorim.wasm ${size(path.join(dist, 'vadorim.wasm'))})`);
} finally {
  await browser.close();
}
