// The worksheet that the browser prints: the desktop's Arbeitsblatt on one A4 page, from the
// core's content (Erklaerungen::Arbeitsblatt) and its number line's plan. The print style sheet
// shows it in place of the window; on screen it is not shown.

// The width of the printed page's content in CSS pixels, for which its number line is laid out:
// A4's 210 mm less the print style sheet's margins of 15 mm on either side.
export const kDruckbreite = ((210 - 2 * 15) / 25.4) * 96;

function element(dokument, art, klasse, text) {
  const neu = dokument.createElement(art);
  if (klasse) neu.className = klasse;
  if (text !== undefined) neu.textContent = text;
  return neu;
}

// A grid with its page's title in the corner cell, its headings and labels as header cells.
function tabelle(dokument, { title, rows }) {
  const neu = element(dokument, "table", "blatttabelle");
  for (const [z, zeile] of rows.entries()) {
    const reihe = neu.insertRow();
    for (const [s, text] of zeile.entries()) {
      const kopf = z === 0 || s === 0;
      reihe.append(element(dokument, kopf ? "th" : "td", "", z === 0 && s === 0 ? title : text));
    }
  }
  return neu;
}

// Builds the worksheet's place at the end of `dokument`'s body; hidden from assistive technology,
// which has the window.
export function baueArbeitsblatt(dokument) {
  const blatt = element(dokument, "section");
  blatt.id = "Arbeitsblatt";
  blatt.setAttribute("aria-hidden", "true");
  const strahl = element(dokument, "div", "strahl");
  blatt.append(strahl);
  dokument.body.append(blatt);
  return blatt;
}

// The element whose font the worksheet's number line is set in, to measure its texts.
export function arbeitsblattZahlenstrahl(dokument) {
  return dokument.querySelector("#Arbeitsblatt .strahl");
}

// Fills the worksheet with `inhalt` (the core's worksheet) and `strahl`, its number line's
// picture or null for none: the head line to fill in, the heading and both entries beside the
// grid of the single quantity, the other four grids, and the working of the page in view.
export function fuelleArbeitsblatt(dokument, inhalt, strahl) {
  const blatt = dokument.getElementById("Arbeitsblatt");
  const kopfzeile = element(dokument, "div", "kopfzeile");
  for (const feld of inhalt.head) {
    const stelle = element(dokument, "div", "feld");
    stelle.append(element(dokument, "span", "", feld), element(dokument, "span", "linie"));
    kopfzeile.append(stelle);
  }
  const angaben = element(dokument, "div", "angaben");
  angaben.append(element(dokument, "h1", "", inhalt.heading),
    ...inhalt.entries.map((eingabe) => element(dokument, "p", "", eingabe)));
  const oben = element(dokument, "div", "oben");
  oben.append(angaben, tabelle(dokument, inhalt.tables[0]));

  const platz = arbeitsblattZahlenstrahl(dokument);
  platz.replaceChildren(...(strahl ? [strahl] : []));
  const { page } = inhalt;
  blatt.replaceChildren(kopfzeile, oben, ...inhalt.tables.slice(1).map((t) => tabelle(dokument, t)),
    element(dokument, "h2", "", page.title), platz,
    ...page.steps.map((schritt) => element(dokument, "p", "schritt", schritt)),
    ...(page.reliable ? [element(dokument, "p", "zuverlaessig", page.reliable)] : []));
}
