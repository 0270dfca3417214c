// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of a uPlot chart (the head over time, the design curve) as one
// canvas at a size and pixel ratio of its own: the chart's title and legend
// above, as the page shows them in its HTML, and the plot under them, drawn
// by a uPlot of its own with the chart's options and points, every size in
// them (fonts, pens, ticks, gaps) scaled with the ratio. The printed page
// and the saved PNG draw them; the chart on screen is left as it is.
import uPlot from 'uplot';
import { sizeCanvas } from './canvas-size.js';
import { kBackground, kText } from './chart-style.js';

// The title and legend rows, in CSS pixels.
const kRows = { top: 4, title: 18, legend: 16, gap: 4 };
const kSample = { width: 26, gap: 6, itemGap: 18, dotRadius: 4 };
// uPlot's defaults for what the charts leave to it, scaled as the rest.
const kAxisDefaults = [{ space: 50, gap: 5 }, { space: 30, gap: 5 }];
const kPadding = [17, 25, 0, 0];

const scaledFont = (font, scale) => font.replace(/^(bold )?(\d+(?:\.\d+)?)px/, (_, bold, px) =>
  `${bold ?? ''}${px * scale}px`);

// A chart's options for a plot `scale` times larger than the screen's, at
// `width` × `height` CSS pixels.
function scaledOptions(options, scale, width, height) {
  const times = (value) => value * scale;
  return {
    ...options,
    width: Math.round(width * scale),
    height: Math.round(height * scale),
    padding: kPadding.map(times),
    axes: options.axes.map((axis, k) => ({
      ...axis,
      font: scaledFont(axis.font, scale),
      labelFont: scaledFont(axis.labelFont, scale),
      size: times(axis.size),
      labelSize: times(axis.labelSize),
      space: times(axis.space ?? kAxisDefaults[k].space),
      gap: times(axis.gap ?? kAxisDefaults[k].gap),
      ticks: { ...axis.ticks, size: times(axis.ticks.size), width: times(axis.ticks.width) },
      grid: { ...axis.grid, width: times(axis.grid.width) },
    })),
    series: options.series.map((series, k) => (k === 0 ? series : {
      ...series,
      width: times(series.width ?? 1),
      points: series.points?.show
        ? { ...series.points, size: times(series.points.size), width: times(series.points.width ?? 0) } : series.points,
    })),
  };
}

// The legend's entries laid out in centred rows of at most `width` pixels:
// for each entry, where its sample starts and its row.
function legendLayout(g, entries, width) {
  const rows = [[]];
  let used = 0;
  for (const entry of entries) {
    const item = kSample.width + kSample.gap + g.measureText(entry.text).width;
    if (used > 0 && used + kSample.itemGap + item > width) {
      rows.push([]);
      used = 0;
    }
    if (used > 0) used += kSample.itemGap;
    rows.at(-1).push({ entry, at: used, width: item });
    used += item;
  }
  return rows.map((row) => {
    const rowWidth = row.reduce((end, item) => Math.max(end, item.at + item.width), 0);
    const left = (width - rowWidth) / 2;
    return row.map((item) => ({ ...item, at: left + item.at }));
  });
}

// A legend's sample as the page's legend shows it (the CSS class "sample
// <kind>"), from x over kSample.width on the line y.
function drawSample(g, { sample, colour, width }, x, y) {
  g.strokeStyle = colour;
  g.fillStyle = colour;
  if (sample.startsWith('dot')) {
    g.beginPath();
    g.arc(x + kSample.width / 2, y, kSample.dotRadius, 0, 2 * Math.PI);
    g.fill();
    if (sample.includes('bordered')) {
      g.strokeStyle = kText.colour;
      g.lineWidth = 1;
      g.stroke();
    }
    return;
  }
  g.lineWidth = width ?? { line: 1, thick: 2, dashes: 3 }[sample] ?? 2;
  g.setLineDash(sample === 'dashes' ? [6, 3] : []);
  g.beginPath();
  g.moveTo(x, y);
  g.lineTo(x + kSample.width, y);
  g.stroke();
  g.setLineDash([]);
}

// Draws the chart `parts` ({title, legend, options, data}, as the chart's
// pictureParts() gives them) on `canvas`, `width` × `height` CSS pixels at
// `ratio` device pixels each. Returns where the title and each legend
// sample were drawn, in CSS pixels.
export function drawPlotPicture(canvas, parts, width, height, ratio) {
  sizeCanvas(canvas, width, height, ratio);
  const g = canvas.getContext('2d');
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.fillStyle = kBackground;
  g.fillRect(0, 0, width, height);

  g.font = kText.font;
  const rows = legendLayout(g, parts.legend, width - 2 * kRows.gap);
  const title = { x: 0, y: kRows.top, width, height: kRows.title };
  g.font = `bold ${kText.font}`;
  g.fillStyle = kText.colour;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillText(parts.title, width / 2, title.y + title.height / 2);

  g.font = kText.font;
  g.textAlign = 'left';
  const samples = [];
  rows.forEach((row, r) => {
    const y = title.y + title.height + kRows.legend * (r + 0.5);
    for (const { entry, at } of row) {
      const x = kRows.gap + at;
      drawSample(g, entry, x, y);
      samples.push({ x, y: y - kRows.legend / 2, width: kSample.width, height: kRows.legend, colour: entry.colour });
      g.fillStyle = kText.colour;
      g.fillText(entry.text, x + kSample.width + kSample.gap, y);
    }
  });

  const top = title.y + title.height + rows.length * kRows.legend + kRows.gap;
  const plotHeight = Math.max(40, height - top);
  const scale = ratio / (window.devicePixelRatio || 1);
  // Drawn at once (uPlot's batch), not in a later microtask, so a picture
  // asked for just before printing is on the page that prints.
  const plot = new uPlot(scaledOptions(parts.options, scale, width, plotHeight), parts.data, (u, init) => {
    u.pictureScale = scale;
    u.batch(init);
  });
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.drawImage(plot.ctx.canvas, 0, Math.round(top * ratio));
  plot.destroy();
  return { title, samples };
}
