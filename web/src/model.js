// SPDX-License-Identifier: GPL-3.0-or-later
// "Convenções do modelo": the settings group where a lecturer puts a
// textbook's convention in force instead of the original model's (the mean
// flow depth, Moody's equivalent depth for a drain radius, Dumm's full decay
// curve) and asks for Hooghoudt's spacing and the drain discharge beside the
// answer. The window's "Convenções do modelo…" dialog in a folding group: the
// choices, their names and the radius's refusal are the core's
// (WebSession.modelChoice, chooseModel); each change is put in force at once,
// a radius when it is committed (Enter, or leaving the box).
import { onLanguageChange, tr } from './i18n.js';

const kContext = 'ModelDialog';

export class ModelSettings {
  // onChanged() hears a choice put in force.
  constructor(element, session, { onChanged }) {
    this.element = element;
    this.session = session;
    this.onChanged = onChanged;
    this.part = (name) => element.querySelector(`[data-part="${name}"]`);
    for (const name of ['mean-flow-depth', 'decay', 'equivalent-depth', 'steady-state', 'drain-radius'])
      this.part(name).addEventListener('change', () => this.choose());
    this.part('drain-radius').addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.choose();
    });
    onLanguageChange(() => this.word());
    this.word();
    this.show();
  }

  // The choice in force, as the core holds it.
  show() {
    const choice = JSON.parse(this.session.modelChoice());
    this.fillChoices(choice);
    this.part('mean-flow-depth').value = choice.meanFlowDepth;
    this.part('decay').value = choice.decay;
    this.part('equivalent-depth').checked = choice.equivalentDepth;
    this.part('drain-radius').value = choice.drainRadius;
    this.part('steady-state').checked = choice.withSteadyState;
    this.enableRadius();
    this.showChosenInFull();
    this.showProblem('');
  }

  // The lists' items in the language in use, the selection kept.
  fillChoices(choice) {
    const fill = (select, choices) => {
      const chosen = select.value;
      select.replaceChildren(...choices.map(({ key, label }) => new Option(tr(kContext, label), key)));
      if (chosen !== '') select.value = chosen;
    };
    fill(this.part('mean-flow-depth'), choice.meanFlowDepthChoices);
    fill(this.part('decay'), choice.decayChoices);
    this.showChosenInFull();
  }

  // A narrow list cuts its item short: the whole of it shows as its tooltip.
  showChosenInFull() {
    for (const select of [this.part('mean-flow-depth'), this.part('decay')])
      select.title = select.selectedOptions[0]?.textContent ?? '';
  }

  choose() {
    this.enableRadius();
    this.showChosenInFull();
    const refused = this.session.chooseModel(this.part('mean-flow-depth').value, this.part('equivalent-depth').checked,
      this.part('drain-radius').value, this.part('decay').value, this.part('steady-state').checked, tr);
    this.showProblem(refused);
    if (refused === '') this.onChanged();
  }

  enableRadius() {
    const on = this.part('equivalent-depth').checked;
    this.part('drain-radius').disabled = !on;
    this.part('drain-radius-label').classList.toggle('disabled', !on);
  }

  // Why the radius is refused, beside its box; the choice before stays in force.
  showProblem(text) {
    const problem = this.part('problem');
    problem.textContent = text;
    problem.hidden = text === '';
    this.part('drain-radius').setAttribute('aria-invalid', text === '' ? 'false' : 'true');
  }

  word() {
    const words = {
      'title': 'Convenções do modelo',
      'intro': 'O modelo original vem marcado. As outras convenções seguem os manuais citados no guia.',
      'mean-flow-depth-label': 'Profundidade média do fluxo Deq:',
      'equivalent-depth-label': 'Profundidade equivalente d′ (Moody) no lugar de D',
      'drain-radius-label': 'Raio do dreno r0 (m):',
      'decay-label': 'Rebaixamento:',
      'steady-state-label': 'Mostrar o espaçamento de Hooghoudt e a descarga dos drenos',
    };
    for (const [name, text] of Object.entries(words)) {
      const part = this.part(name);
      (part.querySelector('span') ?? part).textContent = tr(kContext, text);
    }
    this.fillChoices(JSON.parse(this.session.modelChoice()));
    // A refusal on show stays, in the new language.
    if (!this.part('problem').hidden) this.choose();
  }
}
