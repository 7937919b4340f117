// The fault box: the modal message box that shows a floating-point fault's message with one
// "OK" button, as the desktop's application object does for a fault that ends an event. Its text
// and the order in which boxes open and the steps that wait for them run are the core's
// (core_rules.js), as the desktop's are; so are its caption and its button's (window_layout.js).

import { kLayout } from "./window_layout.js";

// The core's rules, once it has loaded; until then no fault can come.
let regeln = null;
// The steps that wait for the boxes, by the number the core knows them by.
const schritte = new Map();
let naechsteNummer = 0;

function dialog() {
  return document.getElementById("Fehlerfenster");
}

// Takes the core's turns until a box is to be shown or nothing is left.
function weiter() {
  for (let zug = regeln.nextFaultTurn(); zug; zug = regeln.nextFaultTurn()) {
    if ("box" in zug) {
      oeffne(zug.box);
      return;
    }
    const schritt = schritte.get(zug.step);
    schritte.delete(zug.step);
    schritt();
  }
}

function oeffne(text) {
  const fenster = dialog();
  const vorher = document.activeElement;
  document.getElementById("Fehlertext").textContent = text;
  fenster.addEventListener("close", () => {
    // Back to the control that had the focus, as after the desktop's box.
    if (vorher instanceof HTMLElement && vorher.isConnected) vorher.focus();
    weiter();
  }, { once: true });
  fenster.showModal();
  document.getElementById(kLayout.faultBox.button).focus();
}

// Takes the core's rules (core_rules.js); call once the core has loaded.
export function verbindeFehlerfenster(kernregeln) {
  regeln = kernregeln;
}

// Takes a fault's message; gives the text its box shows (the core's rule: a period is added
// when the message is not empty and its last character's code lies above that of ".").
export function meldungstext(message) {
  return regeln.meldungstext(message);
}

// Queues the box for `message`: it opens once the event that raised the fault, a focus move
// included, has been handled to its end, and after the boxes queued before it have closed.
export function meldeFehler(message) {
  if (regeln.faultReported(message)) setTimeout(weiter, 0);
}

// True while a queued box has not opened yet or a box is open.
export function fehlermeldungAussteht() {
  return regeln?.fehlermeldungAussteht() ?? false;
}

// Runs `schritt` at once when no box is queued or open; else once every such box has closed, in
// the order of the calls.
export function nachDenFehlermeldungen(schritt) {
  if (!regeln) {
    schritt();
    return;
  }
  const nummer = naechsteNummer++;
  if (regeln.nachDenFehlermeldungen(nummer)) schritt();
  else schritte.set(nummer, schritt);
}

// Gives the box its caption, the window's, and its button's, and wires the button; call once
// when the page is built.
export function richteFehlerfensterEin() {
  document.getElementById("Fehlertitel").textContent = kLayout.texts[kLayout.window].text;
  const { button } = kLayout.faultBox;
  const knopf = document.getElementById(button);
  knopf.textContent = kLayout.texts[button].text;
  knopf.addEventListener("click", () => dialog().close());
}
