// SPDX-License-Identifier: GPL-3.0-or-later
// The folder edition's service worker: after one visit the page opens and
// runs with no network. tools/offline.mjs writes it into the built folder
// with two constants ahead of this text: kCacheName, made of the version and
// a hash of every file's contents ("vadorim-1.2.0-3fa9c0d21b7e"), and
// kFiles, the folder's files relative to this script.
//
// A new build has a new name, so the browser, which compares this script
// byte for byte at each visit, installs it beside the one in use: it fills
// its own cache and waits. At the next visit, once no page of the old one is
// open, it takes over and deletes the older caches; a page and its workers
// never mix files of two builds. The page asks for the name (the message
// 'cacheName') to say when it was updated.
/* global kCacheName, kFiles */

const kPrefix = 'vadorim-';

self.addEventListener('install', (event) => {
  // 'reload' bypasses the browser's HTTP cache: every file comes from the
  // build this script belongs to.
  event.waitUntil(caches.open(kCacheName).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(kPrefix) && name !== kCacheName) await caches.delete(name);
    // The first visit is served by this worker from now on, so it works
    // offline at once.
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    // The page's own modules are asked for with no query; a query only
    // keeps a file apart in the browser's memory cache.
    const kept = await cache.match(event.request, { ignoreSearch: true });
    return kept ?? fetch(event.request);
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'cacheName') event.source.postMessage({ cacheName: kCacheName });
});
