// SPDX-License-Identifier: GPL-3.0-or-later
// Where an axis of the cross-section puts its labels: at a fixed step (0.1 m,
// 1 m) while they fit, else at the smallest round multiple of it (2, 5, 10,
// 20, ...) that keeps them apart, so a long spacing gets fewer labels rather
// than labels drawn over one another. Labels are written with the page's
// decimal separator.

// The label step for a range of `pixelsPerUnit`, labels at least `minGapPx` apart.
export function labelStep(baseStep, pixelsPerUnit, minGapPx) {
  if (!(pixelsPerUnit > 0) || !Number.isFinite(pixelsPerUnit)) return baseStep;
  for (let decade = 1; decade < 1e300; decade *= 10)
    for (const factor of [1, 2, 5]) {
      const step = baseStep * factor * decade;
      if (step * pixelsPerUnit >= minGapPx) return step;
    }
  return baseStep;
}

// Decimals enough for every multiple of `step` (0.1 -> 1, 0.25 -> 2, 2 -> 0).
export function stepDecimals(step) {
  for (let decimals = 0; decimals < 15; ++decimals) {
    const scaled = step * 10 ** decimals;
    if (Math.abs(scaled - Math.round(scaled)) < 1e-9 * Math.max(1, scaled)) return decimals;
  }
  return 15;
}

// The labelled values from `min` to `max`, each `step` apart, multiples of it.
export function tickValues(min, max, step) {
  const values = [];
  if (!(max >= min) || !(step > 0)) return values;
  const first = Math.ceil(min / step - 1e-9);
  const last = Math.floor(max / step + 1e-9);
  // A range that asks for absurdly many labels gets none rather than a hang.
  if (last - first > 10000) return values;
  for (let k = first; k <= last; ++k) values.push(k * step);
  return values;
}

// A label as the window writes it: no trailing zeros ("0", "0,1", "-1").
export function labelText(value, decimals, separator) {
  return String(Number(value.toFixed(decimals))).replace('.', separator);
}
