// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own controls around the inputs: Ligar, Desligar, Nova
// simulação, the mode, Velocidade, the two output boxes, the language and
// the decimal separator, with their captions, tooltips and accessible names,
// the names of the page's groups of controls, and which of Ligar and
// Desligar is in force. The tab order is the page's order: the toolbar left to
// right, the inputs' column top to bottom, then the charts and the panel.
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

// Every control of the window (the chart included): the page's element, the
// window's control it stands for (whose words are the core's, its text
// included), and its caption element, if any.
const kControls = [
  { id: 'ligar', control: 'Button1' },
  { id: 'time', control: 'Edit2', caption: 'time-label' },
  { id: 'desligar', control: 'Button2' },
  { id: 'mode-irrigation', control: 'RadioButton1', caption: 'mode-irrigation-label' },
  { id: 'mode-rain', control: 'RadioButton2', caption: 'mode-rain-label' },
  { id: 'chart1', control: 'Chart1' },
  { id: 'nova', control: 'Button3' },
  { id: 'count', control: 'Edit1', caption: 'count-label' },
  { id: 'speed', control: 'SpeedBox', caption: 'speed-label' },
  { id: 'language', control: 'LanguageBox', caption: 'language-label' },
];

// The names of the page's groups of controls: element, context, text.
const kGroupNames = [
  ['page-title', 'WebPage', 'Vadorim — o lençol freático entre dois drenos'],
  ['run-group', 'WebPage', 'Simulação'],
  ['mode-legend', 'WebPage', 'Modo'],
  ['inputs-title', 'WebPage', 'Dados de entrada'],
  ['outputs', 'WebPage', 'Resultado da simulação'],
  ['choices', 'WebPage', 'Idioma e números'],
];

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

  // Which of Ligar and Desligar is in force: the one pressed, as the timer
  // the core runs says.
  showRunning(running) {
    this.element('ligar').setAttribute('aria-pressed', String(running));
    this.element('desligar').setAttribute('aria-pressed', String(!running));
  }

  word() {
    for (const control of kControls) {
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
    for (const [id, context, text] of kGroupNames) {
      const element = this.element(id);
      if (element.hasAttribute('aria-label')) element.setAttribute('aria-label', tr(context, text));
      else element.textContent = tr(context, text);
    }
    const save = this.element('save-chart');
    save.textContent = tr('vadorim::FileMenu', '&Salvar gráfico…').replace(/&(.)/g, '$1');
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
