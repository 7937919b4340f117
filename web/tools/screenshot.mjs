// Writes a picture of the page: 12,5 and 3 typed with Tab, the product's page shown, in headless
// chromium. Usage, after scripts/build-web:
//   node web/tools/screenshot.mjs <site folder> <png>                      the window, 1024 x 768
//   node web/tools/screenshot.mjs <site folder> <png> <w>x<h>[@<f>] [touch]  the whole viewport
// where f is the device pixels per CSS pixel (2 for 200 % zoom) and touch makes it a touch
// screen. Exit code 1 with a message on error.

import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "./static_server.mjs";

const { chromium } = createRequire(join(dirname(fileURLToPath(import.meta.url)), "..", "test",
  "package.json"))("playwright-core");

const [ordner, bild, groesse, art] = process.argv.slice(2);
const masse = /^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$/.exec(groesse ?? "1024x768");
if (!ordner || !bild || !masse || (art !== undefined && art !== "touch")) {
  console.error("usage: node screenshot.mjs <site folder> <png> [<width>x<height>[@<factor>] [touch]]");
  process.exit(1);
}
const touch = art === "touch";
const server = await startServer(ordner);
const browser = await chromium.launch({ executablePath: process.env.TOVALIN_CHROMIUM ?? "/usr/bin/chromium",
  headless: true, args: ["--no-sandbox"] });
try {
  const page = await browser.newPage({ locale: "de-DE",
    viewport: { width: Number(masse[1]), height: Number(masse[2]) },
    deviceScaleFactor: Number(masse[3] ?? 1), hasTouch: touch, isMobile: touch });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => document.documentElement.dataset.engine === "geladen");
  for (const taste of ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"]) {
    if (taste === "Tab") await page.keyboard.press(taste);
    else await page.keyboard.type(taste);
  }
  const reiter = page.locator("#reiterProdukt");
  await (touch ? reiter.tap() : reiter.click());
  await (groesse ? page.screenshot({ path: bild }) : page.locator("#Form1").screenshot({ path: bild }));
} catch (fehler) {
  console.error(`screenshot: ${fehler.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
