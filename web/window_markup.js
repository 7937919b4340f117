// The window's frame as the core describes it (window_layout.js, written at build time from the
// core's texts and names): the names of the window and the status bar, and the page control with
// its tabs and pages, each page with the places of its grid and its picture.

import { kLayout } from "./window_layout.js";

// The texts of the control named `name`; all empty for one that has none.
export function texteVon(name) {
  return kLayout.texts[name] ?? { text: "", name: "", description: "" };
}

// Gives `element` the accessible name and description of the control named `name`, where it has
// them.
export function benenneNach(element, name) {
  const { name: zugangsname, description: beschreibung } = texteVon(name);
  if (zugangsname) element.setAttribute("aria-label", zugangsname);
  if (beschreibung) element.setAttribute("aria-description", beschreibung);
}

function element(dokument, art, eigenschaften, text = "") {
  const neu = dokument.createElement(art);
  for (const [name, wert] of Object.entries(eigenschaften)) neu.setAttribute(name, wert);
  neu.textContent = text;
  return neu;
}

// Names the window (by its caption, as a window is) and its status bar in `dokument`, and fills
// the page control with a tab for each page ("reiterSumme" for the sheet "tsSumme"), then the
// pages: each holds the place of its grid (data-gitter) and its picture, named where the core
// gives the picture a name.
export function baueFenster(dokument) {
  dokument.getElementById(kLayout.window).setAttribute("aria-label", texteVon(kLayout.window).text);
  benenneNach(dokument.getElementById(kLayout.statusBar), kLayout.statusBar);

  const seiten = dokument.getElementById(kLayout.pageControl);
  const reiter = element(dokument, "div", { id: "Reiter", role: "tablist" });
  benenneNach(reiter, kLayout.pageControl);
  seiten.append(reiter);
  for (const { sheet, grid, picture } of kLayout.pages) {
    const tab = element(dokument, "button",
      { type: "button", role: "tab", id: `reiter${sheet.slice(2)}`, "aria-controls": sheet },
      texteVon(sheet).text);
    reiter.append(tab);
    const blatt = element(dokument, "div",
      { role: "tabpanel", class: "blatt", id: sheet, "aria-labelledby": tab.id });
    const bild = element(dokument, "div", { class: "bild", id: picture });
    if (texteVon(picture).name) {
      bild.setAttribute("role", "img");
      benenneNach(bild, picture);
    }
    blatt.append(element(dokument, "div", { class: "gitter", "data-gitter": grid }), bild);
    seiten.append(blatt);
  }
}
