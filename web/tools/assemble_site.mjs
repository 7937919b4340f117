// Puts the page together in one folder that any web server can serve: the page's own files
// (HTML, CSS, scripts and manifest directly in web/), the window's texts and names as the module
// window_layout.js, written from what the native build's layout_writer gives, with the window's
// caption as the page's title, the window's core in WebAssembly (tovalin_core.mjs and
// tovalin_core.wasm from the web preset's build) and the program's icon in the sizes the web
// app manifest names, written by the desktop build's icon tool straight from the icon's pixel
// map. Beside it, the folder edition, for a page opened from a folder (file:), where browsers
// run no module scripts and fetch no .wasm: the same page with its modules bundled into one
// classic script, tovalin.js (folder_script.mjs), and the core as one classic script with the .wasm inside
// (tovalin_core_single.js); no service worker and no manifest, which a folder cannot have.
// Usage: node assemble_site.mjs <tovalin_icon_png> <layout_writer> <core folder>
// <output folder> <folder edition output folder>. Exit code 1 with a message on error.

import { execFileSync } from "node:child_process";
import { copyFile, mkdir, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { bundleClassicScript } from "./folder_script.mjs";

const kSeite = join(dirname(fileURLToPath(import.meta.url)), "..");
const kGroessen = [32, 192, 512];
// What the page is made of; notes beside it stay out.
const kArten = new Set([".html", ".css", ".js", ".webmanifest"]);

const kKern = ["tovalin_core.mjs", "tovalin_core.wasm"];
const kLayoutModul = "window_layout.js";
const kOrdnerkern = "tovalin_core_single.js";
const kOrdnerskript = "tovalin.js";
// Bundled in place of the core's module loader: it loads the core's classic script instead.
const kKernersatz = { "tovalin_core.mjs": join(dirname(fileURLToPath(import.meta.url)), "folder_core.mjs") };

// Gives the page `html` as the folder edition has it: the classic script instead of the module
// script, without the manifest and the preloads of the modules and the .wasm. Throws when the
// page has no module script to replace.
function ordnerseite(html) {
  const modul = /^<script type="module" src="main\.js"><\/script>$/m;
  if (!modul.test(html)) throw new Error("index.html has no module script main.js to replace");
  return html.replace(modul, `<script defer src="${kOrdnerskript}"></script>`)
    .replace(/^<link rel="(?:manifest|modulepreload|preload)"[^>]*>\n/gm, "");
}

// Gives the page `html` with `titel` as its title. Throws when the page has no empty title.
function seiteMitTitel(html, titel) {
  const leer = "<title></title>";
  if (!html.includes(leer)) throw new Error("index.html has no empty <title></title> to fill");
  const geschuetzt = titel.replace(/&/g, "&amp;").replace(/</g, "&lt;");
  return html.replace(leer, `<title>${geschuetzt}</title>`);
}

// Writes the window's texts and names that `schreiber` prints (JSON) as the module the page
// imports, and fills the title of the page in `seite` with the window's caption.
async function schreibeLayout(schreiber, seite) {
  const json = execFileSync(schreiber, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  const layout = JSON.parse(json);
  await writeFile(join(seite, kLayoutModul),
    "// The window's texts and names from the core (web/binding/window_layout.h), written by " +
    `the page's build.\nexport const kLayout = ${JSON.stringify(layout)};\n`);
  const html = join(seite, "index.html");
  await writeFile(html, seiteMitTitel(await readFile(html, "utf8"), layout.texts[layout.window].text));
}

async function schreibeOrdnerausgabe(kernordner, seite, ordner) {
  await rm(ordner, { recursive: true, force: true });
  await mkdir(ordner, { recursive: true });
  await bundleClassicScript(seite, "main.js", join(ordner, kOrdnerskript), kKernersatz);
  await writeFile(join(ordner, "index.html"), ordnerseite(await readFile(join(seite, "index.html"), "utf8")));
  await copyFile(join(kSeite, "tovalin.css"), join(ordner, "tovalin.css"));
  await copyFile(join(seite, "tovalin-32.png"), join(ordner, "tovalin-32.png"));
  await copyFile(join(kernordner, kOrdnerkern), join(ordner, kOrdnerkern));
}

const [werkzeug, schreiber, kernordner, ziel, ordner] = process.argv.slice(2);
if (!werkzeug || !schreiber || !kernordner || !ziel || !ordner) {
  console.error("usage: node assemble_site.mjs <tovalin_icon_png> <layout_writer> <core folder> " +
    "<output folder> <folder edition output folder>");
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
  await schreibeLayout(schreiber, ziel);
  for (const datei of kKern) await copyFile(join(kernordner, datei), join(ziel, datei));
  for (const groesse of kGroessen) {
    // Qt's start-up notes are no news; the tool's message is, when it fails.
    execFileSync(werkzeug, [String(groesse), join(ziel, `tovalin-${groesse}.png`)],
      { stdio: ["ignore", "ignore", "pipe"] });
  }
  await schreibeOrdnerausgabe(kernordner, ziel, ordner);
} catch (fehler) {
  console.error(`assemble_site: ${fehler.stderr?.toString().trim() || fehler.message}`);
  process.exit(1);
}
