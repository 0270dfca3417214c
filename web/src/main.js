// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: the core's bytes compiled, its instance, then the page
// around it, its about line, and the offline copy where the edition has one.
import { startOffline, wasmBytes } from './assets.js';
import { takeCoreStyle } from './chart-style.js';
import { takeControlWords } from './controls.js';
import { compileCore, instantiateCore } from './core.js';
import { tr } from './i18n.js';
import { Page } from './page.js';

try {
  const wasm = await compileCore(await wasmBytes());
  const core = await instantiateCore(wasm);
  takeCoreStyle(core);
  takeControlWords(core);
  window.vadorimPage = new Page(core, wasm);
  document.getElementById('about').textContent = `Vadorim ${core.version()}`;
} catch (error) {
  document.getElementById('status').textContent =
    tr('WebPage', 'Não foi possível carregar o simulador: %1').replace('%1', String(error?.message ?? error));
  throw error;
}

startOffline((version) => {
  const notice = document.getElementById('updated');
  notice.textContent = tr('WebPage', 'O Vadorim foi atualizado para a versão %1.').replace('%1', version);
  notice.hidden = false;
});
