// The exercise ("Üben …") as a panel beside the grids, below them in one column: a task for the
// page in view, the pupil's seven figures and the core's verdicts. Every text and decision is
// the core's (engine.js, binding/engine_session.h); the panel shows them and passes on presses.

import * as engine from "./engine.js";
import { kLayout } from "./window_layout.js";

const kPanel = "Ueben";

// Any random number for a new task's number: the core takes it modulo the numbers of a level.
const zufall = () => Math.floor(Math.random() * 2 ** 32);

function neu(dokument, art, eigenschaften = {}, text = "") {
  const element = dokument.createElement(art);
  for (const [name, wert] of Object.entries(eigenschaften)) element.setAttribute(name, wert);
  element.textContent = text;
  return element;
}

let panel = null;
let rueckfokus = null;
let zeileImFokus = 1;

const feld = (zeile) => panel.querySelector(`#eLoesung${zeile}`);
const melde = (text) => { panel.querySelector("#lHinweis").textContent = text; };

// The grid of the page in view: the selected tab's page holds it.
function gitterInSicht(dokument) {
  const blatt = dokument.querySelector('#Reiter [aria-selected="true"]')?.getAttribute("aria-controls");
  return kLayout.pages.find((seite) => seite.sheet === blatt)?.grid ?? kLayout.pages[0].grid;
}

// The panel's controls, named by the core's first answer; built once.
function baue(dokument, aufgabe) {
  const { texts } = aufgabe;
  panel = dokument.getElementById(kPanel);
  const inhalt = neu(dokument, "section", { id: "Uebenfeld", "aria-labelledby": "lUebenTitel" });
  inhalt.hidden = true;
  inhalt.append(neu(dokument, "h2", { id: "lUebenTitel" }),
    neu(dokument, "p", { id: "lAufgabe", tabindex: "-1" }));
  const figuren = neu(dokument, "div", { class: "figuren" });
  aufgabe.fields.forEach(({ label, name }, i) => {
    const zeile = i + 1;
    const eingabe = neu(dokument, "input", { id: `eLoesung${zeile}`, type: "text", inputmode: "decimal",
      autocomplete: "off", spellcheck: "false", "aria-label": name });
    eingabe.addEventListener("focus", () => { zeileImFokus = zeile; });
    figuren.append(neu(dokument, "label", { for: eingabe.id }, label), eingabe,
      neu(dokument, "span", { id: `lUrteil${zeile}`, class: "urteil", "aria-hidden": "true" }),
      neu(dokument, "span", { id: `lGrund${zeile}`, class: "grund", "aria-hidden": "true" }));
  });
  const knoepfe = neu(dokument, "div", { class: "knoepfe" });
  for (const [id, text, tun] of [["bPruefen", texts.check, pruefe], ["bTipp", texts.tip, tipp],
    ["bLoesung", texts.solution, loesung], ["bNeueAufgabe", texts.new, neueAufgabe]]) {
    const knopf = neu(dokument, "button", { type: "button", id }, text);
    knopf.addEventListener("click", tun);
    knoepfe.append(knopf);
  }
  const stufe = neu(dokument, "select", { id: "cbStufe" });
  aufgabe.levels.forEach((name, i) => stufe.append(neu(dokument, "option", { value: String(i + 1) }, name)));
  stufe.addEventListener("change", () => zeige(engine.exerciseNew(Number(stufe.value), zufall()), false));
  const code = neu(dokument, "input", { id: "eCode", type: "text", autocomplete: "off",
    spellcheck: "false", "aria-label": texts.codeName, placeholder: texts.codeExample });
  const auswahl = neu(dokument, "div", { class: "auswahl" });
  auswahl.append(neu(dokument, "label", { for: stufe.id }, texts.level), stufe,
    neu(dokument, "label", { for: code.id }, texts.code), code);
  inhalt.append(figuren, neu(dokument, "p", { id: "lErgebnis", role: "status", "aria-live": "polite" }),
    knoepfe, neu(dokument, "p", { id: "lHinweis", role: "status", "aria-live": "polite" }), auswahl);
  panel.append(inhalt);

  inhalt.addEventListener("keydown", (ereignis) => {
    if (ereignis.key === "Escape") {
      ereignis.preventDefault();
      schliesse();
    } else if (ereignis.key === "Enter" && !ereignis.shiftKey && !ereignis.ctrlKey && !ereignis.altKey &&
        ereignis.target.tagName === "INPUT") {
      // Enter on a button presses it; in a field it checks, in the code field it takes the code.
      ereignis.preventDefault();
      if (ereignis.target === code) nimmCode();
      else pruefe();
    } else if (ereignis.key === "F1") {
      ereignis.preventDefault();
      tipp();
    }
  });
}

// Shows task `aufgabe` (an answer of the core) with empty fields; the task takes the focus when
// `vorlesen`.
function zeige(aufgabe, vorlesen) {
  if (!aufgabe) return;
  panel.querySelector("#lUebenTitel").textContent = aufgabe.title;
  panel.querySelector("#lAufgabe").textContent = aufgabe.task;
  panel.querySelector("#eCode").value = aufgabe.code;
  panel.querySelector("#cbStufe").value = String(aufgabe.level);
  for (let zeile = 1; zeile <= aufgabe.fields.length; ++zeile) {
    feld(zeile).value = "";
    feld(zeile).removeAttribute("aria-description");
    feld(zeile).removeAttribute("title");
    panel.querySelector(`#lUrteil${zeile}`).textContent = "";
    panel.querySelector(`#lUrteil${zeile}`).removeAttribute("data-richtig");
    panel.querySelector(`#lGrund${zeile}`).textContent = "";
  }
  panel.querySelector("#lErgebnis").textContent = "";
  melde("");
  zeileImFokus = 1;
  if (vorlesen) panel.querySelector("#lAufgabe").focus();
}

function pruefe() {
  const antworten = [1, 2, 3, 4, 5, 6, 7].map((zeile) => feld(zeile).value);
  const pruefung = engine.exerciseCheck(antworten);
  if (!pruefung) return;
  pruefung.verdicts.forEach(({ mark, description, reason, right }, i) => {
    const zeile = i + 1;
    const zeichen = panel.querySelector(`#lUrteil${zeile}`);
    zeichen.textContent = mark;
    if (right === null) zeichen.removeAttribute("data-richtig");
    else zeichen.dataset.richtig = String(right);
    panel.querySelector(`#lGrund${zeile}`).textContent = reason;
    if (description) {
      feld(zeile).setAttribute("aria-description", description);
      feld(zeile).title = description;
    } else {
      feld(zeile).removeAttribute("aria-description");
      feld(zeile).removeAttribute("title");
    }
  });
  // The line shows the summary; a screen reader hears the wrong figures' names too.
  const ergebnis = panel.querySelector("#lErgebnis");
  ergebnis.textContent = pruefung.summary;
  ergebnis.setAttribute("aria-label", pruefung.announcement);
}

function tipp() {
  const text = engine.exerciseTip(zeileImFokus);
  if (text !== null) melde(text);
}

function loesung() {
  const text = engine.exerciseSolution();
  if (text !== null) melde(text);
}

function neueAufgabe() {
  zeige(engine.exerciseNew(Number(panel.querySelector("#cbStufe").value), zufall()), true);
}

function nimmCode() {
  const antwort = engine.exerciseFromCode(panel.querySelector("#eCode").value);
  if (antwort?.message) melde(antwort.message);
  else zeige(antwort, true);
}

// Opens the panel for the page in view with a task for it, its task in focus; nothing before
// the core has loaded.
export function oeffneUeben(dokument) {
  const aufgabe = engine.exerciseOpened(gitterInSicht(dokument), zufall());
  if (!aufgabe) return;
  if (!panel) baue(dokument, aufgabe);
  const inhalt = panel.querySelector("#Uebenfeld");
  if (inhalt.hidden) rueckfokus = dokument.activeElement;
  inhalt.hidden = false;
  zeige(aufgabe, true);
}

// Closes the panel; the focus goes back to where it was when the panel opened.
function schliesse() {
  panel.querySelector("#Uebenfeld").hidden = true;
  (rueckfokus?.isConnected ? rueckfokus : document.body).focus();
  rueckfokus = null;
}

// The open button ("Üben …", its caption known before the core loads) and F2 on the page.
export function richteUebenEin(dokument) {
  const ort = dokument.getElementById(kPanel);
  const knopf = neu(dokument, "button", { type: "button", id: "bUeben", "aria-keyshortcuts": "F2" },
    kLayout.exerciseOpen);
  knopf.addEventListener("click", () => oeffneUeben(dokument));
  ort.append(knopf);
  dokument.addEventListener("keydown", (ereignis) => {
    if (ereignis.key === "F2" && !ereignis.defaultPrevented) {
      ereignis.preventDefault();
      oeffneUeben(dokument);
    }
  });
}
