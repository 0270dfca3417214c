// SPDX-License-Identifier: GPL-3.0-or-later
// Turns Qt's translation file (translations/vadorim_en.ts) into the page's
// English table, {context: {Portuguese source: English}}, at build time, so
// the page and the window share one translation. Texts with no English yet
// (unfinished, or empty) are left out: the page then shows the Portuguese.
// Texts lupdate marks vanished are kept: the page's own words (context
// WebPage) are written in ES modules, which lupdate does not read, so it
// marks them vanished although the page uses them.
//
//   node ts-to-json.mjs translations/vadorim_en.ts OUT.json
import { readFileSync, writeFileSync } from 'node:fs';

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

export function unescapeXml(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    return entities[name] ?? whole;
  });
}

export function translationTable(tsText) {
  const table = {};
  for (const [, body] of tsText.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = body.match(/<name>([\s\S]*?)<\/name>/);
    if (!name) continue;
    const context = unescapeXml(name[1]);
    const messages = (table[context] ??= {});
    for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = message.match(/<source>([\s\S]*?)<\/source>/);
      const translation = message.match(/<translation([^>]*)>([\s\S]*?)<\/translation>/);
      if (!source || !translation) continue;
      if (/type="unfinished"/.test(translation[1]) || translation[2] === '') continue;
      messages[unescapeXml(source[1])] = unescapeXml(translation[2]);
    }
  }
  return table;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [input, output] = process.argv.slice(2);
  if (!input || !output) {
    console.error('usage: node ts-to-json.mjs TS_FILE OUT.json');
    process.exit(2);
  }
  const table = translationTable(readFileSync(input, 'utf8'));
  writeFileSync(output, `${JSON.stringify(table, null, 1)}\n`);
}
