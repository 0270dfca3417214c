// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and decimal separator. Words are written in Portuguese,
// the program's source language, and looked up in the English table made
// from the window's translation file at build time (tools/ts-to-json.mjs),
// under the same contexts the window uses. Both choices are remembered in the
// browser; listeners hear every change so each part words itself again.
import english from './en.json' with { type: 'json' };

const kLanguageKey = 'vadorim.language';
const kSeparatorKey = 'vadorim.decimalSeparator';
export const kLanguages = ['pt', 'en'];
// "auto" follows the browser's language; the other two are the user's choice.
export const kSeparatorChoices = ['auto', ',', '.'];

const listeners = [];
let language = readStored(kLanguageKey, kLanguages) ?? 'pt';
let separatorChosen = readStored(kSeparatorKey, kSeparatorChoices) ?? 'auto';
showLanguageOfDocument();

// Storage may be refused (a private window, a file:// page with storage off):
// the page then works with the defaults and forgets the choices.
function readStored(key, allowed) {
  try {
    const value = localStorage.getItem(key);
    return allowed.includes(value) ? value : null;
  } catch {
    return null;
  }
}

function store(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Not remembered; the choice still holds for this visit.
  }
}

// Every text asked for in English that has none, as "context|text": texts
// built from data or worded by the core escape a search of the sources, so
// the page's tests walk the page in English and expect this to stay empty.
export const missingEnglish = new Set();

// `text` in the language in use: the English of `context` when there is one.
export function tr(context, text) {
  if (language !== 'en') return text;
  const translated = english[context]?.[text];
  if (translated === undefined) missingEnglish.add(`${context}|${text}`);
  return translated ?? text;
}

export function currentLanguage() {
  return language;
}

export function setLanguage(value) {
  if (!kLanguages.includes(value) || value === language) return;
  language = value;
  store(kLanguageKey, value);
  notify();
}

// The decimal separator of a locale, from the browser's own number formats.
export function localeSeparator(locale) {
  try {
    const part = new Intl.NumberFormat(locale).formatToParts(0.5).find((p) => p.type === 'decimal');
    return part?.value === ',' ? ',' : '.';
  } catch {
    return '.';
  }
}

export function separatorChoice() {
  return separatorChosen;
}

export function decimalSeparator() {
  return separatorChosen === 'auto' ? localeSeparator(navigator.language) : separatorChosen;
}

export function setSeparatorChoice(value) {
  if (!kSeparatorChoices.includes(value) || value === separatorChosen) return;
  separatorChosen = value;
  store(kSeparatorKey, value);
  notify();
}

export function onLanguageChange(listener) {
  listeners.push(listener);
}

function showLanguageOfDocument() {
  document.documentElement.lang = language === 'en' ? 'en' : 'pt-BR';
}

function notify() {
  showLanguageOfDocument();
  for (const listener of listeners) listener();
}
