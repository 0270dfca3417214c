// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: headless chromium driven by puppeteer-core,
// a page opened as a given browser language would open it, and waits for
// what the page shows.
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

export function launch() {
  return puppeteer.launch({
    executablePath: kChromium,
    // As root, chromium runs only without its sandbox.
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
  });
}

// Opens `url` in a fresh browser context (its own storage), with the
// browser's language `language` and what is kept in its storage beforehand.
export async function openPage(browser, url, { language = 'pt-BR', storage = {}, width = 1366, height = 768,
  scale = 1 } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.evaluateOnNewDocument((lang, stored) => {
    Object.defineProperty(navigator, 'language', { get: () => lang });
    Object.defineProperty(navigator, 'languages', { get: () => [lang] });
    if (!sessionStorage.getItem('vadorim.test.stored')) {
      for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
      sessionStorage.setItem('vadorim.test.stored', '1');
    }
  }, language, storage);
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  await page.goto(url);
  await page.waitForFunction(() => window.vadorimPage !== undefined, { timeout: 15000 });
  page.closeContext = () => context.close();
  return page;
}

export const value = (page, selector) => page.$eval(selector, (element) => element.value);
export const text = (page, selector) => page.$eval(selector, (element) => element.textContent);
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The panel once it shows an answer and is no longer computing.
export async function settledPanel(page) {
  await page.waitForFunction(() => {
    const panel = document.getElementById('panel');
    return !panel.classList.contains('computing')
      && panel.querySelector('[data-part="verdict"]').textContent !== '—';
  }, { timeout: 20000 });
  return page.$eval('#panel', (panel) => {
    const part = (name) => panel.querySelector(`[data-part="${name}"]`);
    return {
      verdict: part('verdict').textContent,
      verdictColour: getComputedStyle(part('verdict')).color,
      spacing: part('spacing').textContent,
      h0: part('h0').textContent,
      useEnabled: !part('use').disabled,
    };
  });
}

// Replaces a box's text as a user does: select it all, type the new text.
export async function typeInto(page, selector, newText) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  if (newText === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(newText);
}

// Chooses an item of the "Arquivo" menu as a user does: opens the menu, clicks.
export async function chooseFileItem(page, selector) {
  if (!(await page.$eval('#file-menu', (menu) => menu.open))) await page.click('#file-menu-button');
  await page.click(selector);
}

// The time box as a number of days.
export async function days(page) {
  return Number((await value(page, '#time')).replace(',', '.'));
}

export function noErrors(page) {
  assert.deepEqual(page.errors, [], 'errors thrown in the page');
}
