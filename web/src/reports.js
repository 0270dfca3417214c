// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one place that shows a failure: a modal dialog per report, in
// the order they came, worded as the window's message box words it. A report
// of the run is the core's message; the core runs no tick while it is on
// screen, and closing the dialog (OK, Enter or Escape) tells it so. A
// failure of the page's files comes as a function that words it, and is
// shown as worded, its closing not the core's business.
import { onLanguageChange, punctuated, worded } from './i18n.js';

export class ReportDialog {
  constructor(dialog, onClosed) {
    this.dialog = dialog;
    this.text = dialog.querySelector('.report-text');
    this.onClosed = onClosed;
    this.queue = [];
    this.shown = null;
    dialog.addEventListener('close', () => this.closed());
    onLanguageChange(() => this.word());
  }

  show(messages) {
    this.queue.push(...messages);
    if (this.shown === null) this.next();
  }

  showing() {
    return this.shown !== null;
  }

  next() {
    if (this.queue.length === 0) return;
    this.shown = this.queue.shift();
    this.word();
    this.dialog.showModal();
    this.dialog.querySelector('button').focus();
  }

  word() {
    if (this.shown === null) return;
    this.text.textContent = typeof this.shown === 'function' ? this.shown() : punctuated(worded(this.shown));
  }

  closed() {
    if (this.shown === null) return;
    const fromCore = typeof this.shown !== 'function';
    this.shown = null;
    if (fromCore) this.onClosed();
    this.next();
  }
}
