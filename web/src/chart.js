// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-section between the drains, drawn on a canvas with Canvas 2D: the
// live water table as bars, LF(TR), RAÍZES, LF (N) and the two drains with
// their value marks, the run kept for comparison faded behind them, the
// legend and the two axes on the ranges the core gives. Under them, unless
// hidden, the field: the soil from the surface down to the impermeable
// layer, the root band, the drain pipes and, in a band of air over the
// surface, the water pooled where the table stands above the ground, all
// where the core's frame() places them. Every point and
// range comes from the core's frame(), which hands them over only when they
// changed; this only draws them. The bars come thinned to the plot's pixel
// columns, as the window thins them, so a long spacing costs no more to
// draw than a short one.
import { crisp, sharpContext, sizeCanvas } from './canvas-size.js';
import { labelStep, labelText, stepDecimals, tickValues } from './axis-ticks.js';
import { kBackground, kBottomAxis, kField, kLeftAxis, kReferenceAlpha, kSeries, kText } from './chart-style.js';
import { currentLanguage, decimalSeparator, tr } from './i18n.js';

const kMargin = { left: 64, right: 14, top: 14, bottom: 44 };
const kLegend = { rowHeight: 16, sampleWidth: 26, padding: 6, inset: 8, itemGap: 14 };
// Narrower than this, the legend leaves the plot for a band above it, so it
// covers no curve on a phone.
const kBandBelowWidth = 560;

// The points of one series, [[offset, length] of x, ... of y] in a frame's
// block of numbers (WebSession::frame), copied out of the module's memory at
// once (slice() copies the bytes; from() would go through them one by one).
function copied(points, [x, y]) {
  return { x: points.slice(x[0], x[0] + x[1]), y: points.slice(y[0], y[0] + y[1]) };
}

export class CrossSection {
  constructor(canvas) {
    this.canvas = canvas;
    this.drawnKey = '';
    this.toPixel = null;
    this.info = null;
    this.revision = 0;
    this.fieldShown = true;
  }

  // Shows or hides the field under the curves.
  showField(shown) {
    if (this.fieldShown === shown) return;
    this.fieldShown = shown;
    this.draw(true);
  }

  // The plot's width in columns, one a CSS pixel as the window counts them,
  // for which frame() thins the bars.
  columns() {
    return Math.max(1, Math.floor(this.canvas.clientWidth - kMargin.left - kMargin.right));
  }

  // What frame() handed over for the cross-section (its "chart"), and the
  // frame's block of numbers: kept until the next.
  take(info, points) {
    this.info = info;
    this.series = [{ ...copied(points, info.bars), width: info.barWidth }, ...info.lines.map((l) => copied(points, l))];
    this.reference = info.reference.map((r) => copied(points, r));
    ++this.revision;
  }

  // Where a point of the chart was drawn, in CSS pixels from the canvas's
  // top left corner; null before the first drawing.
  pixelOf(x, y) {
    return this.toPixel ? this.toPixel(x, y) : null;
  }

  // Draws when the core handed over something new, or the canvas, the
  // page's language or its separator changed (or `always`).
  draw(always = false) {
    if (!this.info) return false;
    const key = [
      this.revision,
      this.canvas.clientWidth,
      this.canvas.clientHeight,
      window.devicePixelRatio,
      decimalSeparator(),
      currentLanguage(),
      this.fieldShown,
    ].join('|');
    if (!always && key === this.drawnKey) return false;
    this.drawnKey = key;
    this.paint(this.info, this.series, this.reference);
    return true;
  }

  // The chart as it stands drawn on another canvas, `width` × `height` CSS
  // pixels at `ratio` device pixels each (the printed page, the saved
  // picture); the screen's canvas and its overlay are left as they are.
  paintOn(canvas, width, height, ratio) {
    if (!this.info) return false;
    sizeCanvas(canvas, width, height, ratio);
    const context = canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    const screen = { overlay: this.overlay, toPixel: this.toPixel };
    this.overlay = this.pictureOverlay;
    this.paint(this.info, this.series, this.reference, { context, width, height, ratio });
    this.pictureOverlay = this.overlay;
    Object.assign(this, screen);
    return true;
  }

  paint(info, series, reference, sharp = sharpContext(this.canvas)) {
    if (!sharp) return;
    const { context: g, width, height } = sharp;
    // The plot's place and scales are the overlay's: they change with what it shows.
    const overlay = this.overlayFor(info, series[4], sharp);
    const { plot, frame, sx, px, py } = overlay;
    this.toPixel = (x, y) => ({ x: px(x), y: py(y) });

    g.fillStyle = kBackground;
    g.fillRect(0, 0, width, height);

    if (this.fieldShown) {
      g.save();
      g.beginPath();
      g.rect(frame.left, frame.top, frame.width, frame.height);
      g.clip();
      this.field(g, info.field, frame, px, py);
      g.restore();
    }
    // The curves end at the axes' ends, the surface at the top, as in the
    // window: above it only the pooled water shows.
    g.save();
    g.beginPath();
    g.rect(plot.left, plot.top, plot.width, plot.height);
    g.clip();
    // The kept run first, faded, in the pens of LF(TR) and LF (N).
    g.globalAlpha = kReferenceAlpha;
    this.line(g, reference[0], kSeries[1], px, py);
    this.line(g, reference[1], kSeries[3], px, py);
    g.globalAlpha = 1;
    this.bars(g, series[0], kSeries[0], px, py, sx);
    for (const k of [1, 2, 3, 4]) this.line(g, series[k], kSeries[k], px, py);
    g.restore();

    // The axes, the drains' marks and the legend over it all, as last drawn.
    g.save();
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.drawImage(overlay.canvas, 0, 0);
    g.restore();
  }

  // What lies over the curves (the axes with their labels, the drains with
  // their marks, the legend) changes only with the axes, the drains, the
  // size, the language or the separator, not with the run's ticks: it is
  // drawn on a canvas of its own when one of those changes, and laid over
  // the curves at every drawing. Its text is most of a drawing's cost.
  overlayFor(info, drains, { width, height, ratio }) {
    // The revisions of the axes and the drains move only when they change.
    const marks = info.series[4].marks ?? [];
    const key = [info.axesRevision, info.series[4].revision, ...marks, width, height, ratio,
      decimalSeparator(), currentLanguage(), this.fieldShown].join('|');
    if (this.overlay?.key === key) return this.overlay;
    const canvas = this.overlay?.canvas ?? document.createElement('canvas');
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const g = canvas.getContext('2d');
    g.setTransform(canvas.width / width, 0, 0, canvas.height / height, 0, 0);
    g.clearRect(0, 0, width, height);
    g.font = kText.font;
    const titles = info.series.map((s) => tr('Chart1', s.title));
    const band = width < kBandBelowWidth ? this.bandRows(g, titles, width - kMargin.left - kMargin.right) : null;
    const top = kMargin.top + (band ? band.length * kLegend.rowHeight + kLegend.padding : 0);
    // The frame the curves are drawn in; with the field, its top is air over
    // the surface, and the axis's top, the surface, lies below it.
    const frame = {
      left: kMargin.left,
      top,
      width: Math.max(1, width - kMargin.left - kMargin.right),
      height: Math.max(1, height - top - kMargin.bottom),
    };
    const air = this.fieldShown ? Math.round(frame.height * kField.airShare) : 0;
    const plot = { ...frame, top: frame.top + air, height: Math.max(1, frame.height - air) };
    const [xMin, xMax] = info.axes.bottom;
    const [yMin, yMax] = info.axes.left;
    const sx = plot.width / (xMax - xMin || 1);
    const sy = plot.height / (yMax - yMin || 1);
    const px = (x) => plot.left + (x - xMin) * sx;
    const py = (y) => plot.top + (yMax - y) * sy;
    this.axes(g, plot, info, px, py, sx, sy, ratio);
    this.drains(g, drains, marks, kSeries[4], px, py);
    if (band) this.band(g, frame, titles, band);
    else this.legend(g, frame, titles);
    this.overlay = { key, canvas, plot, frame, sx, px, py };
    return this.overlay;
  }

  // The field under the curves: the soil, under water below the drains, the
  // roots' band, the impermeable layer hatched, the surface, the water pooled
  // on it and the drain pipes.
  field(g, field, frame, px, py) {
    const x0 = px(field.left);
    const x1 = px(field.right);
    const surface = py(field.surface);
    const barrier = py(field.barrier);
    const fill = (colour, top, bottom) => {
      if (!(bottom > top)) return;
      g.fillStyle = colour;
      g.fillRect(x0, top, x1 - x0, bottom - top);
    };
    fill(kField.soil, surface, barrier);
    fill(kField.saturated, Math.max(surface, py(Math.min(0, field.surface))), barrier);
    if (field.rootLine !== null) fill(kField.rootBand, surface, py(Math.max(field.barrier, field.rootLine)));

    // The impermeable layer: a line along the bottom, hatched above it.
    g.strokeStyle = kField.barrier;
    g.lineWidth = 1;
    g.beginPath();
    for (let x = x0 - 8; x < x1; x += 8) {
      g.moveTo(x, barrier);
      g.lineTo(x + 6, barrier - 6);
    }
    g.stroke();
    g.fillStyle = kField.barrier;
    g.fillRect(x0, barrier - 2, x1 - x0, 2);

    if (field.pooled) {
      const depth = Math.max(2, Math.round((surface - frame.top) * kField.poolShare));
      const [from, to] = field.pooled;
      // A span of one point still shows as a puddle a few pixels wide.
      const left = Math.min(px(from), px(to) - 3);
      const right = Math.max(px(to), px(from) + 3);
      // Pale water with its surface drawn as small waves.
      g.fillStyle = kField.pool;
      g.globalAlpha = 0.4;
      g.fillRect(left, surface - depth, right - left, depth);
      g.globalAlpha = 1;
      g.strokeStyle = kField.pool;
      g.lineWidth = 2;
      g.beginPath();
      for (let x = left; x < right; x += 12) {
        g.moveTo(x, surface - depth);
        g.quadraticCurveTo(x + 3, surface - depth - 3, x + 6, surface - depth);
        g.quadraticCurveTo(x + 9, surface - depth + 3, Math.min(x + 12, right), surface - depth);
      }
      g.stroke();
    }
    g.fillStyle = kField.surface;
    g.fillRect(x0, surface - 1, x1 - x0, 3);

    // The drain pipes: a ring round each drain's place.
    g.strokeStyle = kField.drainPipe;
    g.fillStyle = kBackground;
    g.lineWidth = 2;
    for (const [x, y] of field.drains) {
      g.beginPath();
      g.arc(px(x), py(y), kField.drainPipeRadius, 0, 2 * Math.PI);
      g.fill();
      g.stroke();
    }
  }

  // The legend's entries laid out in rows of `width` pixels: indexes per row.
  bandRows(g, titles, width) {
    const rows = [[]];
    let used = 0;
    titles.forEach((title, k) => {
      const need = kLegend.sampleWidth + kLegend.padding + g.measureText(title).width + kLegend.itemGap;
      if (used > 0 && used + need > width) {
        rows.push([]);
        used = 0;
      }
      rows.at(-1).push(k);
      used += need;
    });
    return rows;
  }

  band(g, plot, titles, rows) {
    g.textAlign = 'left';
    g.textBaseline = 'middle';
    rows.forEach((row, r) => {
      let x = plot.left;
      const y = kMargin.top / 2 + kLegend.rowHeight * (r + 0.5);
      for (const k of row) {
        this.sample(g, kSeries[k], x, x + kLegend.sampleWidth, y);
        g.fillStyle = kText.colour;
        g.fillText(titles[k], x + kLegend.sampleWidth + kLegend.padding, y);
        x += kLegend.sampleWidth + kLegend.padding + g.measureText(titles[k]).width + kLegend.itemGap;
      }
    });
  }

  // The bars at the width the core gives, in metres.
  bars(g, { x, y, width: metres }, style, px, py, sx) {
    if (x.length === 0) return;
    const width = metres * sx;
    const base = py(0);
    g.fillStyle = style.colour;
    g.beginPath();
    for (let k = 0; k < x.length; ++k) {
      const top = py(y[k]);
      g.rect(px(x[k]) - width / 2, Math.min(top, base), width, Math.abs(base - top));
    }
    g.fill();
  }

  line(g, { x, y }, style, px, py) {
    if (x.length < 2) return;
    g.strokeStyle = style.colour;
    g.lineWidth = style.width;
    g.setLineDash(style.dash);
    g.lineCap = 'butt';
    g.beginPath();
    g.moveTo(px(x[0]), py(y[0]));
    for (let k = 1; k < x.length; ++k) g.lineTo(px(x[k]), py(y[k]));
    g.stroke();
    g.setLineDash([]);
  }

  // The drains: black circles, each marked with its height, as the core
  // writes it, and an arrow.
  drains(g, { x, y }, marks, style, px, py) {
    g.fillStyle = style.colour;
    g.strokeStyle = style.colour;
    g.lineWidth = 1;
    g.textAlign = 'center';
    g.textBaseline = 'bottom';
    for (let k = 0; k < x.length; ++k) {
      const cx = px(x[k]);
      const cy = py(y[k]);
      g.beginPath();
      g.arc(cx, cy, style.pointRadius, 0, 2 * Math.PI);
      g.fill();
      if (!style.valueMarks) continue;
      const tip = cy - style.pointRadius - 2;
      g.beginPath();
      g.moveTo(cx, tip - 14);
      g.lineTo(cx, tip);
      g.moveTo(cx - 3, tip - 4);
      g.lineTo(cx, tip);
      g.lineTo(cx + 3, tip - 4);
      g.stroke();
      g.fillText(marks[k] ?? '', cx, tip - 16);
    }
  }

  axes(g, plot, info, px, py, sx, sy, ratio) {
    const separator = decimalSeparator();
    g.strokeStyle = kText.colour;
    g.fillStyle = kText.colour;
    g.lineWidth = 1 / ratio;
    const left = crisp(plot.left, ratio);
    const bottom = crisp(plot.top + plot.height, ratio);
    g.beginPath();
    g.moveTo(left, plot.top);
    g.lineTo(left, bottom);
    g.lineTo(plot.left + plot.width, bottom);
    g.stroke();

    // Left axis: heights every 0.1 m, labels right-aligned beside the ticks.
    const [yMin, yMax] = info.axes.left;
    const yStep = labelStep(kLeftAxis.labelStep, sy, 16);
    const yDecimals = stepDecimals(yStep);
    g.textAlign = 'right';
    g.textBaseline = 'middle';
    g.beginPath();
    for (const value of tickValues(yMin, yMax, yStep)) {
      const y = crisp(py(value), ratio);
      g.moveTo(left - 5, y);
      g.lineTo(left, y);
      g.fillText(labelText(value, yDecimals, separator), left - 7, y);
    }
    for (const value of tickValues(yMin, yMax, yStep / (kLeftAxis.minorTicks + 1))) {
      const y = crisp(py(value), ratio);
      g.moveTo(left - 2, y);
      g.lineTo(left, y);
    }
    g.stroke();

    // Bottom axis: distances every metre, thinned on long spacings.
    const [xMin, xMax] = info.axes.bottom;
    const widest = g.measureText(labelText(Math.max(Math.abs(xMin), Math.abs(xMax)), 0, separator)).width;
    const xStep = labelStep(kBottomAxis.labelStep, sx, widest + 8);
    const xDecimals = stepDecimals(xStep);
    g.textAlign = 'center';
    g.textBaseline = 'top';
    g.beginPath();
    for (const value of tickValues(xMin, xMax, xStep)) {
      const x = crisp(px(value), ratio);
      g.moveTo(x, bottom);
      g.lineTo(x, bottom + 4);
      g.fillText(labelText(value, xDecimals, separator), x, bottom + 6);
    }
    for (const value of tickValues(xMin, xMax, xStep / (kBottomAxis.minorTicks + 1))) {
      const x = crisp(px(value), ratio);
      g.moveTo(x, bottom);
      g.lineTo(x, bottom + 2);
    }
    g.stroke();

    g.textBaseline = 'bottom';
    g.fillText(tr('Chart1', kBottomAxis.title), plot.left + plot.width / 2, plot.top + plot.height + kMargin.bottom - 4);
    g.save();
    g.translate(14, plot.top + plot.height / 2);
    g.rotate(-Math.PI / 2);
    g.textBaseline = 'middle';
    g.fillText(tr('Chart1', kLeftAxis.title), 0, 0);
    g.restore();
  }

  legend(g, plot, titles) {
    const textWidth = Math.max(...titles.map((t) => g.measureText(t).width));
    const width = kLegend.padding * 3 + kLegend.sampleWidth + textWidth;
    const height = kLegend.padding * 2 + kLegend.rowHeight * titles.length;
    const left = plot.left + plot.width - width - kLegend.inset;
    const top = plot.top + kLegend.inset;
    g.fillStyle = kBackground;
    g.fillRect(left, top, width, height);
    g.strokeStyle = kText.colour;
    g.lineWidth = 1;
    g.setLineDash([]);
    g.strokeRect(Math.round(left) + 0.5, Math.round(top) + 0.5, Math.round(width), Math.round(height));
    g.textAlign = 'left';
    g.textBaseline = 'middle';
    titles.forEach((title, k) => {
      const y = top + kLegend.padding + kLegend.rowHeight * (k + 0.5);
      const x0 = left + kLegend.padding;
      this.sample(g, kSeries[k], x0, x0 + kLegend.sampleWidth, y);
      g.fillStyle = kText.colour;
      g.fillText(title, x0 + kLegend.sampleWidth + kLegend.padding, y);
    });
  }

  // A series' sample in the legend, from x0 to x1 on the line y.
  sample(g, style, x0, x1, y) {
    const colour = style.legendColour ?? style.colour;
    if (style.bars) {
      g.fillStyle = colour;
      g.fillRect(x0, y - 5, x1 - x0, 10);
      return;
    }
    g.strokeStyle = colour;
    g.lineWidth = style.width;
    g.setLineDash(style.dash);
    g.beginPath();
    g.moveTo(x0, y);
    g.lineTo(x1, y);
    g.stroke();
    g.setLineDash([]);
    if (style.pointRadius) {
      g.fillStyle = colour;
      g.beginPath();
      g.arc((x0 + x1) / 2, y, 4, 0, 2 * Math.PI);
      g.fill();
    }
  }
}
