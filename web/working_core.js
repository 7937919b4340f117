// The working around the grids from the window's core in WebAssembly, each a call to the core as
// the desktop calls it natively (web/binding/working_json.h): a page's Rechenweg, its number line
// laid out for the page's font, a grid as the clipboard takes it, and the worksheet. Grids are
// named as the page names them ("sgProdukt"); a name the core does not know throws RangeError.

import { textFunction } from "./core_text.js";

function antwort(json) {
  const ergebnis = JSON.parse(json);
  if (ergebnis === null) throw new RangeError("the core knows no such grid or frame");
  return ergebnis;
}

// Takes the core's module as createTovalinCore gives it; gives the working's calls.
export function coreWorking(kern) {
  const rechenweg = textFunction(kern, "tovalinWorking", ["string", "string", "string", "string", "string"]);
  const strahl = textFunction(kern, "tovalinNumberLine", ["string", "number", "number", "number", "number"]);
  const tabelle = textFunction(kern, "tovalinTableCopy", ["string"]);
  const blatt = textFunction(kern, "tovalinWorksheet", ["string"]);
  return {
    // The Rechenweg of the page of `grid` with [value 1, error 1, value 2, error 2], what the
    // quantities' fields hold now: {title, hints, bars, steps, reliable, numberLine: {description,
    // texts, lines}}.
    working: (grid, [wert1, fehler1, wert2, fehler2]) =>
      antwort(rechenweg(grid, wert1, fehler1, wert2, fehler2)),
    // The number line of the page of `grid` laid out `width` wide for lines `line` high, with
    // `widths` the widths of its texts in the order of numberLine.texts.
    numberLine(grid, width, line, widths) {
      const zeiger = kern._malloc(8 * Math.max(widths.length, 1));
      try {
        kern.HEAPF64.set(widths, zeiger >> 3);
        return antwort(strahl(grid, width, line, zeiger, widths.length));
      } finally {
        kern._free(zeiger);
      }
    },
    // {caption, text, html}: what "Tabelle kopieren" puts on the clipboard.
    tableCopy: (grid) => antwort(tabelle(grid)),
    // {heading, head, entries, tables: [{title, rows}], inView, page} with `grid` in view.
    worksheet: (grid) => antwort(blatt(grid)),
  };
}
