// Writes a picture of the page: 12,5 and 3 typed with Tab, the product's page shown, in headless
// chromium. Usage, after scripts/build-web:
//   node web/tools/screenshot.mjs <site folder> <png>                      the window, 1024 x 768
//   node web/tools/screenshot.mjs <site folder> <png> <w>x<h>[@<f>] [touch] [rechenweg]
//                                                                          the whole viewport
//   node web/tools/screenshot.mjs <site folder> <png> arbeitsblatt         the printed worksheet
// where f is the device pixels per CSS pixel (2 for 200 % zoom), touch makes it a touch screen
// and rechenweg opens the Rechenweg panel; the worksheet is printed to PDF and drawn at 100 dpi
// by pdftoppm (poppler-utils). Exit code 1 with a message on error.

import { execFileSync } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "./static_server.mjs";

const { chromium } = createRequire(join(dirname(fileURLToPath(import.meta.url)), "..", "test",
  "package.json"))("playwright-core");

const [ordner, bild, ...weitere] = process.argv.slice(2);
const groesse = /^\d/.test(weitere[0] ?? "") ? weitere.shift() : undefined;
const masse = /^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$/.exec(groesse ?? "1024x768");
const arten = new Set(weitere);
const druck = arten.has("arbeitsblatt");
if (!ordner || !bild || !masse || arten.size !== weitere.length ||
    [...arten].some((art) => !["touch", "rechenweg", "arbeitsblatt"].includes(art)) ||
    (druck && (arten.size > 1 || groesse))) {
  console.error("usage: node screenshot.mjs <site folder> <png> " +
    "[<width>x<height>[@<factor>] [touch] [rechenweg] | arbeitsblatt]");
  process.exit(1);
}
const touch = arten.has("touch");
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
  const druecke = (auswahl) => (touch ? page.locator(auswahl).tap() : page.locator(auswahl).click());
  await druecke("#reiterProdukt");
  if (arten.has("rechenweg")) await druecke("#acRechenweg");
  if (druck) {
    const pdfOrdner = await mkdtemp(join(tmpdir(), "tovalin-"));
    try {
      const pdf = join(pdfOrdner, "arbeitsblatt.pdf");
      await page.emulateMedia({ media: "print" });
      await page.pdf({ path: pdf, preferCSSPageSize: true });
      execFileSync("pdftoppm", ["-r", "100", "-png", "-singlefile", pdf, bild.replace(/\.png$/, "")]);
    } finally {
      await rm(pdfOrdner, { recursive: true, force: true });
    }
  } else {
    await (groesse ? page.screenshot({ path: bild }) : page.locator("#Form1").screenshot({ path: bild }));
  }
} catch (fehler) {
  console.error(`screenshot: ${fehler.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
