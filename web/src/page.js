// SPDX-License-Identifier: GPL-3.0-or-later
// The page's wiring: what the user does goes to the core's WebSession, and
// after every call what the core says changed (takeUpdates()) is shown: the
// output boxes, the mode, the timer, reports, the failing box. While the
// timer runs the core is woken every 10 ms or so with performance.now() and
// runs the timer events due (a late wake-up makes up the events it missed);
// the charts are drawn at most once per animation frame, from what the core's
// frame() says changed.
import { HandoutCaption } from './caption.js';
import { CrossSection } from './chart.js';
import { captionBand, chartPictures, downloadPng, kSavedScale, stackedCharts } from './chart-image.js';
import { textScale } from './chart-style.js';
import { Controls } from './controls.js';
import { DesignCurve } from './design-curve.js';
import { FileControls } from './files.js';
import { Hydrograph } from './hydrograph.js';
import { currentLanguage, decimalSeparator, onLanguageChange, separatorChoice, setLanguage, setSeparatorChoice, tr }
  from './i18n.js';
import { InputBoxes, plainWords } from './inputs.js';
import { ModelSettings } from './model.js';
import { EquilibriumPanel } from './panel.js';
import { PrintedCharts } from './print.js';
import { ReportDialog } from './reports.js';
import { CoreRequests } from './requests.js';
import { RunSummary } from './run-summary.js';


export class Page {
  constructor(core, wasm) {
    const element = (id) => document.getElementById(id);
    this.element = element;
    this.separator = decimalSeparator();
    this.session = new core.WebSession(this.separator);
    this.session.setSeparatorAutomatic(separatorChoice() === 'auto');
    this.table = JSON.parse(core.inputTable(decimalSeparator()));
    this.timer = null;
    this.timerIntervalMs = core.timerIntervalMs();
    this.frameRequested = false;

    this.inputs = new InputBoxes(this.session, this.table, element('inputs'), {
      afterCall: () => this.afterCall(),
      onEdited: () => this.requestAnalysis(),
      // Enter closes a report of the run on screen, else it is Ligar.
      onEnter: () => (this.reports.showingRunReport() ? this.reports.dismiss() : this.call(() => this.session.ligar())),
    });
    this.controls = new Controls(core);
    this.reports = new ReportDialog(element('report'), () => this.call(() => this.session.reportClosed()));
    this.chart = new CrossSection(element('chart1'));
    this.hydrograph = new Hydrograph(element('hydrograph'), this.session, () => this.afterCall(), () => this.requestDraw());
    this.panel = new EquilibriumPanel(element('panel'), this.session, {
      onUse: (text) => this.useSpacing(text),
      onCompare: () => this.call(() => this.session.keepReference()),
      onClearReference: () => this.call(() => this.session.clearReference()),
    });
    this.curve = new DesignCurve({ strip: element('hydrograph').parentElement, button: element('curve-button'),
      section: element('curve-chart') }, this.session, wasm, () => this.printed?.changed(this.timer !== null));
    this.printed = new PrintedCharts({ chart: this.chart, plotParts: () => this.plotParts() },
      { sectionCanvas: element('chart1'), strip: element('hydrograph').parentElement });
    this.caption = new HandoutCaption(element('handout-caption'), this.session);
    this.summary = new RunSummary(element('run-summary'), element('run-announcer'), this.session);
    const session = this.session;
    this.analysis = new CoreRequests(wasm, {
      step: (now) => session.analysisStep(now),
      answered: (bytes) => session.analysisAnswered(bytes),
      failed: () => session.analysisFailed(),
    }, {
      onAnswer: () => {
        this.panel.showAnswer();
        this.answerChanged();
      },
      onFailure: (text) => {
        this.panel.showFailure(tr('WebPage', 'A análise falhou: %1').replace('%1', text));
        this.answerChanged();
      },
      onComputing: (computing) => {
        this.panel.setComputing(computing);
        this.answerChanged();
        this.requestDraw();
      },
    });
    this.model = new ModelSettings(element('model'), this.session, { onChanged: () => this.requestAnalysis() });
    this.files = new FileControls(core, this.session, {
      onChanged: () => this.scenarioTypedIn(),
      onFailure: (word) => this.reports.show([word]),
    });
    this.files.offerDialect(this.separator);
    this.wire();

    this.call(() => this.session.formCreate());
    this.requestAnalysis();
    this.element('speed').value = String(this.session.ticksPerEvent());
    new ResizeObserver(() => this.requestDraw()).observe(element('chart1'));
    this.watchTextScale();
    onLanguageChange(() => this.languageChanged());
    element('language').value = currentLanguage();
    element('ligar').focus();
  }

  wire() {
    const element = this.element;
    element('ligar').addEventListener('click', () => this.call(() => this.session.ligar()));
    element('desligar').addEventListener('click', () => this.call(() => this.session.desligar()));
    element('nova').addEventListener('click', () => this.call(() => this.session.novaSimulacao()));
    for (const id of ['mode-irrigation', 'mode-rain'])
      element(id).addEventListener('change', () => {
        this.call(() => this.session.chooseRain(element('mode-rain').checked));
        this.requestAnalysis();
      });
    element('speed').addEventListener('change', () => {
      this.session.setTicksPerEvent(Number(element('speed').value));
      this.controls.showReachedSpeed(null);
    });
    element('language').addEventListener('change', () => setLanguage(element('language').value));
    element('separator').addEventListener('change', () => setSeparatorChoice(element('separator').value));
    element('save-chart').addEventListener('click', () => this.saveChart());
    element('print').addEventListener('click', () => window.print());
    // Ctrl+S saves the chart anywhere in the page, as in the window.
    document.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && !event.shiftKey && event.key.toLowerCase() === 's') {
        event.preventDefault();
        this.saveChart();
      }
    });
  }

  // The page's text grows with the window: uPlot's charts take their fonts
  // and axis sizes when made, so a new scale gets them made again; the
  // cross-section takes it at every drawing.
  watchTextScale() {
    let scale = textScale();
    window.addEventListener('resize', () => {
      if (textScale() === scale) return;
      scale = textScale();
      this.hydrograph.word();
      this.curve.word();
      this.chart.drawnKey = '';
      this.requestDraw();
    });
  }

  saveChart() {
    downloadPng(this.chartImage(), 'vadorim.png');
  }

  // What the chart under the cross-section draws in a picture: the design
  // curve while it is shown, the head over time otherwise.
  plotParts() {
    return this.curve.pictureParts() ?? this.hydrograph.pictureParts();
  }

  // The charts as a saved picture draws them, at their size on screen and
  // `ratio` device pixels to a CSS pixel (chart-image.js).
  chartPictures(ratio = kSavedScale * (window.devicePixelRatio || 1)) {
    const plotBox = this.element(this.curve.shown ? 'curve-chart' : 'hydrograph');
    return chartPictures({ chart: this.chart, section: this.element('chart1'), plotParts: this.plotParts(), plotBox },
      ratio);
  }

  // The charts as saved: the cross-section, the head over time or the design
  // curve in its place with its title and legend, and the caption's band
  // under them, at twice the display's pixels.
  chartImage() {
    const ratio = kSavedScale * (window.devicePixelRatio || 1);
    const { section, plot } = this.chartPictures(ratio);
    const width = Math.max(section.width, plot.width);
    return stackedCharts([section, plot, captionBand(this.caption.lines(), width, ratio)]);
  }

  // The inputs, the panel's answer or its greying changed: the design curve
  // and the printed caption follow.
  answerChanged() {
    this.curve.update();
    this.caption.refresh();
  }

  // The core has typed a scenario or an example in and started a new run:
  // the boxes and the mode show what it holds now.
  scenarioTypedIn() {
    this.table.forEach((_, index) => this.inputs.setText(index, this.session.inputText(index)));
    const rain = this.session.rainChecked();
    this.element(rain ? 'mode-rain' : 'mode-irrigation').checked = true;
    this.model.show();
    this.afterCall();
  }

  // A call into the core, then what it says changed.
  call(action) {
    action();
    this.afterCall();
  }

  afterCall() {
    this.apply(JSON.parse(this.session.takeUpdates()));
    this.requestDraw();
  }

  apply(updates) {
    const element = this.element;
    if ('time' in updates) element('time').value = updates.time;
    if ('count' in updates) element('count').value = updates.count;
    if ('irrigationControls' in updates) {
      this.inputs.showIrrigationControls(updates.irrigationControls);
      element('count-row').hidden = !updates.irrigationControls;
    }
    if (updates.irrigationChecked) element('mode-irrigation').checked = true;
    if ('failingInput' in updates) this.inputs.showFailingInput(updates.failingInput);
    if (updates.reference) {
      this.panel.showReference();
      this.chart.drawnKey = '';
    }
    if ('timer' in updates) this.runTimer(updates.timer);
    if (updates.reports?.length) this.reports.show(updates.reports.map((message) => this.runReport(message)));
  }

  // A report of the run, told plainly: it names the box the run failed on and
  // quotes what that box holds as it opens.
  runReport(message) {
    const { index, text } = this.inputs.failingBox(message);
    return { word: () => plainWords(this.session, message, index, text) };
  }

  runTimer(running) {
    this.controls.showRunning(running);
    clearInterval(this.timer);
    this.timer = null;
    this.summary.running(running);
    // The printed charts follow a run once it stops, not while it goes.
    this.printed.changed(running);
    if (!running) return;
    // One call a wake-up: the events due, and what they changed.
    this.timer = setInterval(() => {
      this.apply(JSON.parse(this.session.wake(performance.now())));
      this.requestDraw();
    }, this.timerIntervalMs);
  }

  requestAnalysis() {
    this.session.askForAnswer(performance.now());
    this.analysis.step();
  }

  // "Usar": the spacing typed into L, and a new run with it.
  useSpacing(text) {
    const index = this.table.findIndex((row) => row.name === 'L');
    this.inputs.setText(index, text);
    this.call(() => this.session.novaSimulacao());
  }

  languageChanged() {
    const separator = decimalSeparator();
    this.session.setSeparatorAutomatic(separatorChoice() === 'auto');
    if (separator !== this.separator) this.changeSeparator(separator);
    this.inputs.showAllWhetherRead();
    this.requestAnalysis();
    this.chart.drawnKey = '';
    this.afterCall();
  }

  // A new decimal separator is taken as the window takes a change of its
  // settings: the texts stay as typed, and one written with the old separator
  // no longer reads until it is typed again.
  changeSeparator(after) {
    this.separator = after;
    this.session.setDecimalSeparator(after);
    this.files.offerDialect(after);
    this.model.show();
  }

  requestDraw() {
    if (this.frameRequested) return;
    this.frameRequested = true;
    requestAnimationFrame(() => this.frame());
  }

  // At most two calls into the core a frame: what changed since the last,
  // and the block of numbers it points into, read only when there is one.
  frame() {
    this.frameRequested = false;
    const news = JSON.parse(this.session.frame(this.chart.columns(), this.hydrograph.columns()));
    if (news.chart || news.head) {
      const points = this.session.framePoints();
      if (news.chart) this.chart.take(news.chart, points);
      if (news.head) {
        this.hydrograph.take(news.head, points);
        this.panel.setCompareEnabled(news.head.points > 0);
      }
    }
    const drawn = this.chart.draw();
    if (this.hydrograph.draw() || drawn) this.printed.changed(this.timer !== null);
    this.controls.showReachedSpeed(this.timer !== null && news.reachedSpeed > 0 ? news.reachedSpeed : null);
  }
}
