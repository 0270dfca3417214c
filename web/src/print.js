// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page's charts: pictures drawn for the paper at a fixed size,
// 300 dots to the inch, so the printed text is the same size from any window.
// The cross-section and the chart under it (the head over time with its
// title and legend, or the design curve in its place) each have a canvas of
// their own, shown only in print (style.css) in the place of the chart on
// screen. They are redrawn when the page turns to print (beforeprint, and the
// print media query, since a PDF made by a browser's automation may not say
// beforeprint), and a moment after the charts last changed while the run is
// stopped, so a page printed without either event prints the charts as they
// stand; never while the run goes, which would cost its speed.
import { atBaseTextScale } from './chart-style.js';
import { drawPlotPicture } from './plot-picture.js';

// CSS pixels to a millimetre, and the printed pictures' pixel ratio: 300 dpi.
const kPixelsPerMillimetre = 96 / 25.4;
const kPrintRatio = 300 / 96;
// The pictures' size on an A4 landscape page with margins of 10 mm, in mm,
// as the print stylesheet lays the page out.
const kPrintSize = { section: { width: 222, height: 88 }, plot: { width: 138, height: 74 } };
// How long the charts stay unchanged before the pictures follow them, ms.
const kSettleMs = 800;

function pictureCanvas(size, label) {
  const canvas = document.createElement('canvas');
  canvas.className = 'print-picture';
  canvas.setAttribute('aria-hidden', 'true');
  canvas.dataset.picture = label;
  canvas.style.setProperty('--print-width', `${size.width}mm`);
  canvas.style.setProperty('--print-height', `${size.height}mm`);
  return canvas;
}

export class PrintedCharts {
  // `chart` is the cross-section (chart.js), `plotParts()` what the chart
  // under it draws (plot-picture.js); `sectionCanvas` and `strip` where the
  // pictures go in the page.
  constructor({ chart, plotParts }, { sectionCanvas, strip }) {
    this.chart = chart;
    this.plotParts = plotParts;
    this.section = pictureCanvas(kPrintSize.section, 'section');
    this.plot = pictureCanvas(kPrintSize.plot, 'plot');
    sectionCanvas.after(this.section);
    strip.prepend(this.plot);
    this.pending = null;
    this.drawn = null;
    window.addEventListener('beforeprint', () => this.refresh());
    matchMedia('print').addEventListener('change', (event) => {
      if (event.matches) this.refresh();
    });
  }

  // Both pictures as the charts stand now; where the plot's title and
  // legend samples were drawn is kept (`drawn`).
  // The paper keeps the charts' text at its base size, however large the
  // window has made it on screen.
  refresh() {
    clearTimeout(this.pending);
    this.pending = null;
    atBaseTextScale(() => {
      const size = (mm) => ({ width: mm.width * kPixelsPerMillimetre, height: mm.height * kPixelsPerMillimetre });
      const section = size(kPrintSize.section);
      this.chart.paintOn(this.section, section.width, section.height, kPrintRatio);
      const parts = this.plotParts();
      if (!parts) return;
      const plot = size(kPrintSize.plot);
      this.drawn = drawPlotPicture(this.plot, parts, plot.width, plot.height, kPrintRatio);
    });
  }

  // The charts changed: the pictures follow once they have stood still for
  // a moment, unless the run goes on (`running`).
  changed(running) {
    clearTimeout(this.pending);
    this.pending = running ? null : setTimeout(() => this.refresh(), kSettleMs);
  }
}
