// A thousand random event sequences played on the page, through its own event handlers, and the
// same events through the native core: after every step the page shows exactly the native
// core's cells, workings (each cell hovered), status text, error controls and fault messages.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openPage, startSite } from "./harness.mjs";
import { applyAnswer, kRechenwegAnfragen, playNative, shownState, startState } from "./native_core.mjs";
import { readPageState } from "./page_state.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kFolgen = Number(process.env.TOVALIN_SEQUENCES ?? 1000);
const kSchritte = 8;
const kSeed = 0x70a1;
const kJeAufruf = 100;

// Runs in the page: plays `anzahl` sequences from `seed` on, each from a fresh core under a
// separator of its own. Gives for each the engine calls the page made, its separator changes
// among them, and after each step what the page showed.
async function spieleFolgen({ seed, anzahl, schritte, lies }) {
  const liesZustand = eval(`(${lies})`);
  const engine = await import("./engine.js");
  const { fehlermeldungAussteht } = await import("./fault_box.js");
  let zustand = seed >>> 0;
  const zufall = () => {
    zustand = (zustand + 0x6d2b79f5) >>> 0;
    let t = zustand;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const wahl = (liste) => liste[Math.floor(zufall() * liste.length)];
  const ziffern = (n) => Array.from({ length: n }, () => wahl("0123456789")).join("");
  const kUnsinn = ["", "abc", "1,2,3", " 5", "+3", "1e", ",5", "5,", "-", "1 000", "0x10", "--1"];
  function text() {
    const art = zufall();
    const komma = wahl([",", ",", "."]);
    if (art < 0.55) {
      return `${wahl(["", "", "", "-"])}${ziffern(1 + Math.floor(zufall() * 4))}` +
        (zufall() < 0.6 ? `${komma}${ziffern(1 + Math.floor(zufall() * 3))}` : "");
    }
    if (art < 0.7) return `${ziffern(1)}${komma}${ziffern(1)}${wahl(["E", "e"])}${wahl(["", "-"])}${wahl(["3", "30", "300", "308", "310", "4000", "4950"])}`;
    if (art < 0.8) return wahl(["0", "-0", "0,0", "0.0", "00"]);
    return wahl(kUnsinn);
  }
  const element = (id) => document.getElementById(id);
  const sichtbar = (e) => e.closest("[hidden]") === null;
  const takt = () => new Promise((fertig) => setTimeout(fertig, 0));
  const dialog = element("Fehlerfenster");
  // Answers every fault box with OK, those queued behind the first included.
  async function schliesseBoxen(meldungen) {
    for (let i = 0; i < 100 && fehlermeldungAussteht(); ++i) {
      if (dialog.open) {
        meldungen.push(element("Fehlertext").textContent);
        element("FehlerOK").click();
      }
      await takt();
    }
  }

  const folgen = [];
  for (let f = 0; f < anzahl; ++f) {
    // Leaving a field here is the last sequence's event, and so is its box.
    element("reiterEinzeln").focus();
    await schliesseBoxen([]);
    for (const n of [1, 2]) {
      element(`eGroesse${n}`).value = "";
      element(`eFehler${n}`).value = "0";
      element(`rbAuto${n}`).checked = true;
      element(`rbAbs${n}`).checked = true;
    }
    const trenner = wahl([",", "."]);
    const kern = await engine.loadCore();
    // A fresh core has told the page of no cell yet: the grids are as at start.
    for (const zelle of document.querySelectorAll("table[id^=sg] tbody td")) {
      zelle.textContent = "";
      zelle.removeAttribute("title");
      zelle.removeAttribute("aria-description");
    }
    const aufrufe = [];
    // The page gives the engine the language's separator as it connects; this sequence's own
    // comes after it, as a change of the language would.
    engine.connectEngine({
      ...kern,
      fieldEntered() { aufrufe.push(["entered"]); return kern.fieldEntered(); },
      fieldLeft(q, w, e) { aufrufe.push(["left", q, w, e]); return kern.fieldLeft(q, w, e); },
      radioSelected(k, w, e) { aufrufe.push(["radio", k, w, e]); return kern.radioSelected(k, w, e); },
      separatorChanged(c) { aufrufe.push(["separator", c]); return kern.separatorChanged(c); },
    });
    engine.separatorChanged(trenner);
    const bilder = [];
    for (let s = 0; s < schritte; ++s) {
      const felder = ["eGroesse1", "eGroesse2", "eFehler1", "eFehler2"].map(element).filter(sichtbar);
      const knoepfe = [...document.querySelectorAll("#Form1 input[type=radio]")].filter(sichtbar);
      if (zufall() < 0.65) {
        const feld = wahl(felder);
        feld.focus();
        feld.value = text();
        feld.dispatchEvent(new Event("input", { bubbles: true }));
        const weiter = zufall();
        if (weiter < 0.25) {
          const knopf = wahl(knoepfe);
          knopf.focus();
          knopf.click();
        } else if (weiter < 0.4) {
          wahl([...document.querySelectorAll("#Reiter [role=tab]")]).focus();
        } else {
          wahl(felder.filter((anderes) => anderes !== feld)).focus();
        }
      } else {
        const knopf = wahl(knoepfe);
        knopf.focus();
        knopf.click();
      }
      const meldungen = [];
      await schliesseBoxen(meldungen);
      bilder.push({ aufrufe: aufrufe.length, meldungen, zustand: liesZustand() });
    }
    folgen.push({ aufrufe, bilder });
  }
  return folgen;
}

test(`${kFolgen} random event sequences: the page shows what the native core gives`, async (t) => {
  const page = await openPage(site);
  const folgen = [];
  for (let erste = 0; erste < kFolgen; erste += kJeAufruf) {
    folgen.push(...await page.evaluate(spieleFolgen, { seed: kSeed + erste,
      anzahl: Math.min(kJeAufruf, kFolgen - erste), schritte: kSchritte, lies: readPageState.toString() }));
  }
  // Each step's calls, the page's separator changes among them, then the working of every
  // figure cell. The calls after a sequence's last step (the next sequence's first move) belong
  // to no step.
  const ereignisse = folgen.flatMap(({ aufrufe, bilder }) => [["reset"],
    ...bilder.flatMap(({ aufrufe: bis }, schritt) =>
      [...aufrufe.slice(schritt === 0 ? 0 : bilder[schritt - 1].aufrufe, bis), ...kRechenwegAnfragen])]);
  const antworten = playNative(ereignisse);
  assert.equal(antworten.length, folgen.reduce((summe, { bilder }) =>
    summe + (bilder.at(-1)?.aufrufe ?? 0) + bilder.length * kRechenwegAnfragen.length, 0));

  let naechste = 0, verglichen = 0, fehler = 0, abgelehnt = 0;
  for (const [nummer, { bilder }] of folgen.entries()) {
    const gezeigt = startState();
    let vorher = 0;
    for (const [schritt, { aufrufe: bis, meldungen, zustand }] of bilder.entries()) {
      const wo = `sequence ${nummer}, step ${schritt}`;
      const neue = antworten.slice(naechste, naechste + bis - vorher);
      naechste += bis - vorher;
      const rechenwege = antworten.slice(naechste, naechste + kRechenwegAnfragen.length);
      naechste += kRechenwegAnfragen.length;
      for (const antwort of neue) applyAnswer(gezeigt, antwort);
      const erwarteteMeldungen = neue.filter((a) => a.fault).map((a) => `${a.fault}.`);
      assert.deepEqual(meldungen, erwarteteMeldungen, wo);
      if (bis > 0) {
        assert.deepEqual(zustand, shownState(gezeigt, rechenwege), wo);
        ++verglichen;
      }
      fehler += erwarteteMeldungen.length;
      abgelehnt += neue.filter((a) => a.status === "Gültige Zahlen eingeben!").length;
      vorher = bis;
    }
  }
  t.diagnostic(`${verglichen} steps compared, ${fehler} faults, ${abgelehnt} refusals`);
  // The sequences reach what matters: figures, refusals and faults, each many times.
  assert.ok(verglichen > kFolgen * kSchritte * 0.8, `${verglichen} steps compared`);
  assert.ok(fehler > kFolgen / 50, `${fehler} faults`);
  assert.ok(abgelehnt > kFolgen / 10, `${abgelehnt} refusals`);
  await page.context().close();
});
