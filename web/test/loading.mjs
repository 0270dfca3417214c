// SPDX-License-Identifier: GPL-3.0-or-later
// Both editions load and run: the one file from file://, the folder from the
// local server. Each shows the default texts, runs when inputs are typed and
// Ligar is pressed, and gets its panel's answer from its worker.
import assert from 'node:assert/strict';
import { days, noErrors, openPage, settledPanel, sleep, typeInto, value } from './browser.mjs';

const kEditions = [
  { name: 'the one file from file://', url: (urls) => urls.file },
  { name: 'the folder from the local server', url: (urls) => urls.folder },
];

const kDefaults = { L: '38', K: '0,5', R: '10', mi: '5', D: '1', P: '1', N: '3', TR: '7' };

export const tests = kEditions.map((edition) => ({
  name: `${edition.name}: defaults, typing, Ligar, time and count advance, the panel answers`,
  async run({ browser, urls }) {
    const page = await openPage(browser, edition.url(urls));
    try {
      for (const [name, text] of Object.entries(kDefaults))
        assert.equal(await value(page, `#input-${name}`), text, `the default text of ${name}`);
      assert.equal(await value(page, '#time'), '', 'no time before the first tick');

      await typeInto(page, '#input-TR', '5');
      await typeInto(page, '#input-R', '12');
      await page.select('#speed', '100');
      await page.click('#ligar');
      await sleep(1500);
      const firstDays = await days(page);
      const firstCount = Number(await value(page, '#count'));
      assert.ok(firstDays > 0, `time advances: ${firstDays}`);
      assert.ok(firstCount >= 1, `irrigations are counted: ${firstCount}`);
      await sleep(1500);
      // Each irrigation starts the time again: the count must have moved on.
      assert.ok(Number(await value(page, '#count')) > firstCount, 'the count goes on advancing');

      await page.click('#desligar');
      await sleep(100);
      const stopped = await value(page, '#time');
      await sleep(300);
      assert.equal(await value(page, '#time'), stopped, 'Desligar stops the time');

      const panel = await settledPanel(page);
      assert.match(panel.verdict, /^(Atende|Não atende)$/, 'the worker answered');
      noErrors(page);
    } finally {
      await page.closeContext();
    }
  },
}));
