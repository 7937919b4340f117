// The page's one way to the window's core. The page passes on what the user did, as the desktop
// form passes on Qt's focus and click events, and shows what comes back; it decides nothing
// itself. The core is the window's core (core/, Fensterkern) in WebAssembly, tovalin_core.mjs
// and tovalin_core.wasm beside the page, built from binding/. Its events, answers and requests
// are described once, in binding/engine_session.h; each function here relays one of them by the
// same name and gives its JSON answer as a plain object. Until a core is connected, and for good
// when it fails to load, every event answers null and the page shows no results.
//
// Besides the events, the core gives the page the rules it applies between them (rules, from
// core_rules.js): what an entry field keeps and the fault box's text and order; and the working
// around the grids (working, from working_core.js): the Rechenweg, its number line, the copied
// table and the worksheet.

import { coreRules } from "./core_rules.js";
import { textFunction } from "./core_text.js";
import { coreWorking } from "./working_core.js";

export const kWirdGeladen = "wird geladen";
export const kNichtGeladen = "nicht geladen";
export const kGeladen = "geladen";

const kFunktionen = ["fieldEntered", "fieldLeft", "radioSelected", "separatorChanged",
  "cellWorking", "pictures", "exerciseOpened", "exerciseNew", "exerciseFromCode", "exerciseCheck",
  "exerciseTip", "exerciseSolution"];

let kern = null;
let fehlgeschlagen = false;
const beobachter = new Set();

// "geladen" once a core is connected; before, "wird geladen", or "nicht geladen" once its load
// has failed (engineFailed).
export function engineState() {
  if (kern) return kGeladen;
  return fehlgeschlagen ? kNichtGeladen : kWirdGeladen;
}

// Calls `listener(state)` after every change of engineState().
export function onEngineStateChange(listener) {
  beobachter.add(listener);
}

// Gives the core's functions once the core is compiled: each of engine_session.h by its name,
// taking its arguments (a character for separatorChanged) and giving its answer as JSON text,
// and its rules (core_rules.js). Rejects when the loader or the .wasm cannot be fetched or
// compiled (the loader is imported here, not above, so that the page can say so). `options` go
// to the loader (wasmBinary, to give it the bytes without a fetch).
export async function loadCore(options = {}) {
  const { default: createTovalinCore } = await import("./tovalin_core.mjs");
  const modul = await createTovalinCore(options);
  const funktion = (name, argumente) => textFunction(modul, `tovalin${name}`, argumente);
  const trennzeichen = funktion("SeparatorChanged", ["number"]);
  return {
    fieldEntered: funktion("FieldEntered", []),
    fieldLeft: funktion("FieldLeft", ["number", "string", "string"]),
    radioSelected: funktion("RadioSelected", ["string", "string", "string"]),
    separatorChanged: (character) => trennzeichen(character.charCodeAt(0)),
    cellWorking: funktion("CellWorking", ["string", "number", "number"]),
    pictures: funktion("Pictures", []),
    exerciseOpened: funktion("ExerciseOpened", ["string", "number"]),
    exerciseNew: funktion("ExerciseNew", ["number", "number"]),
    exerciseFromCode: funktion("ExerciseFromCode", ["string"]),
    exerciseCheck: funktion("ExerciseCheck", Array(7).fill("string")),
    exerciseTip: funktion("ExerciseTip", ["number"]),
    exerciseSolution: funktion("ExerciseSolution", []),
    rules: coreRules(modul),
    // The working around the grids (working_core.js).
    working: coreWorking(modul),
  };
}

// Takes a core's functions as loadCore() gives them and relays to them from now on. The
// listeners hear of it at once, so that the page can give the core its decimal separator before
// any other event. Throws TypeError, and stays as it was, when a function is missing.
export function connectEngine(core) {
  const fehlt = kFunktionen.filter((name) => typeof core?.[name] !== "function");
  if (fehlt.length > 0) {
    throw new TypeError(`engine binding lacks ${fehlt.join(", ")}`);
  }
  kern = core;
  for (const listener of beobachter) listener(engineState());
}

// The core could not be loaded: the page stays without results.
export function engineFailed() {
  fehlgeschlagen = true;
  for (const listener of beobachter) listener(engineState());
}

// An event's answer as an object; an event the core refuses (null) is the page's error.
function antwort(json) {
  const ergebnis = JSON.parse(json);
  if (ergebnis === null) throw new RangeError("the core knows no such control");
  return ergebnis;
}

// The decimal separator of the browser's language is `character`, at the connection or after a
// change: the core takes it and answers with every cell spelt anew.
export function separatorChanged(character) {
  return kern ? antwort(kern.separatorChanged(character)) : null;
}

export function fieldEntered() {
  return kern ? antwort(kern.fieldEntered()) : null;
}

export function fieldLeft(quantity, valueText, errorText) {
  return kern ? antwort(kern.fieldLeft(quantity, valueText, errorText)) : null;
}

export function radioSelected(button, valueText, errorText) {
  return kern ? antwort(kern.radioSelected(button, valueText, errorText)) : null;
}

// The working of cell (col, row) of grid `grid` as a string ("" for none); null for a cell that
// holds no figure, and before a core is connected.
export function cellWorking(grid, col, row) {
  return kern ? JSON.parse(kern.cellWorking(grid, col, row)) : null;
}

// {imEinzeln: [[x0, y0, x1, y1, rgb], ...], ...}: the pictures' rectangles in painting order;
// null before a core is connected.
export function pictures() {
  return kern ? JSON.parse(kern.pictures()) : null;
}

// The exercise (binding/engine_session.h): each gives the core's answer as an object or string,
// null for a request before the exercise has opened, and before a core is connected. `random`
// is any whole number 0 to 2³² − 1; exerciseCheck takes the seven texts as an array.
export function exerciseOpened(grid, random) {
  return kern ? JSON.parse(kern.exerciseOpened(grid, random >>> 0)) : null;
}

export function exerciseNew(level, random) {
  return kern ? JSON.parse(kern.exerciseNew(level, random >>> 0)) : null;
}

export function exerciseFromCode(codeText) {
  return kern ? JSON.parse(kern.exerciseFromCode(codeText)) : null;
}

export function exerciseCheck(texts) {
  return kern ? JSON.parse(kern.exerciseCheck(...texts)) : null;
}

export function exerciseTip(row) {
  return kern ? JSON.parse(kern.exerciseTip(row)) : null;
}

export function exerciseSolution() {
  return kern ? JSON.parse(kern.exerciseSolution()) : null;
}
