// The desktop window's keyboard and mouse focus rules, which a browser does not give by itself:
// Tab and Shift+Tab cycle through the window's tab stops in the core's order, and so do Enter
// and Shift+Enter in an entry field; the arrow keys on a radio button run through the controls
// of its parent; the page control's tabs change pages; a mouse press where no control is keeps
// the focus where it is. A finger or a pen is no mouse: a tap where no control is leaves the
// focused control, as the on-screen keyboard hides, and a tap that brings the focus into an
// entry field selects its text, as Tab does, so that typing replaces it.

import { kLayout } from "./window_layout.js";

// What takes the focus in the window: entry fields, radio buttons, grids, the page control's tabs.
export const kSteuerelemente = "input, table, [role=tab]";

// Hidden controls and those on hidden pages are neither tab stops nor arrow targets.
function isShown(element) {
  return element.closest("[hidden]") === null;
}

function aktiverReiter(dokument) {
  return dokument.querySelector('#Reiter [aria-selected="true"]');
}

// The core's tab order, the page control standing for its active tab; the grids of the hidden
// pages are no tab stops, as they are hidden.
function tabfolge(dokument) {
  return kLayout.tabOrder.map((name) =>
    name === kLayout.pageControl ? aktiverReiter(dokument) : dokument.getElementById(name));
}

// Only the selected button of a radio group is a tab stop.
function istTabstopp(element) {
  return isShown(element) && !(element.type === "radio" && !element.checked);
}

// Moves the keyboard focus to `ziel` as the keyboard does: an entry field's text is selected.
function fokussiere(ziel) {
  ziel.focus();
  if (ziel.type === "text") ziel.select();
}

// Gives the first element after `von` in `folge`, forwards or backwards and wrapping around,
// for which `passt` holds; null when there is none or `von` is not in `folge`.
function naechstes(folge, von, vorwaerts, passt) {
  const start = folge.indexOf(von);
  if (start < 0) return null;
  for (let schritt = 1; schritt < folge.length; ++schritt) {
    const kandidat = folge[(start + (vorwaerts ? schritt : folge.length - schritt)) % folge.length];
    if (passt(kandidat)) return kandidat;
  }
  return null;
}

// The controls of a radio button's parent (a group box, a source panel or the switch of the
// decimal mark) in tab order.
function geschwister(knopf) {
  const eltern = knopf.closest(".quelle, .groesse, .wahl");
  return [...eltern.children].flatMap((kind) => {
    if (kind.matches("input")) return [kind];
    if (kind.matches(".knopf")) return [kind.querySelector("input")];
    return [];
  });
}

// Where an arrow key on `knopf` leads: the next or previous shown control of its parent,
// wrapping around; `knopf` itself when there is no other.
function pfeilziel(knopf, vorwaerts) {
  return naechstes(geschwister(knopf), knopf, vorwaerts, isShown) ?? knopf;
}

// Selects `knopf` as a click does, when it is not selected yet: the change event reports it.
function waehleAus(knopf) {
  if (knopf.checked) return;
  knopf.checked = true;
  knopf.dispatchEvent(new Event("change", { bubbles: true }));
}

const kPfeile = { ArrowRight: true, ArrowDown: true, ArrowLeft: false, ArrowUp: false };

// Shows the page of the tab `reiter` and hides the others; the shown page's tab becomes the
// page control's one tab stop. Runs no engine event: a page change is no event of the window.
export function zeigeSeite(dokument, reiter) {
  for (const anderer of dokument.querySelectorAll('#Reiter [role="tab"]')) {
    const gewaehlt = anderer === reiter;
    anderer.setAttribute("aria-selected", String(gewaehlt));
    anderer.tabIndex = gewaehlt ? 0 : -1;
    dokument.getElementById(anderer.getAttribute("aria-controls")).hidden = !gewaehlt;
  }
}

// Installs the rules on the window `fenster` within `dokument`.
export function richteFokusregelnEin(dokument, fenster) {
  fenster.addEventListener("keydown", (ereignis) => {
    if (ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) return;
    const ziel = ereignis.target;
    // The Enter that ends a composition is the input method's.
    const weiter = ereignis.key === "Enter" && ziel.classList.contains("eingabe") &&
      !ereignis.isComposing;
    if (ereignis.key === "Tab" || weiter) {
      const weiter = naechstes(tabfolge(dokument), ziel, !ereignis.shiftKey, istTabstopp);
      if (!weiter) return;
      ereignis.preventDefault();
      fokussiere(weiter);
    } else if (ereignis.key in kPfeile && ziel.type === "radio") {
      // The browser's own arrow keys keep to the radio group; the window's run through all
      // controls of the button's parent, and the focus moves before the selection.
      ereignis.preventDefault();
      const weiter = pfeilziel(ziel, kPfeile[ereignis.key]);
      fokussiere(weiter);
      if (weiter.type === "radio") waehleAus(weiter);
    } else if ((ereignis.key === "ArrowLeft" || ereignis.key === "ArrowRight") &&
               ziel.getAttribute("role") === "tab") {
      ereignis.preventDefault();
      const nachbar = ereignis.key === "ArrowRight"
        ? ziel.nextElementSibling : ziel.previousElementSibling;
      if (!nachbar) return;
      zeigeSeite(dokument, nachbar);
      nachbar.focus();
    }
  });

  // What the press under way comes from ("mouse", "touch", "pen"), and what had the focus before.
  let zeiger = "mouse";
  let fokusVorher = null;
  fenster.addEventListener("pointerdown", (ereignis) => {
    zeiger = ereignis.pointerType;
    fokusVorher = dokument.activeElement;
  });

  fenster.addEventListener("click", (ereignis) => {
    const reiter = ereignis.target.closest('[role="tab"]');
    if (reiter) zeigeSeite(dokument, reiter);
    const feld = ereignis.target;
    if (zeiger !== "mouse" && feld.type === "text" && feld !== fokusVorher &&
        dokument.activeElement === feld) {
      feld.select();
    }
  });

  fenster.addEventListener("mousedown", (ereignis) => {
    const knopf = ereignis.target.closest(".knopf");
    if (knopf) {
      // A press on a button's caption focuses the button, as a press on its circle does.
      ereignis.preventDefault();
      knopf.querySelector("input").focus();
      // The text selected in the field left would make the browser take the press for a
      // selection of the caption's text, and the button would stay as it was.
      dokument.getSelection().removeAllRanges();
      return;
    }
    // The scroll area itself is hit only on its scroll bars, which must keep working.
    if (ereignis.target.id === "Rollbereich") return;
    if (!ereignis.target.closest(kSteuerelemente) && zeiger === "mouse") ereignis.preventDefault();
  });
}
