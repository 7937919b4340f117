// The current cell of each grid, as the desktop's grid keeps one, and the panel that shows its
// working without a pointer over it. A press or tap on a figure cell makes it current; in a
// focused grid the arrow keys move it by one cell, Home and End to the row's first and last
// figure, Ctrl+Home and Ctrl+End to the grid's first and last, Page Up and Page Down to the
// column's first and last, as the desktop's grid moves it. It keeps to the figure cells: the
// rows below the row labels hold nothing and are hidden from assistive technology. The grid
// names its current cell with aria-activedescendant and marks it with aria-selected; the
// panel beneath the window shows the working of the current cell of the grid last chosen, as
// text a screen reader announces politely.

import { cellId } from "./grids.js";
import { kLayout } from "./window_layout.js";
import { texteVon } from "./window_markup.js";

const kErste = 1; // the first figure column and row; column and row 0 are headings

// Where each key moves the current cell {col, row} of a grid of `spalten` figure columns and
// `zeilen` figure rows; null for a key that does not move it.
function ziel({ col, row }, taste, strg, spalten, zeilen) {
  switch (taste) {
    case "ArrowLeft": return { col: col - 1, row };
    case "ArrowRight": return { col: col + 1, row };
    case "ArrowUp": return { col, row: row - 1 };
    case "ArrowDown": return { col, row: row + 1 };
    case "PageUp": return { col, row: kErste };
    case "PageDown": return { col, row: zeilen };
    case "Home": return strg ? { col: kErste, row: kErste } : { col: kErste, row };
    case "End": return strg ? { col: spalten, row: zeilen } : { col: spalten, row };
    default: return null;
  }
}

const begrenzt = (wert, hoechster) => Math.min(Math.max(wert, kErste), hoechster);

// Builds the panel in the placeholder #Zellweg of `dokument` and sets up the current cells of
// its grids (grids.js has built them). `rechenweg(grid, col, row)` gives a
// cell's working as engine.cellWorking does: a string, "" for none, null for none yet. Gives
// {refresh()}, which shows the chosen cell's working anew, as after each event.
export function richteAktuelleZelleEin(dokument, rechenweg) {
  const panel = dokument.getElementById(kLayout.workingPanel.panel);
  const titel = dokument.createElement("h2");
  titel.id = `${panel.id}Titel`;
  titel.textContent = texteVon(kLayout.workingPanel.panel).text;
  const text = dokument.createElement("p");
  text.id = `${panel.id}Text`;
  text.setAttribute("aria-live", "polite");
  text.textContent = texteVon(kLayout.workingPanel.start).text;
  panel.setAttribute("aria-labelledby", titel.id);
  panel.append(titel, text);

  // Each grid's current cell, as the desktop's grid starts at its first figure.
  const aktuell = new Map();
  let gewaehlt = null; // the grid whose current cell the panel shows

  function zeigeImPanel() {
    if (!gewaehlt) return;
    const { col, row } = aktuell.get(gewaehlt);
    const weg = rechenweg(gewaehlt, col, row);
    const neu = weg || texteVon(kLayout.workingPanel.none).text;
    // The same text again is not announced again.
    if (text.textContent !== neu) text.textContent = neu;
  }

  function setze(tabelle, { col, row }) {
    const alt = aktuell.get(tabelle.id);
    dokument.getElementById(cellId(tabelle.id, alt.col, alt.row))?.removeAttribute("aria-selected");
    aktuell.set(tabelle.id, { col, row });
    const zelle = dokument.getElementById(cellId(tabelle.id, col, row));
    zelle.setAttribute("aria-selected", "true");
    tabelle.setAttribute("aria-activedescendant", zelle.id);
    gewaehlt = tabelle.id;
    zeigeImPanel();
  }

  for (const { grid, headings } of kLayout.pages) {
    const tabelle = dokument.getElementById(grid);
    aktuell.set(grid, { col: kErste, row: kErste });
    const start = dokument.getElementById(cellId(grid, kErste, kErste));
    start.setAttribute("aria-selected", "true");
    tabelle.setAttribute("aria-activedescendant", start.id);
    const zeilen = kLayout.rowLabels.length;

    tabelle.addEventListener("focus", () => setze(tabelle, aktuell.get(grid)));
    tabelle.addEventListener("keydown", (ereignis) => {
      if (ereignis.altKey || ereignis.metaKey) return;
      const wohin = ziel(aktuell.get(grid), ereignis.key, ereignis.ctrlKey, headings.length, zeilen);
      if (!wohin) return;
      ereignis.preventDefault();
      const zelle = { col: begrenzt(wohin.col, headings.length), row: begrenzt(wohin.row, zeilen) };
      setze(tabelle, zelle);
      // A grid that scrolls sideways in one column brings the cell into view.
      dokument.getElementById(cellId(grid, zelle.col, zelle.row))
        .scrollIntoView({ block: "nearest", inline: "nearest" });
    });
    // A press on a heading or label, or on a row that holds nothing, moves nothing.
    tabelle.addEventListener("pointerdown", (ereignis) => {
      const zelle = ereignis.target instanceof Element ? ereignis.target.closest("td[id]") : null;
      if (!zelle || zelle.parentElement.rowIndex > zeilen) return;
      setze(tabelle, { col: zelle.cellIndex, row: zelle.parentElement.rowIndex });
    });
  }
  return { refresh: zeigeImPanel };
}
