// The window's core built natively (the desktop's), driven by its core driver: the reference
// that the page's figures are compared with.

import { execFileSync } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

// scripts/build-web builds it there; TOVALIN_CORE_DRIVER names another.
const kTreiber = process.env.TOVALIN_CORE_DRIVER ??
  join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build", "default", "web", "binding", "core_driver");

// The window's texts and names as the native build's layout writer, beside the driver, gives
// them (web/binding/window_layout.h), parsed.
export function nativeLayout() {
  return JSON.parse(execFileSync(join(dirname(kTreiber), "layout_writer"), { encoding: "utf8" }));
}

// Every figure cell of the five grids as [grid, col, row]: the quantity columns and the
// combination's, rows 1 to 7.
export const kFigurzellen = [["sgEinzeln", 1], ["sgSumme", 3], ["sgDifferenz", 3], ["sgProdukt", 3],
  ["sgQuotient", 3]].flatMap(([gitter, spalten]) => Array.from({ length: spalten * 7 },
  (_, i) => [gitter, 1 + Math.floor(i / 7), 1 + (i % 7)]));

// The driver's requests for the working of every figure cell, in the order of kFigurzellen.
export const kRechenwegAnfragen = kFigurzellen.map((zelle) => ["working", ...zelle]);

// Takes events as the driver reads them (["left", 1, "12,5", "0"], ["separator", ","],
// ["reset"], ["working", "sgSumme", 3, 1], ...); gives the answer of each event and working that
// has one, in order, parsed.
export function playNative(ereignisse) {
  const eingabe = ereignisse.map((felder) => felder.join("\t")).join("\n") + "\n";
  const ausgabe = execFileSync(kTreiber, { input: eingabe, maxBuffer: 1 << 30, encoding: "utf8" });
  return ausgabe.split("\n").filter((zeile) => zeile !== "").map((zeile) => JSON.parse(zeile));
}

// What a view shows after answers that carry only the cells they change: {texte, status,
// sichtbar}, every figure cell empty at first, status and visibility those of the last answer.
export function startState() {
  return { texte: new Map(kFigurzellen.map((zelle) => [zelle.join(" "), ""])), status: null, sichtbar: null };
}

// Applies one event's answer to `zustand`. Throws for a cell that is no figure cell, is named
// twice or is named without a change of its text.
export function applyAnswer(zustand, antwort) {
  const genannt = new Set();
  for (const { grid, col, row, text } of antwort.cells) {
    const name = `${grid} ${col} ${row}`;
    if (!zustand.texte.has(name)) throw new RangeError(`no figure cell ${name}`);
    if (genannt.has(name)) throw new RangeError(`cell ${name} named twice`);
    if (zustand.texte.get(name) === text) throw new RangeError(`cell ${name} named unchanged`);
    genannt.add(name);
    zustand.texte.set(name, text);
  }
  zustand.status = antwort.status;
  zustand.sichtbar = antwort.visibility;
}

// The state in the form of pageState(): {zellen: {"grid col row": [text, working]}, status,
// sichtbar}, with the workings the driver gave for kRechenwegAnfragen.
export function shownState(zustand, rechenwege) {
  const zellen = {};
  for (const [i, zelle] of kFigurzellen.entries()) {
    const name = zelle.join(" ");
    zellen[name] = [zustand.texte.get(name), rechenwege[i]];
  }
  return { zellen, status: zustand.status, sichtbar: zustand.sichtbar };
}

// What a view shows after `ereignisse` played on a fresh native core, each cell's working
// included, in the form of pageState().
export function nativeState(ereignisse) {
  const antworten = playNative([...ereignisse, ...kRechenwegAnfragen]);
  const zustand = startState();
  for (const antwort of antworten.slice(0, -kRechenwegAnfragen.length)) applyAnswer(zustand, antwort);
  return shownState(zustand, antworten.slice(-kRechenwegAnfragen.length));
}
