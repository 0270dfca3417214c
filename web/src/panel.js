// SPDX-License-Identifier: GPL-3.0-or-later
// The "Equilíbrio dinâmico" panel: the analysis's answer for the inputs as
// they stand, which the core keeps and words as the window's panel (its
// figures, verdict, spacing line and notes all come written by the core),
// greyed while a new answer is awaited; "Usar" hands the largest spacing on.
// Beside the title, "Comparar" and "Limpar" keep and drop the run kept for
// comparison, whose inputs are listed at the bottom.
import { controlName, controlTip } from './controls.js';
import { onLanguageChange, tr } from './i18n.js';

const kContext = 'EquilibriumPanel';

export class EquilibriumPanel {
  // onUse(text) hears "Usar"; onCompare() and onClearReference() the two buttons.
  constructor(element, session, { onUse, onCompare, onClearReference }) {
    this.element = element;
    this.session = session;
    this.part = (name) => element.querySelector(`[data-part="${name}"]`);
    this.failure = null;
    this.computing = false;
    this.spacingText = '';
    this.part('use').addEventListener('click', () => {
      if (this.spacingText !== '' && !this.computing) onUse(this.spacingText);
    });
    this.part('compare').addEventListener('click', onCompare);
    this.part('clear').addEventListener('click', onClearReference);
    onLanguageChange(() => this.word());
    this.word();
  }

  setComputing(computing) {
    this.computing = computing;
    this.element.classList.toggle('computing', computing);
    this.element.setAttribute('aria-busy', computing ? 'true' : 'false');
    this.session.showEquilibriumLevel(tr);
    this.enableUse();
  }

  // A new answer on show, which the session took from the worker.
  showAnswer() {
    this.failure = null;
    this.show();
  }

  // The worker could not answer at all (it failed to start or threw).
  showFailure(text) {
    this.failure = text;
    this.show();
  }

  enableUse() {
    this.part('use').disabled = this.computing || this.spacingText === '';
  }

  // The answer on show, as the core words it.
  show() {
    const words = JSON.parse(this.session.panelWords(tr));
    this.part('h0-caption').textContent = words.h0Caption;
    for (const [name, key] of [['h0', 'h0'], ['h-before', 'hBefore'], ['h-check-day', 'hCheckDay'],
      ['root-zone', 'rootZone'], ['cycles', 'cycles']])
      this.part(name).textContent = words[key];
    // The verdict and the spacing are announced as they change: a text
    // written again the same would be announced again.
    const verdict = this.part('verdict');
    if (verdict.textContent !== words.verdictText) verdict.textContent = words.verdictText;
    verdict.className = `verdict ${{ meets: 'meets', fails: 'fails' }[words.verdict] ?? ''}`;
    if (this.part('spacing').textContent !== words.spacingLine) this.part('spacing').textContent = words.spacingLine;
    this.spacingText = words.spacingToUse;
    this.part('waterlogging').hidden = !words.waterlogged;
    const notes = this.failure !== null ? [this.failure, ...words.notes] : words.notes;
    this.part('note').textContent = notes.join('\n');
    this.part('note').classList.toggle('fails', words.failed || this.failure !== null);
    this.enableUse();
    this.session.showEquilibriumLevel(tr);
  }

  // "referência: L = 38 m, K = 0,5 m/dia, ...": the kept run's texts as
  // typed, in the core's words; hidden without one.
  showReference() {
    const text = this.session.referenceLine(tr);
    const line = this.part('reference');
    this.part('clear').disabled = text === '';
    line.hidden = text === '';
    line.textContent = text;
  }

  setCompareEnabled(enabled) {
    this.part('compare').disabled = !enabled;
  }

  word() {
    this.part('title').textContent = tr(kContext, 'Equilíbrio dinâmico');
    this.element.title = controlTip('EquilibriumBox');
    const words = {
      'h-before-caption': 'h antes da irrigação',
      'h-check-day-caption': 'h no dia N',
      'root-zone-caption': 'raízes (P/3)',
      'cycles-caption': 'irrigações até o equilíbrio (±1 mm)',
      'waterlogging': 'encharcamento: o lençol atinge a superfície',
      'compare': 'Comparar',
      'clear': 'Limpar',
      'use': 'Usar',
    };
    for (const [name, text] of Object.entries(words)) this.part(name).textContent = tr(kContext, text);
    this.part('compare').title = tr(kContext, 'Guarda esta execução como referência, desenhada esmaecida nos '
      + 'gráficos; enquanto houver referência, "Nova simulação", "Usar", um exemplo ou um cenário guardam a '
      + 'execução que termina');
    this.part('clear').title = tr(kContext, 'Apaga a referência');
    this.part('use').title = controlTip('useSpacing');
    this.part('use').setAttribute('aria-label', controlName('useSpacing'));
    this.show();
    this.showReference();
  }
}
