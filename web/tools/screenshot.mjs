// Writes the README's picture of the page: 12,5 and 3 typed with Tab, the product's page shown,
// in headless chromium at 100 %. Usage: node web/tools/screenshot.mjs <site folder> <png>, after
// scripts/build-web. Exit code 1 with a message on error.

import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "./static_server.mjs";

const { chromium } = createRequire(join(dirname(fileURLToPath(import.meta.url)), "..", "test",
  "package.json"))("playwright-core");

const [ordner, bild] = process.argv.slice(2);
if (!ordner || !bild) {
  console.error("usage: node screenshot.mjs <site folder> <png>");
  process.exit(1);
}
const server = await startServer(ordner);
const browser = await chromium.launch({ executablePath: process.env.TOVALIN_CHROMIUM ?? "/usr/bin/chromium",
  headless: true, args: ["--no-sandbox"] });
try {
  const page = await browser.newPage({ locale: "de-DE", viewport: { width: 720, height: 520 } });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => document.documentElement.dataset.engine === "geladen");
  for (const taste of ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"]) {
    if (taste === "Tab") await page.keyboard.press(taste);
    else await page.keyboard.type(taste);
  }
  await page.locator("#reiterProdukt").click();
  await page.locator("#Form1").screenshot({ path: bild });
} catch (fehler) {
  console.error(`screenshot: ${fehler.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
