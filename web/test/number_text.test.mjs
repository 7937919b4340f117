// The arithmetic in WebAssembly against the native build: the same fixed-seed case set of
// ZahlZuText, TextZuZahl and LiesZahl (tests/wasm/number_text_cases.cpp), run natively and under
// node, gives the same output byte for byte.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const kBuild = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build");

test("number texts in WebAssembly are the native build's, byte for byte", () => {
  const lauf = (programm, argumente) =>
    execFileSync(programm, argumente, { maxBuffer: 1 << 30, encoding: "utf8" });
  const nativ = lauf(join(kBuild, "default", "tests", "wasm", "number_text_cases"), []);
  const wasm = lauf(process.execPath, ["--no-experimental-fetch",
    join(kBuild, "web", "tests", "wasm", "number_text_cases.js")]);
  const zeilen = nativ.split("\n");
  assert.ok(zeilen.length > 200000, `${zeilen.length} lines`);
  for (const art of ["ZahlZuText", "TextZuZahl", "LiesZahl"]) {
    assert.ok(zeilen.some((zeile) => zeile.startsWith(art)), art);
  }
  if (wasm !== nativ) {
    const erste = wasm.split("\n").findIndex((zeile, i) => zeile !== zeilen[i]);
    assert.fail(`line ${erste + 1}: native "${zeilen[erste]}", WebAssembly "${wasm.split("\n")[erste]}"`);
  }
});
