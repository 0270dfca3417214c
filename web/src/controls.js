// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own controls around the inputs: Ligar, Desligar, Nova
// simulação, the mode, Velocidade, the two output boxes, the language and
// the decimal separator, with their captions, tooltips and accessible names,
// and the window's tab order.
import { separatorChoice, localeSeparator, onLanguageChange, tr } from './i18n.js';


// What each of the window's controls says, by its object name, as the core
// gives it (WebSession.controlWords): {name, toolTip}, Portuguese, translated
// under the window's context. Taken once at start-up by takeControlWords.
export const kControlWords = {};

export function takeControlWords(core) {
  Object.assign(kControlWords, JSON.parse(core.controlWords()));
}

// The tooltip and the accessible name of the window's control `control`, in the language in use.
export function controlTip(control) {
  return tr('TForm1', kControlWords[control].toolTip);
}

export function controlName(control) {
  return tr('TForm1', kControlWords[control].name);
}

// Every control of the window in its tab order (the chart included): the
// page's element, the window's control it stands for (whose words are the
// core's, its text included), and its caption element, if any.
const kControls = [
  { id: 'ligar', control: 'Button1' },
  { id: 'time', control: 'Edit2', caption: 'time-label' },
  { id: 'desligar', control: 'Button2' },
  { input: 'TR' }, { input: 'L' }, { input: 'K' }, { input: 'R' },
  { id: 'mode-irrigation', control: 'RadioButton1', caption: 'mode-irrigation-label' },
  { id: 'mode-rain', control: 'RadioButton2', caption: 'mode-rain-label' },
  { input: 'mi' }, { input: 'D' }, { input: 'P' },
  { id: 'chart1', control: 'Chart1' },
  { input: 'N' },
  { id: 'nova', control: 'Button3' },
  { id: 'count', control: 'Edit1', caption: 'count-label' },
  { id: 'speed', control: 'SpeedBox', caption: 'speed-label' },
  { id: 'language', control: 'LanguageBox', caption: 'language-label' },
];

// The "Arquivo" menu's items as the page lays them out in a row (files.js).
const kFileControls = ['open-scenario', 'save-scenario', 'examples', 'export-data', 'export-dialect', 'print'];

export class Controls {
  // `core` is the module: the speeds it takes, ticks per timer event, and
  // their texts.
  constructor(core) {
    this.core = core;
    this.element = (id) => document.getElementById(id);
    this.speed = this.element('speed');
    this.speeds = JSON.parse(core.speeds());
    for (const speed of this.speeds) this.speed.add(new Option(core.speedText(speed, 0), String(speed)));
    this.reached = null;
    // The window's tab order comes first; what the page adds follows in
    // document order.
    const order = kControls.map((control) => (control.input ? `input-${control.input}` : control.id));
    // Salvar gráfico and the file controls stand where the window has its "Arquivo" button.
    order.splice(order.indexOf('speed') + 1, 0, 'save-chart', ...kFileControls);
    order.forEach((id, k) => {
      this.element(id).tabIndex = k + 1;
    });
    onLanguageChange(() => this.word());
    this.word();
  }

  // "100× (52×)" when the run falls short of the speed asked for.
  // Called every frame: the texts are asked of the core only when the speed
  // reached changes (a change of the speed asked for passes through null).
  showReachedSpeed(reached) {
    if (reached === this.reached) return;
    this.reached = reached;
    [...this.speed.options].forEach((option, k) => {
      option.text = this.core.speedText(this.speeds[k], option.selected && reached !== null ? reached : 0);
    });
  }

  word() {
    for (const control of kControls) {
      if (control.input) continue;
      const element = this.element(control.id);
      const caption = control.caption ? this.element(control.caption) : null;
      const { text } = kControlWords[control.control];
      if (text !== null) {
        const target = caption?.querySelector('span') ?? caption ?? element;
        target.textContent = tr('TForm1', text);
      }
      element.title = controlTip(control.control);
      element.setAttribute('aria-label', controlName(control.control));
      if (caption) caption.title = element.title;
    }
    const save = this.element('save-chart');
    save.textContent = tr('vadorim::FileMenu', 'Salvar gráfico');
    save.title = tr('WebPage', 'Salva o corte com o lençol ao longo do tempo abaixo dele numa imagem PNG (Ctrl+S)');
    this.element('separator-label').textContent = tr('WebPage', 'Separador decimal');
    const tip = tr('WebPage',
      'Separador decimal dos números digitados e mostrados: o do idioma do navegador, a vírgula ou o ponto');
    this.element('separator').title = tip;
    this.element('separator-label').title = tip;
    const auto = this.element('separator').options[0];
    auto.text = tr('WebPage', 'automático (%1)').replace('%1', `0${localeSeparator(navigator.language)}5`);
    this.element('separator').value = separatorChoice();
  }
}
