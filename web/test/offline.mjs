// SPDX-License-Identifier: GPL-3.0-or-later
// The folder edition installs and works offline; the one file stays as it
// was. Headless chromium may report no installability error even when there
// is one, so what makes the page installable is checked directly: the
// manifest as the browser parsed it, its icons decoded at their sizes, and
// the service worker controlling the page with every file in its cache.
// Offline is a stopped server, not the browser's emulated offline mode,
// which the worker's own fetches do not see.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, appendFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../tools/serve.mjs';
import { kIconSizes, writeWorker } from '../tools/offline.mjs';
import { days, noErrors, openPage, settledPanel, sleep, text } from './browser.mjs';

const kVersion = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'VERSION'),
  'utf8').trim();
const kCacheName = new RegExp(`^vadorim-${kVersion.replaceAll('.', '\\.')}-[0-9a-f]{12}$`);

// Every file of a folder, relative to it, sorted.
function filesIn(folder, under = '') {
  return readdirSync(path.join(folder, under), { withFileTypes: true }).flatMap((entry) => {
    const relative = under ? `${under}/${entry.name}` : entry.name;
    return entry.isDirectory() ? filesIn(folder, relative) : [relative];
  }).sort();
}

// A page of `context` at `url`, once the page has started and the service
// worker controls it.
async function visit(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() => window.vadorimPage !== undefined && navigator.serviceWorker.controller !== null,
    { timeout: 20000 });
  return page;
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

function stop(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

export const tests = [{
  name: 'the folder: its manifest parses with no error, its icons load, its worker controls the page and caches '
    + 'every file; the about line names the version',
  async run({ browser, urls, dist }) {
    // The browser's own profile: a context of one's own is incognito, where
    // the browser offers no install.
    const page = await browser.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.goto(urls.folder);
    await page.waitForFunction(() => window.vadorimPage !== undefined, { timeout: 15000 });
    try {
      const client = await page.createCDPSession();
      const { url, errors, data } = await client.send('Page.getAppManifest');
      assert.ok(url.endsWith('/manifest.webmanifest'), `the manifest's address: ${url}`);
      assert.deepEqual(errors, [], 'the browser\'s errors in parsing the manifest');
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, 'Vadorim');
      assert.equal(manifest.version, kVersion, 'the manifest names the version');
      assert.equal(manifest.display, 'standalone');
      assert.equal(new URL(manifest.start_url, url).href, urls.folder, 'it starts at the page');
      const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'installability errors');

      const icons = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
        const response = await fetch(icon.src);
        const bitmap = await createImageBitmap(await response.blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let opaque = 0;
        for (let k = 3; k < pixels.length; k += 4) if (pixels[k] === 255) ++opaque;
        return { sizes: icon.sizes, type: response.headers.get('content-type'), width: bitmap.width,
          height: bitmap.height, opaqueShare: opaque / (bitmap.width * bitmap.height) };
      })), manifest.icons);
      assert.deepEqual(icons.map((icon) => icon.sizes), kIconSizes.map((size) => `${size}x${size}`));
      for (const icon of icons) {
        const size = Number(icon.sizes.split('x')[0]);
        assert.deepEqual([icon.width, icon.height, icon.type], [size, size, 'image/png'], `the ${icon.sizes} icon`);
        // The program's icon fills its square but for its rounded corners (about 0.87 of it opaque).
        assert.ok(icon.opaqueShare > 0.8, `the ${icon.sizes} icon is drawn: ${icon.opaqueShare} of it opaque`);
      }

      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller.scriptURL), `${urls.folder}sw.js`);
      const names = await cacheNames(page);
      assert.equal(names.length, 1, `one cache: ${names}`);
      assert.match(names[0], kCacheName);
      const cached = await page.evaluate(async (name) =>
        (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname).sort(), names[0]);
      const expected = ['/', ...filesIn(dist).filter((file) => file !== 'sw.js' && file !== 'check.html')
        .map((file) => `/${file}`)].sort();
      assert.deepEqual(cached, expected, 'the cache holds every file of the folder');

      assert.equal(await text(page, '#about'), `Vadorim ${kVersion}`, 'the about line');
      assert.equal(await page.$eval('#updated', (element) => element.hidden), true, 'no update notice on a first visit');
      noErrors(page);
    } finally {
      // The profile is shared: what this visit installed goes.
      await page.evaluate(async () => {
        for (const registration of await navigator.serviceWorker.getRegistrations()) await registration.unregister();
        for (const name of await caches.keys()) await caches.delete(name);
        localStorage.clear();
      }).catch(() => {});
      await page.close();
    }
  },
}, {
  name: 'the one file: no manifest, no service worker, the about line',
  async run({ browser, urls }) {
    const page = await openPage(browser, urls.file);
    try {
      assert.equal(await page.$('link[rel="manifest"]'), null, 'a manifest link');
      assert.equal(await page.evaluate(async () => (await navigator.serviceWorker?.getRegistrations?.()
        .catch(() => []))?.length ?? 0), 0, 'service workers registered');
      assert.equal(await text(page, '#about'), `Vadorim ${kVersion}`, 'the about line');
      noErrors(page);
    } finally {
      await page.closeContext();
    }
  },
}, {
  name: 'after one visit the folder opens and runs with its server stopped; a new build replaces the cache at the '
    + 'next visit, which says so',
  async run({ browser, dist }) {
    const work = mkdtempSync(path.join(tmpdir(), 'vadorim-offline-'));
    const first = path.join(work, 'first');
    const second = path.join(work, 'second');
    cpSync(dist, first, { recursive: true });
    let server = await startServer(first, 0);
    const port = server.address().port;
    const url = `http://127.0.0.1:${port}/`;
    const context = await browser.createBrowserContext();
    try {
      let page = await visit(context, url);
      const [firstCache] = await cacheNames(page);
      assert.match(firstCache, kCacheName);

      await stop(server);
      await page.reload();
      await page.waitForFunction(() => window.vadorimPage !== undefined, { timeout: 20000 });
      // The cross-section is drawn: its canvas is not blank.
      const drawn = await page.$eval('#chart1', (canvas) => {
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let ink = 0;
        for (let k = 0; k < pixels.length; k += 4) if (pixels[k] < 128 && pixels[k + 3] > 0) ++ink;
        return ink;
      });
      assert.ok(drawn > 1000, `the cross-section offline: ${drawn} dark pixels`);
      await page.select('#speed', '100');
      await page.click('#ligar');
      await sleep(1500);
      assert.ok(await days(page) > 0, 'the run goes on offline');
      await page.click('#desligar');
      assert.match((await settledPanel(page)).verdict, /^(Atende|Não atende)$/, 'the panel\'s worker answers offline');
      noErrors(page);

      // A second build: one file changed, so a new cache name.
      cpSync(first, second, { recursive: true });
      appendFileSync(path.join(second, 'style.css'), '\n/* the second build */\n');
      const secondCache = writeWorker(second);
      assert.notEqual(secondCache, firstCache);
      server = await startServer(second, port);

      // This visit is still served by the first build, while the second
      // installs beside it and waits for the page to close.
      await page.close();
      page = await visit(context, url);
      await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
        { timeout: 20000 });
      assert.equal(await page.$eval('#updated', (element) => element.hidden), true, 'a notice before the update');
      await page.close();

      // The next visit: the second build took over once no page of the
      // first was open; the browser may take a moment to hand over.
      let names = [];
      for (let attempt = 0; attempt < 10; ++attempt) {
        page = await visit(context, url);
        names = await cacheNames(page);
        if (names.includes(secondCache) && !names.includes(firstCache)) break;
        await page.close();
        await sleep(300);
      }
      assert.deepEqual(names, [secondCache], 'the caches after the update');
      await page.waitForFunction(() => !document.getElementById('updated').hidden, { timeout: 10000 });
      assert.equal(await text(page, '#updated'), `O Vadorim foi atualizado para a versão ${kVersion}.`);
      noErrors(page);
    } finally {
      await context.close();
      await stop(server).catch(() => {});
      rmSync(work, { recursive: true, force: true });
    }
  },
}];
