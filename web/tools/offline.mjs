// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the built page folder installable and usable offline: the icons at
// 192 and 512 px drawn from the program's own icon (app/vadorim.svg, with
// rsvg-convert), the web app manifest, and the service worker (web/sw.js)
// with the list of the folder's files and a cache named from the version
// (VERSION) and a hash of their contents. Run last, on the finished folder.
//
//   node offline.mjs DIST_FOLDER
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const kRoot = path.join(here, '..', '..');
export const kIconSizes = [192, 512];
// What the worker leaves out: itself, and the developer's check page.
const kNotCached = new Set(['sw.js', 'check.html']);

export function version() {
  return readFileSync(path.join(kRoot, 'VERSION'), 'utf8').split('\n')[0].trim();
}

export function drawIcons(dist) {
  mkdirSync(path.join(dist, 'icons'), { recursive: true });
  for (const size of kIconSizes)
    execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--keep-aspect-ratio',
      '--output', path.join(dist, 'icons', `vadorim-${size}.png`), path.join(kRoot, 'app', 'vadorim.svg')]);
}

export function manifest() {
  return {
    name: 'Vadorim',
    short_name: 'Vadorim',
    description: 'Simulador didático do rebaixamento do lençol freático entre dois drenos',
    version: version(),
    id: './',
    start_url: './',
    scope: './',
    display: 'standalone',
    lang: 'pt-BR',
    background_color: '#ffffff',
    theme_color: '#ffffff',
    icons: kIconSizes.map((size) => ({
      src: `icons/vadorim-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any',
    })),
  };
}

// Every file of the folder, relative to it with '/' between parts, sorted.
function filesIn(dist, folder = '') {
  const found = [];
  for (const entry of readdirSync(path.join(dist, folder), { withFileTypes: true })) {
    const relative = folder ? `${folder}/${entry.name}` : entry.name;
    if (entry.isDirectory()) found.push(...filesIn(dist, relative));
    else found.push(relative);
  }
  return found.sort();
}

// The cache's name: the version, and the first 12 hex digits of a SHA-256
// over each cached file's name and bytes.
export function cacheName(dist, files) {
  const hash = createHash('sha256');
  for (const file of files) {
    hash.update(`${file}\0`);
    hash.update(readFileSync(path.join(dist, file)));
    hash.update('\0');
  }
  return `vadorim-${version()}-${hash.digest('hex').slice(0, 12)}`;
}

// Writes sw.js for the folder as it is now; returns the cache's name.
export function writeWorker(dist) {
  const files = filesIn(dist).filter((file) => !kNotCached.has(file));
  const name = cacheName(dist, files);
  const head = `const kCacheName = ${JSON.stringify(name)};\nconst kFiles = ${JSON.stringify(['./', ...files])};\n`;
  const body = readFileSync(path.join(here, '..', 'sw.js'), 'utf8').replace(/^\/\/ SPDX[^\n]*\n/, '');
  writeFileSync(path.join(dist, 'sw.js'), `// SPDX-License-Identifier: GPL-3.0-or-later\n${head}${body}`);
  return name;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const dist = process.argv[2];
  if (!dist) {
    console.error('usage: node offline.mjs DIST_FOLDER');
    process.exit(2);
  }
  drawIcons(dist);
  writeFileSync(path.join(dist, 'manifest.webmanifest'), `${JSON.stringify(manifest(), null, 2)}\n`);
  console.log(`web: ${dist}: offline cache ${writeWorker(dist)}`);
}
