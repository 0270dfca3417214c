// SPDX-License-Identifier: GPL-3.0-or-later
// "Convenções do modelo" on the page: a textbook's convention put in force
// changes the panel's answer and names itself in its notes, Hooghoudt's
// spacing and the discharge shown when asked, a radius that does not read
// refused beside its box with the choice before kept, the group in English,
// and an example putting the original model back.
import assert from 'node:assert/strict';
import { noErrors, openPage, settledPanel, sleep, text, typeInto } from './browser.mjs';

const note = (page) => text(page, '#panel [data-part="note"]');

// The panel's answer once it answers the inputs as they stand now.
async function answerAfterChange(page) {
  await page.waitForFunction(() => document.getElementById('panel').classList.contains('computing'),
    { timeout: 2000 }).catch(() => {});
  return settledPanel(page);
}

export const tests = [
  {
    name: 'a textbook convention changes the answer and is named; Hooghoudt and the discharge when asked; a bad radius is refused',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.file);
      try {
        assert.equal((await settledPanel(page)).spacing, 'Maior espaçamento que atende: 33,49 m');
        assert.equal(await note(page), '', 'the original model names nothing');
        await page.click('#model summary');

        await page.select('#model-mean-flow-depth', 'soma-4');
        assert.equal((await answerAfterChange(page)).spacing, 'Maior espaçamento que atende: 31,33 m');
        assert.equal(await note(page), 'Modelo: Deq = D + (h0 + ht)/4; 1,16·e^(−αt)');

        await page.click('#model [data-part="steady-state"]');
        await answerAfterChange(page);
        assert.equal(await note(page), ['Modelo: Deq = D + (h0 + ht)/4; 1,16·e^(−αt)',
          'Regime permanente (Hooghoudt, r0 = 0,1 m): 32,01 m', 'Descarga máxima: 1,84 mm/dia'].join('\n'));

        // The radius box opens with the equivalent depth; 0 is refused, the choice before it kept.
        assert.equal(await page.$eval('#model-drain-radius', (box) => box.disabled), true);
        await page.click('#model [data-part="equivalent-depth"]');
        await typeInto(page, '#model-drain-radius', '0');
        await page.keyboard.press('Enter');
        assert.equal(await text(page, '#model [data-part="problem"]'),
          'O raio do dreno r0 deve ser um número maior que 0, com , como separador decimal.');
        assert.equal(await page.$eval('#model-drain-radius', (box) => box.getAttribute('aria-invalid')), 'true');
        // Ticking the box put d′ in force with the radius first offered; it stays.
        const kept = JSON.parse(await page.evaluate(() => window.vadorimPage.session.modelChoice()));
        assert.deepEqual([kept.equivalentDepth, kept.drainRadius], [true, '0,1']);

        await typeInto(page, '#model-drain-radius', '0,18');
        await page.keyboard.press('Enter');
        assert.equal(await page.$eval('#model [data-part="problem"]', (problem) => problem.hidden), true);
        await answerAfterChange(page);
        assert.match(await note(page), /^Modelo: Deq = D \+ \(h0 \+ ht\)\/4; D → d′ de Moody, r0 = 0,18 m; 1,16·e\^\(−αt\)\n/);

        // The run on screen follows the choice: the core's tick holds it.
        const tick = await page.evaluate(() => JSON.parse(window.vadorimPage.session.analysisInputs()).conventions);
        assert.deepEqual(tick, { meanFlowDepth: 'soma-4', drainRadius: 0.18, decay: 'termo' });
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'the conventions group in English, and an example puts the original model back',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await settledPanel(page);
        await page.select('#language', 'en');
        await page.click('#model summary');
        assert.equal(await text(page, '#model summary'), 'Model conventions');
        const options = await page.$$eval('#model-mean-flow-depth option', (items) => items.map((o) => o.textContent));
        assert.equal(options[0], 'D + (h0 + ht)/2: the original model');
        await page.select('#model-decay', 'serie');
        await answerAfterChange(page);
        assert.match(await note(page), /^Model: /);

        await page.select('#examples', '1');
        await sleep(300);
        assert.equal(await page.$eval('#model-decay', (select) => select.value), 'termo');
        await settledPanel(page);
        assert.equal(await note(page), '');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
