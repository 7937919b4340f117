// What the page shows, read back in the form of shownState() (native_core.mjs).

// Gives {zellen, status, sichtbar} of `page`: every figure cell (rows 1 to 7, columns from 1) of
// the five grids with its text and its working, the status text, and which error controls are
// shown. The page shows a cell's working once the pointer is over it, so each cell is hovered
// in turn and its title read; then the pointer leaves the grids.
export function pageState(page) {
  return page.evaluate(readPageState);
}

// Runs in the page; kept apart so that a script running there can use it too.
export function readPageState() {
  const zellen = {};
  const ueber = (element) => element.dispatchEvent(new PointerEvent("pointerover", { bubbles: true }));
  for (const tabelle of document.querySelectorAll("table[id^=sg]")) {
    for (let zeile = 1; zeile <= 7; ++zeile) {
      const reihe = tabelle.rows[zeile];
      for (let spalte = 1; spalte < reihe.cells.length; ++spalte) {
        const zelle = reihe.cells[spalte];
        ueber(zelle);
        zellen[`${tabelle.id} ${spalte} ${zeile}`] = [zelle.textContent, zelle.title];
      }
    }
  }
  ueber(document.getElementById("Form1"));
  const sichtbar = {};
  for (const name of ["eFehler", "Label", "rbAbs", "rbRel"].flatMap((n) => [`${n}1`, `${n}2`])) {
    const element = document.getElementById(name);
    sichtbar[name] = !(element.type === "radio" ? element.closest(".knopf") : element).hidden;
  }
  return { zellen, status: document.getElementById("Hinweisfeld").textContent, sichtbar };
}
