// Entry fields that keep only visible characters: whatever reaches a field loses what the core's
// rule drops (core_rules.js: line breaks, tabs and invisible formatting characters), the rule of
// the desktop's entry fields, so that the text a field shows is the text that is read.

// The core's rule, once it has loaded; the fields kept so far.
let regel = null;
const felder = new Set();

function bereinige(feld) {
  const anfang = regel(feld.value, feld.selectionStart);
  if (anfang.text === feld.value) return;
  const richtung = feld.selectionDirection;
  const ende = regel(feld.value, feld.selectionEnd);
  feld.value = anfang.text;
  feld.setSelectionRange(anfang.position, ende.position, richtung);
}

// The text an insertion brings, or null for one that brings none (a deletion, a composition).
function eingefuegt(ereignis) {
  if (!ereignis.inputType.startsWith("insert") || ereignis.inputType === "insertCompositionText") return null;
  return ereignis.data ?? ereignis.dataTransfer?.getData("text/plain") ?? null;
}

// Takes the core's rule (nurSichtbares of core_rules.js) and cleans at once what reached the kept
// fields while the core was loading.
export function verbindeSichtbarkeitsregel(sichtbar) {
  regel = sichtbar;
  for (const feld of felder) bereinige(feld);
}

// Takes a text and a caret position in it (in UTF-16 code units); gives the text without its
// invisible characters and where that position lies in it, by the core's rule once it has
// loaded.
export function nurSichtbares(text, position) {
  return regel(text, position);
}

// Keeps `feld` (a text input) free of invisible characters, whichever way its text changes by
// the user: typed, pasted, dropped or composed. An insertion is cleaned before the field takes
// it, as the browser drops line breaks itself but leaves the caret behind them. A composition is
// cleaned once it has ended, as changing its text midway would break it off.
export function behalteNurSichtbares(feld) {
  felder.add(feld);
  feld.addEventListener("beforeinput", (ereignis) => {
    const text = regel ? eingefuegt(ereignis) : null;
    if (!text) return;
    const sichtbar = regel(text, text.length).text;
    if (sichtbar === text) return;
    ereignis.preventDefault();
    feld.setRangeText(sichtbar, feld.selectionStart, feld.selectionEnd, "end");
  });
  feld.addEventListener("input", (ereignis) => {
    if (regel && !ereignis.isComposing) bereinige(feld);
  });
  feld.addEventListener("compositionend", () => {
    if (regel) bereinige(feld);
  });
}
