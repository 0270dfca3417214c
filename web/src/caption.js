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
  // The panel's answer is the one the session keeps on show.
  constructor(element, session) {
    this.element = element;
    this.session = session;
    window.addEventListener('beforeprint', () => this.refresh());
    onLanguageChange(() => this.refresh());
  }

  lines() {
    const today = new Date();
    return JSON.parse(this.session.handoutCaption(tr, today.getFullYear(), today.getMonth() + 1, today.getDate()));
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
