// The loading of the core as the page shows it: a note in the status bar while the core loads,
// the note that it could not be loaded with a button that loads the page anew, and how long the
// page waits for it. The texts are the core's (window_layout.js).

import { kLayout } from "./window_layout.js";
import { benenneNach, texteVon } from "./window_markup.js";

// How long the page waits for the core, in milliseconds: a download that is never answered
// would otherwise leave it loading for good.
export const kLadefrist = 15000;

// Gives a promise that is kept as `laden` is kept, and broken as it is broken or once `frist`
// milliseconds have passed without either.
export function withDeadline(laden, frist) {
  return new Promise((fertig, abbruch) => {
    const uhr = setTimeout(() => abbruch(new Error(`not loaded within ${frist} ms`)), frist);
    laden.then((wert) => {
      clearTimeout(uhr);
      fertig(wert);
    }, (fehler) => {
      clearTimeout(uhr);
      abbruch(fehler);
    });
  });
}

// Fills the note of a core that could not be loaded (still hidden) in `dokument` with its text
// and its button, which loads the page anew.
export function baueKernhinweise(dokument) {
  const { failed, reload } = kLayout.notes;
  const hinweis = dokument.getElementById(failed);
  const text = dokument.createElement("span");
  text.textContent = texteVon(failed).text;
  const knopf = dokument.createElement("button");
  knopf.type = "button";
  knopf.id = reload;
  knopf.textContent = texteVon(reload).text;
  benenneNach(knopf, reload);
  knopf.addEventListener("click", () => dokument.defaultView.location.reload());
  hinweis.append(text, knopf);
}

// Shows in `dokument` what the core's state calls for: while it `loading`, the note of that in
// the status bar's third panel, where the core's first answer replaces it; once it has `failed`,
// the note of that, the panel emptied.
export function zeigeLadezustand(dokument, { loading, failed }) {
  const { loading: ladehinweis, failed: kernhinweis } = kLayout.notes;
  const feld = dokument.getElementById("Hinweisfeld");
  if (loading) feld.textContent = texteVon(ladehinweis).text;
  else if (failed) feld.textContent = "";
  dokument.getElementById(kernhinweis).hidden = !failed;
}
