// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one place that shows a failure of the run: a modal dialog per
// report, in the order the core gave them, worded as the window's message box
// words it. The core runs no tick while a report is on screen; closing the
// dialog (OK, Enter or Escape) tells it so.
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
    if (this.shown !== null) this.text.textContent = punctuated(worded(this.shown));
  }

  closed() {
    if (this.shown === null) return;
    this.shown = null;
    this.onClosed();
    this.next();
  }
}
