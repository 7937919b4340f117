// The page's switch of the decimal mark ("Dezimalzeichen: Komma / Punkt"). Its start is the
// mark the pupil chose last, which the browser keeps, else that of the browser's language, which
// it then follows. The mark reaches the core as its separator event; the core answers with every
// cell spelt anew, and the four entry fields are spelt anew by the core's rule, so that what they
// hold reads as the same quantities.

import { trennerDesBrowsers } from "./decimal_separator.js";
import * as engine from "./engine.js";
import { fehlermeldungAussteht } from "./fault_box.js";
import { runOrKeep } from "./kept_events.js";
import { kLayout } from "./window_layout.js";
import { benenneNach, texteVon } from "./window_markup.js";

const kSpeicher = "tovalin-dezimalzeichen";

// What shows an answer (main.js), and the core's rule for an entry text under a new mark.
let zeige = null;
let regel = null;
// The mark the core is to take first when it connects, then the last one given to it.
let gegeben = null;
// The mark in force in the core as its last separator answer said; null before the first.
let imKern = null;

const knoepfe = () => kLayout.separatorSwitch.buttons;

// The mark chosen last, when the browser keeps one that the switch offers.
function gemerkt() {
  try {
    const zeichen = localStorage.getItem(kSpeicher);
    return knoepfe().some(({ separator }) => separator === zeichen) ? zeichen : null;
  } catch {
    // Storage that the browser refuses keeps nothing.
    return null;
  }
}

function merke(zeichen) {
  try {
    localStorage.setItem(kSpeicher, zeichen);
  } catch {
    // Then the choice holds until the page is left.
  }
}

function zeigeWahl(dokument, zeichen) {
  for (const { name, separator } of knoepfe()) {
    dokument.getElementById(name).checked = separator === zeichen;
  }
}

function entryFields(dokument) {
  return kLayout.quantities.flatMap(({ value, error }) =>
    [dokument.getElementById(value), dokument.getElementById(error)]);
}

// Gives the core `zeichen` and shows its answer; when the mark in force changes from one the
// core had already, the entry fields take the new one first, as the desktop's do, so that what
// the answer shows (the Rechenweg's notes on the fields) sees them as the core now keeps them.
function gib(dokument, zeichen) {
  gegeben = zeichen;
  const vorher = imKern;
  const antwort = engine.separatorChanged(zeichen);
  const neu = antwort?.separator;
  if (neu && vorher && vorher !== neu) {
    for (const feld of entryFields(dokument)) feld.value = regel(feld.value, vorher, neu);
  }
  zeige(antwort);
  if (neu) imKern = neu;
}

// Builds the switch in its place in `dokument` (kLayout.separatorSwitch.box), its buttons in the
// core's order, the start mark selected, and follows the pupil's choice and the browser's
// language from now on; `zeigen` shows an answer of the core. The core hears of the mark through
// runOrKeep, so that a choice made while it loads comes in its turn.
export function baueTrennerwahl(dokument, zeigen) {
  zeige = zeigen;
  const { box, buttons } = kLayout.separatorSwitch;
  const wahl = dokument.getElementById(box);
  wahl.setAttribute("role", "radiogroup");
  benenneNach(wahl, box);
  const titel = dokument.createElement("span");
  titel.className = "label";
  titel.setAttribute("aria-hidden", "true");
  titel.textContent = texteVon(box).text;
  wahl.append(titel);
  for (const { name, separator } of buttons) {
    const knopf = dokument.createElement("input");
    Object.assign(knopf, { type: "radio", id: name, name: box, value: separator });
    benenneNach(knopf, name);
    const beschriftung = dokument.createElement("span");
    beschriftung.textContent = texteVon(name).text;
    const label = dokument.createElement("label");
    label.className = "knopf";
    label.append(knopf, beschriftung);
    wahl.append(label);
    // A press whose focus move ended in a fault is not acted on, as on the window's buttons.
    knopf.addEventListener("click", (ereignis) => {
      if (fehlermeldungAussteht()) ereignis.preventDefault();
    });
    knopf.addEventListener("change", () => {
      if (!knopf.checked) return;
      merke(separator);
      runOrKeep(() => gib(dokument, separator));
    });
  }
  gegeben = gemerkt() ?? trennerDesBrowsers();
  zeigeWahl(dokument, gegeben);
  dokument.defaultView.addEventListener("languagechange", () => {
    if (gemerkt() !== null) return;
    const zeichen = trennerDesBrowsers();
    zeigeWahl(dokument, zeichen);
    runOrKeep(() => gib(dokument, zeichen));
  });
}

// Takes the core's rule for an entry text under a new mark (textMitTrenner of
// core_rules.js); call once the core has loaded, before it connects.
export function verbindeTrennerregel(mitTrenner) {
  regel = mitTrenner;
}

// The core has connected: gives it the mark in force before any event kept meanwhile, which
// it knows nothing of yet; the entry fields stay as they are.
export function trennerZumKern(dokument) {
  imKern = null;
  gib(dokument, gegeben);
}
