// SPDX-License-Identifier: GPL-3.0-or-later
// The run as text, for a reader who cannot see the charts: the core words it
// (WebSession.runSummary: the day, the head at mid-spacing, the irrigations,
// water over the surface, the verdict). It stands in a disclosure the reader
// opens at will, kept up to date while open, and a live region announces it
// at most every few seconds while the run goes on, and once when it stops.
import { onLanguageChange, tr } from './i18n.js';

const kContext = 'WebPage';
// How often a running run is announced, at most.
export const kAnnouncePeriodMs = 5000;
// How often the open disclosure follows the run.
const kRefreshMs = 1000;

export class RunSummary {
  constructor(details, announcer, session) {
    this.details = details;
    this.text = details.querySelector('.run-summary-text');
    this.title = details.querySelector('summary');
    this.announcer = announcer;
    this.session = session;
    this.timer = null;
    this.announcedAt = -Infinity;
    this.announced = '';
    details.addEventListener('toggle', () => this.refresh());
    onLanguageChange(() => this.word());
    this.word();
  }

  word() {
    this.title.textContent = tr(kContext, 'A simulação em texto');
    this.refresh();
  }

  // The core's sentence, shown in the disclosure when it is open.
  refresh() {
    const text = this.session.runSummary(tr);
    if (this.details.open && this.text.textContent !== text) this.text.textContent = text;
    return text;
  }

  // The run started or stopped. While it runs the core is asked only for
  // what is read: each second while the disclosure is open, and every few
  // seconds for the announcement, the first a period after the start.
  running(on) {
    clearInterval(this.timer);
    this.timer = null;
    if (!on) {
      this.announce(this.refresh());
      return;
    }
    this.announcedAt = performance.now();
    this.timer = setInterval(() => {
      const due = performance.now() - this.announcedAt >= kAnnouncePeriodMs;
      if (due) this.announce(this.refresh());
      else if (this.details.open) this.refresh();
    }, kRefreshMs);
  }

  announce(text) {
    this.announcedAt = performance.now();
    if (text === this.announced) return;
    this.announced = text;
    this.announcer.textContent = text;
  }
}
