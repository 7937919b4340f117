// The core's rules that the page applies between the window's events, each a call to the core
// in WebAssembly as the desktop calls it natively: what an entry field keeps of a text
// (core/visible_text.h), how an entry text is spelt after a change of the decimal mark
// (core/separator_change.h) and the fault box's text and order (core/fault_box.h).

import { textFunction } from "./core_text.js";

// Takes the core's module as createTovalinCore gives it; gives the rules.
export function coreRules(kern) {
  const sichtbar = kern.cwrap("tovalinVisibleText", "number", ["number", "number", "number"]);
  const gemeldet = kern.cwrap("tovalinFaultReported", "number", ["string"]);
  const danach = kern.cwrap("tovalinAfterFaults", "number", ["number"]);
  const aussteht = kern.cwrap("tovalinFaultPending", "number", []);
  const zug = textFunction(kern, "tovalinNextFaultTurn", []);
  const mitTrenner = textFunction(kern, "tovalinTextWithSeparator", ["string", "number", "number"]);
  return {
    // Takes a text and a caret position in it (UTF-16 code units); gives {text, position}: the
    // text without its invisible characters and where that position lies in it.
    nurSichtbares(text, position) {
      // The caret's place, then the text's code units, as the core reads and writes them.
      const zeiger = kern._malloc(4 + 2 * text.length);
      try {
        const anfang = (zeiger + 4) >> 1;
        for (let i = 0; i < text.length; ++i) kern.HEAPU16[anfang + i] = text.charCodeAt(i);
        kern.HEAP32[zeiger >> 2] = position;
        const laenge = sichtbar(zeiger + 4, text.length, zeiger);
        let neu = "";
        for (let i = 0; i < laenge; i += 4096) {
          const stueck = kern.HEAPU16.subarray(anfang + i, anfang + Math.min(laenge, i + 4096));
          neu += String.fromCharCode(...stueck);
        }
        return { text: neu, position: kern.HEAP32[zeiger >> 2] };
      } finally {
        kern._free(zeiger);
      }
    },
    // Takes an entry text and the decimal mark before and after a change (one ASCII character
    // each); gives the text spelt with the new mark in place of the old one, as the core spells
    // the entries it keeps.
    textMitTrenner: (text, alt, neu) => mitTrenner(text, alt.charCodeAt(0), neu.charCodeAt(0)),
    // Takes a fault's message; gives the text its box shows.
    meldungstext: textFunction(kern, "tovalinFaultText", ["string"]),
    // Queues the box for `message`; true when the page is to take the next turn once the event
    // that runs now has ended.
    faultReported: (message) => gemeldet(message) === 1,
    // Takes the number of a step that waits for the boxes; true when it is to run at once.
    nachDenFehlermeldungen: (schritt) => danach(schritt) === 1,
    // True while a box is queued or open.
    fehlermeldungAussteht: () => aussteht() === 1,
    // The next turn: {box: text} to show, {step: number} to run, or null when all is done.
    nextFaultTurn: () => JSON.parse(zug()),
  };
}
