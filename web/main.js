// The page as the window's second view: it turns the browser's focus and click events into the
// engine's events and shows the engine's answers. What an event changes is the engine's
// decision alone.

import { baueKernhinweise, kLadefrist, zeigeLadezustand, withDeadline } from "./core_loading.js";
import * as engine from "./engine.js";
import {
  nachDenFehlermeldungen, verbindeFehlerfenster, fehlermeldungAussteht, meldeFehler, richteFehlerfensterEin,
} from "./fault_box.js";
import { kSteuerelemente, richteFokusregelnEin, zeigeSeite } from "./focus_rules.js";
import { richteUebenEin } from "./exercise_panel.js";
import { richteAktuelleZelleEin } from "./grid_cursor.js";
import { baueGitter, beschreibeZelle, setzeZelle } from "./grids.js";
import { dropKept, playKept, runOrKeep } from "./kept_events.js";
import { zeichneBilder } from "./pictures.js";
import { baueGroessenfeld } from "./quantity_box.js";
import { baueTrennerwahl, verbindeTrennerregel, trennerZumKern } from "./separator_switch.js";
import { verbindeSichtbarkeitsregel, behalteNurSichtbares } from "./visible_entry.js";
import { kLayout } from "./window_layout.js";
import { baueFenster } from "./window_markup.js";
import { baueRechenwegteile, verbindeRechenweg, zeigeRechenweg } from "./working_panel.js";

const fenster = document.getElementById(kLayout.window);
const hinweisfeld = document.getElementById("Hinweisfeld");

// The error controls whose visibility the engine decides.
const kSichtbarkeit = new Set(Object.keys(kLayout.shown));

const istEingabefeld = (element) => element?.classList?.contains("eingabe") ?? false;
const istSteuerelement = (element) =>
  element instanceof HTMLElement && fenster.contains(element) && element.matches(kSteuerelemente);

function texteDerGroesse(nummer) {
  const { value, error } = kLayout.quantities[nummer - 1];
  return [document.getElementById(value).value, document.getElementById(error).value];
}

function setzeSichtbar(name, sichtbar) {
  if (!kSichtbarkeit.has(name)) throw new RangeError(`no error control ${name}`);
  const element = document.getElementById(name);
  (element.type === "radio" ? element.closest(".knopf") : element).hidden = !sichtbar;
}

// A cell's working is asked for only when it is wanted: for the cell under the pointer (hovered
// or tapped), for the cells of a grid that takes the focus and for the current cell the panel
// shows. Any event may change any working, so after each the page forgets them all and asks
// again for those still wanted.
const beschrieben = new Set();
let zeigerzelle = null;

const istGitter = (element) => element?.tagName === "TABLE" && element.id.startsWith("sg");

// The grid cell that `element` is or lies in, or null.
function gitterzelle(element) {
  const zelle = element instanceof Element ? element.closest("td") : null;
  return istGitter(zelle?.closest("table")) ? zelle : null;
}

// The workings asked for since the last event, by "grid col row": the panel's cell and a
// described one are asked for once.
const gefragt = new Map();

function rechenweg(grid, col, row) {
  const name = `${grid} ${col} ${row}`;
  if (!gefragt.has(name)) gefragt.set(name, engine.cellWorking(grid, col, row));
  return gefragt.get(name);
}

function beschreibe(zelle) {
  const tabelle = zelle.closest("table");
  beschreibeZelle(zelle, rechenweg(tabelle.id, zelle.cellIndex, zelle.parentElement.rowIndex));
  beschrieben.add(zelle);
}

function beschreibeGitter(tabelle) {
  for (const zelle of tabelle.querySelectorAll("tbody td")) beschreibe(zelle);
}

function beschreibeGewuenschte() {
  for (const zelle of beschrieben) beschreibeZelle(zelle, null);
  beschrieben.clear();
  gefragt.clear();
  if (zeigerzelle) beschreibe(zeigerzelle);
  if (istGitter(document.activeElement)) beschreibeGitter(document.activeElement);
  zellweg.refresh();
}

function zeige(antwort) {
  if (!antwort) return;
  for (const { grid, col, row, text } of antwort.cells ?? []) setzeZelle(document, grid, col, row, text);
  beschreibeGewuenschte();
  if (typeof antwort.status === "string") hinweisfeld.textContent = antwort.status;
  for (const [name, sichtbar] of Object.entries(antwort.visibility ?? {})) setzeSichtbar(name, sichtbar);
  if (antwort.fault) meldeFehler(antwort.fault);
  zeigeRechenweg();
}

// Each event reaches the core through runOrKeep, with its texts as they stand now.
function verlasse(element) {
  if (!istEingabefeld(element)) return;
  const nummer = Number(element.dataset.groesse);
  const texte = texteDerGroesse(nummer);
  runOrKeep(() => zeige(engine.fieldLeft(nummer, ...texte)));
}

// A move whose exit ended in a fault enters its field once the box has closed, as the desktop
// does: the hint shows only then, and an answer given in the meantime is not overwritten by an
// older one.
function betrete(element) {
  if (istEingabefeld(element)) runOrKeep(() => nachDenFehlermeldungen(() => zeige(engine.fieldEntered())));
}

// The control that has the focus as far as the window is concerned: the focus that leaves the
// page for the browser, another app or the fault box and comes back to it has not moved in the
// window. None once the focus has gone to no control within the page.
let fensterfokus = null;

function richteEreignisseEin() {
  fenster.addEventListener("focusout", (ereignis) => {
    if (istSteuerelement(ereignis.relatedTarget)) {
      verlasse(ereignis.target);
    } else if (ereignis.relatedTarget === null && document.hasFocus()) {
      // Left for no control while the page keeps the focus: a tap beside the controls, the
      // on-screen keyboard's "done" or its hiding. The window's focus is nowhere until a
      // control takes it.
      verlasse(ereignis.target);
      fensterfokus = null;
    }
  });
  fenster.addEventListener("focusin", (ereignis) => {
    const ziel = ereignis.target;
    if (istSteuerelement(ereignis.relatedTarget)) {
      betrete(ziel);
    } else if (fensterfokus !== ziel) {
      // From nowhere, or left for outside the page and back to another control: a move
      // between the two.
      if (fensterfokus) verlasse(fensterfokus);
      betrete(ziel);
    }
    fensterfokus = ziel;
  });
  // A finger or pen that taps a cell passes over it first, as the mouse does.
  fenster.addEventListener("pointerover", (ereignis) => {
    zeigerzelle = gitterzelle(ereignis.target);
    if (zeigerzelle) beschreibe(zeigerzelle);
  });
  fenster.addEventListener("focusin", (ereignis) => {
    if (istGitter(ereignis.target)) beschreibeGitter(ereignis.target);
  });
  for (const knopf of fenster.querySelectorAll('input[type="radio"][data-groesse]')) {
    // A press whose focus move ended in a fault is not acted on.
    knopf.addEventListener("click", (ereignis) => {
      if (fehlermeldungAussteht()) ereignis.preventDefault();
    });
    knopf.addEventListener("change", () => {
      if (!knopf.checked) return;
      const texte = texteDerGroesse(Number(knopf.dataset.groesse));
      runOrKeep(() => zeige(engine.radioSelected(knopf.id, ...texte)));
    });
  }
}

function zeigeKernzustand(zustand) {
  document.documentElement.dataset.engine = zustand;
  zeigeLadezustand(document,
    { loading: zustand === engine.kWirdGeladen, failed: zustand === engine.kNichtGeladen });
}

baueFenster(document);
baueGroessenfeld(document, 1);
baueGroessenfeld(document, 2);
baueGitter(document);
const zellweg = richteAktuelleZelleEin(document, rechenweg);
baueTrennerwahl(document, zeige);
baueKernhinweise(document);
baueRechenwegteile(document);
for (const feld of fenster.querySelectorAll(".eingabe")) behalteNurSichtbares(feld);
// The first page is shown at start, and its tab has the focus, as in the desktop window.
const start = document.querySelector('#Reiter [role="tab"]');
zeigeSeite(document, start);
richteFokusregelnEin(document, fenster);
richteFehlerfensterEin();
richteUebenEin(document);
richteEreignisseEin();
// The decimal separator first, as the events kept meanwhile are read with it.
engine.onEngineStateChange((zustand) => {
  if (zustand === engine.kGeladen) {
    trennerZumKern(document);
    playKept();
  } else if (zustand === engine.kNichtGeladen) {
    dropKept();
  }
});
engine.onEngineStateChange(zeigeKernzustand);
zeigeKernzustand(engine.engineState());

withDeadline(engine.loadCore(), kLadefrist).then((kern) => {
  // The rules first: the page counts as loaded once the engine is connected.
  verbindeSichtbarkeitsregel(kern.rules.nurSichtbares);
  verbindeFehlerfenster(kern.rules);
  verbindeTrennerregel(kern.rules.textMitTrenner);
  engine.connectEngine(kern);
  zeichneBilder(document, engine.pictures());
  beschreibeGewuenschte();
  verbindeRechenweg(kern.working);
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
