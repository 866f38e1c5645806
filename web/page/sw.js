// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// sw.js: keeps the site in the browser, so the game starts without a network once it has been
// opened, and a new build takes over on the next visit online. The build fills in the @…@ names.
'use strict';

const version = 'worvane-@VERSION@';
// index.html as "./", the manifest, and every file named by its content.
const files = [@CACHED@];

self.addEventListener('install', (event) => {
  // Fresh from the server, not the browser's HTTP cache, so the files are this build's own.
  event.waitUntil(caches.open(version)
    .then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  // The files' names carry their content, so a page of the old build finds its own files on the
  // server; the old build's copies go.
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== version) await caches.delete(name);
    if (self.registration.navigationPreload) await self.registration.navigationPreload.enable();
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page from the server while there is one, so a new build shows at once; else the kept.
    event.respondWith((async () => {
      try {
        return (await event.preloadResponse) || (await fetch(request));
      } catch (e) {
        const cache = await caches.open(version);
        return (await cache.match('./')) || Response.error();
      }
    })());
    return;
  }
  // A named file never changes: the kept copy, or the server's.
  event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
});
