// SPDX-License-Identifier: GPL-3.0-or-later
// The window's "Arquivo" menu as a disclosure of the page, its items in the
// window's order and words: open and save a scenario, load an example, save
// the chart, print, export the data in either CSV dialect, the model's
// conventions. It opens and
// closes as a menu does: closed by Escape (the focus back on "Arquivo"), by
// a click elsewhere and once an item has been chosen; the arrow keys move
// between its items. The core reads and
// writes every file (WebSession.openScenario, scenarioFile, loadExample,
// exportData); this module only hands it a File's bytes, downloads what it
// writes and words its failures as the window's message box words them.
import { controlName, controlTip } from './controls.js';
import { onLanguageChange, tr } from './i18n.js';

const kContext = 'vadorim::FileMenu';

// A menu item's text without its keyboard accelerator ("&Abrir cenário…").
function withoutAccelerator(text) {
  return text.replace(/&(.)/g, '$1');
}

// A message's text in the language in use with its values put in (%1, %2, ...).
function filledMessage(text, values) {
  return tr('Messages', text).replace(/%([1-9])/g, (whole, n) => values[n - 1] ?? whole);
}

// A failure of the core, worded in the language in use: a scenario's message
// carries its detail, worded first and put in as the second value.
export function failureText(answer) {
  const { failure, detail } = answer;
  const values = detail ? [failure.values[0], filledMessage(detail.text, detail.values)] : failure.values;
  return filledMessage(failure.text, values);
}

export function download(blob, fileName) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.click();
  // The download has its own copy once it has started.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

export class FileControls {
  // `core`: the module, for the examples and the byte limit. onChanged() is
  // called after the core has typed a scenario in; onFailure(word) with a
  // function that words a failure.
  constructor(core, session, { onChanged, onFailure }) {
    this.core = core;
    this.session = session;
    this.onChanged = onChanged;
    this.onFailure = onFailure;
    this.element = (id) => document.getElementById(id);
    this.examples = JSON.parse(core.scenarioExamples());
    const menu = this.element('examples');
    menu.add(new Option('', ''));
    this.examples.forEach((_, index) => menu.add(new Option('', String(index))));
    const dialect = this.element('export-dialect');
    dialect.add(new Option('', 'planilha'));
    dialect.add(new Option('', 'csv'));
    this.wire();
    onLanguageChange(() => this.word());
    this.word();
  }

  wire() {
    const element = this.element;
    const picker = element('scenario-file');
    element('open-scenario').addEventListener('click', () => picker.click());
    picker.addEventListener('change', async () => {
      const file = picker.files[0];
      // The same file may be chosen again, after it was edited.
      picker.value = '';
      if (file) await this.open(file);
    });
    element('save-scenario').addEventListener('click', () => this.save());
    element('examples').addEventListener('change', () => {
      const chosen = element('examples').value;
      element('examples').value = '';
      if (chosen !== '' && this.session.loadExample(Number(chosen))) this.onChanged();
    });
    element('export-data').addEventListener('click', () => this.exportData());
    // The window's last item opens its dialog; the page's conventions stand
    // in the inputs' column, opened and brought into view.
    element('model-conventions').addEventListener('click', () => {
      const model = element('model');
      model.open = true;
      const summary = model.querySelector('summary');
      summary.scrollIntoView({ block: 'nearest' });
      // After the menu has closed, which puts the focus back on "Arquivo".
      setTimeout(() => summary.focus());
    });
    this.wireMenu();
  }

  wireMenu() {
    const menu = this.element('file-menu');
    const summary = menu.querySelector('summary');
    const items = () => [...menu.querySelectorAll('.files button, .files select')];
    const close = (refocus) => {
      if (!menu.open) return;
      menu.open = false;
      if (refocus) summary.focus();
    };
    menu.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && menu.open) {
        event.preventDefault();
        close(true);
        return;
      }
      // A select keeps its arrows for its options.
      if (!['ArrowDown', 'ArrowUp'].includes(event.key) || event.target.tagName === 'SELECT') return;
      if (!menu.open) {
        if (event.key !== 'ArrowDown') return;
        menu.open = true;
      }
      event.preventDefault();
      const list = items();
      const at = list.indexOf(document.activeElement);
      const next = event.key === 'ArrowDown' ? (at + 1) % list.length : (at - 1 + list.length) % list.length;
      list[next].focus();
    });
    // An item chosen closes the menu, the focus back on "Arquivo".
    menu.querySelector('.files').addEventListener('click', (event) => {
      if (event.target.closest('button')) close(true);
    });
    for (const select of menu.querySelectorAll('.files select'))
      if (select.id === 'examples') select.addEventListener('change', () => close(true));
    document.addEventListener('pointerdown', (event) => {
      if (!menu.contains(event.target)) close(false);
    });
    // Tab out of the menu leaves it closed behind.
    menu.addEventListener('focusout', (event) => {
      if (event.relatedTarget && !menu.contains(event.relatedTarget)) close(false);
    });
    // The window's shortcuts, which "Arquivo"'s tooltip names: Ctrl+O, Ctrl+Shift+S
    // and Ctrl+E anywhere in the page (Ctrl+P is the browser's Print, Ctrl+S
    // Salvar gráfico, page.js).
    const shortcuts = { 'o': 'open-scenario', 'shift+s': 'save-scenario', 'e': 'export-data' };
    document.addEventListener('keydown', (event) => {
      if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
      const item = shortcuts[`${event.shiftKey ? 'shift+' : ''}${event.key.toLowerCase()}`];
      if (!item) return;
      event.preventDefault();
      close(false);
      this.element(item).click();
    });
  }

  // A File's bytes to the core, no more of them than a scenario may hold and
  // one more, which tells the core the file is too large.
  async open(file) {
    const limit = this.core.scenarioByteLimit();
    const bytes = new Uint8Array(await file.slice(0, limit + 1).arrayBuffer());
    const answer = JSON.parse(this.session.openScenario(bytes, file.name));
    if (answer.failure) {
      this.onFailure(() => failureText(answer));
      return;
    }
    this.onChanged();
  }

  save() {
    const answer = JSON.parse(this.session.scenarioFile());
    if (answer.failure) {
      this.onFailure(() => failureText(answer));
      return;
    }
    download(new Blob([answer.bytes], { type: 'application/json' }), answer.name);
  }

  exportData() {
    const answer = JSON.parse(this.session.exportData(this.element('export-dialect').value));
    if (answer.failure) {
      this.onFailure(() => failureText(answer));
      return;
    }
    download(new Blob([answer.bytes], { type: 'text/csv' }), answer.name);
  }

  // The dialect offered first follows the decimal separator, as the window's dialog does.
  offerDialect(separator) {
    this.element('export-dialect').value = this.core.offeredDialect(separator);
  }

  word() {
    const element = this.element;
    const summary = element('file-menu-button');
    summary.textContent = tr('TForm1', 'Arquivo');
    summary.title = controlTip('FileButton');
    summary.setAttribute('aria-label', controlName('FileButton'));
    element('open-scenario').textContent = withoutAccelerator(tr(kContext, '&Abrir cenário…'));
    element('save-scenario').textContent = withoutAccelerator(tr(kContext, 'Sal&var cenário…'));
    element('export-data').textContent = withoutAccelerator(tr(kContext, 'E&xportar dados…'));
    element('scenario-file').setAttribute('aria-label', tr(kContext, 'Abrir cenário'));
    element('print').textContent = withoutAccelerator(tr(kContext, '&Imprimir…'));
    const examples = element('examples');
    examples.options[0].text = withoutAccelerator(tr(kContext, '&Exemplos'));
    element('examples-label').textContent = examples.options[0].text;
    this.examples.forEach((example, index) => {
      const option = examples.options[index + 1];
      option.text = tr('ScenarioExamples', example.name);
      option.title = tr('ScenarioExamples', example.lesson);
    });
    const dialect = element('export-dialect');
    dialect.options[0].text = tr(kContext, 'Planilha: ponto e vírgula, vírgula decimal (*.csv)');
    dialect.options[1].text = tr(kContext, 'CSV: vírgula, ponto decimal (*.csv)');
    element('export-dialect-label').textContent = tr(kContext, 'Exportar dados');
    const conventions = element('model-conventions');
    conventions.textContent = withoutAccelerator(tr('ModelAction', 'Convenções do &modelo…'));
    conventions.title = tr('ModelAction', 'Escolhe a profundidade média do fluxo, a profundidade equivalente e a curva '
      + 'de rebaixamento dos manuais, e mostra o espaçamento de Hooghoudt e a descarga');
  }
}
