// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas kept sharp: its backing store follows its CSS size times the
// display's pixel ratio, and drawing is done in CSS pixels, magnified as the
// page's text is (textScale), so the chart's text, margins and pens grow
// with the window as the page's text does.
import { textScale } from './chart-style.js';

// Resizes the backing store when needed; returns the context set for CSS
// pixels over the text scale, with the size in those pixels, or null while
// the canvas has no size.
export function sharpContext(canvas) {
  const ratio = window.devicePixelRatio || 1;
  const scale = textScale();
  const width = canvas.clientWidth / scale;
  const height = canvas.clientHeight / scale;
  if (width === 0 || height === 0) return null;
  const deviceWidth = Math.round(canvas.clientWidth * ratio);
  const deviceHeight = Math.round(canvas.clientHeight * ratio);
  if (canvas.width !== deviceWidth || canvas.height !== deviceHeight) {
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
  }
  const context = canvas.getContext('2d');
  context.setTransform(deviceWidth / width, 0, 0, deviceHeight / height, 0, 0);
  return { context, width, height, ratio: deviceWidth / width };
}

// A coordinate on the middle of a device pixel, so a one-pixel line is crisp.
export function crisp(value, ratio) {
  return (Math.floor(value * ratio) + 0.5) / ratio;
}

// Gives a canvas the backing store for `width` × `height` CSS pixels at
// `ratio` device pixels each, keeping the one it has when that is its size
// (a new one would be allocated anew, and the old one left to be collected).
export function sizeCanvas(canvas, width, height, ratio) {
  const deviceWidth = Math.round(width * ratio);
  const deviceHeight = Math.round(height * ratio);
  if (canvas.width !== deviceWidth) canvas.width = deviceWidth;
  if (canvas.height !== deviceHeight) canvas.height = deviceHeight;
}
