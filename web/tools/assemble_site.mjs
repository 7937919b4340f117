// Puts the page together in one folder that any web server can serve: the page's own files
// (HTML, CSS, scripts and manifest directly in web/), the window's core in WebAssembly
// (tovalin_core.mjs and tovalin_core.wasm from the web preset's build) and the program's icon in
// the sizes the web app manifest names, written by the desktop build's icon tool straight from
// the icon's pixel map. Usage: node assemble_site.mjs <tovalin_icon_png> <core folder> <output
// folder>. Exit code 1 with a message on error.

import { execFileSync } from "node:child_process";
import { copyFile, mkdir, readdir, rm } from "node:fs/promises";
import { dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";

const kSeite = join(dirname(fileURLToPath(import.meta.url)), "..");
const kGroessen = [32, 192, 512];
// What the page is made of; notes beside it stay out.
const kArten = new Set([".html", ".css", ".js", ".webmanifest"]);

const kKern = ["tovalin_core.mjs", "tovalin_core.wasm"];

const [werkzeug, kernordner, ziel] = process.argv.slice(2);
if (!werkzeug || !kernordner || !ziel) {
  console.error("usage: node assemble_site.mjs <tovalin_icon_png> <core folder> <output folder>");
  process.exit(1);
}
try {
  await rm(ziel, { recursive: true, force: true });
  await mkdir(ziel, { recursive: true });
  for (const eintrag of await readdir(kSeite, { withFileTypes: true })) {
    if (eintrag.isFile() && kArten.has(extname(eintrag.name))) {
      await copyFile(join(kSeite, eintrag.name), join(ziel, eintrag.name));
    }
  }
  for (const datei of kKern) await copyFile(join(kernordner, datei), join(ziel, datei));
  for (const groesse of kGroessen) {
    // Qt's start-up notes are no news; the tool's message is, when it fails.
    execFileSync(werkzeug, [String(groesse), join(ziel, `tovalin-${groesse}.png`)],
      { stdio: ["ignore", "ignore", "pipe"] });
  }
} catch (fehler) {
  console.error(`assemble_site: ${fehler.stderr?.toString().trim() || fehler.message}`);
  process.exit(1);
}
