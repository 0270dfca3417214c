// SPDX-License-Identifier: GPL-3.0-or-later
// The "Equilíbrio dinâmico" panel: the defaults' answer, "Usar" typing the
// largest spacing and starting a new run with it, the greying while an
// answer is awaited, stale answers dropped, and rain mode.
import assert from 'node:assert/strict';
import { noErrors, openPage, settledPanel, sleep, typeInto, value } from './browser.mjs';

const kRed = 'rgb(192, 0, 0)';
const kGreen = 'rgb(0, 128, 0)';

const computing = (page) => page.$eval('#panel', (panel) => ({
  greyed: panel.classList.contains('computing'),
  useDisabled: panel.querySelector('[data-part="use"]').disabled,
}));

export const tests = [
  {
    name: 'the defaults show "Não atende" and 33,49; "Usar" types 33,49 into L and starts a new run that meets',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.file);
      try {
        const first = await settledPanel(page);
        assert.deepEqual(first, {
          verdict: 'Não atende', verdictColour: kRed, spacing: 'Maior espaçamento que atende: 33,49 m',
          h0: '0,494 m', useEnabled: true,
        });
        await page.select('#speed', '100');
        await page.click('#ligar');
        await sleep(1200);
        assert.ok(Number(await value(page, '#count')) >= 3, 'the run went on for some irrigations');

        // At 1x the new run's first irrigation is counted on its first tick and
        // the next comes 7 simulated days (7 s) later, so the count is seen at 1
        // however slowly a loaded machine answers.
        await page.select('#speed', '1');
        await page.click('#panel [data-part="use"]');
        assert.equal(await value(page, '#input-L'), '33,49');
        await page.waitForFunction(() => Number(document.querySelector('#count').value) <= 2, { timeout: 3000 })
          .catch(() => assert.fail('Usar started a new run'));
        const after = await settledPanel(page);
        assert.equal(after.verdict, 'Atende');
        assert.equal(after.verdictColour, kGreen);
        // The bars now span the new spacing.
        const axis = await page.evaluate(() => JSON.parse(window.vadorimPage.session.chartInfo()).axes.bottom);
        assert.deepEqual(axis, [0, 33.49]);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'greyed while computing, and an answer to texts changed since is dropped',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await settledPanel(page);
        await typeInto(page, '#input-L', '20');
        assert.deepEqual(await computing(page), { greyed: true, useDisabled: true });
        // The answer for 20 m is asked for 200 ms after the typing; 38 comes
        // back while it is under way or before it goes out.
        await sleep(260);
        await typeInto(page, '#input-L', '38');
        const panel = await settledPanel(page);
        assert.equal(panel.verdict, 'Não atende');
        assert.equal(panel.spacing, 'Maior espaçamento que atende: 33,49 m');
        await sleep(600);
        assert.equal((await settledPanel(page)).verdict, 'Não atende', 'no late answer for 20 m replaces it');

        await typeInto(page, '#input-L', '20');
        const twenty = await settledPanel(page);
        assert.equal(twenty.verdict, 'Atende', 'the answer for 20 m, asked for on its own');
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'rain mode: the interval and the count are hidden, every spacing meets and Usar is greyed',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await settledPanel(page);
        await page.click('#mode-rain');
        await page.waitForFunction(() => document.querySelector('#panel [data-part="h0-caption"]').textContent
          === 'h após a chuva', { timeout: 10000 });
        const panel = await settledPanel(page);
        assert.equal(panel.verdict, 'Atende');
        assert.equal(panel.spacing, 'Maior espaçamento que atende: ≥ 100 km');
        assert.equal(panel.useEnabled, false);
        await page.select('#speed', '100');
        await page.click('#ligar');
        await sleep(300);
        const controls = () => page.evaluate(() => [document.querySelector('.input-TR').hidden,
          document.getElementById('count-row').hidden]);
        assert.deepEqual(await controls(), [true, true]);
        // Back in irrigation mode they come back with the next irrigation.
        await page.click('#mode-irrigation');
        await page.waitForFunction(() => !document.querySelector('.input-TR').hidden, { timeout: 5000 });
        assert.deepEqual(await controls(), [false, false]);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'Comparar keeps the run: its inputs listed under the panel, its curves kept through Nova simulação; Limpar drops it',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        const part = (name) => `#panel [data-part="${name}"]`;
        assert.equal(await page.$eval(part('compare'), (b) => b.disabled), true, 'nothing to keep before a tick');
        await page.select('#speed', '100');
        await page.click('#ligar');
        await sleep(1000);
        await page.click(part('compare'));
        await page.waitForFunction((selector) => !document.querySelector(selector).hidden, {}, part('reference'));
        assert.equal(await page.$eval(part('reference'), (p) => p.textContent),
          'referência: L = 38 m, K = 0,5 m/dia, R = 10 mm, mi = 5 %, D = 1 m, P = 1 m, N = 3 dias, TR = 7 dias');
        // The kept run is the one Nova simulação ends, with the inputs its
        // last tick read: stopped first, it read 38 m.
        await page.click('#desligar');
        await typeInto(page, '#input-L', '20');
        await page.click('#nova');
        await sleep(500);
        const kept = await page.evaluate(() => {
          const { session } = window.vadorimPage;
          return [session.referenceCurveX(0).length > 0, JSON.parse(session.hydrographInfo()).reference !== null];
        });
        assert.deepEqual(kept, [true, true]);
        assert.match(await page.$eval(part('reference'), (p) => p.textContent), /^referência: L = 38 m, /);
        await page.click(part('clear'));
        await sleep(100);
        assert.equal(await page.$eval(part('reference'), (p) => p.hidden), true);
        assert.equal(await page.$eval(part('clear'), (b) => b.disabled), true);
        assert.equal(await page.evaluate(() => window.vadorimPage.session.comparing()), false);
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'the run as text: worded by the core, announced at most every few seconds while running; the verdict only when it changes',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder);
      try {
        await settledPanel(page);
        // Every change of the announcer and of the verdict, with its time.
        await page.evaluate(() => {
          window.heard = [];
          const watch = (element, what) => new MutationObserver(() =>
            window.heard.push({ what, at: performance.now(), text: element.textContent }))
            .observe(element, { childList: true, characterData: true, subtree: true });
          watch(document.getElementById('run-announcer'), 'summary');
          watch(document.querySelector('#panel [data-part="verdict"]'), 'verdict');
        });
        // The disclosure's toggle event comes a task after the click.
        await page.click('#run-summary summary');
        await page.waitForFunction(() => document.querySelector('#run-summary .run-summary-text').textContent !== '',
          { timeout: 5000 });
        assert.equal(await page.$eval('#run-summary .run-summary-text', (p) => p.textContent),
          'A simulação ainda não começou.');

        await page.select('#speed', '100');
        await page.click('#ligar');
        await sleep(7500);
        await page.click('#desligar');
        await sleep(300);
        const heard = await page.evaluate(() => window.heard);
        const summaries = heard.filter((h) => h.what === 'summary');
        // Running for 7.5 s: at most one announcement per 5 s, then the last at the stop.
        assert.ok(summaries.length >= 2 && summaries.length <= 3, `announcements: ${summaries.length}`);
        for (let k = 1; k < summaries.length - 1; ++k)
          assert.ok(summaries[k].at - summaries[k - 1].at >= 4900, 'announced at most every 5 s');
        const last = summaries.at(-1).text;
        assert.match(last, /^Dia \d+,\d\d: h no meio do espaçamento = \d+,\d{3} m\. Irrigações: \d+\. Equilíbrio: Não atende\.$/);
        // The open disclosure says what was announced last, as the core words it.
        assert.equal(await page.$eval('#run-summary .run-summary-text', (p) => p.textContent), last);
        assert.equal(last, await page.evaluate(() => window.vadorimPage.session.runSummary((c, t) => t)));

        // The same verdict again (L pasted anew as "38,0": a new answer, the
        // same verdict): not announced again.
        const before = (await page.evaluate(() => window.heard)).filter((h) => h.what === 'verdict').length;
        await page.$eval('#input-L', (box) => {
          box.value = '38,0';
          box.dispatchEvent(new Event('input', { bubbles: true }));
        });
        await page.waitForFunction(() => document.getElementById('panel').classList.contains('computing'),
          { timeout: 5000 }).catch(() => assert.fail('a new answer is asked for'));
        await settledPanel(page);
        const verdicts = (await page.evaluate(() => window.heard)).filter((h) => h.what === 'verdict');
        assert.equal(verdicts.length, before, 'the same verdict is not written again');
        // A verdict that changes is.
        await typeInto(page, '#input-L', '20');
        await settledPanel(page);
        await page.waitForFunction(() => window.heard.some((h) => h.what === 'verdict' && h.text === 'Atende'));
        noErrors(page);
      } finally {
        await page.closeContext();
      }
    },
  },
];
