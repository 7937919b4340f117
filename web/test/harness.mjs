// What every browser test needs: the assembled page served on 127.0.0.1, Debian's chromium
// driven headless, and a fresh page per test.

import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { startServer } from "../tools/static_server.mjs";

// scripts/test-web assembles the page there; TOVALIN_WEB_SITE names another folder.
export const kSite = process.env.TOVALIN_WEB_SITE ??
  join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build", "web-site");

// The folder edition beside it; TOVALIN_WEB_FOLDER names another folder.
export const kFolder = process.env.TOVALIN_WEB_FOLDER ??
  join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build", "web-ordner");

const kChromium = process.env.TOVALIN_CHROMIUM ?? "/usr/bin/chromium";

// Starts the server and the browser; gives {browser, server, base, close}. `base` is the page's
// address. close() ends both.
const kStart = { executablePath: kChromium, headless: true, args: ["--no-sandbox"] };

export async function startSite() {
  const server = await startServer(kSite);
  const browser = await launchBrowser();
  return {
    browser,
    server,
    base: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// Starts chromium without a profile; gives the browser.
export function launchBrowser() {
  return chromium.launch(kStart);
}

// Starts chromium with the profile in folder `profil`, as a user's browser runs; gives its one
// browser context.
export function launchProfile(profil) {
  return chromium.launchPersistentContext(profil, { ...kStart, locale: "de-DE" });
}

// Opens the page in a new context: German (de-DE) unless `locale` says otherwise, 1024 x 768
// unless `viewport` does, a mobile device with a touch screen when `touch`. Gives the page once
// its grids are built, the focus is placed and the core has loaded or failed to.
export async function openPage(site, { locale = "de-DE", viewport = { width: 1024, height: 768 },
  deviceScaleFactor = 1, serviceWorkers = "block", touch = false } = {}) {
  const context = await site.browser.newContext({ locale, viewport, deviceScaleFactor, serviceWorkers,
    hasTouch: touch, isMobile: touch });
  const page = await context.newPage();
  await page.goto(site.base);
  await page.waitForSelector("#sgQuotient", { state: "attached" });
  await coreSettled(page);
  return page;
}

// Waits until the page's core has loaded or failed to load.
export function coreSettled(page) {
  return page.waitForFunction(() => ["geladen", "nicht geladen"].includes(document.documentElement.dataset.engine));
}

// The id of the element with the keyboard focus (for a radio button: the button's id).
export function focusedId(page) {
  return page.evaluate(() => document.activeElement?.id ?? "");
}

// Presses `key` `count` times and gives the focused element's id after each press.
export async function focusAfterEach(page, key, count) {
  const ids = [];
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press(key);
    ids.push(await focusedId(page));
  }
  return ids;
}

// Waits until the page's service worker is active; fails after 10 s, as when its install failed.
export async function serviceWorkerReady(page) {
  const bereit = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((fertig) => setTimeout(() => fertig(false), 10000)),
  ]));
  if (!bereit) throw new Error("the service worker did not become active within 10 s");
}

// Watches the open fault box; gives a function whose promise is kept once the box has closed and
// the page has handled its closing, which the browser reports a task later. Await it before the
// key or click that closes the box, so that the watch stands before the closing. The promise is
// broken when the box has not closed within 10 s.
export async function watchFaultBox(page) {
  await page.evaluate(() => {
    window.fehlerfensterZu = new Promise((fertig, abbruch) => {
      document.getElementById("Fehlerfenster").addEventListener("close", () => fertig(), { once: true });
      setTimeout(() => abbruch(new Error("the fault box did not close within 10 s")), 10000);
    });
  });
  return () => page.evaluate(() => window.fehlerfensterZu);
}
