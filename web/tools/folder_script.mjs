// The page's modules as one classic script, for the folder edition: a page opened from a folder
// runs no module scripts. Debian's esbuild bundles them (scripts/setup installs it): each
// module's code runs once, in import order, in strict mode and without a `this`, as in module
// scripts, inside one function so that no top-level name of a module becomes a global.

import { spawnSync } from "node:child_process";
import { copyFile, mkdtemp, readdir, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";

const kEsbuild = "esbuild";

// Bundles the module `eingang` (a file name) of the folder `ordner` and every module it
// imports, dynamic imports included, into the classic script `ausgabe`. The modules are the .js
// and .mjs files of `ordner` itself; `ersatz` maps a file name to a module that stands in for it
// (one that is not in `ordner`, or is not to be bundled). Throws an Error with esbuild's
// messages when esbuild cannot be run, fails, or warns: a warning names a form the script would
// run differently (import.meta, for one), so it stops the build as well. Rejects as copyFile
// does when a module cannot be copied.
export async function bundleClassicScript(ordner, eingang, ausgabe, ersatz = {}) {
  const kopie = await mkdtemp(join(tmpdir(), "tovalin-module-"));
  try {
    for (const eintrag of await readdir(ordner, { withFileTypes: true })) {
      if (eintrag.isFile() && [".js", ".mjs"].includes(extname(eintrag.name))) {
        await copyFile(join(ordner, eintrag.name), join(kopie, eintrag.name));
      }
    }
    for (const [name, datei] of Object.entries(ersatz)) await copyFile(datei, join(kopie, name));
    // Every file a module, as the browser takes it: esbuild would take one with no import and
    // no export for CommonJS, whose `this` is its exports.
    await writeFile(join(kopie, "package.json"), "{ \"type\": \"module\" }\n");
    const lauf = spawnSync(kEsbuild, [eingang, "--bundle", "--format=iife", "--platform=browser",
      // The function esbuild wraps the modules in is not strict by itself.
      "--banner:js=\"use strict\";", "--log-level=warning", `--outfile=${resolve(ausgabe)}`],
    { cwd: kopie, encoding: "utf8" });
    if (lauf.error) throw new Error(`${kEsbuild} cannot be run (scripts/setup installs it): ${lauf.error.message}`);
    if (lauf.status !== 0 || lauf.stderr.trim() !== "") {
      throw new Error(`${kEsbuild} did not bundle ${join(ordner, eingang)}:\n${lauf.stderr.trim()}`);
    }
  } finally {
    await rm(kopie, { recursive: true, force: true });
  }
}
