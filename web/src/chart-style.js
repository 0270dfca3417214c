// SPDX-License-Identifier: GPL-3.0-or-later
// How the charts look: colours, pens and sizes, in CSS pixels. Only looks:
// every figure drawn comes from the core.
//
// The charts' colours, pens, point sizes and axes are the core's
// (WebSession.chartStyle: the page's table, the run's curves told apart by
// pen as well as colour, beside the window's), taken once at start-up by
// takeCoreStyle; the objects below are filled in place, so every module that
// imported them draws with them. Only what the page alone draws is styled
// here: the font, the text boxes over a plot, the fade, and the darker shade
// of the equilibrium's label.

// A pen as the window draws it, as a canvas dash pattern: dots as long as the
// pen is wide with gaps half as long, every other pixel, or dashes of four
// widths with gaps of two.
function dashOf({ pen, width }) {
  switch (pen) {
    case 'dot': return [2 * width, width];
    case 'smallDots': return [1, 1];
    case 'dash': return [4 * width, 2 * width];
    default: return [];
  }
}

function penFrom(pen) {
  return { colour: pen.colour, width: pen.width, dash: dashOf(pen) };
}

export const kText = { colour: 'rgb(0, 0, 0)', font: '12px Arial, "Liberation Sans", Helvetica, sans-serif' };

// The page's text grows with the window (style.css sets the root font size
// from the viewport); the charts draw their text, and what is laid out around
// it, at the same scale: 1 at the 13 px the page is laid out for.
const kBaseFontPx = 13;

let baseTextScale = false;

export function textScale() {
  if (baseTextScale || typeof document === 'undefined') return 1;
  const px = parseFloat(getComputedStyle(document.documentElement).fontSize);
  return Number.isFinite(px) && px > kBaseFontPx ? px / kBaseFontPx : 1;
}

// Runs `draw()` with the text at its base size, for a picture of a size of
// its own (the printed page) that the window's size must not change.
export function atBaseTextScale(draw) {
  const before = baseTextScale;
  baseTextScale = true;
  try {
    return draw();
  } finally {
    baseTextScale = before;
  }
}

// kText's font for a canvas of `ratio` device pixels a CSS pixel, at the text scale.
export function scaledFont(ratio = 1) {
  return kText.font.replace(/^(\d+)px/, (_, px) => `${px * ratio * textScale()}px`);
}

export let kBackground = 'rgb(255, 255, 255)';
// The opacity of the run kept for comparison, drawn in the series' own pens.
export let kReferenceAlpha = 90 / 255;
// The field under the cross-section: its fills, the air kept above the
// surface for pooled water, and the drain pipes' size.
export const kField = {};

// The cross-section's five series, in the core's order (0 LF(t) .. 4 dreno).
// `legendColour` is the sample's colour when it differs from the curve's.
export const kSeries = [];

// Axis labels at a fixed step, thinned to round multiples when they would
// overlap, with minor ticks between them.
export const kLeftAxis = {};
export const kBottomAxis = {};

// The head over time.
export const kHead = {};
export const kCheckDay = {};
export const kRootZone = {};
export const kSoilSurface = {};
// Its label is a darker shade of the line's colour, so the text keeps a
// contrast of 4.5:1 on white (WCAG AA); the line keeps the window's colour.
export const kEquilibrium = { labelColour: 'rgb(200, 60, 10)' };
export const kReferenceHead = {};
export const kReferenceEquilibrium = {};

export function takeCoreStyle(core) {
  const style = JSON.parse(core.chartStyle());
  kBackground = style.background;
  kReferenceAlpha = style.referenceAlpha;
  kText.colour = style.text;
  kSeries.splice(0, kSeries.length, ...style.series.map((series) => ({
    colour: series.colour,
    bars: series.bars,
    width: series.width,
    dash: dashOf(series),
    legendColour: series.legendColour,
    pointRadius: series.pointRadius,
    valueMarks: series.valueMarks,
  })));
  for (const [axis, from] of [[kLeftAxis, style.leftAxis], [kBottomAxis, style.bottomAxis]])
    Object.assign(axis, { title: from.title, labelStep: from.labelStep, minorTicks: from.minorTicks });
  Object.assign(kField, style.field);
  Object.assign(kHead, penFrom(style.head));
  Object.assign(kCheckDay, style.checkDay);
  Object.assign(kRootZone, penFrom(style.rootZone));
  Object.assign(kSoilSurface, penFrom(style.soilSurface));
  Object.assign(kEquilibrium, penFrom(style.equilibrium));
  Object.assign(kReferenceHead, penFrom(style.referenceHead));
  Object.assign(kReferenceEquilibrium, penFrom(style.referenceEquilibrium));
  const curve = style.designCurve;
  Object.assign(kCurve, curve.curve);
  Object.assign(kTypedSpacing, curve.typedSpacing);
  Object.assign(kLargestSpacing, penFrom(curve.largestSpacing));
  Object.assign(kCurveNote, curve.note);
  Object.assign(kHeadLegend, style.headLegend);
  kCurveLegend.splice(0, kCurveLegend.length, ...curve.legend);
}

// The legends' titles and order are the core's: the head over time's titles
// by entry ({context, text}, Portuguese; the frame lists the entries on show),
// and the design curve's entries in order ({key, context, text}).
export const kHeadLegend = {};
export const kCurveLegend = [];

// The design curve: its line and dots in the check-day colour of the head over
// time, whose markers it continues; the spacing typed into L as a disc in the
// live water table's blue; the largest spacing that meets as a grey dashed line.
export const kCurve = {};
export const kTypedSpacing = {};
export const kLargestSpacing = {};
export const kCurveNote = {};
// A text over the plot stands on white that lets the lines show faintly
// through; a curve being computed is faded under white.
export const kTextBox = 'rgba(255, 255, 255, 0.863)';
export const kFade = 'rgba(255, 255, 255, 0.667)';
