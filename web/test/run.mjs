// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the page's tests in headless chromium: the one-file edition from
// file:// and the folder from our local server, both as built in BUILD_WEB.
//
//   node web/test/run.mjs BUILD_WEB [NAME_FILTER]
//
// Prints each test's result and "N passed, N failed" last. Exit status: 0
// passed, 1 failed, 77 skipped because chromium is missing.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { startServer } from '../tools/serve.mjs';
import { kChromium, launch } from './browser.mjs';

const suites = ['loading.mjs', 'reports.mjs', 'messages.mjs', 'panel.mjs', 'language.mjs', 'pixels.mjs', 'keyboard.mjs', 'server.mjs',
  'files.mjs', 'days.mjs', 'curve.mjs', 'caption.mjs', 'print.mjs', 'model.mjs', 'offline.mjs', 'access.mjs'];

const [webFolder, filter = ''] = process.argv.slice(2);
if (!webFolder) {
  console.error('usage: node web/test/run.mjs BUILD_WEB [NAME_FILTER]');
  process.exit(2);
}
if (!existsSync(kChromium)) {
  console.log(`skipped: the page's tests need chromium at ${kChromium} (scripts/install-deps installs it)`);
  process.exit(77);
}
const dist = path.resolve(webFolder, 'dist');
const single = path.resolve(webFolder, 'vadorim.html');
for (const needed of [path.join(dist, 'index.html'), single])
  if (!existsSync(needed)) {
    console.error(`web tests: ${needed} is not built: scripts/web build`);
    process.exit(1);
  }

const server = await startServer(dist, 0);
const browser = await launch();
const urls = { file: pathToFileURL(single).href, folder: `http://127.0.0.1:${server.address().port}/` };

let passed = 0;
let failed = 0;
try {
  for (const suite of suites) {
    const { tests } = await import(`./${suite}`);
    for (const test of tests) {
      const name = `${suite.replace('.mjs', '')}: ${test.name}`;
      if (!name.includes(filter)) continue;
      const started = Date.now();
      try {
        await test.run({ browser, urls, dist });
        ++passed;
        console.log(`ok    ${name} (${Date.now() - started} ms)`);
      } catch (error) {
        ++failed;
        console.log(`FAIL  ${name}\n      ${String(error?.stack ?? error).split('\n').slice(0, 6).join('\n      ')}`);
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
