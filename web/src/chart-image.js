// SPDX-License-Identifier: GPL-3.0-or-later
// "Salvar gráfico": the cross-section with the head over time under it (or
// the design curve shown in its place), each with its title and legend, then
// the handout's caption, as one PNG the browser downloads, at the charts'
// size on screen and twice the display's pixels.
import { kBackground, kText } from './chart-style.js';
import { download } from './files.js';
import { drawPlotPicture } from './plot-picture.js';

// The saved picture's pixels to the display's.
export const kSavedScale = 2;

// The caption's band as the window lays it out (CaptionBlock): each line in
// the charts' font, wrapped at spaces (anywhere in a word wider than the
// band), black on white, 8 pixels around the text and 2 between lines, at
// `ratio` device pixels per CSS pixel.
const kCaptionMargin = 8;
const kCaptionLineGap = 2;

function wrapped(g, text, width) {
  const rows = [];
  let row = '';
  const fits = (candidate) => g.measureText(candidate).width <= width;
  for (const word of text.split(' ')) {
    const candidate = row === '' ? word : `${row} ${word}`;
    if (fits(candidate)) {
      row = candidate;
      continue;
    }
    if (row !== '') rows.push(row);
    // A word wider than the band is broken where it must be.
    row = '';
    for (const character of word) {
      if (row !== '' && !fits(row + character)) {
        rows.push(row);
        row = '';
      }
      row += character;
    }
  }
  rows.push(row);
  return rows;
}

export function captionBand(lines, width, ratio) {
  const band = document.createElement('canvas');
  band.width = width;
  if (lines.length === 0) {
    band.height = 0;
    return band;
  }
  const font = kText.font.replace(/^(\d+)px/, (_, px) => `${px * ratio}px`);
  const margin = kCaptionMargin * ratio;
  const gap = kCaptionLineGap * ratio;
  let g = band.getContext('2d');
  g.font = font;
  const metrics = g.measureText('Ág');
  const lineHeight = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
  const rows = lines.map((line) => wrapped(g, line, Math.max(1, width - 2 * margin)));
  const count = rows.reduce((sum, r) => sum + r.length, 0);
  band.height = Math.ceil(2 * margin + count * lineHeight + (rows.length - 1) * gap);
  // A canvas resized forgets its settings.
  g = band.getContext('2d');
  g.fillStyle = '#fff';
  g.fillRect(0, 0, band.width, band.height);
  g.fillStyle = '#000';
  g.font = font;
  g.textBaseline = 'top';
  let y = margin;
  for (const line of rows) {
    for (const row of line) {
      g.fillText(row, margin, y);
      y += lineHeight;
    }
    y += gap;
  }
  return band;
}

// The two charts as pictures at `ratio` device pixels to a CSS pixel, each at
// its size on screen (`section` and `plotBox`, the elements that show them):
// the cross-section (chart.js) and the chart under it, drawn from its
// `plotParts` with its title and legend (plot-picture.js). Says where the
// plot's title and legend samples were drawn.
export function chartPictures({ chart, section, plotParts, plotBox }, ratio) {
  const sectionPicture = document.createElement('canvas');
  if (!chart.paintOn(sectionPicture, section.clientWidth, section.clientHeight, ratio)) {
    sectionPicture.width = Math.round(section.clientWidth * ratio);
    sectionPicture.height = Math.round(section.clientHeight * ratio);
    const g = sectionPicture.getContext('2d');
    g.fillStyle = kBackground;
    g.fillRect(0, 0, sectionPicture.width, sectionPicture.height);
  }
  const plotPicture = document.createElement('canvas');
  const drawn = plotParts ? drawPlotPicture(plotPicture, plotParts, plotBox.clientWidth, plotBox.clientHeight, ratio)
    : null;
  if (!plotParts) plotPicture.height = 0;
  return { section: sectionPicture, plot: plotPicture, drawn };
}

// The two charts' pixels stacked on white, as a canvas.
export function stackedCharts(canvases) {
  const width = Math.max(...canvases.map((c) => c.width));
  const height = canvases.reduce((sum, c) => sum + c.height, 0);
  const out = document.createElement('canvas');
  out.width = width;
  out.height = height;
  const g = out.getContext('2d');
  g.fillStyle = '#fff';
  g.fillRect(0, 0, width, height);
  let top = 0;
  for (const canvas of canvases) {
    g.drawImage(canvas, 0, top);
    top += canvas.height;
  }
  return out;
}

export function downloadPng(canvas, fileName) {
  canvas.toBlob((blob) => {
    if (blob) download(blob, fileName);
  }, 'image/png');
}
