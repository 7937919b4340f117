// Puts the page together in one folder that any web server can serve: the page's HTML, CSS and
// manifest from web/; its modules, with the window's texts and names as the module
// window_layout.js (written from what the native build's layout_writer gives), bundled into a
// few module files that index.html preloads (page_bundle.mjs); the window's caption as the
// page's title, and the page's description from the core's texts in its head and its web app
// manifest; the window's core in WebAssembly (tovalin_core.mjs and tovalin_core.wasm from
// the web preset's build); the program's icon in the sizes the web app manifest names, written
// by the desktop build's icon tool straight from the icon's pixel map; and the service worker
// with the list of these files and their version written in. Beside it, the folder edition,
// for a page opened from a folder (file:), where browsers run no module scripts and fetch no
// .wasm: the same page with its modules bundled into one classic script, tovalin.js, and the
// core as one classic script with the .wasm inside (tovalin_core_single.js); no service worker
// and no manifest, which a folder cannot have.
// Usage: node assemble_site.mjs <tovalin_icon_png> <layout_writer> <core folder>
// <output folder> <folder edition output folder>. Exit code 1 with a message on error.

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFile, mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { bundleClassicScript, bundleModules } from "./page_bundle.mjs";

const kSeite = join(dirname(fileURLToPath(import.meta.url)), "..");
const kGroessen = [32, 192, 512];
// What the page is made of besides its modules; notes beside it stay out.
const kArten = new Set([".html", ".css", ".webmanifest"]);
const kHauptmodul = "main.js";
// Its line in index.html, which the folder edition replaces and the preloads follow.
const kModulskript = `<script type="module" src="${kHauptmodul}"></script>\n`;
// Modules that stay loadable by their names, as the very modules the page runs: the page's
// tests reach into these.
const kEinzelnLadbar = ["engine.js", "fault_box.js", "visible_entry.js", "window_layout.js", "number_line.js",
  "decimal_separator.js"];
const kArbeiter = "service_worker.js";
const kManifest = "manifest.webmanifest";

const kLader = "tovalin_core.mjs";
const kKern = [kLader, "tovalin_core.wasm"];
const kLayoutModul = "window_layout.js";
const kOrdnerkern = "tovalin_core_single.js";
const kOrdnerskript = "tovalin.js";
// Bundled in place of the core's module loader: it loads the core's classic script instead.
const kKernersatz = { [kLader]: join(dirname(fileURLToPath(import.meta.url)), "folder_core.mjs") };

// Gives the page `html` as the folder edition has it: the classic script instead of the module
// script, without the manifest and the preloads of the modules and the .wasm. Throws when the
// page has no module script to replace.
function ordnerseite(html) {
  if (!html.includes(kModulskript)) throw new Error(`index.html has no module script ${kHauptmodul} to replace`);
  return html.replace(kModulskript, `<script defer src="${kOrdnerskript}"></script>\n`)
    .replace(/^<link rel="(?:manifest|modulepreload|preload)"[^>]*>\n/gm, "");
}

// Gives `text` as HTML writes it in an element or in an attribute between double quotes.
function htmlText(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
}

// Gives the page `html` with `titel` as its title. Throws when the page has no empty title.
function seiteMitTitel(html, titel) {
  const leer = "<title></title>";
  if (!html.includes(leer)) throw new Error("index.html has no empty <title></title> to fill");
  return html.replace(leer, () => `<title>${htmlText(titel)}</title>`);
}

// Gives the page `html` with `beschreibung` as its description. Throws when the page has no
// empty description.
function seiteMitBeschreibung(html, beschreibung) {
  const leer = "<meta name=\"description\" content=\"\">";
  if (!html.includes(leer)) throw new Error(`index.html has no empty ${leer} to fill`);
  return html.replace(leer, () => `<meta name="description" content="${htmlText(beschreibung)}">`);
}

// Writes the web app manifest of web/ into `ziel` with `beschreibung` as its description.
// Throws when the manifest has no empty description.
async function schreibeManifest(ziel, beschreibung) {
  const leer = "\"description\": \"\"";
  const quelle = await readFile(join(kSeite, kManifest), "utf8");
  if (!quelle.includes(leer)) throw new Error(`${kManifest} has no empty ${leer} to fill`);
  await writeFile(join(ziel, kManifest),
    quelle.replace(leer, () => `"description": ${JSON.stringify(beschreibung)}`));
}

// Writes the window's texts and names that `schreiber` prints (JSON) as the module the page
// imports into the folder `module`; gives the window's caption and the page's description.
// Throws when the layout gives no description.
async function schreibeLayout(schreiber, module) {
  const json = execFileSync(schreiber, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  const layout = JSON.parse(json);
  if (!layout.description) throw new Error("the window's layout gives no description of the page");
  await writeFile(join(module, kLayoutModul),
    "// The window's texts and names from the core (web/binding/window_layout.h), written by " +
    `the page's build.\nexport const kLayout = ${JSON.stringify(layout)};\n`);
  return { titel: layout.texts[layout.window].text, beschreibung: layout.description };
}

// Gives the page `html` with a preload of each of `dateien` after its module script, which
// loads them one import after another otherwise. Throws when the page has no module script.
function seiteMitVorladen(html, dateien) {
  if (!html.includes(kModulskript)) throw new Error(`index.html has no module script ${kHauptmodul}`);
  return html.replace(kModulskript, kModulskript + dateien.map((datei) => `<link rel="modulepreload" href="${datei}">\n`).join(""));
}

// Writes the service worker of web/ into `ziel` with the list of the files in `ziel` and
// their version (a hash of them all) written in, which names its cache. Throws when the worker
// has no list to fill.
async function schreibeArbeiter(ziel) {
  const leer = "const kSeite = { dateien: [], stand: \"\" };";
  const quelle = await readFile(join(kSeite, kArbeiter), "utf8");
  if (!quelle.includes(leer)) throw new Error(`${kArbeiter} has no empty ${leer}`);
  const dateien = (await readdir(ziel)).sort();
  const hash = createHash("sha256");
  for (const datei of dateien) hash.update(datei).update("\0").update(await readFile(join(ziel, datei)));
  const seite = { dateien: ["./", ...dateien], stand: hash.digest("hex").slice(0, 16) };
  await writeFile(join(ziel, kArbeiter), quelle.replace(leer, `const kSeite = ${JSON.stringify(seite)};`));
}

async function schreibeOrdnerausgabe(kernordner, module, seite, ziel, ordner) {
  await rm(ordner, { recursive: true, force: true });
  await mkdir(ordner, { recursive: true });
  await bundleClassicScript(module, kHauptmodul, join(ordner, kOrdnerskript), kKernersatz);
  await writeFile(join(ordner, "index.html"), ordnerseite(seite));
  await copyFile(join(kSeite, "tovalin.css"), join(ordner, "tovalin.css"));
  await copyFile(join(ziel, "tovalin-32.png"), join(ordner, "tovalin-32.png"));
  await copyFile(join(kernordner, kOrdnerkern), join(ordner, kOrdnerkern));
}

const [werkzeug, schreiber, kernordner, ziel, ordner] = process.argv.slice(2);
if (!werkzeug || !schreiber || !kernordner || !ziel || !ordner) {
  console.error("usage: node assemble_site.mjs <tovalin_icon_png> <layout_writer> <core folder> " +
    "<output folder> <folder edition output folder>");
  process.exit(1);
}
const module = await mkdtemp(join(tmpdir(), "tovalin-seite-"));
try {
  await rm(ziel, { recursive: true, force: true });
  await mkdir(ziel, { recursive: true });
  for (const eintrag of await readdir(kSeite, { withFileTypes: true })) {
    if (!eintrag.isFile()) continue;
    if (kArten.has(extname(eintrag.name))) await copyFile(join(kSeite, eintrag.name), join(ziel, eintrag.name));
    else if (extname(eintrag.name) === ".js" && eintrag.name !== kArbeiter) {
      await copyFile(join(kSeite, eintrag.name), join(module, eintrag.name));
    }
  }
  const { titel, beschreibung } = await schreibeLayout(schreiber, module);
  const importe = await bundleModules(module, [kHauptmodul, ...kEinzelnLadbar], ziel, [kLader]);
  const html = seiteMitBeschreibung(
    seiteMitTitel(await readFile(join(ziel, "index.html"), "utf8"), titel), beschreibung);
  await schreibeManifest(ziel, beschreibung);
  await writeFile(join(ziel, "index.html"), seiteMitVorladen(html, [...importe[kHauptmodul], kLader]));
  for (const datei of kKern) await copyFile(join(kernordner, datei), join(ziel, datei));
  for (const groesse of kGroessen) {
    // Qt's start-up notes are no news; the tool's message is, when it fails.
    execFileSync(werkzeug, [String(groesse), join(ziel, `tovalin-${groesse}.png`)],
      { stdio: ["ignore", "ignore", "pipe"] });
  }
  await schreibeArbeiter(ziel);
  await schreibeOrdnerausgabe(kernordner, module, html, ziel, ordner);
} catch (fehler) {
  console.error(`assemble_site: ${fehler.stderr?.toString().trim() || fehler.message}`);
  process.exitCode = 1;
} finally {
  await rm(module, { recursive: true, force: true });
}
