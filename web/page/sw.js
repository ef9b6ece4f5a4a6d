// The service worker: keeps every file of the page on the first visit, so
// that the page opens and presses work without a network. scripts/web.sh
// writes the list of files and a version made from their contents; a new
// version replaces the old files at once.

const version = '@VERSION@';
const files = [@FILES@];
const cacheName = `torimoa-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.addAll(files);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('torimoa-') && name !== cacheName) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

// The page's own files from the cache (an address with a query, ?seed=N or
// a link's, is the page itself); anything else, and anything not kept, from
// the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return kept ?? fetch(request);
  })());
});
