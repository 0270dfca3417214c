// SPDX-License-Identifier: GPL-3.0-or-later
// How the two charts look, as the window draws them: colours, pens and
// sizes, in CSS pixels. Only looks: every figure drawn comes from the core.

// The window's palette for the cross-section's series.
const kBlue = 'rgb(68, 102, 163)';
const kOrange = 'rgb(243, 156, 53)';
const kRedOrange = 'rgb(241, 76, 20)';
const kRootGreen = 'rgb(0, 128, 64)';
const kRed = 'rgb(255, 0, 0)';
const kBlack = 'rgb(0, 0, 0)';

// A pen dotted as the window's thick dots: three pixels wide, dashes twice as
// long as the gaps.
const kThickDots = [6, 3];

export const kText = { colour: kBlack, font: '12px Arial, "Liberation Sans", Helvetica, sans-serif' };
export const kBackground = 'rgb(255, 255, 255)';
// The opacity of the run kept for comparison, drawn in the series' own pens.
export const kReferenceAlpha = 90 / 255;

// The cross-section's five series, in the core's order (0 LF(t) .. 4 dreno).
// `legendColour` is the sample's colour when it differs from the curve's.
export const kSeries = [
  { colour: kBlue, bars: true },
  { colour: kOrange, width: 3, dash: [] },
  { colour: kRootGreen, width: 3, dash: kThickDots },
  { colour: kRedOrange, width: 3, dash: kThickDots, legendColour: kRed },
  { colour: kBlack, width: 1, dash: [1, 1], pointRadius: 6, valueMarks: true },
];

// Axis labels at a fixed step, thinned to round multiples when they would
// overlap, with minor ticks between them.
export const kLeftAxis = { title: 'profundidade/altura (m)', labelStep: 0.1, minorTicks: 1 };
export const kBottomAxis = { title: 'Distância entre os drenos (m)', labelStep: 1, minorTicks: 3 };

// The head over time.
export const kHead = { colour: kBlue, width: 1 };
export const kCheckDay = { colour: kRedOrange, size: 6 };
export const kRootZone = { colour: kRootGreen, width: 3, dash: kThickDots };
export const kSoilSurface = { colour: 'rgb(140, 90, 40)', width: 2 };
// Its label is a darker shade of the line's colour, so the text keeps a
// contrast of 4.5:1 on white (WCAG AA); the line keeps the window's colour.
export const kEquilibrium = { colour: kRedOrange, labelColour: 'rgb(200, 60, 10)', width: 2, dash: [8, 4] };
export const kReferenceHead = { colour: 'rgb(160, 176, 204)', width: 1 };
export const kReferenceEquilibrium = { colour: 'rgb(246, 178, 150)', width: 2, dash: [8, 4] };

// The design curve: its line and dots in the check-day colour of the head over
// time, whose markers it continues; the spacing typed into L as a disc in the
// live water table's blue; the largest spacing that meets as a grey dashed line.
export const kCurve = { colour: kRedOrange, width: 2, pointSize: 4 };
export const kTypedSpacing = { colour: kBlue, border: kBlack, size: 9 };
export const kLargestSpacing = { colour: 'rgb(60, 60, 60)', width: 1, dash: [4, 2] };
export const kCurveNote = { colour: 'rgb(192, 0, 0)' };
// A text over the plot stands on white that lets the lines show faintly
// through; a curve being computed is faded under white.
export const kTextBox = 'rgba(255, 255, 255, 0.863)';
export const kFade = 'rgba(255, 255, 255, 0.667)';
