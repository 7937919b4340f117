// Keeps the page's files so that it works with the network cut. Asks the network first, so a
// school's update shows at the next load, and answers from the cache when the network fails.

const kCache = "tovalin-7";
const kDateien = [
  "./",
  "index.html",
  "tovalin.css",
  "main.js",
  "window_layout.js",
  "window_markup.js",
  "engine.js",
  "core_rules.js",
  "core_loading.js",
  "tovalin_core.mjs",
  "tovalin_core.wasm",
  "pictures.js",
  "decimal_separator.js",
  "fault_box.js",
  "focus_rules.js",
  "grids.js",
  "grid_cursor.js",
  "kept_events.js",
  "exercise_panel.js",
  "quantity_box.js",
  "separator_switch.js",
  "visible_entry.js",
  "working_core.js",
  "working_panel.js",
  "number_line.js",
  "table_copy.js",
  "worksheet.js",
  "manifest.webmanifest",
  "tovalin-32.png",
  "tovalin-192.png",
  "tovalin-512.png",
];

self.addEventListener("install", (ereignis) => {
  ereignis.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kDateien)));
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
