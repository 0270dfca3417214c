// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the core (vadorim.js with its WebAssembly) from what is already in
// hand, so the page, its workers and the one-file edition load it the same
// way and nothing is fetched by the module itself. The page compiles the
// WebAssembly once and hands the compiled module to its workers, which then
// only instantiate it: a worker started afresh answers sooner.
import createVadorim from '../vadorim.js';

// `wasm`: a compiled WebAssembly.Module, or the bytes of vadorim.wasm.
export function instantiateCore(wasm) {
  // locateFile keeps the module from working out where its .wasm lies:
  // it is handed in.
  const settings = { locateFile: (file) => file };
  if (!(wasm instanceof WebAssembly.Module)) return createVadorim({ ...settings, wasmBinary: new Uint8Array(wasm) });
  return new Promise((resolve, reject) => {
    settings.instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm), reject);
      return {};
    };
    createVadorim(settings).then(resolve, reject);
  });
}

// The bytes compiled once, for the page and its workers.
export function compileCore(bytes) {
  return WebAssembly.compile(bytes);
}
