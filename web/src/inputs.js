// SPDX-License-Identifier: GPL-3.0-or-later
// The eight input boxes, built from the core's table of inputs: caption,
// tooltip and default text each. Every change of a text goes to the core; a
// box whose text does not read as the tick reads it, or that the run failed
// on, wears a red frame and says why, plainly, in its tooltip. Keystrokes hold the
// run's reports back (the core's typing hold) until the typing pauses, the
// focus leaves the inputs or Enter is pressed. Beside each box a − and a +
// step (and the arrow keys Down and Up in the box) type in the text the core
// gives one step down or up (steppedText), as a keystroke would.
import { onLanguageChange, tr } from './i18n.js';

// A failure of the run told plainly, in the page's language, by the core
// (WebSession.plainFailure): naming the box `index` (-1: none) and quoting
// `text`, what that box held when the failure came.
export function plainWords(session, message, index, text) {
  return session.plainFailure(message, index, text, tr);
}


export class InputBoxes {
  // `table`: inputTable() parsed; `container`: where the rows go.
  // onEdited(index) hears each text change; onEnter() an Enter in a box.
  constructor(session, table, container, { afterCall, onEdited, onEnter }) {
    this.session = session;
    this.table = table;
    this.afterCall = afterCall;
    this.onEdited = onEdited;
    this.onEnter = onEnter;
    this.boxes = [];
    this.failingInput = null;
    this.holdTimer = null;
    // The boxes top to bottom, as the window shows them; the core numbers them
    // in the tick's order (inputTable()).
    const shown = table.map((row, index) => ({ index, at: row.shownAt })).sort((a, b) => a.at - b.at);
    for (const { index } of shown) this.addRow(container, index);
    onLanguageChange(() => this.word());
    this.word();
  }

  addRow(container, index) {
    const row = this.table[index];
    const id = `input-${row.name}`;
    const line = document.createElement('div');
    line.className = `input-row input-${row.name}`;
    const label = document.createElement('label');
    label.htmlFor = id;
    const box = document.createElement('input');
    box.id = id;
    box.type = 'text';
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.inputMode = 'decimal';
    box.value = this.session.inputText(index);
    const failure = document.createElement('span');
    failure.id = `${id}-failure`;
    failure.className = 'visually-hidden';
    box.setAttribute('aria-describedby', failure.id);
    line.append(label, box, failure);
    container.append(line);
    this.boxes[index] = { row, line, label, box, failure };
    this.addSteps(index);

    box.addEventListener('input', () => this.typed(index));
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      this.session.endTyping();
      this.onEnter();
    });
    box.addEventListener('focusout', (event) => {
      // Moving from one box to another keeps the hold: the next keystrokes
      // go to the new box.
      if (this.boxes.some((b) => b.box === event.relatedTarget)) return;
      this.session.endTyping();
      this.afterCall();
    });
  }

  // The − and + buttons around the box. They are out of the tab order, as a
  // number box's arrows are: the arrow keys in the box step it. A tap keeps
  // the focus where it is, so a phone's keyboard stays open.
  addSteps(index) {
    const b = this.boxes[index];
    const step = (up) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = `step ${up ? 'up' : 'down'}`;
      button.tabIndex = -1;
      button.textContent = up ? '+' : '−';
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', () => this.step(index, up));
      return button;
    };
    b.steps = { down: step(false), up: step(true) };
    b.label.after(b.steps.down);
    b.box.after(b.steps.up);
    b.box.addEventListener('keydown', (event) => {
      if ((event.key !== 'ArrowUp' && event.key !== 'ArrowDown') || event.altKey || event.ctrlKey || event.metaKey)
        return;
      event.preventDefault();
      this.step(index, event.key === 'ArrowUp');
    });
  }

  // One step, typed in through the same path as a keystroke.
  step(index, up) {
    const text = this.session.steppedText(index, up);
    if (text === '') return;
    this.boxes[index].box.value = text;
    this.typed(index);
  }

  // What each step of the box would type in: its tooltip and name, or the
  // step disabled when there is none.
  showSteps(index) {
    const b = this.boxes[index];
    if (!b.steps) return;
    const caption = tr('TForm1', b.row.shortCaption);
    for (const [up, button] of [[false, b.steps.down], [true, b.steps.up]]) {
      const text = this.session.steppedText(index, up);
      button.disabled = text === '';
      const name = (up ? tr('WebPage', '%1: um passo acima') : tr('WebPage', '%1: um passo abaixo'))
        .replace('%1', caption);
      button.title = text === '' ? name : `${name} (${text})`;
      button.setAttribute('aria-label', button.title);
    }
  }

  box(name) {
    return this.boxes.find((b) => b.row.name === name)?.box;
  }

  typed(index) {
    this.session.setInputText(index, this.boxes[index].box.value);
    this.session.typed(performance.now());
    this.armHold();
    this.showWhetherReads(index);
    this.showAllSteps();
    this.onEdited(index);
    this.afterCall();
  }

  // N's steps end at TR's value: a change of one box may change another's steps.
  showAllSteps() {
    this.boxes.forEach((_, index) => this.showSteps(index));
  }

  // A text put into a box by the page (Usar): no keystroke, no hold.
  setText(index, text) {
    this.boxes[index].box.value = text;
    this.session.setInputText(index, text);
    this.showWhetherReads(index);
    this.showAllSteps();
    this.onEdited(index);
  }

  armHold() {
    clearTimeout(this.holdTimer);
    const endsAt = this.session.holdEndsAt();
    if (endsAt < 0) return;
    this.holdTimer = setTimeout(() => {
      // A timer fired a hair early still counts as the pause being over.
      this.session.timePassed(Math.max(endsAt, performance.now()));
      this.afterCall();
    }, Math.max(0, endsAt - performance.now()));
  }

  // What a report of the failure `message` names: the box the run failed on
  // with it (its index and its text now), or none.
  failingBox(message) {
    if (this.failingInput === null || this.failingInput.message !== message) return { index: -1, text: '' };
    const index = this.boxes.findIndex((b) => b.row.name === this.failingInput.input);
    return { index, text: this.boxes[index].box.value };
  }

  // The run failed on `input` ({input, message}), or on none (null).
  showFailingInput(failing) {
    const before = this.failingInput?.input;
    this.failingInput = failing;
    for (const [index, b] of this.boxes.entries())
      if (b.row.name === before || b.row.name === failing?.input) this.showWhetherReads(index);
  }

  showAllWhetherRead() {
    this.boxes.forEach((_, index) => this.showWhetherReads(index));
  }

  // The box is read exactly as the tick will read it; a text that reads may
  // still hold the value the run failed on.
  showWhetherReads(index) {
    const b = this.boxes[index];
    let failure = this.session.readFailure(index);
    if (failure === '' && this.failingInput?.input === b.row.name) failure = this.failingInput.message;
    const text = failure === '' ? '' : plainWords(this.session, failure, index, b.box.value);
    b.box.classList.toggle('failing', text !== '');
    b.box.setAttribute('aria-invalid', text !== '' ? 'true' : 'false');
    b.failure.textContent = text;
    const help = tr('TForm1', b.row.toolTip);
    b.box.title = text === '' ? help : `${text}\n${help}`;
    this.showSteps(index);
  }

  // The interval's box with its label shows in irrigation mode only.
  showIrrigationControls(visible) {
    this.boxes.find((b) => b.row.name === 'TR').line.hidden = !visible;
  }

  word() {
    for (const [index, b] of this.boxes.entries()) {
      b.label.textContent = tr('TForm1', b.row.shortCaption);
      b.label.title = tr('TForm1', b.row.toolTip);
      b.box.setAttribute('aria-label', tr('TForm1', b.row.caption));
      this.showWhetherReads(index);
    }
  }
}
