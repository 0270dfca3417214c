// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page finds the core's WebAssembly and its analysis worker when it
// is served as a folder: beside the page. The one-file edition replaces this
// module with one that carries both inside (tools/bundle.mjs).

// The bytes of vadorim.wasm; the page and its worker each instantiate them.
export async function wasmBytes() {
  const response = await fetch(new URL('../vadorim.wasm', import.meta.url));
  if (!response.ok) throw new Error(`vadorim.wasm: HTTP ${response.status}`);
  return response.arrayBuffer();
}

export function startWorker() {
  return new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
}
