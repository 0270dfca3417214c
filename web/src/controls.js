// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own controls around the inputs: Ligar, Desligar, Nova
// simulação, the mode, Velocidade, the two output boxes, the language and
// the decimal separator, with their captions, tooltips and accessible names,
// and the window's tab order.
import { separatorChoice, localeSeparator, onLanguageChange, tr } from './i18n.js';


// Every control of the window in its tab order (the chart included), each
// with the caption, accessible name and tooltip the window gives it.
const kControls = [
  { id: 'ligar', text: 'Ligar', name: 'Ligar', tip: 'Inicia a simulação ou a retoma de onde parou (Enter)' },
  { id: 'time', caption: 'time-label', text: 'Tempo', name: 'Tempo decorrido (dias)',
    tip: 'Tempo: dias decorridos desde a última recarga' },
  { id: 'desligar', text: 'Desligar', name: 'Desligar', tip: 'Pausa a simulação; Ligar a retoma' },
  { input: 'TR' }, { input: 'L' }, { input: 'K' }, { input: 'R' },
  { id: 'mode-irrigation', caption: 'mode-irrigation-label', text: 'Irrigação', name: 'Modo irrigação',
    tip: 'Irrigação: uma recarga de R mm a cada TR dias' },
  { id: 'mode-rain', caption: 'mode-rain-label', text: 'Chuva', name: 'Modo chuva',
    tip: 'Chuva: uma única recarga de R mm, sem irrigações' },
  { input: 'mi' }, { input: 'D' }, { input: 'P' },
  { id: 'chart1', name: 'Perfil do lençol freático entre os drenos',
    tip: 'Corte entre dois drenos: o lençol agora (LF(t)), ao fim do último turno de rega (LF(TR)), no dia de '
      + 'verificação (LF (N)) e a linha RAÍZES' },
  { input: 'N' },
  { id: 'nova', text: 'Nova simulação', name: 'Nova simulação', tip: 'Recomeça do tempo zero com as entradas atuais' },
  { id: 'count', caption: 'count-label', text: 'N° de irrigações', name: 'Número de irrigações',
    tip: 'Número de irrigações desde o início da simulação' },
  { id: 'speed', caption: 'speed-label', text: 'Velocidade', name: 'Velocidade (tiques por evento do relógio)',
    tip: 'Velocidade: quantos tiques de 0,01 dia cada evento do relógio avança. 1× é um dia por segundo; 100×, '
      + 'cem dias por segundo' },
  { id: 'language', caption: 'language-label', text: 'Idioma / Language', name: 'Idioma / Language',
    tip: 'Idioma da janela / Window language' },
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
      if (control.text !== undefined) {
        const target = caption?.querySelector('span') ?? caption ?? element;
        target.textContent = tr('TForm1', control.text);
      }
      element.title = tr('TForm1', control.tip);
      element.setAttribute('aria-label', tr('TForm1', control.name));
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
