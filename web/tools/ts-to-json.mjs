// SPDX-License-Identifier: GPL-3.0-or-later
// Turns Qt's translation file (translations/vadorim_en.ts) into the page's
// English table, {context: {Portuguese source: English}}, at build time, so
// the page and the window share one translation. Texts with no English yet
// (unfinished, or empty) are left out: the page then shows the Portuguese.
// Given the page's modules too, it refuses to build while one of the page's
// own words, a tr('WebPage', '...') call, has no English: lupdate reads them
// from web/core/PageWords.h, where each must be listed.
//
//   node ts-to-json.mjs translations/vadorim_en.ts OUT.json [PAGE_MODULES_FOLDER]
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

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

// The page's own words its modules ask for, tr('WebPage', '...'), each a
// single literal, with no English in `table`.
export function pageWordsWithoutEnglish(table, moduleTexts) {
  const missing = [];
  for (const text of moduleTexts)
    for (const [, literal] of text.matchAll(/tr\('WebPage',\s*'((?:[^'\\]|\\.)*)'/g))
      if (!table.WebPage?.[literal]) missing.push(literal);
  return missing;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [input, output, modules] = process.argv.slice(2);
  if (!input || !output) {
    console.error('usage: node ts-to-json.mjs TS_FILE OUT.json [PAGE_MODULES_FOLDER]');
    process.exit(2);
  }
  const tsText = readFileSync(input, 'utf8');
  // lupdate keeps a text the sources no longer have as vanished: the page's
  // words must be found in web/core/PageWords.h, so a vanished one is missing.
  const table = translationTable(tsText.replace(/<message>\s*<source>[^<]*<\/source>\s*<translation type="vanished">[\s\S]*?<\/message>/g, ''));
  if (modules) {
    const texts = readdirSync(modules).filter((name) => name.endsWith('.js'))
      .map((name) => readFileSync(path.join(modules, name), 'utf8'));
    const missing = pageWordsWithoutEnglish(table, texts);
    if (missing.length > 0) {
      console.error(`ts-to-json: the page's words without English (list them in web/core/PageWords.h, `
        + `run scripts/update-translations and translate them): ${missing.join(' | ')}`);
      process.exit(1);
    }
  }
  // Written without indentation: the browser downloads it.
  writeFileSync(output, `${JSON.stringify(table)}\n`);
}
