// SPDX-License-Identifier: GPL-3.0-or-later
// Puts uPlot into the page's folder minified (52 KB instead of 145 KB), with
// its copyright and licence notice kept at the top, and its stylesheet.
//
//   node copy-uplot.mjs DIST_FOLDER
import { transform } from 'esbuild';
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const kUplotFolder = path.join(here, '..', 'node_modules', 'uplot');

// uPlot's notice as its own first comment gives it.
export function uplotNotice() {
  const source = readFileSync(path.join(kUplotFolder, 'dist', 'uPlot.esm.js'), 'utf8');
  const comment = source.match(/^\/\*\*?([\s\S]*?)\*\//);
  if (!comment || !/Copyright/.test(comment[1])) throw new Error('uPlot: no copyright notice at the top of uPlot.esm.js');
  const lines = comment[1].split('\n').map((line) => line.replace(/^\s*\*\s?/, '').trim()).filter(Boolean);
  return `/*! ${lines.join(' | ')} */`;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const dist = process.argv[2];
  if (!dist) {
    console.error('usage: node copy-uplot.mjs DIST_FOLDER');
    process.exit(2);
  }
  const source = readFileSync(path.join(kUplotFolder, 'dist', 'uPlot.esm.js'), 'utf8');
  const { code } = await transform(source, { minify: true, format: 'esm', target: 'es2022', legalComments: 'none' });
  writeFileSync(path.join(dist, 'lib', 'uPlot.esm.js'), `${uplotNotice()}\n${code}`);
  copyFileSync(path.join(kUplotFolder, 'dist', 'uPlot.min.css'), path.join(dist, 'lib', 'uPlot.min.css'));
}
