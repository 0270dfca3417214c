// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of the page at 100x in headless chromium: for each minute, the
// ticks per second and the main thread's busy time (the browser's own
// TaskDuration, every task the page's thread ran). A page whose work grows
// with the run's length shows it here as a busy time that climbs and ticks
// that fall. Prints the figures; it checks nothing.
//
//   node bench/page_soak.mjs BUILD_WEB [MINUTES]
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from '../web/test/browser.mjs';

const web = path.resolve(process.argv[2] ?? 'build-web');
const minutes = Number(process.argv[3] ?? 10);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The ticks run so far: one head recorded a tick.
const ticks = (page) => page.evaluate(() => {
  const { session } = window.vadorimPage;
  return JSON.parse(session.hydrographInfo()).points;
});
const busySeconds = async (page) => (await page.metrics()).TaskDuration;

const browser = await launch();
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(pathToFileURL(path.join(web, 'vadorim.html')).href);
  await page.waitForFunction(() => window.vadorimPage !== undefined, { timeout: 20000 });
  await page.select('#speed', '100');
  await page.click('#ligar');
  console.log('minute  ticks/s  main-thread busy s/min');
  let lastTicks = await ticks(page);
  let lastBusy = await busySeconds(page);
  let lastTime = Date.now();
  for (let minute = 1; minute <= minutes; ++minute) {
    await sleep(60000 - (Date.now() - lastTime) % 60000);
    const now = Date.now();
    const [run, busy] = [await ticks(page), await busySeconds(page)];
    const seconds = (now - lastTime) / 1000;
    console.log(`${String(minute).padStart(6)}  ${String(Math.round((run - lastTicks) / seconds)).padStart(7)}  `
      + `${((busy - lastBusy) * 60 / seconds).toFixed(1).padStart(6)}`);
    [lastTicks, lastBusy, lastTime] = [run, busy, now];
  }
  await context.close();
} finally {
  await browser.close();
}
