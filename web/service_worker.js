// Keeps the page's files so that it works with the network cut. Asks the network first, so a
// school's update shows at the next load, and answers from the cache when the network fails.

// The page's files and their version, written in by the page's build (tools/assemble_site.mjs);
// a new version's cache replaces the old one.
const kSeite = { dateien: [], stand: "" };
const kCache = `tovalin-${kSeite.stand}`;

self.addEventListener("install", (ereignis) => {
  ereignis.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kSeite.dateien)));
  self.skipWaiting();
});

self.addEventListener("activate", (ereignis) => {
  ereignis.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function antworte(anfrage) {
  const cache = await caches.open(kCache);
  try {
    const antwort = await fetch(anfrage);
    if (antwort.ok) await cache.put(anfrage, antwort.clone());
    return antwort;
  } catch (fehler) {
    const gespeichert = await cache.match(anfrage, { ignoreSearch: true });
    if (gespeichert) return gespeichert;
    throw fehler;
  }
}

self.addEventListener("fetch", (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== "GET" || new URL(anfrage.url).origin !== self.location.origin) return;
  ereignis.respondWith(antworte(anfrage));
});
