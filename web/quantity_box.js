// The group box of one quantity: its value field, its error field with the "%" label, the
// absolute/relative pair and, in a panel of their own, the automatic/manual pair. Each control
// is named as in the desktop window, its name beginning with the group box's caption.

const kBeschreibungen = {
  box: (titel) => `Wert und Fehler der ${titel}`,
  wert: "Nicht negative Zahl; sie gilt, sobald das Feld verlassen wird, etwa mit der Tab-Taste",
  fehler: "Fehler von Hand: absolut, oder in Prozent, wenn relativ gewählt ist",
  quelle: "Fehler automatisch oder von Hand",
  auto: "Fehler automatisch: eine halbe Einheit der letzten eingegebenen Stelle",
  man: "Fehler von Hand eingeben",
  abs: "Der eingegebene Fehler ist ein absoluter Betrag",
  rel: "Der eingegebene Fehler ist in Prozent des Werts angegeben",
};

function element(dokument, art, eigenschaften = {}, kinder = []) {
  const neu = dokument.createElement(art);
  for (const [name, wert] of Object.entries(eigenschaften)) {
    if (wert === true) neu.setAttribute(name, "");
    else if (wert !== false) neu.setAttribute(name, wert);
  }
  neu.append(...kinder);
  return neu;
}

// Fills the element with id GroupBox<nummer> of `dokument` (nummer 1 or 2) with the quantity's
// controls in their start state: automatic and absolute selected, the error controls hidden,
// the error field holding "0".
export function buildQuantityBox(dokument, nummer) {
  const box = dokument.getElementById(`GroupBox${nummer}`);
  const caption = `${nummer}. Größe:`;
  const titel = caption.slice(0, -1);
  const mitTitel = (text) => `${caption} ${text.trim()}`;
  const feld = (id, text, name, beschreibung, versteckt) => element(dokument, "input", {
    type: "text", class: "eingabe", id, "data-groesse": nummer, value: text, hidden: versteckt,
    autocomplete: "off", spellcheck: "false", "aria-label": mitTitel(name),
    "aria-description": beschreibung,
  });
  const knopf = (id, gruppe, text, beschreibung, gewaehlt, versteckt) =>
    element(dokument, "label", { class: "knopf", hidden: versteckt }, [
      element(dokument, "input", { type: "radio", id, name: `${gruppe}${nummer}`, checked: gewaehlt,
        "aria-label": mitTitel(text), "aria-description": beschreibung }),
      element(dokument, "span", {}, [text]),
    ]);

  box.setAttribute("role", "group");
  box.setAttribute("aria-label", titel);
  box.setAttribute("aria-description", kBeschreibungen.box(titel));
  box.append(
    element(dokument, "span", { class: "titel", "aria-hidden": "true" }, [caption]),
    element(dokument, "span", { class: "label", id: `Label${nummer}`, "aria-hidden": "true", hidden: true }, ["%"]),
    element(dokument, "span", { class: "label", id: `Label${nummer + 2}`, "aria-hidden": "true" }, ["Fehler:"]),
    feld(`eGroesse${nummer}`, "", "Wert", kBeschreibungen.wert, false),
    knopf(`rbAbs${nummer}`, "fehlerart", "absolut", kBeschreibungen.abs, true, true),
    knopf(`rbRel${nummer}`, "fehlerart", "  relativ", kBeschreibungen.rel, false, true),
    feld(`eFehler${nummer}`, "0", "Fehler", kBeschreibungen.fehler, true),
    element(dokument, "div", { class: "quelle", id: nummer === 1 ? "Panel1" : "Panel3", role: "group",
      "aria-label": mitTitel("Fehlerquelle"), "aria-description": kBeschreibungen.quelle }, [
      knopf(`rbAuto${nummer}`, "fehlerquelle", "autom.", kBeschreibungen.auto, true, false),
      knopf(`rbMan${nummer}`, "fehlerquelle", "manuell", kBeschreibungen.man, false, false),
    ]),
  );
}
