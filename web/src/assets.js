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

// The folder edition works offline through its service worker (sw.js, beside
// the page), where the browser allows one (https, or this machine). Once the
// worker serves the page, `onUpdated(version)` is called when the build it
// serves is not the one this browser ran last: a new version has replaced
// the old one's cache.
export async function startOffline(onUpdated) {
  if (!('serviceWorker' in navigator)) return;
  try {
    await navigator.serviceWorker.register(new URL('../sw.js', import.meta.url));
  } catch {
    return;  // no worker: the page still runs, online
  }
  await navigator.serviceWorker.ready;
  const worker = navigator.serviceWorker.controller
    ?? await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange',
      () => resolve(navigator.serviceWorker.controller), { once: true }));
  const cacheName = await new Promise((resolve) => {
    navigator.serviceWorker.addEventListener('message', ({ data }) => {
      if (data?.cacheName) resolve(data.cacheName);
    });
    worker.postMessage('cacheName');
  });
  const key = 'vadorim.offlineCache';
  let last = null;
  try {
    last = localStorage.getItem(key);
    localStorage.setItem(key, cacheName);
  } catch {
    return;  // storage refused: nothing to compare with
  }
  if (last && last !== cacheName) onUpdated(cacheName.split('-')[1]);
}
