// The bundler of the folder edition, under node: what it understands runs as the modules would,
// and every other import or export form is refused, not bundled into a different script.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { runInNewContext } from "node:vm";
import { bundleModules, codeOnly } from "../tools/classic_bundle.mjs";

let ordner;
before(async () => { ordner = await mkdtemp(join(tmpdir(), "tovalin-bundle-")); });
after(() => rm(ordner, { recursive: true, force: true }));

// Writes the modules {name: source} into a fresh folder; gives the path of the first.
let zaehler = 0;
async function module(quellen) {
  const unter = join(ordner, String(zaehler++));
  await mkdir(unter);
  for (const [name, quelle] of Object.entries(quellen)) await writeFile(join(unter, name), quelle);
  return join(unter, Object.keys(quellen)[0]);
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
    runInNewContext(await bundleModules(eingang), kontext);
    // The context's arrays are another realm's: compared by their contents.
    assert.deepEqual([...kontext.log], ["a", "b", "main"]);
    assert.deepEqual([...kontext.ergebnis], [6, "b2", 2, "2 export b2", "import('x')", "export\\/import", true, 1]);
  });

  test("runs in strict mode with no `this`, as modules do", async () => {
    const ohneThis = await module({ "main.js": "globalThis.art = typeof this;\n" });
    const kontext = {};
    runInNewContext(await bundleModules(ohneThis), kontext);
    assert.equal(kontext.art, "undefined");
    const undeklariert = await module({ "main.js": "undeklariert = 1;\n" });
    const skript = await bundleModules(undeklariert);
    assert.throws(() => runInNewContext(skript, {}), /undeklariert is not defined/);
  });

  const kAbgelehnt = [
    ["a default import", { "main.js": "import a from \"./a.js\";\n", "a.js": "" }, /not understood/],
    ["an import for its side effects", { "main.js": "import \"./a.js\";\n", "a.js": "" }, /not understood/],
    ["a default export", { "main.js": "export default 1;\n" }, /not understood/],
    ["an exported let, whose later changes an import would not see", { "main.js": "export let a = 1;\n" },
      /not understood/],
    ["an export list", { "main.js": "const a = 1;\nexport { a };\n" }, /not understood/],
    ["import.meta", { "main.js": "const a = import.meta.url;\n" }, /not understood/],
    ["an import of a name the module does not export",
      { "main.js": "import { b } from \"./a.js\";\n", "a.js": "export const a = 1;\n" }, /a\.js exports no b/],
    ["modules that import each other",
      { "main.js": "import { a } from \"./a.js\";\nexport const m = 1;\n",
        "a.js": "import { m } from \"./main.js\";\nexport const a = 1;\n" }, /cycle/],
    ["a package import", { "main.js": "import { a } from \"paket\";\n" }, /only relative imports/],
    ["a dynamic import without a classic script", { "main.js": "const a = import(\"./a.js\");\n" },
      /no classic script/],
    ["an import renamed twice", { "main.js": "import { a as b as c } from \"./a.js\";\n", "a.js": "" },
      /not understood/],
  ];
  test("refuses what it does not understand", async () => {
    for (const [fall, quellen, meldung] of kAbgelehnt) {
      const eingang = await module(quellen);
      await assert.rejects(bundleModules(eingang), (fehler) => fehler instanceof SyntaxError && meldung.test(fehler.message),
        fall);
    }
  });

  test("a literal or comment left open is refused", () => {
    for (const quelle of ["const a = \"offen;\n", "/* offen", "const a = `${1", "const a = `offen"]) {
      assert.throws(() => codeOnly(quelle), SyntaxError, quelle);
    }
  });
});
