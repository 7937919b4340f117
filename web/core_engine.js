// The window's core in WebAssembly (tovalin_core.mjs and tovalin_core.wasm beside the page) as
// the binding that engine.js takes: each call goes to the core, each answer comes back as the
// plain object engine.js describes, each cell with its working (the tooltip of the desktop).

import { coreRules } from "./core_rules.js";
import { coreWorking } from "./working_core.js";

// Gives the binding once the core is compiled; rejects when the loader or the .wasm cannot be
// fetched or compiled (the loader is imported here, not above, so that the page can say so).
// `options` go to the loader (wasmBinary, to give it the bytes without a fetch).
export async function loadCoreEngine(options = {}) {
  const { default: createTovalinCore } = await import("./tovalin_core.mjs");
  const kern = await createTovalinCore(options);
  const aufruf = (name, argumente) => kern.cwrap(name, "string", argumente);
  const betreten = aufruf("tovalinFieldEntered", []);
  const verlassen = aufruf("tovalinFieldLeft", ["number", "string", "string"]);
  const gewaehlt = aufruf("tovalinRadioSelected", ["string", "string", "string"]);
  const bilder = aufruf("tovalinPictures", []);
  const trenner = aufruf("tovalinSeparatorChanged", ["number"]);
  const antwort = (json) => {
    const ergebnis = JSON.parse(json);
    if (ergebnis === null) throw new RangeError("the core knows no such control");
    return ergebnis;
  };
  return {
    fieldEntered: () => antwort(betreten()),
    fieldLeft: (quantity, valueText, errorText) => antwort(verlassen(quantity, valueText, errorText)),
    radioSelected: (button, valueText, errorText) => antwort(gewaehlt(button, valueText, errorText)),
    separatorChanged: (character) => antwort(trenner(character.charCodeAt(0))),
    // {imEinzeln: [[x0, y0, x1, y1, rgb], ...], ...}: the pictures' rectangles, painting order.
    pictures: () => JSON.parse(bilder()),
    // The rules of the entry fields and the fault box (core_rules.js).
    rules: coreRules(kern),
    // The working around the grids (working_core.js).
    working: coreWorking(kern),
  };
}
