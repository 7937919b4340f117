// The group box of one quantity: its value field, its error field with the "%" label, the
// absolute/relative pair and, in a panel of their own, the automatic/manual pair, each with the
// core's name, texts and start state (window_layout.js).

import { kLayout } from "./window_layout.js";
import { benenneNach, texteVon } from "./window_markup.js";

function element(dokument, art, eigenschaften = {}, kinder = []) {
  const neu = dokument.createElement(art);
  for (const [name, wert] of Object.entries(eigenschaften)) {
    if (wert === true) neu.setAttribute(name, "");
    else if (wert !== false) neu.setAttribute(name, wert);
  }
  neu.append(...kinder);
  return neu;
}

// Fills the group box of quantity `nummer` (1 or 2) in `dokument` with the quantity's controls
// in their start state: the start selection of its buttons, its error controls shown or hidden
// as at start, its fields holding their start texts.
export function baueGroessenfeld(dokument, nummer) {
  const namen = kLayout.quantities[nummer - 1];
  const versteckt = (name) => kLayout.shown[name] === false;
  // The control named `name`, with its accessible name and description.
  const benannt = (art, name, eigenschaften, kinder) => {
    const neu = element(dokument, art, { id: name, ...eigenschaften }, kinder);
    benenneNach(neu, name);
    return neu;
  };
  const feld = (name) => benannt("input", name, {
    type: "text", class: "eingabe", "data-groesse": nummer, value: texteVon(name).text,
    hidden: versteckt(name), autocomplete: "off", spellcheck: "false",
    // Enter moves on as Tab does (focus_rules.js); the on-screen keyboard says so.
    enterkeyhint: "next",
  });
  const knopf = (name, gruppe) =>
    element(dokument, "label", { class: "knopf", hidden: versteckt(name) }, [
      benannt("input", name, { type: "radio", name: `${gruppe}${nummer}`, "data-groesse": nummer,
        checked: kLayout.selected[name] }),
      element(dokument, "span", {}, [texteVon(name).text]),
    ]);
  const beschriftung = (name) => element(dokument, "span",
    { class: "label", id: name, "aria-hidden": "true", hidden: versteckt(name) },
    [texteVon(name).text]);

  const box = dokument.getElementById(namen.box);
  box.setAttribute("role", "group");
  benenneNach(box, namen.box);
  box.append(
    element(dokument, "span", { class: "titel", "aria-hidden": "true" }, [texteVon(namen.box).text]),
    beschriftung(namen.percent),
    beschriftung(namen.errorLabel),
    feld(namen.value),
    knopf(namen.absolute, "fehlerart"),
    knopf(namen.relative, "fehlerart"),
    feld(namen.error),
    benannt("div", namen.sourcePanel, { class: "quelle", role: "group" }, [
      knopf(namen.automatic, "fehlerquelle"),
      knopf(namen.manual, "fehlerquelle"),
    ]),
  );
}
