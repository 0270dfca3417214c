// SPDX-License-Identifier: GPL-3.0-or-later
// "Curva de projeto": a button at the left of the head over time's title row
// (and Alt+C anywhere) puts the design curve's chart in the head over time's
// place and back, as the window does (window/ChartStrip.cpp,
// plot/DesignCurveView). The chart draws hN* against the spacing, the
// RAÍZES line, the largest spacing that meets as a labelled line and the
// spacing typed into L as a dot at the panel's own hN*; while a new curve is
// computed the one on show is faded under "calculando…".
//
// While it is shown, the curve of the inputs as they stand is kept up to
// date in a worker of its own (requests.js). Which curve to ask for and
// when, the marks and the head axis come from the core (askForCurve,
// curveStep, designCurveMarks), the points from the core in the worker; this module
// draws them, with uPlot like the head over time it stands in for: the same
// axes, grid and labels, and no bytes more to download.
import uPlot from 'uplot';
import {
  kCurve, kCurveLegend, kCurveNote, kFade, kLargestSpacing, kRootZone, kText, kTextBox, kTypedSpacing, scaledFont,
  textScale,
} from './chart-style.js';
import { axisStyle, fillLegend, plotRatio } from './hydrograph.js';
import { currentLanguage, onLanguageChange, tr } from './i18n.js';
import { CoreRequests } from './requests.js';

const kContext = 'DesignCurveView';
// The spacing axis before any curve, m.
const kFirstLastSpacing = 100;

// The chart: what it is handed, drawn; nothing computed.
class CurveChart {
  constructor(section) {
    this.section = section;
    this.title = section.querySelector('.curve-title');
    this.legend = section.querySelector('.curve-legend');
    this.plotBox = section.querySelector('.curve-plot');
    this.curve = null;
    this.marks = { largest: null, largestFigure: null, dot: null, headAxis: [0, 1] };
    this.note = '';
    this.rain = false;
    this.computing = false;
    this.plot = null;
    this.wordedAs = '';
    new ResizeObserver(() => this.fit()).observe(this.plotBox);
  }

  options() {
    const axis = axisStyle('rgb(225, 225, 225)');
    const scale = textScale();
    return {
      width: Math.max(100, this.plotBox.clientWidth),
      height: Math.max(80, this.plotBox.clientHeight),
      legend: { show: false },
      cursor: { show: false, drag: { x: false, y: false } },
      scales: {
        x: { time: false, range: () => [0, this.curve?.range.last ?? kFirstLastSpacing] },
        y: { range: () => this.marks.headAxis },
      },
      axes: [
        { ...axis, label: tr(kContext, 'espaçamento L (m)'), labelSize: 18 * scale, size: 34 * scale },
        { ...axis, label: tr(kContext, this.rain ? 'h no dia N após a chuva (m)' : 'h no dia N em equilíbrio (m)'),
          labelSize: 18 * scale, size: 46 * scale },
      ],
      series: [
        {},
        { stroke: kCurve.colour, width: kCurve.width,
          points: { show: true, size: kCurve.pointSize, width: 0, fill: kCurve.colour, stroke: kCurve.colour } },
      ],
      hooks: { draw: [(u) => this.drawMarks(u)] },
    };
  }

  fit() {
    const width = this.plotBox.clientWidth;
    const height = this.plotBox.clientHeight;
    if (width > 0 && height > 0) this.plot?.setSize({ width, height });
  }

  // Words the chart in the language in use and the mode shown; uPlot writes
  // its axis titles once, so other words get a new plot.
  word() {
    const wording = [currentLanguage(), this.rain, textScale()].join('|');
    if (wording === this.wordedAs && this.plot) return;
    this.wordedAs = wording;
    this.title.textContent = tr(kContext, this.rain ? 'h no dia N após a chuva, por espaçamento'
      : 'h no dia N em equilíbrio, por espaçamento');
    this.section.setAttribute('aria-label', this.title.textContent);
    this.showLegend();
    this.plot?.destroy();
    this.plot = new uPlot(this.options(), this.data(), this.plotBox);
  }

  showLegend() {
    const samples = {
      curve: { sample: 'thick', colour: kCurve.colour },
      rootZone: { sample: 'dashes', colour: kRootZone.colour },
      typedSpacing: { sample: 'dot bordered', colour: kTypedSpacing.colour },
    };
    this.legendEntries = kCurveLegend.map((entry) => ({ ...samples[entry.key], text: tr(entry.context, entry.text) }));
    fillLegend(this.legend, this.legendEntries);
  }

  pictureParts() {
    return { title: this.title.textContent, legend: this.legendEntries, options: this.options(), data: this.data() };
  }

  // The curve's line: a spacing without a check-day head, failed or never
  // reaching its check-day, is left out of it.
  data() {
    const points = (this.curve?.points ?? []).filter((point) => point.hCheckDay !== null);
    return [points.map((point) => point.spacing), points.map((point) => point.hCheckDay)];
  }

  show({ curve, marks, note, rain, computing }) {
    this.curve = curve;
    this.marks = marks;
    this.note = note;
    this.rain = rain;
    this.computing = computing;
    this.word();
    this.plot.setData(this.data());
  }

  // Over the curve: the RAÍZES line, the dot at L, the largest spacing with
  // its label, the note, and the fade while a new curve is computed.
  drawMarks(u) {
    const g = u.ctx;
    const ratio = plotRatio(u);
    const { left, top, width, height } = u.bbox;
    const font = scaledFont(ratio);
    const textBox = (text, x, y, alignX, alignY, colour) => {
      g.font = font;
      const padX = 3 * ratio;
      const padY = 1 * ratio;
      const lineHeight = 14 * ratio;
      const textWidth = g.measureText(text).width;
      const boxWidth = textWidth + 2 * padX;
      const boxHeight = lineHeight + 2 * padY;
      const boxLeft = alignX === 'left' ? x : x - boxWidth / 2;
      const boxTop = alignY === 'top' ? y : y - boxHeight / 2;
      g.fillStyle = kTextBox;
      g.fillRect(boxLeft, boxTop, boxWidth, boxHeight);
      g.fillStyle = colour;
      g.textAlign = 'left';
      g.textBaseline = 'middle';
      g.fillText(text, boxLeft + padX, boxTop + boxHeight / 2);
    };
    g.save();
    g.beginPath();
    g.rect(left, top, width, height);
    g.clip();
    const rootZone = this.curve?.rootZone;
    if (rootZone !== null && rootZone !== undefined) {
      const y = u.valToPos(rootZone, 'y', true);
      g.strokeStyle = kRootZone.colour;
      g.lineWidth = kRootZone.width * ratio;
      g.setLineDash(kRootZone.dash.map((d) => d * ratio));
      g.beginPath();
      g.moveTo(left, y);
      g.lineTo(left + width, y);
      g.stroke();
      g.setLineDash([]);
    }
    const { dot, largest, largestFigure } = this.marks;
    if (dot) {
      const x = u.valToPos(dot.spacing, 'x', true);
      const y = u.valToPos(dot.head, 'y', true);
      g.beginPath();
      g.arc(x, y, (kTypedSpacing.size / 2) * ratio, 0, 2 * Math.PI);
      g.fillStyle = kTypedSpacing.colour;
      g.fill();
      g.strokeStyle = kTypedSpacing.border;
      g.lineWidth = ratio;
      g.stroke();
    }
    if (largest !== null) {
      const x = u.valToPos(largest, 'x', true);
      g.strokeStyle = kLargestSpacing.colour;
      g.lineWidth = kLargestSpacing.width * ratio;
      g.setLineDash(kLargestSpacing.dash.map((d) => d * ratio));
      g.beginPath();
      g.moveTo(x, top);
      g.lineTo(x, top + height);
      g.stroke();
      g.setLineDash([]);
      textBox(tr(kContext, 'L máximo %1 m').replace('%1', largestFigure), x, top + 0.02 * height, 'left', 'top',
        kLargestSpacing.colour);
    }
    const note = this.note ?? '';
    if (note !== '' && !this.computing)
      textBox(note, left + width / 2, top + 0.15 * height, 'centre', 'top', kCurveNote.colour);
    if (this.computing) {
      g.fillStyle = kFade;
      g.fillRect(left, top, width, height);
      textBox(tr(kContext, 'calculando…'), left + width / 2, top + height / 2, 'centre', 'middle', kText.colour);
    }
    g.restore();
  }
}

export class DesignCurve {
  // The curve follows the panel's answer and its greying, as the session
  // keeps them.
  // `onDrawn` is told when the chart in the head over time's place changed:
  // the curve drawn anew, shown or hidden.
  constructor({ strip, button, section }, session, wasm, onDrawn = () => {}) {
    this.onDrawn = onDrawn;
    this.strip = strip;
    this.button = button;
    this.section = section;
    this.session = session;
    this.shown = false;
    this.waiting = false;
    this.curve = null;
    this.curveBytes = null;
    this.worded = { bytes: null, language: '', note: '' };
    this.failure = null;
    this.chart = new CurveChart(section);
    this.requests = new CoreRequests(wasm, {
      step: (now) => session.curveStep(now),
      answered: (bytes) => session.curveAnswered(bytes),
      failed: () => session.curveFailed(),
    }, {
      onAnswer: (bytes) => {
        this.curve = JSON.parse(bytes);
        this.curveBytes = bytes;
        this.failure = null;
        this.draw();
      },
      onFailure: (text) => {
        this.failure = text;
        this.draw();
      },
      onComputing: () => this.draw(),
    });
    button.addEventListener('click', () => this.setShown(!this.shown));
    // Alt+C toggles it from anywhere in the page, as in the window.
    document.addEventListener('keydown', (event) => {
      if (event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey && event.code === 'KeyC') {
        event.preventDefault();
        this.setShown(!this.shown);
      }
    });
    onLanguageChange(() => this.word());
    this.word();
  }

  word() {
    this.button.textContent = tr('TForm1', 'Curva de projeto');
    this.button.title = tr('TForm1', 'Curva de projeto: a altura no dia N em equilíbrio para cada espaçamento, no '
      + 'lugar do lençol ao longo do tempo; de novo, o lençol ao longo do tempo (Alt+C)');
    // The titles under the button keep clear of it, centred as long as they fit.
    this.strip.style.setProperty('--curve-button-room', `${this.button.offsetWidth + 6}px`);
    if (this.shown) this.draw();
  }

  setShown(shown) {
    this.shown = shown;
    this.button.setAttribute('aria-pressed', String(shown));
    this.strip.classList.toggle('curve-shown', shown);
    this.section.hidden = !shown;
    this.update();
    this.onDrawn();
  }

  // The inputs, the panel's answer or its greying changed: the curve wanted
  // now is asked for, and the marks follow (askForCurve in the window).
  update() {
    if (!this.shown) {
      // Computed only while it is shown.
      this.session.withdrawCurve();
      this.requests.step();
      this.waiting = false;
      return;
    }
    // None is asked for while the panel's answer for the inputs as they
    // stand is awaited: the curve's range follows from it.
    this.waiting = !this.session.askForCurve(performance.now());
    this.requests.step();
    this.draw();
  }

  // What the curve on show says about the points it leaves out, worded by the
  // core from the curve's bytes once per curve and language, not at every drawing.
  curveNote() {
    const language = currentLanguage();
    if (this.worded.bytes !== this.curveBytes || this.worded.language !== language) {
      this.worded = { bytes: this.curveBytes, language, note: this.session.curveNote(this.curveBytes ?? 'null', tr) };
    }
    return this.worded.note;
  }

  computing() {
    return this.waiting || this.requests.computing;
  }

  draw() {
    if (!this.shown) return;
    const marks = JSON.parse(this.session.designCurveMarks(this.curve?.top ?? 0));
    // A worker that could not answer at all is said as the panel says it.
    const note = this.failure !== null ? tr('WebPage', 'A análise falhou: %1').replace('%1', this.failure)
      : this.curveNote();
    this.chart.show({ curve: this.curve, marks, note, rain: this.session.rainChecked(), computing: this.computing() });
    this.onDrawn();
  }

  // What a picture of the chart draws while it is shown (plot-picture.js),
  // as last drawn; null while hidden.
  pictureParts() {
    return this.shown ? this.chart.pictureParts() : null;
  }
}
