// Puts the page together in one folder that any web server can serve or a browser can open:
// the page's own files (HTML, CSS, scripts and manifest directly in web/) and the program's icon in the sizes the web
// app manifest asks for, enlarged pixel by pixel from the icon the desktop build writes.
// Usage: node assemble_site.mjs <icon.png> <output folder>. Exit code 1 with a message on error.

import { copyFile, mkdir, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { decodePng, encodePng, scaleUp } from "./png.mjs";

const kSeite = join(dirname(fileURLToPath(import.meta.url)), "..");
const kGroessen = [32, 192, 512];
// What the page is made of; notes beside it stay out.
const kArten = new Set([".html", ".css", ".js", ".webmanifest"]);

const [icon, ziel] = process.argv.slice(2);
if (!icon || !ziel) {
  console.error("usage: node assemble_site.mjs <icon.png> <output folder>");
  process.exit(1);
}
try {
  const symbol = decodePng(await readFile(icon));
  if (symbol.width !== 32 || symbol.height !== 32) throw new Error(`${icon} is not 32 x 32 pixels`);
  await rm(ziel, { recursive: true, force: true });
  await mkdir(ziel, { recursive: true });
  for (const eintrag of await readdir(kSeite, { withFileTypes: true })) {
    if (eintrag.isFile() && kArten.has(extname(eintrag.name))) {
      await copyFile(join(kSeite, eintrag.name), join(ziel, eintrag.name));
    }
  }
  for (const groesse of kGroessen) {
    await writeFile(join(ziel, `tovalin-${groesse}.png`), encodePng(scaleUp(symbol, groesse / 32)));
  }
} catch (fehler) {
  console.error(`assemble_site: ${fehler.message}`);
  process.exit(1);
}
