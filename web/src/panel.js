// SPDX-License-Identifier: GPL-3.0-or-later
// The "Equilíbrio dinâmico" panel: the analysis's answer for the inputs as
// they stand, worded as the window's panel words it (the figures come
// written by the core), greyed while a new answer is awaited; "Usar" hands
// the largest spacing on. Beside the title, "Comparar" and "Limpar" keep and
// drop the run kept for comparison, whose inputs are listed at the bottom.
import { onLanguageChange, punctuated, tr } from './i18n.js';

const kContext = 'EquilibriumPanel';
const kNone = '—';
const kShownOrder = ['L', 'K', 'R', 'mi', 'D', 'P', 'N', 'TR'];

// A message's text in the language in use with its values put in (%1, %2, ...).
export function filledMessage(text, values) {
  return tr('Messages', text).replace(/%([1-9])/g, (whole, n) => values[n - 1] ?? whole);
}

// A failure as the panel words it: "K: ...", punctuated.
export function failureText(failure) {
  const text = punctuated(filledMessage(failure.text, failure.values));
  return failure.input ? `${failure.input}: ${text}` : text;
}

export class EquilibriumPanel {
  // `table`: inputTable() parsed. onUse(text) hears "Usar"; onCompare() and
  // onClearReference() the two buttons.
  constructor(element, session, table, { onUse, onCompare, onClearReference }) {
    this.element = element;
    this.session = session;
    this.table = table;
    this.part = (name) => element.querySelector(`[data-part="${name}"]`);
    this.answer = null;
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
    if (computing) this.session.clearEquilibriumLevel();
    else this.showLevel();
    this.enableUse();
  }

  showAnswer(answer) {
    this.answer = answer;
    this.failure = null;
    this.show();
  }

  // The worker could not answer at all (it failed to start or threw).
  showFailure(text) {
    this.answer = null;
    this.failure = text;
    this.show();
  }

  enableUse() {
    this.part('use').disabled = this.computing || this.spacingText === '';
  }

  clearFigures() {
    this.part('h0-caption').textContent = tr(kContext, 'h após a irrigação');
    for (const name of ['h0', 'h-before', 'h-check-day', 'root-zone', 'cycles']) this.part(name).textContent = kNone;
    this.showVerdict(kNone, '');
    this.part('spacing').textContent = tr(kContext, 'Maior espaçamento que atende: %1').replace('%1', kNone);
    this.spacingText = '';
    this.part('waterlogging').hidden = true;
    this.part('note').textContent = '';
    this.part('note').classList.remove('fails');
  }

  showVerdict(text, verdict) {
    const part = this.part('verdict');
    part.textContent = text;
    part.className = `verdict ${verdict}`;
  }

  show() {
    this.clearFigures();
    const notes = [];
    if (this.failure !== null) notes.push(this.failure);
    if (this.answer) {
      this.showEquilibrium(this.answer, notes);
      this.showSpacing(this.answer, notes);
      // The model in force and the textbook figures asked for, as the core words them.
      notes.push(...JSON.parse(this.session.textbookNotes(JSON.stringify(this.answer), tr)));
    }
    this.part('note').textContent = notes.join('\n');
    this.part('note').classList.toggle('fails', !this.answer?.equilibrium);
    this.enableUse();
    this.showLevel();
  }

  showEquilibrium(answer, notes) {
    const found = answer.equilibrium;
    if (!found) {
      if (answer.equilibriumFailure) notes.push(failureText(answer.equilibriumFailure));
      return;
    }
    const metres = (text) => `${text} m`;
    this.part('h0-caption').textContent = tr(kContext, found.rain ? 'h após a chuva' : 'h após a irrigação');
    this.part('h0').textContent = metres(found.figures.h0);
    if (found.figures.hBefore !== null) this.part('h-before').textContent = metres(found.figures.hBefore);
    if (found.figures.hCheckDay !== null) this.part('h-check-day').textContent = metres(found.figures.hCheckDay);
    this.part('root-zone').textContent = metres(found.figures.rootZone);
    if (found.cyclesTo1mm !== null) this.part('cycles').textContent = String(found.cyclesTo1mm);
    this.part('waterlogging').hidden = !found.waterlogged;
    if (found.meets === null) this.showVerdict(tr(kContext, 'Sem veredito'), '');
    else this.showVerdict(tr(kContext, found.meets ? 'Atende' : 'Não atende'), found.meets ? 'meets' : 'fails');
    if (found.rain)
      notes.push(tr(kContext, 'Chuva: uma só recarga, sem equilíbrio dinâmico nem irrigações seguintes; '
        + 'o veredito vale para o dia N após a chuva.'));
    if (found.hCheckDay === null) {
      const texts = answer.inputs.texts;
      notes.push(tr(kContext, 'O dia N (%1) nunca chega: a irrigação vem antes (TR = %2).')
        .replace('%1', texts[this.index('N')].trim()).replace('%2', texts[this.index('TR')].trim()));
    }
  }

  showSpacing(answer, notes) {
    const limit = answer.spacing;
    if (!limit) {
      // The same failing input stops both questions: its message is said once.
      const failure = answer.spacingFailure;
      if (failure && failure.message !== answer.equilibriumFailure?.message)
        notes.push(tr(kContext, 'Espaçamento: %1').replace('%1', failureText(failure)));
      return;
    }
    const separator = answer.inputs.decimalSeparator;
    let line = '';
    if (limit.outcome === 'found' && limit.spacingText !== null)
      line = tr(kContext, 'Maior espaçamento que atende: %1 m').replace('%1', limit.spacingText);
    // The ends of the search, as the window words them: 100 km and 0.25 m.
    else if (limit.outcome === 'largestMeets')
      line = tr(kContext, 'Maior espaçamento que atende: ≥ %1 km').replace('%1', '100');
    else if (limit.outcome === 'smallestFails')
      line = tr(kContext, 'Nenhum espaçamento atende, nem %1 m').replace('%1', `0${separator}25`);
    if (line !== '') this.part('spacing').textContent = line;
    // Only a spacing found can be typed into L.
    if (limit.outcome === 'found' && limit.spacingText !== null) this.spacingText = limit.spacingText;
  }

  index(name) {
    return this.table.findIndex((row) => row.name === name);
  }

  // The settled check-day head drawn over the run, with its label worded
  // here: "equilíbrio no dia 3", or after the one rain "h no dia 3 após a chuva".
  showLevel() {
    const found = this.answer?.equilibrium;
    if (this.computing || !found || found.hCheckDay === null) {
      this.session.clearEquilibriumLevel();
      return;
    }
    const checkDay = this.answer.inputs.texts[this.index('N')].trim();
    const label = found.rain
      ? tr('Hydrograph', 'h no dia %1 após a chuva').replace('%1', checkDay)
      : tr('Hydrograph', 'equilíbrio no dia ') + checkDay;
    this.session.setEquilibriumLevel(found.hCheckDay, label);
  }

  // "referência: L = 38 m, K = 0,5 m/dia, ...": the kept run's texts as typed.
  showReference(reference) {
    const line = this.part('reference');
    this.reference = reference;
    this.part('clear').disabled = !reference;
    line.hidden = !reference;
    if (!reference) {
      line.textContent = '';
      return;
    }
    const inputs = kShownOrder.map((name) => {
      const row = this.table[this.index(name)];
      return `${name} = ${reference.texts[this.index(name)].trim()} ${tr('TForm1', row.unit)}`;
    });
    let text = tr('TForm1', 'referência: %1').replace('%1', inputs.join(', '));
    if (reference.rain) text += tr('TForm1', '; chuva');
    line.textContent = text;
  }

  setCompareEnabled(enabled) {
    this.part('compare').disabled = !enabled;
  }

  word() {
    this.part('title').textContent = tr(kContext, 'Equilíbrio dinâmico');
    this.element.title = tr('TForm1', 'As alturas a que o lençol chega depois de muitas irrigações, se o dia N fica '
      + 'abaixo da linha RAÍZES (P/3) e o maior espaçamento para o qual fica');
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
    this.part('use').title = tr('TForm1', 'Escreve o maior espaçamento que atende na caixa L');
    this.part('use').setAttribute('aria-label', tr('TForm1', 'Usar o maior espaçamento que atende'));
    this.show();
    this.showReference(this.reference ?? null);
  }
}
