// Entry fields that keep only visible characters: line breaks, tabs and the invisible formatting
// characters (Unicode general category Cf, such as U+200E, U+200F, U+202E, U+FEFF) are dropped
// from whatever reaches the field, so that the text it shows is the text that is read.

const kUnsichtbar = /[\n\r\t\p{Cf}]/gu;
// Without the g flag, so that a test keeps no position between calls.
const kEinUnsichtbares = /[\n\r\t\p{Cf}]/u;

// Takes a text and a caret position in it (in UTF-16 code units); gives the text without its
// invisible characters and where that position lies in it.
export function visibleText(text, position) {
  let neu = position;
  for (const treffer of text.matchAll(kUnsichtbar)) {
    if (treffer.index >= position) break;
    neu -= Math.min(treffer[0].length, position - treffer.index);
  }
  return { text: text.replace(kUnsichtbar, ""), position: neu };
}

function bereinige(feld) {
  if (!kEinUnsichtbares.test(feld.value)) return;
  const richtung = feld.selectionDirection;
  const anfang = visibleText(feld.value, feld.selectionStart);
  const ende = visibleText(feld.value, feld.selectionEnd);
  feld.value = anfang.text;
  feld.setSelectionRange(anfang.position, ende.position, richtung);
}

// The text an insertion brings, or null for one that brings none (a deletion, a composition).
function eingefuegt(ereignis) {
  if (!ereignis.inputType.startsWith("insert") || ereignis.inputType === "insertCompositionText") return null;
  return ereignis.data ?? ereignis.dataTransfer?.getData("text/plain") ?? null;
}

// Keeps `feld` (a text input) free of invisible characters, whichever way its text changes by
// the user: typed, pasted, dropped or composed. An insertion is cleaned before the field takes
// it, as the browser drops line breaks itself but leaves the caret behind them. A composition is
// cleaned once it has ended, as changing its text midway would break it off.
export function keepVisible(feld) {
  feld.addEventListener("beforeinput", (ereignis) => {
    const text = eingefuegt(ereignis);
    if (text === null || !kEinUnsichtbares.test(text)) return;
    ereignis.preventDefault();
    feld.setRangeText(text.replace(kUnsichtbar, ""), feld.selectionStart, feld.selectionEnd, "end");
  });
  feld.addEventListener("input", (ereignis) => {
    if (!ereignis.isComposing) bereinige(feld);
  });
  feld.addEventListener("compositionend", () => bereinige(feld));
}
