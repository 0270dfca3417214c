// SPDX-License-Identifier: GPL-3.0-or-later
// "Salvar gráfico": the cross-section with the head over time under it, as
// one PNG the browser downloads, at the display's own pixels.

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
    if (!blob) return;
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.click();
    // The download has its own copy once it has started.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }, 'image/png');
}
