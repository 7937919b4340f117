// The page's bundles of small modules, under node: the served page's module files keep each
// entry loadable by its name with the state the bundle runs, and the folder edition's classic
// script runs as the modules would, a form that would run differently stopping the build.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { runInNewContext } from "node:vm";
import { bundleClassicScript, bundleModules } from "../tools/page_bundle.mjs";

let ordner;
before(async () => { ordner = await mkdtemp(join(tmpdir(), "tovalin-bundle-")); });
after(() => rm(ordner, { recursive: true, force: true }));

// Writes the modules {name: source} into a fresh folder; gives the folder.
let zaehler = 0;
async function module(quellen) {
  const unter = join(ordner, String(zaehler++));
  await mkdir(unter);
  for (const [name, quelle] of Object.entries(quellen)) await writeFile(join(unter, name), quelle);
  return unter;
}

// Bundles main.js of the folder `unter`, with the stand-ins `ersatz`; gives the classic script.
async function bundle(unter, ersatz = {}) {
  const ausgabe = join(ordner, `${zaehler++}.js`);
  await bundleClassicScript(unter, "main.js", ausgabe, ersatz);
  return readFile(ausgabe, "utf8");
}

describe("the classic bundle", () => {
  test("runs the modules in import order, each with its own top-level names", async () => {
    const eingang = await module({
      "main.js": [
        "import { doppelt as mal2, kName } from \"./b.js\";",
        "import * as a from './a.js';",
        "const geheim = \"main\";",
        "globalThis.log.push(geheim);",
        // Words of the module syntax in strings, comments, templates and regular expressions.
        "// import x from \"./nirgends.js\"",
        "/* export default 1 */",
        "function zitat(text) { return /\"/.test(text); }",
        "globalThis.ergebnis = [mal2(3), kName, a.kWert, `${a.kWert} export ${`${kName}`}`,",
        "  \"import('x')\", /export\\/import/.source, zitat('\"'), a.kWert / 2 / 1];",
      ].join("\n"),
      "b.js": [
        "import {",
        "  kWert,",
        "} from \"./a.js\";",
        "const geheim = \"b\";",
        "globalThis.log.push(geheim);",
        "export const kName = `b${kWert}`;",
        "export async function warte() { return 1; }",
        "export function doppelt(x) { return x * kWert; }",
      ].join("\n"),
      "a.js": "const geheim = \"a\";\nglobalThis.log.push(geheim);\nexport const kWert = 2;\n",
    });
    const kontext = { log: [] };
    runInNewContext(await bundle(eingang), kontext);
    // The context's arrays are another realm's: compared by their contents.
    assert.deepEqual([...kontext.log], ["a", "b", "main"]);
    assert.deepEqual([...kontext.ergebnis], [6, "b2", 2, "2 export b2", "import('x')", "export\\/import", true, 1]);
    // No module's top-level name is left behind as a global.
    assert.equal(Object.hasOwn(kontext, "geheim"), false);
  });

  // So the folder edition's core loader stands in for the core's module loader.
  test("a module that stands in for a dynamically imported one runs when the import does", async () => {
    const eingang = await module({
      "main.js": [
        "globalThis.log.push(\"main\");",
        "globalThis.geladen = import(\"./kern.mjs\").then(({ default: erzeuge }) => erzeuge(3));",
        "globalThis.log.push(\"main danach\");",
      ].join("\n"),
      "kern.mjs": "export default async function (x) { return x; }\n",
    });
    const ersatz = join(await module({
      "ersatz.mjs": "globalThis.log.push(\"ersatz\");\nexport default async function (x) { return 2 * x; }\n",
    }), "ersatz.mjs");
    const kontext = { log: [] };
    runInNewContext(await bundle(eingang, { "kern.mjs": ersatz }), kontext);
    assert.deepEqual([...kontext.log], ["main", "main danach"]);
    assert.equal(await kontext.geladen, 6);
    assert.deepEqual([...kontext.log], ["main", "main danach", "ersatz"]);
  });

  test("runs in strict mode with no `this`, as modules do", async () => {
    const ohneThis = await module({ "main.js": "globalThis.art = typeof this;\n" });
    const kontext = {};
    runInNewContext(await bundle(ohneThis), kontext);
    assert.equal(kontext.art, "undefined");
    const undeklariert = await module({ "main.js": "undeklariert = 1;\n" });
    const skript = await bundle(undeklariert);
    assert.throws(() => runInNewContext(skript, {}), /undeklariert is not defined/);
  });

  const kAbgelehnt = [
    ["an import of a name the module does not export",
      { "main.js": "import { b } from \"./a.js\";\nb();\n", "a.js": "export const a = 1;\n" }, /No matching export/],
    ["a package import", { "main.js": "import { a } from \"paket\";\na();\n" }, /Could not resolve "paket"/],
    ["a dynamic import of a module that is not there", { "main.js": "const a = import(\"./a.js\");\n" },
      /Could not resolve "\.\/a\.js"/],
    // A classic script has no import.meta: the bundle would give an empty object.
    ["import.meta", { "main.js": "globalThis.a = import.meta.url;\n" }, /import\.meta/],
    ["a string left open", { "main.js": "const a = \"offen;\n" }, /Unterminated string/],
    ["an import renamed twice", { "main.js": "import { a as b as c } from \"./a.js\";\n", "a.js": "" }, /Expected/],
  ];
  test("stops at what would not run as the modules do", async () => {
    for (const [fall, quellen, meldung] of kAbgelehnt) {
      const eingang = await module(quellen);
      await assert.rejects(bundle(eingang), (fehler) => meldung.test(fehler.message), fall);
    }
  });
});

describe("the module bundle", () => {
  test("keeps each entry loadable by its name, as the very module the main entry runs", async () => {
    const eingang = await module({
      "main.js": [
        "import { zaehle } from \"./zaehler.js\";",
        "import { kName } from \"./name.js\";",
        "zaehle();",
        "export const ergebnis = [kName, zaehle()];",
        "export const kern = () => import(\"./kern.mjs\").then(({ kWert }) => kWert);",
      ].join("\n"),
      "zaehler.js": "import { kName } from \"./name.js\";\nlet n = 0;\nexport function zaehle() { return `${kName}${++n}`; }\n",
      "name.js": "export const kName = \"z\";\n",
      "kern.mjs": "export const kWert = \"gebuendelt\";\n",
      "allein.js": "globalThis.alleinGeladen = true;\n",
    });
    const ausgabe = join(ordner, String(zaehler++));
    const importe = await bundleModules(eingang, ["main.js", "zaehler.js"], ausgabe, ["kern.mjs"]);
    // The external file is not bundled: the one beside the bundle is loaded.
    await writeFile(join(ausgabe, "kern.mjs"), "export const kWert = \"daneben\";\n");
    await writeFile(join(ausgabe, "package.json"), "{ \"type\": \"module\" }\n");
    const dateien = await readdir(ausgabe);
    assert.equal(dateien.includes("allein.js") || dateien.includes("name.js"), false);
    // What main.js imports, directly or not: files of the bundle, each once.
    assert.ok(importe["main.js"].length > 0);
    assert.equal(new Set(importe["main.js"]).size, importe["main.js"].length);
    for (const datei of importe["main.js"]) assert.match(datei, /^chunk-[A-Z0-9]+\.js$/);
    assert.ok(importe["main.js"].every((datei) => dateien.includes(datei)));
    const haupt = await import(pathToFileURL(join(ausgabe, "main.js")).href);
    const allein = await import(pathToFileURL(join(ausgabe, "zaehler.js")).href);
    assert.deepEqual(haupt.ergebnis, ["z", "z2"]);
    assert.equal(allein.zaehle(), "z3");
    assert.equal(await haupt.kern(), "daneben");
  });

  test("stops at a module that is not there", async () => {
    const eingang = await module({ "main.js": "import { a } from \"./a.js\";\na();\n" });
    await assert.rejects(bundleModules(eingang, ["main.js"], join(ordner, String(zaehler++))),
      /Could not resolve "\.\/a\.js"/);
  });
});
