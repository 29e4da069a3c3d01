// Keeps the site for offline use: every file is cached at the first visit and served from the
// cache afterwards. The build names the cache after the site's contents, so a new build
// replaces the old files at the next visit.
const CacheName = 'tessaro-@SITE_VERSION@';
const SiteFiles = [
  './', 'index.html', 'style.css', 'tessaro.js', 'tessaro_core.js', 'tessaro_core.wasm',
  'search_worker.js', 'print.html', 'print.js', 'proof_rows.js', 'glyph_keys.js', 'tabs.js',
  'typing_undo.js', 'pdf.js', 'hilfe.html', 'DejaVuSans.woff2',
  'manifest.webmanifest', 'icon.svg', 'icon-64.png', 'icon-128.png', 'icon-256.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(SiteFiles)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name !== CacheName).map((name) => caches.delete(name)))));
  self.clients.claim();
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CacheName).then(async (cache) => {
    const cached = await cache.match(event.request, {ignoreSearch: true});
    if (cached) return cached;
    // Anything else, an exercise sheet that the page's address names among it, comes from the
    // site every time: a sheet the teacher corrected is never served as it was. Offline its
    // fetch fails, and the page says so.
    const response = await fetch(event.request);
    // The PDF's font, fetched at the first PDF only, stays for the next one offline.
    if (response.ok && new URL(event.request.url).pathname.endsWith('.ttf')) {
      cache.put(event.request, response.clone());
    }
    return response;
  }));
});
