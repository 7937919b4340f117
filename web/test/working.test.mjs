// The working beside the grids, as the desktop has it: the Rechenweg panel of the page in view
// with its number line, "Tabelle kopieren" onto the clipboard and the worksheet the browser
// prints, each compared with what the native core gives for the same entries.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { focusedId, openPage, startSite } from "./harness.mjs";
import { playNative } from "./native_core.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

// The worked example, as the native core gets it: 12,5 and 3 typed and each field left with Tab.
const kBeispiel = [["separator", ","], ["entered"], ["left", 1, "12,5", "0"], ["entered"],
  ["left", 2, "3", "0"]];

async function tippe(page, tasten) {
  for (const taste of tasten) {
    if (taste.length > 1 && /^[A-Z]/.test(taste)) await page.keyboard.press(taste);
    else await page.keyboard.type(taste);
  }
}

// Opens the page with the worked example entered and the product's page shown.
async function beispiel(optionen) {
  const page = await openPage(site, optionen);
  await tippe(page, ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"]);
  await page.locator("#reiterProdukt").click();
  return page;
}

// The native core's answer to `anfrage` after the worked example.
function nativ(anfrage, vorher = kBeispiel) {
  return playNative([...vorher, anfrage]).at(-1);
}

// What the panel shows, read as a user reads it.
function panel(page) {
  return page.evaluate(() => {
    const texte = (id) => [...document.querySelectorAll(`#${id} li`)].map((e) => e.textContent);
    const rechenweg = document.getElementById("Rechenweg");
    return { offen: !rechenweg.hidden, title: document.getElementById("Rechenwegtitel").textContent,
      hints: texte("Rechenweghinweise"), steps: texte("Rechenwegschritte"),
      reliable: document.getElementById("ZuverlaessigeStellen").textContent };
  });
}

function erwartetesPanel(seite) {
  return { offen: true, title: seite.title, hints: seite.hints, steps: seite.steps, reliable: seite.reliable };
}

// The number line's picture in `platz` as numbers and texts, in the form of the core's plan.
function strahlImBild(page, platz) {
  return page.evaluate((auswahl) => {
    const bild = document.querySelector(`${auswahl} svg`);
    const zahl = (e, name) => Number(e.getAttribute(name));
    const linie = (e) => ["x1", "y1", "x2", "y2"].map((n) => zahl(e, n));
    const anker = { start: "left", end: "right", middle: "middle" };
    return {
      name: bild.getAttribute("aria-label"), description: bild.getAttribute("aria-description"),
      role: bild.getAttribute("role"), width: zahl(bild, "width"), height: zahl(bild, "height"),
      bars: [...bild.querySelectorAll("rect")].map((e) => [zahl(e, "x"), zahl(e, "y"), zahl(e, "width"),
        zahl(e, "height"), parseInt(e.getAttribute("fill").slice(1), 16)]),
      marks: [...bild.querySelectorAll(".wertstrich")].map(linie),
      ticks: [...bild.querySelectorAll(".teilstrich")].map(linie),
      axis: linie(bild.querySelector(".achse")),
      guides: [...bild.querySelectorAll(".hilfslinie")].map(linie),
      texts: [...bild.querySelectorAll("text")].map((e) => [e.textContent, zahl(e, "x"), zahl(e, "y"),
        anker[e.getAttribute("text-anchor")]]),
    };
  }, platz);
}

// The core's plan in the same form.
function strahlImPlan(plan, seite, name) {
  const stelle = ({ x, width, align }) => (align === "left" ? x : align === "right" ? x + width : x + width / 2);
  return {
    name, description: seite.numberLine.description, role: "img", width: plan.width, height: plan.height,
    bars: plan.bars.map(({ x, y, width, height, colour }) => [x, y, width, height, colour]),
    marks: plan.bars.map(({ mark }) => mark), ticks: plan.ticks, axis: plan.axisLine, guides: plan.guides,
    texts: plan.texts.map((t) => [t.text, stelle(t), t.y + t.height / 2, t.align]),
  };
}

// The widths and the line height the page measures its number line's texts with in `platz`.
function gemessen(page, platz, texte) {
  return page.evaluate(async ([auswahl, liste]) => {
    const { messeTexte } = await import("./number_line.js");
    return messeTexte(liste, document.querySelector(auswahl));
  }, [platz, texte]);
}

describe("the Rechenweg panel", () => {
  test("shows the worked example's working, reliable digits and number line as the native core", async () => {
    const page = await beispiel();
    assert.equal(await page.locator("#Rechenweg").isVisible(), false);
    await page.getByRole("button", { name: "Rechenweg anzeigen", exact: true }).click();
    const seite = nativ(["working", "sgProdukt", "12,5", "0", "3", "0"]);
    assert.deepEqual(await panel(page), erwartetesPanel(seite));
    // The figures themselves, so that a driver and a page that agree on nothing fail as well.
    assert.equal(seite.title, "Rechenweg: Produkt");
    assert.equal(seite.steps[3], "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925");
    assert.equal(seite.reliable, "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45");
    assert.equal(await focusedId(page), "Rechenwegtitel", "the panel takes the focus");

    // The picture is the core's plan for the widths the page measured, to the last bit.
    const breite = await page.locator("#Zahlenstrahl").evaluate((e) => e.clientWidth);
    const { line, widths } = await gemessen(page, "#Zahlenstrahl", seite.numberLine.texts);
    const plan = nativ(["numberline", "sgProdukt", String(breite), String(line), widths.join(" ")]);
    assert.deepEqual(await strahlImBild(page, "#Zahlenstrahl"), strahlImPlan(plan, seite, "Zahlenstrahl"));
    assert.deepEqual(plan.bars.map((b) => b.colour), [0x4682b4, 0x3ca05a, 0xdc7828]);
    assert.deepEqual(plan.texts.map((t) => t.text), ["Größe 1", "12,45", "12,55", "12,5", "Größe 2", "2,5",
      "3,5", "3", "Produkt", "31,125", "43,925", "37,5", "10", "20", "30", "40"]);
    assert.ok(plan.bars[2].x > plan.bars[1].x + plan.bars[1].width, "the product right of quantity 2");
    await page.context().close();
  });

  test("follows each accepted entry, a text typed but not yet taken and the page shown", async () => {
    const page = await beispiel();
    await page.locator("#acRechenweg").click();
    await page.locator("#reiterSumme").click();
    assert.deepEqual(await panel(page), erwartetesPanel(nativ(["working", "sgSumme", "12,5", "0", "3", "0"])));

    await page.locator("#eGroesse2").click();
    await page.keyboard.press("Control+A");
    await page.keyboard.type("4");
    const getippt = nativ(["working", "sgSumme", "12,5", "0", "4", "0"], [...kBeispiel, ["entered"]]);
    assert.equal(getippt.hints.length, 1);
    assert.deepEqual(await panel(page), erwartetesPanel(getippt));

    await page.keyboard.press("Tab");
    const danach = [...kBeispiel, ["entered"], ["left", 2, "4", "0"]];
    const genommen = nativ(["working", "sgSumme", "12,5", "0", "4", "0"], danach);
    assert.deepEqual(genommen.hints, []);
    assert.equal(genommen.steps[0], "Größe = G₁ + G₂ = 12,5 + 4 = 16,5");
    assert.deepEqual(await panel(page), erwartetesPanel(genommen));
    const { texts } = await strahlImBild(page, "#Zahlenstrahl");
    assert.deepEqual(texts.slice(0, 4).map(([text]) => text), ["Größe 1", "12,45", "12,55", "12,5"]);
    assert.ok(texts.some(([text]) => text === "16,5"), "the sum's new value on the line");

    // A refused entry says why.
    await page.locator("#eGroesse1").click();
    await page.keyboard.press("Control+A");
    await tippe(page, ["-2", "Tab"]);
    const abgelehnt = nativ(["working", "sgSumme", "-2", "0", "4", "0"],
      [...danach, ["entered"], ["left", 1, "-2", "0"], ["entered"]]);
    assert.deepEqual(abgelehnt.hints, ["Größe 1: Eingabe nicht übernommen. Negative Größen werden nicht eingegeben."]);
    assert.deepEqual(await panel(page), erwartetesPanel(abgelehnt));
    await page.context().close();
  });

  test("after a change of the mark names the entries as the fields then show them, and why one is refused", async () => {
    const page = await openPage(site);
    await tippe(page, ["Tab", "Tab", "12,5", "Tab", "Tab", "1,5E5", "Tab"]);
    await page.locator("#acRechenweg").click();
    await page.locator("#reiterSumme").click();
    await page.getByRole("radio", { name: "Dezimalzeichen: Punkt", exact: true }).click();
    const seite = nativ(["working", "sgSumme", "12.5", "0", "1.5E5", "0"], [["separator", ","], ["entered"],
      ["left", 1, "12,5", "0"], ["entered"], ["left", 2, "1,5E5", "0"], ["separator", "."]]);
    assert.deepEqual(seite.hints,
      ["Größe 2: Eingabe nicht übernommen. Zehnerpotenzen ausschreiben, z. B. 150000 statt 1.5E5."]);
    assert.deepEqual(await panel(page), erwartetesPanel(seite));
    await page.context().close();
  });

  test("F1 opens it by keyboard, Escape closes it and gives the focus back", async () => {
    const page = await openPage(site);
    await tippe(page, ["Tab", "Tab", "12,5"]);
    await page.keyboard.press("F1");
    assert.equal(await focusedId(page), "Rechenwegtitel");
    // The text typed is not yet taken: the panel says so, and the window had no exit.
    const seite = nativ(["working", "sgEinzeln", "12,5", "0", "", "0"], [["separator", ","], ["entered"]]);
    assert.deepEqual(await panel(page), erwartetesPanel(seite));
    assert.match(seite.hints[0], /^Größe 1: Die Eingabe ist noch nicht übernommen/);
    assert.equal(await page.locator("#sgEinzeln tbody td").first().textContent(), "");
    assert.equal(await page.locator("#Zahlenstrahl svg").count(), 0, "no figures, no number line");
    await page.keyboard.press("Escape");
    assert.equal(await page.locator("#Rechenweg").isVisible(), false);
    assert.equal(await focusedId(page), "eGroesse1");
    await page.keyboard.press("Tab");
    assert.equal(await page.locator("#sgEinzeln tbody td").first().textContent(), "12,5");
    assert.equal(await page.locator("#acRechenweg").getAttribute("aria-expanded"), "false");
    await page.context().close();
  });

  for (const [name, groesse] of [["a 390 x 844 phone", { width: 390, height: 844, touch: true }],
    ["a 1366 x 768 desktop", { width: 1366, height: 768, touch: false }]]) {
    test(`on ${name} it is tapped or clicked open, in view, and fits without sideways scrolling`, async () => {
      const context = await site.browser.newContext({ locale: "de-DE", viewport: groesse,
        hasTouch: groesse.touch, isMobile: groesse.touch, serviceWorkers: "block" });
      const page = await context.newPage();
      await page.goto(site.base);
      await page.waitForFunction(() => document.documentElement.dataset.engine === "geladen");
      const druecke = (auswahl) => (groesse.touch ? page.locator(auswahl).tap() : page.locator(auswahl).click());
      for (const [feld, text] of [["#eGroesse1", "12,5"], ["#eGroesse2", "3"]]) {
        await druecke(feld);
        await page.keyboard.type(text);
        await page.keyboard.press("Tab");
      }
      await druecke("#reiterProdukt");
      await druecke("#acRechenweg");
      const lage = await page.evaluate(() => {
        const imBild = (e) => {
          const r = e.getBoundingClientRect();
          return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
        };
        const bild = document.querySelector("#Zahlenstrahl svg");
        const groesse = (e) => parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom;
        const texte = [...document.querySelectorAll("#Rechenweg li, #Rechenweg p, #Rechenweg h2, #Rechenweg svg text")];
        const roll = document.getElementById("Rollbereich");
        return { titel: imBild(document.getElementById("Rechenwegtitel")),
          schliessen: imBild(document.getElementById("RechenwegSchliessen")),
          strahl: bild.getBoundingClientRect().width <= document.getElementById("Zahlenstrahl").clientWidth *
            bild.currentCSSZoom + 0.5,
          seite: document.scrollingElement.scrollWidth <= innerWidth,
          fenster: roll.scrollWidth <= roll.clientWidth,
          kleinste: Math.min(...texte.map(groesse)) };
      });
      const { kleinste, ...imBild } = lage;
      assert.deepEqual(imBild, { titel: true, schliessen: true, strahl: true, seite: true, fenster: true });
      if (groesse.touch) assert.ok(kleinste >= 16, `text of ${kleinste} pixels`);
      // The close button is a target of 24 x 24 at least, 44 high on a touch screen.
      const zu = await page.locator("#RechenwegSchliessen").boundingBox();
      assert.ok(zu.width >= 24 && zu.height >= (groesse.touch ? 44 : 24), `${zu.width} x ${zu.height}`);
      await druecke("#RechenwegSchliessen");
      assert.equal(await page.locator("#Rechenweg").isVisible(), false);
      await context.close();
    });
  }
});

test("the native core answers null for a grid it does not know and a frame that is no number", () => {
  assert.deepEqual(playNative([["working", "sgSumm", "", "", "", ""], ["table", "Form1"], ["worksheet", ""],
    ["numberline", "sgSumme", "nan", "12", "1 2"], ["numberline", "sgX", "100", "12", ""]]),
  [null, null, null, null, null]);
});

describe("Tabelle kopieren", () => {
  // The clipboard's text and its HTML as written, which chromium keeps as it parsed it.
  async function zwischenablage(page) {
    return page.evaluate(async () => {
      const [eintrag] = await navigator.clipboard.read({ unsanitized: ["text/html"] });
      const text = await (await eintrag.getType("text/plain")).text();
      const html = await (await eintrag.getType("text/html")).text();
      const gelesen = (quelle) => new DOMParser().parseFromString(quelle, "text/html").documentElement.outerHTML;
      return { text, html, dokument: gelesen(html) };
    });
  }

  // The native core's table in the form of zwischenablage().
  async function erwartet(page, grid) {
    const { text, html } = nativ(["table", grid]);
    const dokument = await page.evaluate((quelle) =>
      new DOMParser().parseFromString(quelle, "text/html").documentElement.outerHTML, html);
    return { text, dokument };
  }

  for (const [art, kopiere] of [
    ["the button", (page) => page.locator("#acTabelleKopieren").click()],
    ["Ctrl+Shift+C in the grid", async (page) => {
      await page.locator("#sgProdukt").click();
      await page.keyboard.press("Control+Shift+C");
    }],
  ]) {
    test(`${art} puts the native core's tab-separated text and HTML document on the clipboard`, async () => {
      const page = await beispiel();
      await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
      await kopiere(page);
      await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "");
      const ablage = await zwischenablage(page);
      const soll = await erwartet(page, "sgProdukt");
      assert.equal(ablage.text, soll.text);
      assert.deepEqual(ablage.dokument, soll.dokument);
      assert.match(soll.text, /^\tGröße 1:\tGröße 2:\tProdukt:\nGröße:\t12,5\t3\t37,5\n/);
      assert.match(ablage.text, /\nObere Grenze:\t12,55\t3,5\t43,925\n/);
      assert.equal(ablage.text.split("\n").length, 9, "the headings and seven figures, no empty row");
      assert.match(ablage.html, /<meta charset="utf-8">/);
      assert.match(ablage.html, /<caption>Produkt: 12,5 \(Fehler autom\.\) und 3 \(Fehler autom\.\)<\/caption>/);
      assert.match(ablage.html, /<tr><th>Obere Grenze:<\/th><td>12,55<\/td><td>3,5<\/td><td>43,925<\/td><\/tr>/);
      await page.context().close();
    });
  }

  test("without the Clipboard API the browser's copy event takes both", async () => {
    const page = await beispiel();
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.evaluate(() => { delete window.ClipboardItem; });
    await page.locator("#reiterSumme").click();
    await page.locator("#acTabelleKopieren").click();
    const ablage = await zwischenablage(page);
    const soll = await erwartet(page, "sgSumme");
    assert.equal(ablage.text, soll.text);
    assert.deepEqual(ablage.dokument, soll.dokument);
    await page.context().close();
  });
});

describe("Arbeitsblatt drucken", () => {
  function programm(name, argumente) {
    return execFileSync(name, argumente, { encoding: "utf8" });
  }

  test("prints one A4 page with both entries, the five grids and the working of the page in view", async () => {
    const page = await beispiel();
    // The button asks the browser to print.
    await page.evaluate(() => { window.print = () => { window.gedruckt = true; }; });
    await page.locator("#acArbeitsblattDrucken").click();
    assert.equal(await page.evaluate(() => window.gedruckt), true);

    const ordner = await mkdtemp(join(tmpdir(), "tovalin-blatt-"));
    try {
      const pdf = join(ordner, "arbeitsblatt.pdf");
      await page.emulateMedia({ media: "print" });
      await page.pdf({ path: pdf, preferCSSPageSize: true });
      const info = programm("pdfinfo", [pdf]);
      assert.match(info, /Pages:\s+1\n/);
      assert.match(info, /Page size:\s+594\.96 x 841\.92 pts \(A4\)/);

      const text = programm("pdftotext", ["-layout", pdf, "-"]).replace(/[ \t]+/g, " ");
      const blatt = nativ(["worksheet", "sgProdukt"]);
      const erwartet = [...blatt.head, blatt.heading, ...blatt.entries,
        ...blatt.tables.flatMap((t) => [t.title, ...t.rows.flat().filter((zelle) => zelle !== "")]),
        blatt.page.title, ...blatt.page.steps, blatt.page.reliable,
        ...blatt.page.numberLine.texts];
      for (const stueck of erwartet) assert.ok(text.includes(stueck), stueck);
      // The figures themselves.
      for (const stueck of ["Größe 1: 12,5; Fehler automatisch (halbe Einheit der letzten Ziffer)",
        "35,1085714285713", "Rechenweg: Produkt", "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925",
        "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45"]) {
        assert.ok(text.includes(stueck), stueck);
      }
      assert.ok(!text.includes("Rechenweg anzeigen"), "no control of the window is printed");

      // The number line's labels, between the working's title and its first step, are drawn at
      // the size of the table texts: the picture is laid out for the printed width.
      const woerter = [...programm("pdftotext", ["-bbox", pdf, "-"])
        .matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
        .map((m) => ({ text: m[5], breite: Number(m[3]) - Number(m[1]), oben: Number(m[2]), unten: Number(m[4]) }));
      const titel = woerter.find((w) => w.text === "Rechenweg:");
      const schritte = woerter.find((w) => w.text === "G₁" && w.oben > titel.unten);
      const imStrahl = woerter.filter((w) => w.oben > titel.unten && w.unten < schritte.oben);
      assert.deepEqual(imStrahl.map((w) => w.text).sort(), [...blatt.page.numberLine.texts.join(" ").split(" ")].sort());
      for (const wort of ["31,125", "43,925", "12,45", "2,5"]) {
        const inTabelle = woerter.find((w) => w.text === wort && w.unten < titel.oben);
        const imBild = imStrahl.find((w) => w.text === wort);
        assert.ok(Math.abs(imBild.breite / inTabelle.breite - 1) < 0.01, `${wort}: ${imBild.breite} / ${inTabelle.breite}`);
        assert.ok(Math.abs((imBild.unten - imBild.oben) / (inTabelle.unten - inTabelle.oben) - 1) < 0.01, wort);
      }

      // Within margins of 15 mm: the box of the dark pixels, at 2 pixels per point.
      programm("pdftoppm", ["-r", "144", "-gray", "-singlefile", pdf, join(ordner, "seite")]);
      const tinte = tintenrahmen(await readFile(join(ordner, "seite.pgm")));
      const rand = (15 / 25.4) * 72 * 2;
      assert.ok(tinte.links >= rand - 1 && tinte.oben >= rand - 1 &&
        tinte.rechts <= 595 * 2 - rand + 1 && tinte.unten <= 842 * 2 - rand + 1, JSON.stringify(tinte));
    } finally {
      await rm(ordner, { recursive: true, force: true });
    }
  });

  test("sets table texts and the number line in 8 points at least and other texts in 9", async () => {
    const page = await beispiel();
    await page.emulateMedia({ media: "print" });
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const masse = await page.evaluate(() => {
      const punkte = (e) => (parseFloat(getComputedStyle(e).fontSize) * 72) / 96;
      const blatt = document.getElementById("Arbeitsblatt");
      const mitText = [...blatt.querySelectorAll("*")].filter((e) =>
        [...e.childNodes].some((k) => k.nodeType === Node.TEXT_NODE && k.textContent.trim() !== ""));
      const tabelle = (e) => e.closest("table, svg") !== null;
      return {
        sichtbar: blatt.checkVisibility(), fenster: document.getElementById("Form1").checkVisibility(),
        anzahl: mitText.length, strahl: mitText.filter((e) => e.closest("svg")).length,
        tabellen: Math.min(...mitText.filter(tabelle).map(punkte)),
        sonst: Math.min(...mitText.filter((e) => !tabelle(e)).map(punkte)),
      };
    });
    assert.equal(masse.sichtbar, true);
    assert.equal(masse.fenster, false);
    assert.ok(masse.anzahl > 150, `${masse.anzahl} elements with text`);
    assert.equal(masse.strahl, 16, "the number line's labels");
    assert.ok(masse.tabellen >= 8 - 1e-6, `table texts of ${masse.tabellen} points`);
    assert.ok(masse.sonst >= 9 - 1e-6, `other texts of ${masse.sonst} points`);
    await page.context().close();
  });
});

// The box of the dark pixels of a binary PGM image (P5, 8 bits).
function tintenrahmen(daten) {
  const kopf = daten.toString("latin1", 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  const [breite, hoehe] = [Number(kopf[1]), Number(kopf[2])];
  const anfang = kopf[0].length;
  const rahmen = { links: breite, oben: hoehe, rechts: -1, unten: -1 };
  for (let y = 0; y < hoehe; ++y) {
    for (let x = 0; x < breite; ++x) {
      if (daten[anfang + y * breite + x] < 250) {
        rahmen.links = Math.min(rahmen.links, x);
        rahmen.rechts = Math.max(rahmen.rechts, x);
        rahmen.oben = Math.min(rahmen.oben, y);
        rahmen.unten = Math.max(rahmen.unten, y);
      }
    }
  }
  return rahmen;
}
