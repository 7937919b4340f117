// Nothing typed is lost while the core loads: the page says that it loads, keeps every event in
// order and plays them through the core once it is ready. A load that fails or stalls drops them
// and says that the core could not be loaded, with a button that loads the page anew.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { connectFakeEngine, takeCalls } from "./fake_engine.mjs";
import { coreSettled, openPage, startSite } from "./harness.mjs";
import { nativeState } from "./native_core.mjs";
import { pageState } from "./page_state.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kLaedt = "Der Rechenkern wird geladen …";
const kBeispiel = ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"];

async function tippe(page, tasten) {
  for (const taste of tasten) {
    if (taste === "Tab") await page.keyboard.press(taste);
    else await page.keyboard.type(taste);
  }
}

// Opens the page in a new context after `vorbereiten(page)` (routes, network conditions); gives
// the page once it is built, before its core has loaded.
async function oeffneLadend(vorbereiten) {
  const context = await site.browser.newContext({ locale: "de-DE", serviceWorkers: "block" });
  const page = await context.newPage();
  await vorbereiten(page);
  await page.goto(site.base, { waitUntil: "commit" });
  await page.waitForSelector("#sgQuotient", { state: "attached" });
  return page;
}

// Holds each request for the .wasm until frei() is called, then `antworte(route)` answers it.
async function halteKern(page, antworte) {
  let frei;
  const offen = new Promise((fertig) => { frei = fertig; });
  await page.route("**/tovalin_core.wasm", async (route) => {
    await offen;
    await antworte(route);
  });
  return () => frei();
}

const kernzustand = (page) => page.evaluate(() => document.documentElement.dataset.engine);

test("while the core loads the page says so and keeps each event in order for the core", async () => {
  let frei;
  const page = await oeffneLadend(async (p) => { frei = await halteKern(p, (route) => route.continue()); });
  assert.equal(await kernzustand(page), "wird geladen");
  assert.equal(await page.locator("#Hinweisfeld").textContent(), kLaedt);
  assert.ok(await page.getByText(kLaedt).isVisible());
  assert.ok(!(await page.locator("#Kernhinweis").isVisible()));
  await tippe(page, kBeispiel);
  await page.locator("#rbMan2").click();
  await page.locator("#rbPunkt").click();
  assert.equal(await kernzustand(page), "wird geladen");
  assert.equal(await page.locator("#Hinweisfeld").textContent(), kLaedt, "no answer came");
  // A core that connects now hears the mark first, as it stood when the events came, then the
  // events, each with the texts of its moment.
  await connectFakeEngine(page);
  assert.deepEqual(await takeCalls(page), [["fieldEntered"], ["fieldLeft", 1, "12,5", "0"],
    ["fieldEntered"], ["fieldLeft", 2, "3", "0"], ["radioSelected", "rbMan2", "3", "0"]]);
  assert.deepEqual(await page.evaluate(() => window.trenner), [",", "."]);
  frei();
  await page.context().close();
});

test("the worked example typed during a throttled load gives the figures typed afterwards give", async () => {
  const page = await oeffneLadend(async (p) => {
    const cdp = await p.context().newCDPSession(p);
    await cdp.send("Network.enable");
    // Some 4 s for the core's 130 kB, after its modules.
    await cdp.send("Network.emulateNetworkConditions",
      { offline: false, latency: 200, downloadThroughput: 32 * 1024, uploadThroughput: 32 * 1024 });
  });
  await tippe(page, kBeispiel);
  assert.equal(await kernzustand(page), "wird geladen", "typed before the core was ready");
  await coreSettled(page);
  assert.equal(await kernzustand(page), "geladen");
  const waehrend = await pageState(page);

  const danach = await openPage(site);
  await tippe(danach, kBeispiel);
  assert.deepEqual(waehrend, await pageState(danach));
  const erwartet = nativeState([["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
    ["entered"], ["left", 2, "3", "0"]]);
  assert.deepEqual(waehrend, erwartet);
  await page.context().close();
  await danach.context().close();
});

test("a load that fails drops the events kept and says that the core could not be loaded", async () => {
  let frei;
  const page = await oeffneLadend(async (p) => {
    frei = await halteKern(p, (route) => route.fulfill({ status: 404 }));
  });
  await tippe(page, kBeispiel);
  frei();
  await coreSettled(page);
  assert.equal(await kernzustand(page), "nicht geladen");
  const hinweis = page.getByRole("alert");
  assert.match(await hinweis.textContent(), /^Der Rechenkern konnte nicht geladen werden/);
  assert.ok(await hinweis.getByRole("button", { name: "Neu laden" }).isVisible());
  assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
  // Were they kept still, a core connecting now would hear them.
  await connectFakeEngine(page);
  assert.deepEqual(await takeCalls(page), []);
  assert.deepEqual(await page.evaluate(() => window.trenner), [","]);
  await page.context().close();
});

test("a .wasm that is never answered counts as not loaded after 15 s; Neu laden loads the page anew", async () => {
  const anfang = Date.now();
  // Never answered.
  const page = await oeffneLadend((p) => p.route("**/tovalin_core.wasm", () => {}));
  await tippe(page, kBeispiel);
  await page.waitForTimeout(12000 - (Date.now() - anfang));
  assert.equal(await kernzustand(page), "wird geladen", "after 12 s");
  await page.waitForFunction(() => document.documentElement.dataset.engine === "nicht geladen",
    null, { timeout: 10000 });
  assert.ok(Date.now() - anfang >= 15000, `${Date.now() - anfang} ms`);
  const knopf = page.getByRole("button", { name: "Neu laden" });
  assert.ok(await page.getByRole("alert").isVisible());
  assert.ok(await knopf.isVisible());
  assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
  assert.equal(await page.locator("#sgSumme").evaluate((t) => t.rows[1].cells[3].textContent), "");

  await page.unrouteAll({ behavior: "ignoreErrors" });
  await Promise.all([page.waitForEvent("load"), knopf.click()]);
  await page.waitForSelector("#sgQuotient", { state: "attached" });
  await coreSettled(page);
  assert.equal(await kernzustand(page), "geladen");
  assert.ok(!(await page.getByRole("alert").isVisible()));
  await page.context().close();
});
