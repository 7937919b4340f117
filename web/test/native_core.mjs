// The window's core built natively (the desktop's), driven by its core driver: the reference
// that the page's figures are compared with.

import { execFileSync } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

// scripts/build-web builds it there; TOVALIN_CORE_DRIVER names another.
const kTreiber = process.env.TOVALIN_CORE_DRIVER ??
  join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build", "default", "web", "binding", "core_driver");

// Takes events as the driver reads them (["left", 1, "12,5", "0"], ["separator", ","],
// ["reset"], ...); gives the answer of each event that has one, in order, as plain objects.
export function playNative(ereignisse) {
  const eingabe = ereignisse.map((felder) => felder.join("\t")).join("\n") + "\n";
  const ausgabe = execFileSync(kTreiber, { input: eingabe, maxBuffer: 1 << 30, encoding: "utf8" });
  return ausgabe.split("\n").filter((zeile) => zeile !== "").map((zeile) => JSON.parse(zeile));
}

// What a view shows of an answer: every cell's text and working, the status text and the error
// controls' visibility, in a form that compares with pageState().
export function shownState(antwort) {
  const zellen = {};
  for (const { grid, col, row, text, working } of antwort.cells) {
    zellen[`${grid} ${col} ${row}`] = [text, working];
  }
  return { zellen, status: antwort.status, sichtbar: antwort.visibility };
}
