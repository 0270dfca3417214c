// SPDX-License-Identifier: GPL-3.0-or-later
// The page for every student: axe-core finds no violation of WCAG 2.1 A and
// AA (nor of its best practices) in either language, on a laptop and on a
// phone, at rest, running, with a report open, with the design curve shown
// and with a kept run; Tab follows the order the eye reads and reaches every
// control; every control is at least 44 x 44 px to the touch on a phone; and
// the cross-section and the verdict stay on a phone's screen while a box has
// focus, also in the height a phone's keyboard leaves. axe is read from
// node_modules and put into the page by the test: the page loads nothing.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { chooseFileItem, openPage, settledPanel, sleep, typeInto, value } from './browser.mjs';

const kAxe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const kLaptop = { width: 1366, height: 768 };
const kPhone = { width: 390, height: 844 };
const kKeyboardUp = { width: 390, height: 500 };

// Violations as "rule: target, target" lines, for a message that says where.
async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: kAxe });
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
    });
    return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return violations;
}

// The page walked through the states a lesson goes through, axe asked at each.
async function statesWithoutViolations(browser, urls, { language, viewport }) {
  const storage = { 'vadorim.language': language };
  const page = await openPage(browser, urls.folder, { ...viewport, storage });
  try {
    const found = [];
    const check = async (state) => {
      for (const violation of await axeViolations(page)) found.push(`${state}: ${violation}`);
    };
    await settledPanel(page);
    await check('at rest');
    await page.select('#speed', '100');
    await page.click('#ligar');
    await sleep(600);
    await check('running');
    await page.click('#desligar');
    await page.waitForFunction(() => !document.querySelector('#panel [data-part="compare"]').disabled);
    await page.click('#panel [data-part="compare"]');
    await page.click('#ligar');
    await sleep(400);
    await page.click('#desligar');
    await check('with a kept run');
    await page.click('#curve-button');
    await page.waitForFunction(() => document.querySelector('#curve-chart canvas') !== null, { timeout: 20000 });
    await sleep(300);
    await check('with the design curve shown');
    await page.click('#curve-button');
    await page.click('#ligar');
    await typeInto(page, '#input-L', 'abc');
    await page.waitForFunction(() => document.getElementById('report').open, { timeout: 5000 });
    await check('with a report open');
    assert.deepEqual(found, []);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.closeContext();
  }
}

// The page's order for Tab, at rest with the panel's answer on show: the
// toolbar left to right, the mode (the checked one only) and the inputs' column
// top to bottom, then the cross-section, the head over time's title row and
// the panel. Comparar and Limpar wait for a run.
const kTabOrder = ['ligar', 'desligar', 'nova', 'speed', 'file-menu-button', 'mode-irrigation', 'input-L',
  'input-K', 'input-R', 'input-mi', 'input-D', 'input-P', 'input-N', 'input-TR', 'time', 'count', 'language',
  'separator', 'model-title', 'chart1', 'curve-button', 'last-cycles', 'whole-run', 'panel-use', 'run-summary-toggle'];

// What the page offers to the hand or the keyboard, as shown now.
const kControls = 'button, select, input, summary, [tabindex]';

export const tests = [
  ...['pt', 'en'].flatMap((language) => [[kLaptop, '1366x768'], [kPhone, '390x844']].map(([viewport, size]) => ({
    name: `axe finds no violation in ${language} at ${size}: at rest, running, with a kept run, the curve, a report`,
    run: ({ browser, urls }) => statesWithoutViolations(browser, urls, { language, viewport }),
  }))),
  {
    name: 'Tab follows the order the eye reads, reaches every control, and no tabindex is positive',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, kLaptop);
      try {
        await settledPanel(page);
        await page.$eval('#panel [data-part="use"]', (button) => { button.id = 'panel-use'; });
        const positive = await page.$$eval('[tabindex]', (all) => all.filter((e) => e.tabIndex > 0).map((e) => e.id));
        assert.deepEqual(positive, []);
        await page.focus('#ligar');
        const stops = [];
        for (let k = 0; k < kTabOrder.length + 1; ++k) {
          if (k > 0) await page.keyboard.press('Tab');
          stops.push(await page.evaluate(() => {
            const e = document.activeElement;
            const box = e.getBoundingClientRect();
            const region = e.closest('.toolbar, .side, .charts')?.className ?? '';
            return { id: e.id, top: box.top, left: box.left, region };
          }));
        }
        assert.deepEqual(stops.slice(0, kTabOrder.length).map((s) => s.id), kTabOrder);
        assert.equal(stops.at(-1).id, '', 'after the last control the focus leaves the page');
        // Within the toolbar, the inputs' column and the charts each stop is
        // below the one before, or to its right on the same row.
        for (let k = 1; k < kTabOrder.length; ++k) {
          const [before, after] = [stops[k - 1], stops[k]];
          if (before.region !== after.region) continue;
          const sameRow = Math.abs(after.top - before.top) < 6;
          assert.ok(sameRow ? after.left > before.left : after.top > before.top,
            `${after.id} comes after ${before.id} but stands before it`);
        }
        // Every control shown, enabled and not a step (the arrow keys step a
        // box), is among the stops; a radio group is one stop.
        const reachable = await page.$$eval(kControls, (all) => all.filter((e) => e.tabIndex >= 0 && !e.disabled
          && e.checkVisibility() && !(e.type === 'radio' && !e.checked)).map((e) => e.id || e.outerHTML));
        assert.deepEqual(reachable.filter((id) => !kTabOrder.includes(id)), []);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'from 1024x768 to 1920x1080 nothing overflows, and the text and the verdict grow with the window',
    async run({ browser, urls }) {
      const sizes = [];
      for (const viewport of [{ width: 1024, height: 768 }, { width: 1280, height: 720 }, kLaptop,
        { width: 1920, height: 1080 }]) {
        const page = await openPage(browser, urls.folder, viewport);
        try {
          await settledPanel(page);
          await page.select('#speed', '100');
          await page.click('#ligar');
          await sleep(1500);
          const seen = await page.evaluate(() => {
            const overflows = (e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1;
            const px = (e) => parseFloat(getComputedStyle(e).fontSize);
            const verdict = document.querySelector('#panel [data-part="verdict"]');
            return {
              page: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
              parts: ['.toolbar', '.side', '.panel', '#speed', '.hydrograph', '.days-buttons']
                .filter((selector) => overflows(document.querySelector(selector))),
              text: px(document.documentElement),
              verdict: px(verdict),
              speedWidth: document.getElementById('speed').offsetWidth,
              // The time's text is the core's; its box keeps its width whatever it holds.
              timeWidth: document.getElementById('time').offsetWidth / px(document.documentElement),
              toolbarHeight: document.querySelector('.toolbar').offsetHeight,
            };
          });
          assert.equal(seen.page, false, `the page scrolls at ${viewport.width}x${viewport.height}`);
          assert.deepEqual(seen.parts, [], `overflowing at ${viewport.width}x${viewport.height}`);
          sizes.push(seen);
          assert.deepEqual(page.errors, []);
        } finally {
          await page.closeContext();
        }
      }
      // A window made larger on the projector: the head over time is made
      // again with its axes' text, and the room they take, at the new scale.
      const page = await openPage(browser, urls.folder, kLaptop);
      try {
        const axisRoom = () => page.evaluate(() => window.vadorimPage.hydrograph.plot.bbox.left);
        const before = await axisRoom();
        await page.setViewport({ width: 1920, height: 1080 });
        await page.waitForFunction((left) => window.vadorimPage.hydrograph.plot.bbox.left !== left, { timeout: 5000 },
          before);
        const scale = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).fontSize) / 13);
        assert.ok(Math.abs(await axisRoom() / before - scale) < 0.05, `the axes' room grew ${await axisRoom() / before}x`);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.closeContext();
      }
      const [, small, laptop, projector] = sizes;
      assert.equal(small.text, 13);
      assert.equal(laptop.text, 13);
      assert.ok(projector.text >= 18, `text at 1920x1080: ${projector.text} px`);
      assert.ok(projector.verdict >= 30, `the verdict at 1920x1080: ${projector.verdict} px`);
      // The speed reached ("100× (74×)") does not widen its box: the width is the text's scale times a constant.
      assert.ok(Math.abs(projector.speedWidth / laptop.speedWidth - projector.text / 13) < 0.02);
      assert.deepEqual(sizes.map((seen) => Math.round(seen.timeWidth * 10) / 10), [7, 7, 7, 7]);
      assert.ok(projector.toolbarHeight < 2 * projector.text * 3, 'the toolbar stays one row');
    },
  },
  {
    name: 'on a 390x844 phone every control is at least 44 x 44 px to the touch, the menus open',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, kPhone);
      try {
        await page.evaluate(() => {
          document.getElementById('file-menu').open = true;
          document.getElementById('model').open = true;
        });
        await page.click('#ligar');
        await sleep(300);
        await page.click('#desligar');
        const small = await page.$$eval(kControls, (all) => all
          .filter((e) => e.checkVisibility())
          // A radio button or a check box is touched through its label.
          .map((e) => (e.type === 'radio' || e.type === 'checkbox' ? e.closest('label') : e))
          .map((e) => ({ what: e.id || e.textContent.trim() || e.outerHTML.slice(0, 60), box: e.getBoundingClientRect() }))
          .filter(({ box }) => box.width < 44 || box.height < 44)
          .map(({ what, box }) => `${what}: ${Math.round(box.width)} x ${Math.round(box.height)}`));
        assert.deepEqual(small, []);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.closeContext();
      }
    },
  },
  ...[[kPhone, '390x844'], [kKeyboardUp, '390x500']].map(([viewport, size]) => ({
    name: `at ${size} the cross-section and the verdict stay on screen, uncovered, while a box has focus`,
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, viewport);
      try {
        await settledPanel(page);
        for (const box of ['#input-L', '#input-TR', '#input-L']) {
          await page.focus(box);
          await sleep(100);
          const seen = await page.evaluate((selector) => {
            const onScreen = (e) => {
              const r = e.getBoundingClientRect();
              return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth && r.height > 0;
            };
            // What the user sees at a point is what lies on top there.
            const uncovered = (e) => {
              const r = e.getBoundingClientRect();
              return e.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
            };
            const verdict = document.querySelector('#panel [data-part="verdict"]');
            const focused = document.querySelector(selector);
            return {
              chart: onScreen(document.getElementById('chart1')) && uncovered(document.getElementById('chart1')),
              verdict: onScreen(verdict) && uncovered(verdict),
              box: document.activeElement === focused && onScreen(focused) && uncovered(focused),
            };
          }, box);
          assert.deepEqual(seen, { chart: true, verdict: true, box: true }, `${box} focused`);
        }
        // Typing keeps them there, and the verdict answers the text typed.
        await typeInto(page, '#input-L', '20');
        const verdict = await settledPanel(page);
        assert.notEqual(verdict.verdict, '—');
        assert.deepEqual(page.errors, []);
      } finally {
        await page.closeContext();
      }
    },
  })),
  {
    name: 'the − and + steps type in the core\'s text, go through the typing path and stop at the typical range',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, kPhone);
      try {
        await settledPanel(page);
        const up = '#inputs .input-L .step.up';
        const down = '#inputs .input-L .step.down';
        await page.click(up);
        assert.equal(await value(page, '#input-L'), '40');
        // The analysis answers the new text, as after typing it.
        await page.waitForFunction(() => document.getElementById('panel').classList.contains('computing')
          || document.querySelector('#panel [data-part="spacing"]').textContent !== '', { timeout: 5000 });
        await settledPanel(page);
        await page.click(down);
        assert.equal(await value(page, '#input-L'), '30');
        // The arrow keys in the box step it too, and the box keeps the focus.
        await page.focus('#input-P');
        await page.keyboard.press('ArrowUp');
        assert.equal(await value(page, '#input-P'), '1,2');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'input-P');
        // A tap keeps the focus where it was (a phone's keyboard stays open).
        await page.click('#inputs .input-P .step.up');
        assert.equal(await value(page, '#input-P'), '1,4');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'input-P');
        // At the range's top + is off; a text that does not read has no step.
        await typeInto(page, '#input-L', '100');
        assert.equal(await page.$eval(up, (b) => b.disabled), true);
        assert.equal(await page.$eval(down, (b) => b.disabled), false);
        await typeInto(page, '#input-L', 'abc');
        assert.deepEqual(await page.$$eval('#inputs .input-L .step', (all) => all.map((b) => b.disabled)), [true, true]);
        // N's top follows TR.
        await typeInto(page, '#input-TR', '3');
        assert.equal(await page.$eval('#inputs .input-N .step.up', (b) => b.disabled), true);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'the Arquivo menu opens and closes as a menu: arrows move, Escape closes to its button, a choice closes it',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, kLaptop);
      try {
        const state = () => page.evaluate(() => ({
          open: document.getElementById('file-menu').open, focused: document.activeElement.id,
        }));
        await page.focus('#file-menu-button');
        await page.keyboard.press('Enter');
        assert.deepEqual(await state(), { open: true, focused: 'file-menu-button' });
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await state(), { open: true, focused: 'open-scenario' });
        await page.keyboard.press('ArrowUp');
        assert.deepEqual(await state(), { open: true, focused: 'model-conventions' });
        await page.keyboard.press('Escape');
        assert.deepEqual(await state(), { open: false, focused: 'file-menu-button' });
        // ArrowDown on the closed menu opens it at its first item.
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await state(), { open: true, focused: 'open-scenario' });
        // A click elsewhere closes it.
        await page.mouse.click(600, 300);
        assert.equal((await state()).open, false);
        // An item chosen closes it, the focus back on Arquivo.
        await page.evaluate(() => {
          window.savedCharts = 0;
          HTMLAnchorElement.prototype.click = () => { window.savedCharts += 1; };
        });
        await page.click('#file-menu-button');
        await page.click('#save-chart');
        assert.deepEqual(await state(), { open: false, focused: 'file-menu-button' });
        await page.waitForFunction(() => window.savedCharts === 1, { timeout: 5000 });
        // Tab out of the open menu closes it.
        await page.keyboard.press('Enter');
        await page.focus('#model-conventions');
        await page.keyboard.press('Tab');
        assert.deepEqual(await state(), { open: false, focused: 'mode-irrigation' });
        // Its last item, as the window's, leads to the model's conventions.
        await chooseFileItem(page, '#model-conventions');
        await page.waitForFunction(() => document.activeElement.id === 'model-title');
        assert.equal(await page.$eval('#model', (model) => model.open), true);
        assert.equal((await state()).open, false);
        // The window's shortcuts, from a box, the focus left there: Ctrl+Shift+S
        // saves the scenario, Ctrl+E exports, Ctrl+O asks for a file.
        await page.focus('#input-K');
        const press = async (key, shift) => {
          await page.keyboard.down('Control');
          if (shift) await page.keyboard.down('Shift');
          await page.keyboard.press(key);
          if (shift) await page.keyboard.up('Shift');
          await page.keyboard.up('Control');
        };
        await press('KeyS', true);
        await page.waitForFunction(() => window.savedCharts === 2, { timeout: 5000 });
        await press('KeyE', false);
        await page.waitForFunction(() => window.savedCharts === 3, { timeout: 5000 });
        const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), press('KeyO', false)]);
        await chooser.cancel();
        assert.deepEqual(await state(), { open: false, focused: 'input-K' });
        assert.deepEqual(page.errors, []);
      } finally {
        await page.closeContext();
      }
    },
  },
  {
    name: 'Ligar and Desligar show which is in force, as the run goes',
    async run({ browser, urls }) {
      const page = await openPage(browser, urls.folder, kLaptop);
      try {
        const pressed = () => page.$$eval('#run-group button', (all) => all.map((b) => b.getAttribute('aria-pressed')));
        assert.deepEqual(await pressed(), ['false', 'true', null]);
        await page.click('#ligar');
        assert.deepEqual(await pressed(), ['true', 'false', null]);
        await page.click('#nova');
        assert.deepEqual(await pressed(), ['true', 'false', null], 'a new run goes on running');
        await page.click('#desligar');
        assert.deepEqual(await pressed(), ['false', 'true', null]);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.closeContext();
      }
    },
  },
];
