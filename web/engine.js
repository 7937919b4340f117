// The page's one way to the window's decisions. The page passes on what the user did, as the
// desktop form passes on Qt's focus and click events, and shows what comes back; it decides
// nothing itself. The decisions come from the window's core (core/, Fensterkern) compiled
// to WebAssembly, whose binding (core_engine.js) connects through connectEngine(): fieldEntered is
// FeldBetreten, fieldLeft FeldVerlassen, radioSelected KnopfGewaehlt, separatorChanged
// TrennerGeaendert. Until then, and for good when the core fails to load, every event answers
// null and the page shows no results.
//
// An answer is a plain object:
//   cells:      [{grid, col, row, text, working}], the grid cells whose text the event set; grid
//               is the grid's name ("sgSumme"), col and row count from 0 as in the grid,
//               headings included; working is how the cell's figure comes about ("" for none)
//   status:     the text of the status bar's third panel after the event
//   visibility: {name: shown}, for the error controls whose visibility the event decided
//               ("eFehler1", "Label1", "rbAbs1", "rbRel1" and the same for quantity 2; the
//               core's error field, "%" label and kind buttons)
//   fault:      null, or the message of the floating-point fault that ended the event, without
//               a period ("Gleitkommadivision durch Null"); the page's fault box adds it
//   separator:  in the answer to separatorChanged only: the decimal separator now in force, the
//               mark of every number text in the cells

export const kWirdGeladen = "wird geladen";
export const kNichtGeladen = "nicht geladen";
export const kGeladen = "geladen";

const kPflichtfunktionen = ["fieldEntered", "fieldLeft", "radioSelected", "separatorChanged"];

let kern = null;
let fehlgeschlagen = false;
const beobachter = new Set();

// "geladen" once an engine is connected; before, "wird geladen", or "nicht geladen" once its
// load has failed (engineFailed).
export function engineState() {
  if (kern) return kGeladen;
  return fehlgeschlagen ? kNichtGeladen : kWirdGeladen;
}

// Calls `listener(state)` after every change of engineState().
export function onEngineStateChange(listener) {
  beobachter.add(listener);
}

// Takes the engine's binding: an object with the functions fieldEntered(), fieldLeft(quantity,
// valueText, errorText), radioSelected(button, valueText, errorText) and
// separatorChanged(character), each giving an answer as above. The listeners hear of it at once,
// so that the page can give the engine its decimal separator before any other event.
// Throws TypeError, and stays as it was, when a function is missing.
export function connectEngine(binding) {
  const fehlt = kPflichtfunktionen.filter((name) => typeof binding?.[name] !== "function");
  if (fehlt.length > 0) {
    throw new TypeError(`engine binding lacks ${fehlt.join(", ")}`);
  }
  kern = binding;
  for (const listener of beobachter) listener(engineState());
}

// The engine could not be loaded: the page stays without results.
export function engineFailed() {
  fehlgeschlagen = true;
  for (const listener of beobachter) listener(engineState());
}

// The decimal separator of the browser's language is `character`, at the connection or after a
// change: the engine takes it and answers with every cell spelt anew.
export function separatorChanged(character) {
  return kern ? kern.separatorChanged(character) : null;
}

// An entry field received the keyboard focus.
export function fieldEntered() {
  return kern ? kern.fieldEntered() : null;
}

// The focus left one of quantity 1's or 2's entry fields for another control of the window;
// takes that quantity's value and error texts as they stand.
export function fieldLeft(quantity, valueText, errorText) {
  return kern ? kern.fieldLeft(quantity, valueText, errorText) : null;
}

// A radio button ("rbAuto1", "rbMan2", "rbAbs1", "rbRel2", ...) changed from not selected to
// selected; takes its quantity's value and error texts.
export function radioSelected(button, valueText, errorText) {
  return kern ? kern.radioSelected(button, valueText, errorText) : null;
}
