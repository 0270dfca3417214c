// SPDX-License-Identifier: GPL-3.0-or-later
// Bundles the built page folder into one self-contained HTML file that works
// offline, from file:// too: the page's modules and uPlot in one inline
// module script, the styles inline, and the WebAssembly as base64. Its worker
// is bundled apart and started from a blob as a classic script: a page read
// from file:// may start a classic worker from a blob, not a module one.
//
//   node bundle.mjs DIST_FOLDER OUT.html
import { build } from 'esbuild';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const uplot = path.join(here, '..', 'node_modules', 'uplot', 'dist', 'uPlot.esm.js');

// What stands in for src/assets.js in the one file.
function inlineAssets(wasmBase64, workerSource) {
  return `
const wasmBase64 = ${JSON.stringify(wasmBase64)};
const workerSource = ${JSON.stringify(workerSource)};
export async function wasmBytes() {
  const text = atob(wasmBase64);
  const bytes = new Uint8Array(text.length);
  for (let k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
  return bytes.buffer;
}
let workerUrl = null;
export function startWorker() {
  workerUrl ??= URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
  return new Worker(workerUrl);
}
`;
}

// The page as one ES module; the worker (no assets to stand in) as a classic script.
async function bundled(entry, assetsSource) {
  const plugin = {
    name: 'one-file',
    setup(b) {
      b.onResolve({ filter: /^uplot$/ }, () => ({ path: uplot }));
      if (assetsSource === null) return;
      b.onResolve({ filter: /\/assets\.js$/ }, () => ({ path: 'assets', namespace: 'one-file' }));
      b.onLoad({ filter: /.*/, namespace: 'one-file' }, () => ({ contents: assetsSource, loader: 'js' }));
    },
  };
  const worker = assetsSource === null;
  const result = await build({
    entryPoints: [entry], bundle: true, format: worker ? 'iife' : 'esm', write: false, minify: true,
    target: 'es2022', plugins: [plugin], logLevel: 'warning', legalComments: 'none',
    // The module finds its .wasm from its own address only when not handed
    // the bytes; a classic script has no import.meta.
    define: worker ? { 'import.meta.url': '""' } : {},
  });
  return result.outputFiles[0].text;
}

// Text put inside a <script> or <style> element must not close it early.
function inlineSafe(text, tag) {
  return text.replace(new RegExp(`</(${tag})`, 'gi'), '<\\/$1');
}

export async function bundlePage(dist, out) {
  const wasm = readFileSync(path.join(dist, 'vadorim.wasm')).toString('base64');
  const worker = await bundled(path.join(dist, 'src', 'worker.js'), null);
  const page = await bundled(path.join(dist, 'src', 'main.js'), inlineAssets(wasm, worker));
  const styles = ['lib/uPlot.min.css', 'style.css'].map((file) => readFileSync(path.join(dist, file), 'utf8'));
  let html = readFileSync(path.join(dist, 'index.html'), 'utf8');
  html = html.replace(/<link rel="stylesheet" href="[^"]*">\n?/g, '');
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
