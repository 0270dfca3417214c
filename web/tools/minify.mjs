// SPDX-License-Identifier: GPL-3.0-or-later
// Minifies the page folder's own modules in place, each on its own: they stay
// the same ES modules with the same exports and imports, without their
// comments and long local names, for a smaller download. The sources in
// web/src keep them. The syntax is kept as written (the JSON module's import
// attribute among it).
//
//   node minify.mjs FOLDER
import { transformSync } from 'esbuild';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node minify.mjs FOLDER');
  process.exit(2);
}
for (const name of readdirSync(folder).filter((file) => file.endsWith('.js'))) {
  const file = path.join(folder, name);
  const { code } = transformSync(readFileSync(file, 'utf8'), {
    format: 'esm', minify: true, target: 'esnext', legalComments: 'none', sourcefile: name,
  });
  writeFileSync(file, code);
}
