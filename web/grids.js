// The five result grids: HTML tables of 9 rows, with the headings in row 0 and column 0 as the
// desktop window writes them at start, and a one-pixel line after each 160-pixel cell.

const kZeilenbeschriftungen = [
  "Größe:",
  "Absoluter Fehler:",
  "Relativer Fehler in %:",
  "Obere Grenze:",
  "Untere Grenze:",
  "Schwankungsbreite:",
  "Schwankungsbreite in %:",
];

const kZeilen = 9;
const kStandardhoehe = 24;

const kGitter = [
  {
    name: "sgEinzeln",
    spalten: ["Größe 1:"],
    hoehen: [24, 24, 24, 24, 25, 24, 24, 26, 24],
  },
  { name: "sgSumme", spalten: ["Größe 1:", "Größe 2:", "Summe:"] },
  { name: "sgDifferenz", spalten: ["Größe 1:", "Größe 2:", "Differenz:"] },
  {
    name: "sgProdukt",
    spalten: ["Größe 1:", "Größe 2:", "Produkt:"],
    hoehen: [24, 23, 24, 24, 24, 24, 24, 24, 24],
  },
  { name: "sgQuotient", spalten: ["Größe 1:", "Größe 2:", "Quotient:"] },
];

const ohneDoppelpunkt = (text) => text.trim().replace(/:$/, "");

// "Spalten: Größe 1, Größe 2, Summe. Zeilen: Größe, ..." as the desktop describes its grids.
function beschreibung(spalten) {
  return `Spalten: ${spalten.map(ohneDoppelpunkt).join(", ")}. ` +
    `Zeilen: ${kZeilenbeschriftungen.map(ohneDoppelpunkt).join(", ")}.`;
}

function zelle(dokument, art, text, hoehe, bereich) {
  const element = dokument.createElement(art);
  element.textContent = text;
  element.style.height = `${hoehe + 1}px`;
  if (bereich) element.scope = bereich;
  return element;
}

// Builds each grid's table inside its placeholder (an element with data-gitter="name") within
// `dokument`; the table is named after its page's tab and is a tab stop.
export function buildGrids(dokument) {
  for (const gitter of kGitter) {
    const platz = dokument.querySelector(`[data-gitter="${gitter.name}"]`);
    const seite = dokument.getElementById(platz.closest("[role=tabpanel]").getAttribute("aria-labelledby"));
    const tabelle = dokument.createElement("table");
    tabelle.id = gitter.name;
    tabelle.tabIndex = 0;
    tabelle.setAttribute("aria-label", seite.textContent.trim());
    tabelle.setAttribute("aria-description", beschreibung(gitter.spalten));
    const kopf = tabelle.createTHead();
    const rumpf = tabelle.createTBody();
    for (let zeile = 0; zeile < kZeilen; ++zeile) {
      const hoehe = gitter.hoehen?.[zeile] ?? kStandardhoehe;
      const reihe = (zeile === 0 ? kopf : rumpf).insertRow();
      if (zeile === 0) {
        const ecke = zelle(dokument, "td", "", hoehe);
        ecke.className = "ecke";
        reihe.append(ecke);
        for (const titel of gitter.spalten) reihe.append(zelle(dokument, "th", titel, hoehe, "col"));
        continue;
      }
      reihe.append(zelle(dokument, "th", kZeilenbeschriftungen[zeile - 1] ?? "", hoehe, "row"));
      for (let spalte = 1; spalte <= gitter.spalten.length; ++spalte) {
        reihe.append(zelle(dokument, "td", "", hoehe));
      }
    }
    platz.append(tabelle);
  }
}

// Sets the text of cell (col, row) of the grid named `name` ("sgSumme"), headings included.
// Throws RangeError for a grid or cell that does not exist.
export function setCell(dokument, name, col, row, text) {
  const zelle = dokument.getElementById(name)?.rows[row]?.cells[col];
  if (!zelle) throw new RangeError(`no cell (${col}, ${row}) in grid ${name}`);
  zelle.textContent = text;
}

// Gives the grid cell `zelle` its working as tooltip and accessible description, as the desktop's
// cell has them; an empty working or none (null) leaves the cell without either.
export function describeCell(zelle, working) {
  if (working) {
    zelle.title = working;
    zelle.setAttribute("aria-description", working);
  } else {
    zelle.removeAttribute("title");
    zelle.removeAttribute("aria-description");
  }
}
