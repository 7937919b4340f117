// The five result grids: HTML tables of 9 rows, with the headings in row 0 and column 0, the row
// heights and the column width as the core gives them (window_layout.js), a one-pixel line after
// each cell.

import { kLayout } from "./window_layout.js";
import { benenneNach } from "./window_markup.js";

function zelle(dokument, art, text, hoehe, bereich) {
  const element = dokument.createElement(art);
  element.textContent = text;
  element.style.height = `${hoehe + 1}px`;
  if (bereich) element.scope = bereich;
  return element;
}

// The id of cell (col, row) of grid `grid`, which the grid names as its current cell.
export const cellId = (grid, col, row) => `${grid}-${col}-${row}`;

// Builds each grid's table inside its placeholder (an element with data-gitter="name") within
// `dokument`; the table is named and described as the core says and is one tab stop, a
// read-only grid whose current cell (grid_cursor.js) the arrow keys move. The rows below the
// row labels and the empty corner hold nothing and are hidden from assistive technology.
export function baueGitter(dokument) {
  for (const { grid, headings, rowHeights } of kLayout.pages) {
    const platz = dokument.querySelector(`[data-gitter="${grid}"]`);
    const tabelle = dokument.createElement("table");
    tabelle.id = grid;
    tabelle.tabIndex = 0;
    tabelle.setAttribute("role", "grid");
    tabelle.setAttribute("aria-readonly", "true");
    benenneNach(tabelle, grid);
    // A column is its width and the line after it.
    tabelle.style.setProperty("--spaltenbreite", `${kLayout.columnWidth + 1}px`);
    const kopf = tabelle.createTHead();
    const rumpf = tabelle.createTBody();
    for (const [zeile, hoehe] of rowHeights.entries()) {
      const reihe = (zeile === 0 ? kopf : rumpf).insertRow();
      if (zeile === 0) {
        const ecke = zelle(dokument, "td", "", hoehe);
        ecke.className = "ecke";
        ecke.setAttribute("aria-hidden", "true");
        reihe.append(ecke);
        for (const titel of headings) reihe.append(zelle(dokument, "th", titel, hoehe, "col"));
        continue;
      }
      if (zeile > kLayout.rowLabels.length) reihe.setAttribute("aria-hidden", "true");
      reihe.append(zelle(dokument, "th", kLayout.rowLabels[zeile - 1] ?? "", hoehe, "row"));
      for (let spalte = 1; spalte <= headings.length; ++spalte) {
        const feld = zelle(dokument, "td", "", hoehe);
        feld.id = cellId(grid, spalte, zeile);
        reihe.append(feld);
      }
    }
    platz.append(tabelle);
  }
}

// Sets the text of cell (col, row) of the grid named `name` ("sgSumme"), headings included.
// Throws RangeError for a grid or cell that does not exist.
export function setzeZelle(dokument, name, col, row, text) {
  const zelle = dokument.getElementById(name)?.rows[row]?.cells[col];
  if (!zelle) throw new RangeError(`no cell (${col}, ${row}) in grid ${name}`);
  zelle.textContent = text;
}

// Gives the grid cell `zelle` its working as tooltip and accessible description, as the desktop's
// cell has them; an empty working or none (null) leaves the cell without either.
export function beschreibeZelle(zelle, working) {
  if (working) {
    zelle.title = working;
    zelle.setAttribute("aria-description", working);
  } else {
    zelle.removeAttribute("title");
    zelle.removeAttribute("aria-description");
  }
}
