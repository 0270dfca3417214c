// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the core (vadorim.js with its WebAssembly) from bytes already in
// hand, so the page, its worker and the one-file edition load it the same way
// and nothing is fetched by the module itself.
import createVadorim from '../vadorim.js';

export function instantiateCore(wasm) {
  // locateFile keeps the module from working out where its .wasm lies:
  // the bytes are handed in.
  return createVadorim({ wasmBinary: new Uint8Array(wasm), locateFile: (file) => file });
}
