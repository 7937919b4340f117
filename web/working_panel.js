// The working around the grids, as the desktop has it beside them: the Rechenweg of the page in
// view (its number line, the working of the seven figures and the reliable digits) in a panel
// that follows every answer, page change and keystroke in an entry field; "Tabelle kopieren";
// and "Arbeitsblatt drucken …", the browser's print of the worksheet. Every text, name and key
// is the core's (window_layout.js), every content the core's answer (working_core.js).

import { messeTexte, zeichneZahlenstrahl } from "./number_line.js";
import { kopiereTabelle } from "./table_copy.js";
import { kLayout } from "./window_layout.js";
import { benenneNach, texteVon } from "./window_markup.js";
import { baueArbeitsblatt, fuelleArbeitsblatt, kDruckbreite, arbeitsblattZahlenstrahl } from "./worksheet.js";

const kTeile = kLayout.working;

// The core's working calls once it has loaded; until then the buttons are disabled.
let kern = null;
// The element that had the focus when the panel took it; it gets it back when the panel closes.
let vorher = null;

function element(dokument, art, eigenschaften = {}, text = "") {
  const neu = dokument.createElement(art);
  for (const [name, wert] of Object.entries(eigenschaften)) neu.setAttribute(name, wert);
  neu.textContent = text;
  return neu;
}

// A button of the working named `name`, with the core's caption, names and keys.
function knopf(dokument, name, tasten) {
  const neu = element(dokument, "button", { type: "button", id: name }, texteVon(name).text);
  benenneNach(neu, name);
  if (tasten) neu.setAttribute("aria-keyshortcuts", tasten.replaceAll("Ctrl", "Control"));
  return neu;
}

// Whether a key press is the keys `tasten` ("Ctrl+Shift+C", "F1") as Qt's portable text writes
// them.
function sindTasten(ereignis, tasten) {
  const teile = tasten.split("+");
  const taste = teile.pop();
  return ereignis.ctrlKey === teile.includes("Ctrl") && ereignis.shiftKey === teile.includes("Shift") &&
    ereignis.altKey === teile.includes("Alt") && !ereignis.metaKey &&
    ereignis.key.toUpperCase() === taste.toUpperCase();
}

// The grid of the page in view, by its name.
function gitterInSicht(dokument) {
  const blatt = dokument.querySelector('#Reiter [aria-selected="true"]')?.getAttribute("aria-controls");
  return (kLayout.pages.find(({ sheet }) => sheet === blatt) ?? kLayout.pages[0]).grid;
}

// What the quantities' fields hold now: value and error of quantity 1, then of quantity 2.
function getippt(dokument) {
  return kLayout.quantities.flatMap(({ value, error }) =>
    [dokument.getElementById(value).value, dokument.getElementById(error).value]);
}

// The picture of the number line of `seite` (a page of the core's working) in `platz`, `breite`
// pixels wide in its font; null for a page without bars.
function strahlbild(grid, seite, platz, breite) {
  if (seite.bars.length === 0) return null;
  const { line, widths } = messeTexte(seite.numberLine.texts, platz);
  const plan = kern.numberLine(grid, breite, line, widths);
  return zeichneZahlenstrahl(plan, texteVon(kTeile.numberLine).name, seite.numberLine.description);
}

function listenpunkte(dokument, texte) {
  return texte.map((text) => element(dokument, "li", {}, text));
}

// Shows the Rechenweg of the page in view in the panel, when it is open.
function zeichnePanel(dokument) {
  const rechenweg = dokument.getElementById("Rechenweg");
  if (!kern || rechenweg.hidden) return;
  const grid = gitterInSicht(dokument);
  const seite = kern.working(grid, getippt(dokument));
  dokument.getElementById(kTeile.title).textContent = seite.title;
  const hinweise = dokument.getElementById(kTeile.hints);
  hinweise.replaceChildren(...listenpunkte(dokument, seite.hints));
  hinweise.hidden = seite.hints.length === 0;
  const platz = dokument.getElementById(kTeile.numberLine);
  platz.hidden = seite.bars.length === 0;
  const bild = platz.hidden ? null : strahlbild(grid, seite, platz, platz.clientWidth);
  platz.replaceChildren(...(bild ? [bild] : []));
  dokument.getElementById(kTeile.steps).replaceChildren(...listenpunkte(dokument, seite.steps));
  const zuverlaessig = dokument.getElementById(kTeile.reliable);
  zuverlaessig.textContent = seite.reliable;
  zuverlaessig.hidden = seite.reliable === "";
}

// Fills the worksheet with the page in view, as the browser is about to print it: only then, as
// it takes longer than an event.
function zeichneArbeitsblatt(dokument) {
  if (!kern) return;
  const grid = gitterInSicht(dokument);
  const inhalt = kern.worksheet(grid);
  fuelleArbeitsblatt(dokument, inhalt,
    strahlbild(grid, inhalt.page, arbeitsblattZahlenstrahl(dokument), kDruckbreite));
}

// After an answer of the core: the panel shows it, when it is open.
export function zeigeRechenweg(dokument = document) {
  zeichnePanel(dokument);
}

function oeffne(dokument) {
  if (!kern) return;
  const rechenweg = dokument.getElementById("Rechenweg");
  if (rechenweg.hidden) {
    const fokus = dokument.activeElement;
    vorher = fokus instanceof HTMLElement && !rechenweg.contains(fokus) ? fokus : null;
  }
  rechenweg.hidden = false;
  dokument.getElementById(kTeile.show).setAttribute("aria-expanded", "true");
  zeichnePanel(dokument);
  const titel = dokument.getElementById(kTeile.title);
  titel.focus({ preventScroll: true });
  rechenweg.scrollIntoView({ block: "nearest" });
}

function schliesse(dokument) {
  const rechenweg = dokument.getElementById("Rechenweg");
  const hatteFokus = rechenweg.contains(dokument.activeElement);
  rechenweg.hidden = true;
  dokument.getElementById(kTeile.show).setAttribute("aria-expanded", "false");
  if (hatteFokus && vorher?.isConnected) vorher.focus();
}

async function kopiere(grid) {
  if (kern) await kopiereTabelle(kern.tableCopy(grid));
}

// The panel: its title (which takes the focus), its close button, the notes on the entries, the
// number line, the working and the reliable digits, each part named as the core names it. It
// is a place of its own for the window's rules: the focus moving into it and out of it is no
// move within the window, and a press in it may select its text.
function baueRechenweg(dokument) {
  const rechenweg = element(dokument, "section", { id: "Rechenweg", "aria-labelledby": kTeile.title });
  rechenweg.hidden = true;
  const kopf = element(dokument, "div", { class: "kopf" });
  const titel = element(dokument, "h2", { id: kTeile.title, tabindex: "-1" });
  const zu = knopf(dokument, kTeile.close);
  zu.addEventListener("click", () => schliesse(dokument));
  kopf.append(titel, zu);
  const hinweise = element(dokument, "ul", { id: kTeile.hints });
  const schritte = element(dokument, "ul", { id: kTeile.steps });
  for (const liste of [hinweise, schritte]) benenneNach(liste, liste.id);
  const strahl = element(dokument, "div", { id: kTeile.numberLine });
  const zuverlaessig = element(dokument, "p", { id: kTeile.reliable });
  rechenweg.append(kopf, hinweise, strahl, schritte, zuverlaessig);

  for (const art of ["focusin", "focusout", "mousedown"]) {
    rechenweg.addEventListener(art, (ereignis) => ereignis.stopPropagation());
  }
  rechenweg.addEventListener("keydown", (ereignis) => {
    if (ereignis.key === "Escape") {
      ereignis.preventDefault();
      schliesse(dokument);
    }
  });
  // A new width lays the number line out anew.
  let breite = 0;
  new ResizeObserver(() => {
    if (strahl.clientWidth !== breite && !rechenweg.hidden) {
      breite = strahl.clientWidth;
      zeichnePanel(dokument);
    }
  }).observe(strahl);
  return rechenweg;
}

// Builds the working's buttons beside the page control's tabs, disabled until the core is
// connected, its panel at the window's end and the worksheet in `dokument`, and wires the
// window's keys for them: F1 the Rechenweg, Ctrl+Shift+C in a grid its table; the browser's
// print (Ctrl+P) prints the worksheet.
export function baueRechenwegteile(dokument = document) {
  const fenster = dokument.getElementById(kLayout.window);
  const werkzeuge = element(dokument, "div", { id: "Werkzeuge" });
  const zeigen = knopf(dokument, kTeile.show, kTeile.keys.show);
  zeigen.setAttribute("aria-controls", "Rechenweg");
  zeigen.setAttribute("aria-expanded", "false");
  const tabelle = knopf(dokument, kTeile.copyTable, kTeile.keys.copyTable);
  const drucken = knopf(dokument, kTeile.print, kTeile.keys.print);
  for (const neu of [zeigen, tabelle, drucken]) neu.disabled = true;
  werkzeuge.append(zeigen, tabelle, drucken);
  dokument.getElementById(kLayout.pageControl).append(werkzeuge);
  fenster.append(baueRechenweg(dokument));
  baueArbeitsblatt(dokument);

  zeigen.addEventListener("click", () => oeffne(dokument));
  tabelle.addEventListener("click", () => kopiere(gitterInSicht(dokument)));
  drucken.addEventListener("click", () => dokument.defaultView.print());
  dokument.addEventListener("keydown", (ereignis) => {
    if (dokument.getElementById("Fehlerfenster").open) return;
    if (sindTasten(ereignis, kTeile.keys.show)) {
      ereignis.preventDefault();
      oeffne(dokument);
    } else if (sindTasten(ereignis, kTeile.keys.copyTable) && ereignis.target.matches?.("table[id]") &&
               kLayout.pages.some(({ grid }) => grid === ereignis.target.id)) {
      ereignis.preventDefault();
      kopiere(ereignis.target.id);
    }
  });
  // The page shown changes: its Rechenweg follows.
  const seitenwechsel = new MutationObserver(() => zeichnePanel(dokument));
  for (const { sheet } of kLayout.pages) {
    seitenwechsel.observe(dokument.getElementById(sheet), { attributes: true, attributeFilter: ["hidden"] });
  }
  // A text typed but not yet taken is noted at once, as the desktop's window notes it.
  fenster.addEventListener("input", (ereignis) => {
    if (ereignis.target.classList?.contains("eingabe")) zeichnePanel(dokument);
  });
  // Ctrl+P and the button alike.
  dokument.defaultView.addEventListener("beforeprint", () => zeichneArbeitsblatt(dokument));
}

// Takes the core's working calls (working_core.js) once the core has loaded: the buttons work
// from now on.
export function verbindeRechenweg(binding, dokument = document) {
  kern = binding;
  for (const name of [kTeile.show, kTeile.copyTable, kTeile.print]) {
    dokument.getElementById(name).disabled = false;
  }
  zeichnePanel(dokument);
}
