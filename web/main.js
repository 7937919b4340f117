// The page as the window's second view: it turns the browser's focus and click events into the
// engine's events and shows the engine's answers. What an event changes is the engine's
// decision alone.

import { loadCoreEngine } from "./core_engine.js";
import { browserDecimalSeparator } from "./decimal_separator.js";
import * as engine from "./engine.js";
import {
  afterFaults, connectFaultBox, faultPending, reportFault, setUpFaultBox,
} from "./fault_box.js";
import { kControls, setUpFocusRules, showPage } from "./focus_rules.js";
import { buildGrids, setCell } from "./grids.js";
import { drawPictures } from "./pictures.js";
import { buildQuantityBox } from "./quantity_box.js";
import { connectVisibleRule, keepVisible } from "./visible_entry.js";
import { kLayout } from "./window_layout.js";
import { buildWindow } from "./window_markup.js";
import { buildWorking, connectWorking, showWorking } from "./working_panel.js";

const fenster = document.getElementById(kLayout.window);
const hinweisfeld = document.getElementById("Hinweisfeld");

// The error controls whose visibility the engine decides.
const kSichtbarkeit = new Set(Object.keys(kLayout.shown));

const istEingabefeld = (element) => element?.classList?.contains("eingabe") ?? false;
const istSteuerelement = (element) =>
  element instanceof HTMLElement && fenster.contains(element) && element.matches(kControls);

function texteDerGroesse(nummer) {
  const { value, error } = kLayout.quantities[nummer - 1];
  return [document.getElementById(value).value, document.getElementById(error).value];
}

function setzeSichtbar(name, sichtbar) {
  if (!kSichtbarkeit.has(name)) throw new RangeError(`no error control ${name}`);
  const element = document.getElementById(name);
  (element.type === "radio" ? element.closest(".knopf") : element).hidden = !sichtbar;
}

function zeige(antwort) {
  if (!antwort) return;
  for (const { grid, col, row, text, working } of antwort.cells ?? []) {
    setCell(document, grid, col, row, text, working);
  }
  if (typeof antwort.status === "string") hinweisfeld.textContent = antwort.status;
  for (const [name, sichtbar] of Object.entries(antwort.visibility ?? {})) setzeSichtbar(name, sichtbar);
  if (antwort.fault) reportFault(antwort.fault);
  showWorking();
}

function verlasse(element) {
  if (!istEingabefeld(element)) return;
  const nummer = Number(element.dataset.groesse);
  zeige(engine.fieldLeft(nummer, ...texteDerGroesse(nummer)));
}

// A move whose exit ended in a fault enters its field once the box has closed, as the desktop
// does: the hint shows only then, and an answer given in the meantime is not overwritten by an
// older one.
function betrete(element) {
  if (istEingabefeld(element)) afterFaults(() => zeige(engine.fieldEntered()));
}

// The control that has the focus as far as the window is concerned: the focus that leaves the
// page for the browser or the fault box and comes back to it has not moved in the window.
let fensterfokus = null;

function richteEreignisseEin() {
  fenster.addEventListener("focusout", (ereignis) => {
    if (istSteuerelement(ereignis.relatedTarget)) verlasse(ereignis.target);
  });
  fenster.addEventListener("focusin", (ereignis) => {
    const ziel = ereignis.target;
    if (istSteuerelement(ereignis.relatedTarget)) {
      betrete(ziel);
    } else if (fensterfokus && fensterfokus !== ziel) {
      // Left for outside the page and back to another control: a move between the two.
      verlasse(fensterfokus);
      betrete(ziel);
    }
    fensterfokus = ziel;
  });
  for (const knopf of fenster.querySelectorAll('input[type="radio"]')) {
    // A press whose focus move ended in a fault is not acted on.
    knopf.addEventListener("click", (ereignis) => {
      if (faultPending()) ereignis.preventDefault();
    });
    knopf.addEventListener("change", () => {
      if (!knopf.checked) return;
      const nummer = Number(knopf.dataset.groesse);
      zeige(engine.radioSelected(knopf.id, ...texteDerGroesse(nummer)));
    });
  }
}

function zeigeKernzustand(zustand) {
  document.documentElement.dataset.engine = zustand;
  document.getElementById("Kernhinweis").hidden = zustand !== engine.kNichtGeladen;
}

// The browser's language gives the decimal separator; the engine keeps it, from the moment it
// connects and after every change of the language, and the page shows its answer.
function uebernimmDezimaltrenner() {
  zeige(engine.separatorChanged(browserDecimalSeparator()));
}

buildWindow(document);
buildQuantityBox(document, 1);
buildQuantityBox(document, 2);
buildGrids(document);
buildWorking(document);
for (const feld of fenster.querySelectorAll(".eingabe")) keepVisible(feld);
// The first page is shown at start, and its tab has the focus, as in the desktop window.
const start = document.querySelector('#Reiter [role="tab"]');
showPage(document, start);
setUpFocusRules(document, fenster);
setUpFaultBox();
richteEreignisseEin();
window.addEventListener("languagechange", uebernimmDezimaltrenner);
engine.onEngineStateChange((zustand) => {
  if (zustand === engine.kGeladen) uebernimmDezimaltrenner();
});
engine.onEngineStateChange(zeigeKernzustand);
zeigeKernzustand(engine.engineState());

loadCoreEngine().then((kern) => {
  drawPictures(document, kern.pictures());
  // The rules first: the page counts as loaded once the engine is connected.
  connectVisibleRule(kern.rules.visibleText);
  connectFaultBox(kern.rules);
  engine.connectEngine(kern);
  connectWorking(kern.working);
  // For bench/web: the page takes entries from here on.
  performance.mark("tovalin-bereit");
}, (fehler) => {
  console.error("Tovalin: the core did not load:", fehler);
  engine.engineFailed();
});

start.focus();
fensterfokus = start;

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service_worker.js").catch(() => {
    // Without it the page works as well, only not offline.
  });
}
