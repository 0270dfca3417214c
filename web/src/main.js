// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: the core's bytes compiled, its instance, then the page around it.
import { wasmBytes } from './assets.js';
import { compileCore, instantiateCore } from './core.js';
import { tr } from './i18n.js';
import { Page } from './page.js';

try {
  const wasm = await compileCore(await wasmBytes());
  const core = await instantiateCore(wasm);
  window.vadorimPage = new Page(core, wasm);
} catch (error) {
  document.getElementById('status').textContent =
    tr('WebPage', 'Não foi possível carregar o simulador: %1').replace('%1', String(error?.message ?? error));
  throw error;
}
