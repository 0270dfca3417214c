// SPDX-License-Identifier: GPL-3.0-or-later
// A handout's caption, as the window puts it under a saved or printed chart:
// the inputs, the mode, the panel's answer, the date and the version. Its
// lines are the core's (WebSession.handoutCaption), worded through the page's
// translation; the date is the browser's calendar day, written by the core in
// the language's form. The printed page shows them under the charts (the
// print stylesheet); "Salvar gráfico" draws them under the charts' pixels
// (chart-image.js).
import { onLanguageChange, tr } from './i18n.js';

export class HandoutCaption {
  // `answer()`: the panel's latest answer (the worker's JSON, parsed), or null.
  constructor(element, session, answer) {
    this.element = element;
    this.session = session;
    this.answer = answer;
    window.addEventListener('beforeprint', () => this.refresh());
    onLanguageChange(() => this.refresh());
  }

  lines() {
    const answer = this.answer();
    const today = new Date();
    return JSON.parse(this.session.handoutCaption(answer ? JSON.stringify(answer) : 'null', tr,
      today.getFullYear(), today.getMonth() + 1, today.getDate()));
  }

  // The printed caption as things stand.
  refresh() {
    this.element.replaceChildren(...this.lines().map((line) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      return paragraph;
    }));
  }
}
