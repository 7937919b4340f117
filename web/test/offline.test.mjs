// The page as an offline web app: it fetches nothing but its own files, its service worker
// keeps them all, it reloads with the server gone, and chromium finds it installable.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { coreSettled, launchProfile, openPage, serviceWorkerReady, startSite } from "./harness.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

test("the page loads only its own files, and its worker keeps each from the first visit on", async () => {
  const context = await site.browser.newContext({ locale: "de-DE", serviceWorkers: "allow" });
  const page = await context.newPage();
  const geholt = new Set();
  page.on("request", (anfrage) => geholt.add(anfrage.url()));
  await page.goto(site.base);
  await serviceWorkerReady(page);
  assert.ok(geholt.size > 5);
  const fremd = [...geholt].filter((url) => !url.startsWith(site.base));
  assert.deepEqual(fremd, []);

  const gespeichert = await page.evaluate(async () => {
    const namen = await caches.keys();
    const cache = await caches.open(namen[0]);
    return [namen.length, (await cache.keys()).map((anfrage) => anfrage.url)];
  });
  assert.equal(gespeichert[0], 1);
  const fehlend = [...geholt].filter((url) => !gespeichert[1].includes(url));
  assert.deepEqual(fehlend, [], "files the page fetched that the worker does not keep");
  await context.close();
});

test("with the server stopped the page reloads from the worker and works", async () => {
  const eigene = await startSite();
  try {
    const page = await openPage(eigene, { serviceWorkers: "allow" });
    await serviceWorkerReady(page);
    await new Promise((fertig) => { eigene.server.closeAllConnections(); eigene.server.close(fertig); });
    await page.context().setOffline(true);
    await page.reload();
    await page.waitForSelector("#sgQuotient", { state: "attached" });
    assert.equal(await page.evaluate(() => document.activeElement.id), "reiterEinzeln");
    assert.equal(await page.getByRole("textbox", { name: "1. Größe: Wert" }).count(), 1);
    assert.equal(await page.locator("#sgSumme th").first().textContent(), "Größe 1:");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "sgEinzeln");
    // The core came from the worker's cache too, and computes.
    await coreSettled(page);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), "geladen");
    await page.keyboard.press("Tab");
    await page.keyboard.type("12,5");
    await page.keyboard.press("Tab");
    assert.equal(await page.locator("#sgEinzeln").evaluate((t) => t.rows[4].cells[1].textContent), "12,55");
    await page.context().close();
  } finally {
    await eigene.browser.close();
  }
});

test("the .wasm is fetched once, by its preload, from the server and from the worker's cache", async () => {
  const eigene = await startSite();
  try {
    const context = await eigene.browser.newContext({ locale: "de-DE", serviceWorkers: "allow" });
    const page = await context.newPage();
    const warnungen = [];
    page.on("console", (meldung) => { if (/preload/i.test(meldung.text())) warnungen.push(meldung.text()); });
    let wasmAnfragen = 0;
    page.on("request", (anfrage) => { if (anfrage.url().endsWith(".wasm")) ++wasmAnfragen; });
    // How the page came by its .wasm: one entry, fetched by the preload and taken by the loader;
    // a loader that did not take it would fetch it again.
    const geholt = () => page.evaluate(() => performance.getEntriesByType("resource")
      .filter((eintrag) => eintrag.name.endsWith("/tovalin_core.wasm")).map((eintrag) => eintrag.initiatorType));
    await page.goto(eigene.base);
    await coreSettled(page);
    await serviceWorkerReady(page);
    assert.deepEqual(await geholt(), ["link"]);
    assert.equal(wasmAnfragen, 1);

    await new Promise((fertig) => { eigene.server.closeAllConnections(); eigene.server.close(fertig); });
    await context.setOffline(true);
    await page.reload();
    await coreSettled(page);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), "geladen");
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    assert.deepEqual(await geholt(), ["link"]);
    assert.equal(wasmAnfragen, 2);
    assert.deepEqual(warnungen, []);
    await context.close();
  } finally {
    // Also when an assertion failed before the server was stopped.
    await eigene.close();
  }
});

test("chromium finds the page installable, with the program's icon", async () => {
  // A private window installs nothing, so this one has a profile of its own.
  const profil = await mkdtemp(join(tmpdir(), "tovalin-profil-"));
  const context = await launchProfile(profil);
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(site.base);
    await serviceWorkerReady(page);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    await rm(profil, { recursive: true, force: true });
  }
  const page = await openPage(site);
  const manifest = await (await page.request.get(`${site.base}manifest.webmanifest`)).json();
  assert.equal(manifest.name, "Tovalin");
  assert.equal(manifest.lang, "de");
  for (const { src, sizes } of manifest.icons) {
    const antwort = await page.request.get(new URL(src, site.base).href);
    assert.equal(antwort.headers()["content-type"], "image/png", src);
    const png = await antwort.body();
    const breite = png.readUInt32BE(16), hoehe = png.readUInt32BE(20);
    assert.equal(`${breite}x${hoehe}`, sizes, src);
  }
  await page.context().close();
});
