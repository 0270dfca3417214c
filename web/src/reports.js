// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one place that shows a failure, one report at a time in the
// order they came.
//
// A report of the run is the core's failure told plainly (WebSession.
// plainFailure), naming the box it failed on. It opens beside the page, not
// over it: the focus stays where it was, so a key typed just as the report
// opens still reaches its box, and a screen reader hears the report as an
// alert. The core runs no tick while it is on screen; OK, Escape anywhere or
// Enter in an input box close it and tell the core so.
//
// A failure of the page's files comes as a function that words it and is
// shown as a modal dialog with OK focused, as the window's message box shows
// it; it follows a click, so no typing is cut short, and its closing is not
// the core's business.
import { onLanguageChange } from './i18n.js';

export class ReportDialog {
  constructor(dialog, onClosed) {
    this.dialog = dialog;
    this.text = dialog.querySelector('.report-text');
    this.onClosed = onClosed;
    this.queue = [];
    this.shown = null;
    dialog.addEventListener('close', () => this.closed());
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || !this.showingRunReport()) return;
      event.preventDefault();
      this.dismiss();
    });
    onLanguageChange(() => this.word());
  }

  // `reports`: functions that word a failure of the page's own, or reports
  // of the run, {word: a function that words it}.
  show(reports) {
    this.queue.push(...reports);
    if (this.shown === null) this.next();
  }

  showing() {
    return this.shown !== null;
  }

  showingRunReport() {
    return this.shown !== null && typeof this.shown !== 'function';
  }

  // The user closed the report on screen (OK, Escape, Enter in a box).
  dismiss() {
    if (this.dialog.open) this.dialog.close();
  }

  next() {
    if (this.queue.length === 0) return;
    this.shown = this.queue.shift();
    this.word();
    const beside = this.showingRunReport();
    this.dialog.classList.toggle('beside', beside);
    if (beside) {
      // Heard as it appears, while the focus stays in the box being typed in:
      // opened by its attribute, since show() would move the focus to OK.
      this.text.setAttribute('role', 'alert');
      this.dialog.setAttribute('open', '');
    } else {
      this.text.removeAttribute('role');
      this.dialog.showModal();
      this.dialog.querySelector('button').focus();
    }
  }

  word() {
    if (this.shown === null) return;
    this.text.textContent = typeof this.shown === 'function' ? this.shown() : this.shown.word();
  }

  closed() {
    if (this.shown === null) return;
    const fromCore = this.showingRunReport();
    this.shown = null;
    if (fromCore) this.onClosed();
    this.next();
  }
}
