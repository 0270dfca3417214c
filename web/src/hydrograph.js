// SPDX-License-Identifier: GPL-3.0-or-later
// The head over time with uPlot: the run's mid-spacing heads as a line, its
// check-day heads as dots, and the run kept for comparison faded behind
// them; the root-zone level, the soil surface (only once the head axis
// reaches it) and the settled check-day head with its label are drawn across
// the whole width. Days, heads, levels and the axes' ranges all come from
// the core's frame(), which hands them over only when they changed; the
// heads come reduced to the plot's pixel columns, so a long run costs no
// more to draw than a short one.
//
// The days on show are the core's, as in the window: "Últimos ciclos" and
// "Ver tudo" at the right of the title row, a double-click for the whole
// run, the wheel to zoom about the pointer and a drag to move along the
// time axis. The chart hands the gestures over as they come, in pixels
// across the plot, and draws the days the core then shows.
import uPlot from 'uplot';
import { labelText, stepDecimals } from './axis-ticks.js';
import {
  kCheckDay, kEquilibrium, kHead, kHeadLegend, kReferenceEquilibrium, kReferenceHead, kRootZone, kSoilSurface, kText,
  scaledFont, textScale,
} from './chart-style.js';
import { controlName, controlTip } from './controls.js';
import { currentLanguage, decimalSeparator, onLanguageChange, tr } from './i18n.js';

const kContext = 'Hydrograph';
const kButtons = 'DaysButtons';
// A wheel's turn in notches: the legacy wheelDeltaY counts 120 a notch, as
// the window's wheel does; without it, deltaY counts pixels, lines or pages.
const kNotch = 120;
const kDeltaPerNotch = [100, 3, 1];

// The points of one curve, [[offset, length] of x, ... of y] in a frame's
// block of numbers (WebSession::frame), copied out of the module's memory.
function copied(points, [x, y]) {
  return [Array.from(points.subarray(x[0], x[0] + x[1])), Array.from(points.subarray(y[0], y[0] + y[1]))];
}

function notches(event) {
  if (typeof event.wheelDeltaY === 'number' && event.wheelDeltaY !== 0) return event.wheelDeltaY / kNotch;
  return -event.deltaY / (kDeltaPerNotch[event.deltaMode] ?? 1);
}

// A uPlot axis as the window's charts draw theirs: labels in the page's
// decimal separator with as many decimals as the step needs, the text's
// colour and font, and a grid in the given grey. The design curve's axes
// are the same (design-curve.js).
export function axisStyle(gridColour) {
  const values = (u, splits, axis, space, increment) =>
    splits.map((v) => labelText(v, stepDecimals(increment), decimalSeparator()));
  return { stroke: kText.colour, font: scaledFont(), labelFont: scaledFont(), values,
           grid: { stroke: gridColour, width: 1 }, ticks: { stroke: kText.colour, width: 1, size: 4 } };
}

// Device pixels per CSS pixel of a plot's canvas: the display's, times the
// scale of a picture drawn larger than the screen (plot-picture.js).
export function plotRatio(u) {
  return (window.devicePixelRatio || 1) * (u.pictureScale ?? 1);
}

// Fills a legend list: an item for each entry {text, sample, colour, width},
// its sample a span of the CSS class "sample <sample>" in the entry's colour,
// as wide as its line when the entry says.
export function fillLegend(list, entries) {
  list.replaceChildren(...entries.map((entry) => {
    const item = document.createElement('li');
    const sample = document.createElement('span');
    sample.className = `sample ${entry.sample}`;
    sample.style.color = entry.colour;
    if (entry.width) sample.style.borderTopWidth = `${entry.width}px`;
    sample.setAttribute('aria-hidden', 'true');
    item.append(sample, entry.text);
    return item;
  }));
}

export class Hydrograph {
  // `afterCall` shows what a call into the core changed (Page.afterCall);
  // `onResize` asks for a frame drawn for the plot's new width.
  constructor(container, session, afterCall = () => {}, onResize = () => {}) {
    this.session = session;
    this.container = container;
    this.afterCall = afterCall;
    this.onResize = onResize;
    this.revision = 0;
    this.title = container.querySelector('.head-title');
    this.legend = container.querySelector('.head-legend');
    this.plotBox = container.querySelector('.head-plot');
    this.lastCycles = container.querySelector('#last-cycles');
    this.wholeRun = container.querySelector('#whole-run');
    this.info = null;
    this.drawnKey = '';
    this.plot = null;
    this.drag = null;
    new ResizeObserver(() => this.fit()).observe(this.plotBox);
    onLanguageChange(() => this.word());
    this.wireDays();
    this.word();
  }

  call(action) {
    action();
    this.afterCall();
  }

  // Where the pointer is across the plot, and the plot's width, in CSS pixels.
  across(event) {
    const box = this.plot.over.getBoundingClientRect();
    return { at: event.clientX - box.left, width: box.width };
  }

  // The buttons, the double-click, the wheel and the drag go to the core as
  // the window's chart takes them: over the plot with its axes, the drag
  // with the main button only.
  wireDays() {
    this.lastCycles.addEventListener('click', () => this.call(() => this.session.showLastCycles()));
    this.wholeRun.addEventListener('click', () => this.call(() => this.session.showWholeRun()));
    this.container.addEventListener('dblclick', (event) => {
      if (event.target.closest('button')) return;
      this.call(() => this.session.showWholeRun());
    });
    this.plotBox.addEventListener('wheel', (event) => {
      event.preventDefault();
      const { at, width } = this.across(event);
      this.call(() => this.session.zoomDays(notches(event), at, width));
    }, { passive: false });
    this.plotBox.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      this.plotBox.setPointerCapture(event.pointerId);
      this.drag = { pointer: event.pointerId, from: event.clientX };
      this.session.startDaysDrag();
    });
    this.plotBox.addEventListener('pointermove', (event) => {
      if (this.drag?.pointer !== event.pointerId) return;
      const { width } = this.across(event);
      this.call(() => this.session.dragDays(event.clientX - this.drag.from, width));
    });
    const end = (event) => {
      if (this.drag?.pointer === event.pointerId) this.drag = null;
    };
    this.plotBox.addEventListener('pointerup', end);
    this.plotBox.addEventListener('pointercancel', end);
  }

  // The plot's pixel columns, in device pixels as the window counts them.
  columns() {
    return Math.max(1, Math.ceil(this.plot?.bbox.width ?? 1));
  }

  options() {
    const axis = axisStyle('rgb(220, 220, 220)');
    const scale = textScale();
    return {
      width: Math.max(100, this.plotBox.clientWidth),
      height: Math.max(80, this.plotBox.clientHeight),
      legend: { show: false },
      cursor: { show: false, drag: { x: false, y: false } },
      scales: {
        x: { time: false, range: () => this.info?.days ?? [0, 1] },
        y: { range: () => this.info?.head ?? [0, 1] },
      },
      axes: [
        { ...axis, label: tr(kContext, 'dias desde o início'), labelSize: 18 * scale, size: 34 * scale },
        { ...axis, label: tr(kContext, 'h no meio (m)'), labelSize: 18 * scale, size: 46 * scale },
      ],
      series: [
        {},
        { stroke: kReferenceHead.colour, width: kReferenceHead.width, spanGaps: true, points: { show: false } },
        { stroke: kHead.colour, width: kHead.width, spanGaps: true, points: { show: false } },
        { stroke: kCheckDay.colour, paths: () => null,
          points: { show: true, size: kCheckDay.size, width: 0, fill: kCheckDay.colour, stroke: kCheckDay.colour } },
      ],
      hooks: { drawAxes: [(u) => this.drawLevels(u)] },
    };
  }

  fit() {
    const width = this.plotBox.clientWidth;
    const height = this.plotBox.clientHeight;
    if (!(width > 0 && height > 0) || !this.plot) return;
    this.plot.setSize({ width, height });
    // The heads are reduced to the plot's columns: a new width, new columns.
    this.onResize();
  }

  // What frame() handed over for the head over time (its "head"), and the
  // frame's block of numbers: kept until the next.
  take(info, points) {
    this.info = info;
    // The heads as the window draws them, a few points per column; the
    // check-day markers whole, as the window hands them over.
    this.tables = [copied(points, info.heads), copied(points, info.checkDays), copied(points, info.referenceHeads)];
    ++this.revision;
  }

  // Draws when the core handed over something new, or the page's language
  // or separator changed.
  draw(always = false) {
    if (!this.info) return false;
    const key = [this.revision, decimalSeparator(), currentLanguage()].join('|');
    if (!always && key === this.drawnKey) return false;
    this.drawnKey = key;
    // uPlot draws on one sorted x: the three curves are joined on it, each
    // left blank (and its line carried over) where it has no point.
    const [heads, checkDays, referenceHeads] = this.tables;
    this.plot.setData(uPlot.join([referenceHeads, heads, checkDays]));
    this.showLegend();
    return true;
  }

  // The levels across the whole width, under the curves: the root-zone line,
  // the soil surface when it is in view, the settled heads with their labels.
  drawLevels(u) {
    const info = this.info;
    if (!info) return;
    const g = u.ctx;
    const ratio = plotRatio(u);
    const { left, top, width, height } = u.bbox;
    const level = (value, pen) => {
      const y = u.valToPos(value, 'y', true);
      if (!(y >= top && y <= top + height)) return null;
      g.strokeStyle = pen.colour;
      g.lineWidth = pen.width * ratio;
      g.setLineDash((pen.dash ?? []).map((d) => d * ratio));
      g.beginPath();
      g.moveTo(left, y);
      g.lineTo(left + width, y);
      g.stroke();
      g.setLineDash([]);
      return y;
    };
    const label = (text, y, colour) => {
      g.fillStyle = colour;
      g.font = scaledFont(ratio);
      g.textAlign = 'right';
      g.textBaseline = 'bottom';
      g.fillText(text, left + width - 4 * ratio, y - 2 * ratio);
    };
    g.save();
    g.beginPath();
    g.rect(left, top, width, height);
    g.clip();
    if (info.rootZone !== null) level(info.rootZone, kRootZone);
    if (info.soilSurface !== null) level(info.soilSurface, kSoilSurface);
    const reference = info.reference?.equilibrium;
    if (reference) level(reference.head, kReferenceEquilibrium);
    if (info.equilibrium) {
      const y = level(info.equilibrium.head, kEquilibrium);
      if (y !== null) label(info.equilibrium.label, y, kEquilibrium.labelColour);
    }
    g.restore();
  }

  // The legend in one row, as the window's: the entries the core lists, in
  // its order, each drawn with its curve's sample.
  showLegend() {
    const info = this.info;
    const samples = {
      head: { sample: 'line', colour: kHead.colour, width: kHead.width },
      checkDays: { sample: 'dot', colour: kCheckDay.colour },
      rootZone: { sample: 'dashes', colour: kRootZone.colour },
      soilSurface: { sample: 'thick', colour: kSoilSurface.colour, width: kSoilSurface.width },
      equilibrium: { sample: 'dashes', colour: kEquilibrium.colour },
      reference: { sample: 'line', colour: kReferenceHead.colour, width: kReferenceHead.width },
    };
    const entries = info.legend.map((key) => ({
      ...samples[key],
      text: key === 'equilibrium' ? info.equilibrium.label : tr(kHeadLegend[key].context, kHeadLegend[key].text),
    }));
    this.legendEntries = entries;
    const shown = entries.map((e) => `${e.sample}|${e.colour}|${e.width}|${e.text}`).join('\n');
    if (this.legend.dataset.shown === shown) return;
    this.legend.dataset.shown = shown;
    fillLegend(this.legend, entries);
  }

  // What a picture of the chart draws (plot-picture.js): its title, its
  // legend's entries, and a plot of its own with these options and points.
  pictureParts() {
    if (!this.info) return null;
    return { title: this.title.textContent, legend: this.legendEntries ?? [], options: this.options(),
             data: this.plot.data };
  }

  word() {
    this.title.textContent = tr(kContext, 'Lençol no meio do espaçamento');
    this.lastCycles.textContent = tr(kButtons, 'Últimos ciclos');
    this.lastCycles.title = tr(kButtons, 'Mostra os últimos cinco turnos de rega (5 × TR) e acompanha a simulação');
    this.wholeRun.textContent = tr(kButtons, 'Ver tudo');
    this.wholeRun.title = tr(kButtons, 'Mostra a simulação inteira (também com um clique duplo no gráfico)');
    // uPlot writes its axis titles once: a new language gets a new plot.
    this.plot?.destroy();
    this.plot = new uPlot(this.options(), [[], [], [], []], this.plotBox);
    this.container.title = controlTip('Hydrograph');
    this.container.setAttribute('aria-label', controlName('Hydrograph'));
    if (this.info) this.draw(true);
  }
}
