// The web page against the desktop program on this machine: start to first interactive, and the
// time from a Tab out of quantity 1's value field to the grid in view painted again; the page's
// own goals, each a ratio within this one run: one event as the page's relay calls the core in
// WebAssembly, against the same core built natively with the software type (also with the
// answer parsed, as the page's relay does), and the time until the core is connected against the
// load of an empty page from the same server; then the size of everything the page downloads,
// compressed as a web server sends it.
// Usage: node bench/web/page_bench.mjs [runs] (default 21), after scripts/build-web, a build of
// the default preset's desktop_tab and tovalin_shown and of the soft preset's core_event. Prints
// a table; exit code 1 on failure.

import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { startServer } from "../../web/tools/static_server.mjs";

const kWurzel = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
// The browser driver pinned for the page's tests.
const { chromium } = createRequire(join(kWurzel, "web", "test", "package.json"))("playwright-core");
const kSite = join(kWurzel, "build", "web-site");
const kBench = join(kWurzel, "build", "default", "bench");
const kSoftBench = join(kWurzel, "build", "soft", "bench");
const kLaeufe = Number(process.argv[2] ?? 21);

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];

// Runs `programm` offscreen; gives its stdout once it has ended with exit code 0.
function starte(programm, argumente = []) {
  return new Promise((fertig, fehler) => {
    const kind = spawn(programm, argumente, { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
      stdio: ["ignore", "pipe", "ignore"] });
    let ausgabe = "";
    kind.stdout.on("data", (teil) => { ausgabe += teil; });
    kind.on("error", fehler);
    kind.on("close", (code) => (code === 0 ? fertig(ausgabe) : fehler(new Error(`${programm}: exit ${code}`))));
  });
}

// Milliseconds from starting the desktop program to its window shown (the same clock on both
// sides: the monotonic clock).
async function desktopStart() {
  const beginn = process.hrtime.bigint();
  const ausgabe = await starte(join(kBench, "startup", "tovalin_shown"));
  return Number(BigInt(/shown (\d+)/.exec(ausgabe)[1]) - beginn) / 1e6;
}

async function desktopTab() {
  const ausgabe = await starte(join(kBench, "desktop_tab"), [String(kLaeufe)]);
  return Number(/tab (\d+)/.exec(ausgabe)[1]) / 1e6;
}

// Milliseconds of one event in the native core with the software type: one batch of kJeLauf
// events after one untimed, from a process of its own.
const kJeLauf = 200;
async function nativesEreignis() {
  const ausgabe = await starte(join(kSoftBench, "core_event"), ["1", String(kJeLauf)]);
  return Number(/event (\d+)/.exec(ausgabe)[1]) / 1e6;
}

// A fresh browser context each time, as a first visit: milliseconds from navigation start to the
// core connected (the page's mark "tovalin-bereit").
async function seitenStart(browser, base) {
  const context = await browser.newContext({ locale: "de-DE", serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForFunction(() => performance.getEntriesByName("tovalin-bereit").length > 0);
  const ms = await page.evaluate(() => performance.getEntriesByName("tovalin-bereit")[0].startTime);
  await context.close();
  return ms;
}

// The same for a page with nothing in it: milliseconds from navigation start to its load event's
// end.
async function leereSeite(browser, base) {
  const context = await browser.newContext({ locale: "de-DE", serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base);
  const ms = await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd);
  await context.close();
  return ms;
}

// A page with its own instance of the core in WebAssembly, as the page's relay loads it, and
// its call for an event, as the page makes it (engine.js). Gives {messe, schliesse}: messe() times
// one batch of kJeLauf events after one untimed, as core_event does, and gives [milliseconds per
// event, the same with each answer parsed as the page's relay parses it]; schliesse() closes the
// page.
async function seitenkern(browser, base) {
  const context = await browser.newContext({ locale: "de-DE", serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base);
  await page.evaluate(async () => {
    const { loadCore } = await import("./engine.js");
    const kern = await loadCore();
    kern.separatorChanged(",");
    kern.fieldLeft(2, "3", "0");
    window.ereignisse = (anzahl, lesen) => {
      const beginn = performance.now();
      for (let i = 0; i < anzahl; ++i) {
        const antwort = kern.fieldLeft(1, i % 2 === 0 ? "12,5" : "3,75", "0");
        if (lesen) JSON.parse(antwort);
      }
      return (performance.now() - beginn) / anzahl;
    };
  });
  return {
    messe: () => page.evaluate((anzahl) => [false, true].map((lesen) => {
      window.ereignisse(anzahl, lesen);
      return window.ereignisse(anzahl, lesen);
    }), kJeLauf),
    schliesse: () => context.close(),
  };
}

// Milliseconds from the Tab's keydown to the event handled (the focus moved, the core asked, the
// grids' cells set) and to the next frame painted, each as a median.
async function seitenTab(browser, base) {
  const context = await browser.newContext({ locale: "de-DE", serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForFunction(() => document.documentElement.dataset.engine === "geladen");
  const behandelt = [], gemalt = [];
  for (let i = 0; i < kLaeufe; ++i) {
    await page.locator("#eGroesse1").focus();
    await page.locator("#eGroesse1").fill(i % 2 === 0 ? "12,5" : "3,75");
    // The capture listener on the window runs before the page's own handlers, the bubbling one
    // after them; the frame after that is painted once the next animation frame has run.
    // Set up before the key is sent, which would otherwise race the set-up to the page.
    await page.evaluate(() => { window.messung = new Promise((fertig) => {
      let beginn = 0;
      window.addEventListener("keydown", () => { beginn = performance.now(); }, { capture: true, once: true });
      window.addEventListener("keydown", () => {
        const behandelt = performance.now() - beginn;
        const kanal = new MessageChannel();
        kanal.port1.onmessage = () => fertig([behandelt, performance.now() - beginn]);
        requestAnimationFrame(() => kanal.port2.postMessage(0));
      }, { once: true });
    }); });
    await page.keyboard.press("Tab");
    const [b, g] = await page.evaluate(() => window.messung);
    behandelt.push(b);
    gemalt.push(g);
  }
  await context.close();
  return [median(behandelt), median(gemalt)];
}

function groesse() {
  let roh = 0, gzip = 0, brotli = 0;
  for (const datei of readdirSync(kSite)) {
    const inhalt = readFileSync(join(kSite, datei));
    roh += inhalt.length;
    gzip += gzipSync(inhalt, { level: 9 }).length;
    brotli += brotliCompressSync(inhalt, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { roh, gzip, brotli };
}

const server = await startServer(kSite);
const base = `http://127.0.0.1:${server.address().port}/`;
const leer = mkdtempSync(join(tmpdir(), "tovalin-leer-"));
writeFileSync(join(leer, "index.html"), '<!doctype html>\n<html lang="de"><meta charset="utf-8"><title>Leer</title></html>\n');
const leerServer = await startServer(leer);
const leerBase = `http://127.0.0.1:${leerServer.address().port}/`;
const browser = await chromium.launch({ executablePath: process.env.TOVALIN_CHROMIUM ?? "/usr/bin/chromium",
  headless: true, args: ["--no-sandbox"] });
try {
  const desktopStarts = [], seitenStarts = [], leerStarts = [];
  for (let i = 0; i < kLaeufe; ++i) {
    desktopStarts.push(await desktopStart());
    seitenStarts.push(await seitenStart(browser, base));
    leerStarts.push(await leereSeite(browser, leerBase));
  }
  const dTab = await desktopTab();
  const [sBehandelt, sGemalt] = await seitenTab(browser, base);
  // Native and page in turn, so that the machine's load falls on both alike.
  const kern = await seitenkern(browser, base);
  const nEreignisse = [], sEreignisse = [], sGelesen = [];
  for (let i = 0; i < kLaeufe; ++i) {
    nEreignisse.push(await nativesEreignis());
    const [roh, gelesen] = await kern.messe();
    sEreignisse.push(roh);
    sGelesen.push(gelesen);
  }
  await kern.schliesse();
  const nEreignis = median(nEreignisse), sEreignis = median(sEreignisse), sLesen = median(sGelesen);
  const dStart = median(desktopStarts), sStart = median(seitenStarts), lStart = median(leerStarts);
  const f = (x, stellen = 2) => x.toFixed(stellen).padStart(8);
  console.log(`runs: ${kLaeufe} each, medians in ms`);
  console.log(`start to interactive:      desktop ${f(dStart)}   page ${f(sStart)}   page/desktop ${(sStart / dStart).toFixed(2)}`);
  console.log(`Tab to cells set:          desktop ${f(dTab)}   page ${f(sBehandelt)}   page/desktop ${(sBehandelt / dTab).toFixed(2)}`);
  console.log(`Tab to next frame painted:                    page ${f(sGemalt)}`);
  console.log(`one event in the core:     native ${f(nEreignis, 3)}   page ${f(sEreignis, 3)}   page/native ${(sEreignis / nEreignis).toFixed(2)} (goal 2)`);
  console.log(`the same, answer parsed:                      page ${f(sLesen, 3)}   page/native ${(sLesen / nEreignis).toFixed(2)}`);
  console.log(`start to core connected:   empty  ${f(lStart)}   page ${f(sStart)}   page/empty ${(sStart / lStart).toFixed(2)} (goal 2)`);
  const { roh, gzip, brotli } = groesse();
  console.log(`download: ${(roh / 1024).toFixed(1)} KiB, gzip -9 ${(gzip / 1024).toFixed(1)} KiB, brotli ${(brotli / 1024).toFixed(1)} KiB`);
} finally {
  await browser.close();
  server.close();
  leerServer.close();
  rmSync(leer, { recursive: true, force: true });
}
