// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the page for the guides: the default run at 50x after a few
// seconds, in Portuguese with the decimal comma, at 1366 x 768 and on a
// 390 x 844 phone in portrait (the whole page, as it scrolls).
//
//   node screenshots.mjs BUILD_WEB OUT_FOLDER
import path from 'node:path';
import { startServer } from './serve.mjs';
import { launch, openPage, settledPanel, sleep } from '../test/browser.mjs';

const kShots = [
  { file: 'web-1366x768.png', width: 1366, height: 768, scale: 1, fullPage: false },
  { file: 'web-390x844.png', width: 390, height: 844, scale: 1, fullPage: true },
];

const [webFolder, out] = process.argv.slice(2);
if (!webFolder || !out) {
  console.error('usage: node screenshots.mjs BUILD_WEB OUT_FOLDER');
  process.exit(2);
}
const server = await startServer(path.resolve(webFolder, 'dist'), 0);
const browser = await launch();
try {
  for (const shot of kShots) {
    const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/`, shot);
    await page.select('#speed', '50');
    await page.click('#ligar');
    await sleep(4000);
    await settledPanel(page);
    await page.click('#desligar');
    await page.evaluate(() => document.activeElement.blur());
    await sleep(200);
    await page.screenshot({ path: path.join(out, shot.file), fullPage: shot.fullPage });
    console.log(`${shot.file}: ${await page.$eval('#time', (box) => box.value)} days`);
    await page.closeContext();
  }
} finally {
  await browser.close();
  server.close();
}
