// The page's modules bundled by Debian's esbuild (scripts/setup installs it), in two forms:
// - for the served page, a few module files in place of one file a module: a browser fetches
//   each module on its own, and two dozen of them cost the page's start more than their code.
//   The bundle is split (esbuild's code splitting) so that the modules named as entries stay
//   loadable by their names and share their state with the page, as the page's tests need;
// - for the folder edition, one classic script: a page opened from a folder runs no module
//   scripts. Each module's code runs once, in import order, in strict mode and without a `this`,
//   as in module scripts, inside one function so that no top-level name of a module becomes a
//   global.

import { spawnSync } from "node:child_process";
import { copyFile, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { basename, dirname, extname, join, resolve } from "node:path";

const kEsbuild = "esbuild";

// Runs esbuild with `argumente` on a copy of the .js and .mjs files of the folder `ordner`,
// where `ersatz` maps a file name to a module that stands in for it. Throws an Error with
// esbuild's messages when esbuild cannot be run, fails, or warns: a warning names a form that
// would run differently (import.meta in a classic script, for one), so it stops the build as
// well. Rejects as copyFile does when a module cannot be copied.
async function esbuild(ordner, argumente, ersatz) {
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
    const lauf = spawnSync(kEsbuild, [...argumente, "--bundle", "--platform=browser", "--log-level=warning"],
      { cwd: kopie, encoding: "utf8" });
    if (lauf.error) throw new Error(`${kEsbuild} cannot be run (scripts/setup installs it): ${lauf.error.message}`);
    if (lauf.status !== 0 || lauf.stderr.trim() !== "") {
      throw new Error(`${kEsbuild} did not bundle ${ordner}:\n${lauf.stderr.trim()}`);
    }
  } finally {
    await rm(kopie, { recursive: true, force: true });
  }
}

// Bundles the module `eingang` (a file name) of the folder `ordner` and every module it
// imports, dynamic imports included, into the classic script `ausgabe`. The modules are the .js
// and .mjs files of `ordner` itself; `ersatz` maps a file name to a module that stands in for it
// (one that is not in `ordner`, or is not to be bundled). Throws as esbuild() does.
export async function bundleClassicScript(ordner, eingang, ausgabe, ersatz = {}) {
  // The function esbuild wraps the modules in is not strict by itself.
  await esbuild(ordner, [eingang, "--format=iife", "--banner:js=\"use strict\";", `--outfile=${resolve(ausgabe)}`],
    ersatz);
}

// Bundles the modules `eingaenge` (file names) of the folder `ordner` and every module they
// import into module files in the folder `ausgabe`: one by each entry's name, and shared parts
// named chunk-<hash>.js. A dynamic import of a file named in `extern` stays an import of that
// file, which is not bundled. Gives, for each entry's name, the files it imports statically,
// directly or through another (each file once, the first imported first). Throws as esbuild()
// does.
export async function bundleModules(ordner, eingaenge, ausgabe, extern = []) {
  const ziel = resolve(ausgabe);
  const beschreibung = join(await mkdtemp(join(tmpdir(), "tovalin-meta-")), "meta.json");
  try {
    await esbuild(ordner, [...eingaenge, "--format=esm", "--splitting", `--outdir=${ziel}`,
      ...extern.map((datei) => `--external:./${datei}`), `--metafile=${beschreibung}`], {});
    const { outputs } = JSON.parse(await readFile(beschreibung, "utf8"));
    // The metafile names each output by its path from esbuild's working folder.
    const direkt = new Map(Object.entries(outputs).map(([pfad, { imports }]) => [basename(pfad),
      imports.filter((anderes) => anderes.kind === "import-statement" && !anderes.external)
        .map((anderes) => basename(anderes.path))]));
    const alle = (datei, gesehen = new Set()) => {
      for (const anderes of direkt.get(datei) ?? []) {
        if (!gesehen.has(anderes)) {
          gesehen.add(anderes);
          alle(anderes, gesehen);
        }
      }
      return [...gesehen];
    };
    return Object.fromEntries(eingaenge.map((eingang) => [eingang, alle(eingang)]));
  } finally {
    await rm(dirname(beschreibung), { recursive: true, force: true });
  }
}
