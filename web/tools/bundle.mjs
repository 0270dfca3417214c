// SPDX-License-Identifier: GPL-3.0-or-later
// Bundles the built page folder into one self-contained HTML file that works
// offline, from file:// too: the page's modules and uPlot in one inline
// module script, the styles inline, and the WebAssembly gzipped, as base64
// (unpacked with the browser's own DecompressionStream). Its worker
// is bundled apart and started from a blob as a classic script: a page read
// from file:// may start a classic worker from a blob, not a module one. The
// core's script is carried once for both, as a classic script too.
//
//   node bundle.mjs DIST_FOLDER OUT.html
import { build } from 'esbuild';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { kUplotFolder, uplotNotice } from './copy-uplot.mjs';

const uplot = path.join(kUplotFolder, 'dist', 'uPlot.esm.js');

// What stands in for src/assets.js in the one file. The core's script
// (vadorim.js as a classic script) is carried once and shared: the page runs
// it from a blob as a <script>, and its worker's blob starts with it (a
// worker of a page read from file:// cannot importScripts a blob).
function inlineAssets(wasmBase64, workerSource, coreSource) {
  return `
const wasmBase64 = ${JSON.stringify(wasmBase64)};
const workerSource = ${JSON.stringify(workerSource)};
const coreSource = ${JSON.stringify(coreSource)};
export async function wasmBytes() {
  const text = atob(wasmBase64);
  const bytes = new Uint8Array(text.length);
  for (let k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
  return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
}
let coreUrl = null;
const coreScriptUrl = () => (coreUrl ??= URL.createObjectURL(new Blob([coreSource], { type: 'text/javascript' })));
let core = null;
export function coreFactory() {
  core ??= new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = coreScriptUrl();
    script.onload = () => resolve(globalThis.${kCoreGlobal}.default);
    script.onerror = () => reject(new Error('vadorim.js'));
    document.head.append(script);
  });
  return core;
}
// A page read from file:// has no service worker; the one file is its own offline copy.
export async function startOffline() {}
let workerUrl = null;
export function startWorker() {
  workerUrl ??= URL.createObjectURL(new Blob([coreSource, ';\\n', workerSource], { type: 'text/javascript' }));
  return new Worker(workerUrl);
}
`;
}

// The global the core's classic script leaves its factory in.
const kCoreGlobal = 'vadorimCore';

// What stands in for vadorim.js: the factory of the shared core script, in
// the page (through the assets above) and in the worker (already run).
const kPageCore = `import { coreFactory } from './assets.js';
export default (settings) => coreFactory().then((create) => create(settings));`;
const kWorkerCore = `export default (settings) => self.${kCoreGlobal}.default(settings);`;

// vadorim.js as a classic script that leaves its factory in a global. The
// module finds its .wasm from its own address only when not handed the
// bytes; a classic script has no import.meta.
async function coreScript(dist) {
  const result = await build({
    entryPoints: [path.join(dist, 'vadorim.js')], bundle: true, format: 'iife', globalName: kCoreGlobal,
    write: false, minify: true, target: 'es2022', logLevel: 'warning', legalComments: 'none',
    define: { 'import.meta.url': '""' },
  });
  return result.outputFiles[0].text;
}

// The page as one ES module; the worker (no assets to stand in) as a classic
// script; both with the shared core script standing in for vadorim.js.
async function bundled(entry, assetsSource) {
  const worker = assetsSource === null;
  const plugin = {
    name: 'one-file',
    setup(b) {
      b.onResolve({ filter: /^uplot$/ }, () => ({ path: uplot }));
      b.onResolve({ filter: /\/vadorim\.js$/ }, () => ({ path: 'core', namespace: 'one-file' }));
      if (!worker) b.onResolve({ filter: /\/assets\.js$/ }, () => ({ path: 'assets', namespace: 'one-file' }));
      b.onLoad({ filter: /.*/, namespace: 'one-file' }, ({ path: which }) => ({
        contents: which === 'assets' ? assetsSource : worker ? kWorkerCore : kPageCore,
        loader: 'js',
        resolveDir: path.dirname(entry),
      }));
    },
  };
  const result = await build({
    entryPoints: [entry], bundle: true, format: worker ? 'iife' : 'esm', write: false, minify: true,
    target: 'es2022', plugins: [plugin], logLevel: 'warning', legalComments: 'none',
    // uPlot's notice travels with it (the worker has no uPlot).
    banner: worker ? {} : { js: uplotNotice() },
  });
  return result.outputFiles[0].text;
}

// Text put inside a <script> or <style> element must not close it early.
function inlineSafe(text, tag) {
  return text.replace(new RegExp(`</(${tag})`, 'gi'), '<\\/$1');
}

export async function bundlePage(dist, out) {
  const wasm = gzipSync(readFileSync(path.join(dist, 'vadorim.wasm')), { level: 9 }).toString('base64');
  const worker = await bundled(path.join(dist, 'src', 'worker.js'), null);
  const page = await bundled(path.join(dist, 'src', 'main.js'), inlineAssets(wasm, worker, await coreScript(dist)));
  const styles = ['lib/uPlot.min.css', 'style.css'].map((file) => readFileSync(path.join(dist, file), 'utf8'));
  let html = readFileSync(path.join(dist, 'index.html'), 'utf8');
  html = html.replace(/<link rel="stylesheet" href="[^"]*">\n?/g, '');
  html = html.replace(/<link rel="manifest" href="[^"]*">\n?/, '');
  html = html.replace(/<script type="importmap">.*<\/script>\n?/, '');
  html = html.replace(/<script type="module" src="[^"]*"><\/script>/, () =>
    `<style>\n${inlineSafe(styles.join('\n'), 'style')}\n</style>\n<script type="module">\n${inlineSafe(page, 'script')}\n</script>`);
  writeFileSync(out, html);
  return html.length;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dist, out] = process.argv.slice(2);
  if (!dist || !out) {
    console.error('usage: node bundle.mjs DIST_FOLDER OUT.html');
    process.exit(2);
  }
  const size = await bundlePage(dist, out);
  console.log(`web: ${out}: ${size} bytes`);
}
