// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the page for the guides: the default run at 50x after a few
// seconds, in Portuguese with the decimal comma, as a projector shows it at
// 1920 x 1080, on a laptop at 1366 x 768, and on a 390 x 844 phone in
// portrait with the L box focused (the screen as the student sees it while
// typing, the cross-section and the verdict held at its top); and the clay
// example at 1366 x 768, its water table above the surface, water pooled on
// the field.
//
//   node screenshots.mjs BUILD_WEB OUT_FOLDER
import path from 'node:path';
import { startServer } from './serve.mjs';
import { launch, openPage, settledPanel, sleep } from '../test/browser.mjs';

const kShots = [
  { file: 'web-1920x1080.png', width: 1920, height: 1080 },
  { file: 'web-1366x768.png', width: 1366, height: 768 },
  { file: 'web-390x844.png', width: 390, height: 844, focus: '#input-L' },
  { file: 'web-clay-waterlogged.png', width: 1366, height: 768, example: /argiloso/ },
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
    if (shot.example) {
      const example = await page.$$eval('#examples option', (options, source) =>
        options.find((option) => new RegExp(source).test(option.textContent))?.value, shot.example.source);
      await page.select('#examples', example);
    }
    await page.select('#speed', '50');
    await page.click('#ligar');
    await sleep(4000);
    await settledPanel(page);
    await page.click('#desligar');
    await page.evaluate(() => document.activeElement.blur());
    if (shot.focus) await page.focus(shot.focus);
    await sleep(300);
    await page.screenshot({ path: path.join(out, shot.file) });
    console.log(`${shot.file}: ${await page.$eval('#time', (box) => box.value)} days`);
    await page.closeContext();
  }
} finally {
  await browser.close();
  server.close();
}
