// The page's structure as assistive technology and the eye see it, before any entry.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { coreSettled, openPage, serviceWorkerReady, startSite } from "./harness.mjs";
import { connectFakeEngine } from "./fake_engine.mjs";
import { nativeLayout } from "./native_core.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kGitter = [
  { gitter: "sgEinzeln", seite: "Einzelne Größe", spalten: ["Größe 1:"] },
  { gitter: "sgSumme", seite: "Summe", spalten: ["Größe 1:", "Größe 2:", "Summe:"] },
  { gitter: "sgDifferenz", seite: "Differenz", spalten: ["Größe 1:", "Größe 2:", "Differenz:"] },
  { gitter: "sgProdukt", seite: "Produkt", spalten: ["Größe 1:", "Größe 2:", "Produkt:"] },
  { gitter: "sgQuotient", seite: "Quotient", spalten: ["Größe 1:", "Größe 2:", "Quotient:"] },
];

const kZeilen = ["Größe:", "Absoluter Fehler:", "Relativer Fehler in %:", "Obere Grenze:",
  "Untere Grenze:", "Schwankungsbreite:", "Schwankungsbreite in %:", ""];

test("the page loads without a script error, a failed request or a console error", async () => {
  const context = await site.browser.newContext({ locale: "de-DE" });
  const page = await context.newPage();
  const probleme = [];
  page.on("pageerror", (fehler) => probleme.push(fehler.message));
  page.on("console", (meldung) => { if (meldung.type() === "error") probleme.push(meldung.text()); });
  page.on("requestfailed", (anfrage) => probleme.push(anfrage.url()));
  page.on("response", (antwort) => { if (!antwort.ok()) probleme.push(`${antwort.status()} ${antwort.url()}`); });
  await page.goto(site.base, { waitUntil: "networkidle" });
  assert.deepEqual(probleme, []);
  await serviceWorkerReady(page);
  assert.deepEqual(probleme, []);
  await context.close();
});

describe("accessible names", () => {
  // The names the desktop window gives its controls.
  const kNamen = [
    ["group", "1. Größe"], ["textbox", "1. Größe: Wert"], ["textbox", "1. Größe: Fehler"],
    ["group", "1. Größe: Fehlerquelle"], ["radio", "1. Größe: autom."],
    ["radio", "1. Größe: manuell"], ["radio", "1. Größe: absolut"], ["radio", "1. Größe: relativ"],
    ["group", "2. Größe"], ["textbox", "2. Größe: Wert"], ["textbox", "2. Größe: Fehler"],
    ["group", "2. Größe: Fehlerquelle"], ["radio", "2. Größe: autom."],
    ["radio", "2. Größe: manuell"], ["radio", "2. Größe: absolut"], ["radio", "2. Größe: relativ"],
    ["tablist", "Ergebnisse"],
    ["tab", "Einzelne Größe"], ["tab", "Summe"], ["tab", "Differenz"], ["tab", "Produkt"],
    ["tab", "Quotient"],
    ["tabpanel", "Einzelne Größe"], ["tabpanel", "Summe"], ["tabpanel", "Differenz"],
    ["tabpanel", "Produkt"], ["tabpanel", "Quotient"],
    ["grid", "Einzelne Größe"], ["grid", "Summe"], ["grid", "Differenz"], ["grid", "Produkt"],
    ["grid", "Quotient"],
    ["img", "Schaubild: Einzelne Größe"], ["img", "Schaubild: Summe"],
    ["img", "Schaubild: Differenz"], ["img", "Schaubild: Produkt"],
    ["status", "Statusleiste"],
    ["alertdialog", "Tovalin"],
  ];

  test("every control has the desktop's name, hidden ones included", async () => {
    const page = await openPage(site);
    for (const [role, name] of kNamen) {
      const anzahl = await page.getByRole(role, { name, exact: true, includeHidden: true }).count();
      assert.equal(anzahl, 1, `${role} "${name}"`);
    }
    // The quotient page has no picture to name.
    assert.equal(await page.getByRole("img", { includeHidden: true }).count(), 4);
    // Entry fields and buttons also say what they are for.
    for (const id of ["eGroesse1", "eFehler2", "rbAuto1", "rbMan2", "rbAbs1", "rbRel2"]) {
      const beschreibung = await page.locator(`#${id}`).getAttribute("aria-description");
      assert.ok(beschreibung?.length > 10, id);
    }
    await page.context().close();
  });

  test("chromium's own accessibility tree has the visible controls with those names", async () => {
    const page = await openPage(site);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const gesehen = new Set(nodes.filter((n) => !n.ignored)
      .map((n) => `${n.role?.value} ${n.name?.value ?? ""}`));
    for (const eintrag of ["textbox 1. Größe: Wert", "radio 2. Größe: manuell",
      "tablist Ergebnisse", "tab Summe", "grid Einzelne Größe", "columnheader Größe 1:",
      "rowheader Obere Grenze:", "status Statusleiste", "group 1. Größe: Fehlerquelle"]) {
      assert.ok(gesehen.has(eintrag), eintrag);
    }
    // Hidden controls are hidden from it too.
    assert.ok(!gesehen.has("textbox 1. Größe: Fehler"));
    await page.context().close();
  });

  test("visible captions keep the desktop's texts", async () => {
    const page = await openPage(site);
    const texte = await page.evaluate(() => ({
      titel: document.querySelector("#GroupBox1 .titel").textContent,
      relativ: document.querySelector("#rbRel2").nextElementSibling.textContent,
      auto: document.querySelector("#rbAuto1").nextElementSibling.textContent,
      fehler: document.getElementById("Label3").textContent,
      prozent: document.getElementById("Label2").textContent,
      reiter: document.getElementById("reiterEinzeln").textContent,
      eFehler: document.getElementById("eFehler1").value,
      titelzeile: document.title,
    }));
    assert.deepEqual(texte, { titel: "1. Größe:", relativ: "  relativ", auto: "autom.",
      fehler: "Fehler:", prozent: "%", reiter: "Einzelne Größe", eFehler: "0",
      titelzeile: "Tovalin" });
    await page.context().close();
  });
});

// The page's description, in its head and its manifest, and the fault box's button are the
// core's texts, as the native layout gives them, which the page holds no copy of.
test("the page's description and the fault box's button come from the core", async () => {
  const layout = nativeLayout();
  assert.equal(layout.description, "Lehrprogramm zum Rechnen mit gerundeten Größen");
  assert.equal(layout.texts[layout.faultBox.button].text, "OK");
  const page = await openPage(site);
  const gesehen = await page.evaluate((knopf) => ({
    beschreibung: document.querySelector('meta[name="description"]').content,
    knopf: document.getElementById(knopf).textContent,
  }), layout.faultBox.button);
  assert.deepEqual(gesehen, { beschreibung: layout.description,
    knopf: layout.texts[layout.faultBox.button].text });
  const manifest = await (await page.request.get(`${site.base}manifest.webmanifest`)).json();
  assert.equal(manifest.description, layout.description);
  await page.context().close();
});

describe("result grids", () => {
  test("each is a grid named after its page, with column and row headers", async () => {
    const page = await openPage(site);
    for (const { gitter, seite, spalten } of kGitter) {
      const tabelle = page.getByRole("grid", { name: seite, exact: true, includeHidden: true });
      const kopf = await tabelle.getByRole("columnheader", { includeHidden: true }).allTextContents();
      const zeilen = await tabelle.getByRole("rowheader", { includeHidden: true }).allTextContents();
      assert.deepEqual(kopf, spalten, gitter);
      assert.deepEqual(zeilen, kZeilen, gitter);
      const form = await page.evaluate((id) => {
        const t = document.getElementById(id);
        return { zeilen: t.rows.length, zellen: [...t.rows].map((r) => r.cells.length),
          leer: [...t.rows].slice(1).flatMap((r) => [...r.cells].slice(1).map((c) => c.textContent))
            .every((text) => text === ""),
          ecke: t.rows[0].cells[0].textContent, tabstopp: t.tabIndex,
          beschreibung: t.getAttribute("aria-description") };
      }, gitter);
      assert.equal(form.zeilen, 9, gitter);
      assert.deepEqual(form.zellen, Array(9).fill(spalten.length + 1), gitter);
      assert.ok(form.leer, `${gitter}: figure cells empty at start`);
      assert.equal(form.ecke, "", gitter);
      assert.equal(form.tabstopp, 0, gitter);
      assert.equal(form.beschreibung, `Spalten: ${spalten.map((s) => s.slice(0, -1)).join(", ")}. ` +
        "Zeilen: Größe, Absoluter Fehler, Relativer Fehler in %, Obere Grenze, Untere Grenze, " +
        "Schwankungsbreite, Schwankungsbreite in %.");
    }
    await page.context().close();
  });
});

// Rectangles as the desktop window has them: [left, top, width, height] in the window's pixels,
// relative to what the key names (the client area, or the control's tab sheet). The value fields
// stand on the group boxes' top line, 16 digits wide (16 digits of 6.125 pixels and 8 pixels of
// border and padding), and the group boxes are 11 pixels higher for them. The buttons of a pair
// stand 17 pixels apart, not 16, and Panel1 is as high as Panel3: zoomed to a 1024-pixel screen,
// each button is a target 24 pixels high that no other covers or cuts.
const kImFenster = [
  ["#GroupBox1", 0, 0, 337, 60], ["#GroupBox2", 344, 0, 337, 60],
  ["#eGroesse1", 72, 0, 106, 21], ["#eGroesse2", 416, 0, 106, 21],
  ["#Label3", 72, 27, 49, 20], ["#Label4", 416, 27, 49, 20],
  ["#Panel1", 120, 19, 65, 38], ["#Panel3", 464, 19, 70, 38],
  ["label:has(#rbAuto1)", 128, 21, 113, 17], ["label:has(#rbMan1)", 128, 38, 113, 17],
  ["label:has(#rbAuto2)", 472, 21, 55, 17], ["label:has(#rbMan2)", 472, 38, 55, 17],
  ["#Panel2", 0, 59, 689, 375], ["#PageControl1", 2, 61, 685, 374],
  ["#StatusBar1", 0, 434, 689, 19],
  ["#StatusBar1 .feld:nth-child(1)", 0, 434, 50, 19],
  ["#StatusBar1 .feld:nth-child(2)", 50, 434, 50, 19],
  ["#StatusBar1 .feld:nth-child(3)", 100, 434, 589, 19],
];

// The error controls, once shown.
const kVerborgen = [
  ["label:has(#rbAbs1)", 192, 21, 113, 17], ["label:has(#rbRel1)", 192, 38, 113, 17],
  ["#eFehler1", 256, 27, 57, 21], ["#Label1", 318, 27, 14, 20],
  ["label:has(#rbRel2)", 536, 38, 113, 17], ["#eFehler2", 600, 27, 57, 21],
  ["#Label2", 662, 27, 14, 20],
];

// Grids and pictures stand 11 pixels higher on their sheets, which keeps the window's height.
const kAufDemBlatt = [
  ["Einzelne Größe", '[data-gitter="sgEinzeln"]', 182, 14, 320, 203],
  ["Einzelne Größe", "#imEinzeln", 8, 221, 657, 121],
  ["Summe", '[data-gitter="sgSumme"]', 22, 14, 640, 201], ["Summe", "#imSumme", 8, 221, 657, 121],
  ["Differenz", '[data-gitter="sgDifferenz"]', 22, 14, 640, 201],
  ["Produkt", '[data-gitter="sgProdukt"]', 22, 14, 640, 201],
  ["Produkt", "#imProdukt", 8, 221, 657, 121],
  ["Quotient", '[data-gitter="sgQuotient"]', 22, 14, 640, 201],
  ["Quotient", "#imQuotient", 8, 221, 657, 121],
];

// The page zooms the window to fill the viewport; rectangles are measured in the window's
// pixels, to the nearest pixel: the zoomed layout snaps each edge to a 64th of a CSS pixel, and
// text (the value field's width is in digits) does not scale exactly.
function rechteck(page, auswahl, bezug) {
  return page.evaluate(([auswahl, bezug]) => {
    const zoom = document.getElementById("Form1").currentCSSZoom;
    const r = document.querySelector(auswahl).getBoundingClientRect();
    const b = (bezug ? document.querySelector(bezug) : document.getElementById("Klientenbereich"))
      .getBoundingClientRect();
    return [r.left - b.left, r.top - b.top, r.width, r.height].map((v) => Math.round(v / zoom));
  }, [auswahl, bezug]);
}

describe("layout at 100 %", () => {
  test("controls stand where the desktop window has them", async () => {
    const page = await openPage(site);
    for (const [auswahl, ...erwartet] of kImFenster) {
      assert.deepEqual(await rechteck(page, auswahl), erwartet, auswahl);
    }
    await page.evaluate(() => {
      for (const id of ["rbAbs1", "rbRel1", "rbRel2"]) document.getElementById(id).closest("label").hidden = false;
      for (const id of ["eFehler1", "Label1", "eFehler2", "Label2"]) document.getElementById(id).hidden = false;
    });
    for (const [auswahl, ...erwartet] of kVerborgen) {
      assert.deepEqual(await rechteck(page, auswahl), erwartet, auswahl);
    }
    for (const [seite, auswahl, ...erwartet] of kAufDemBlatt) {
      await page.getByRole("tab", { name: seite, exact: true }).click();
      assert.deepEqual(await rechteck(page, auswahl, "[role=tabpanel]:not([hidden])"), erwartet, auswahl);
    }
    await page.context().close();
  });

  test("overlapping controls lie as in the desktop window", async () => {
    const page = await openPage(site);
    await page.evaluate(() => {
      document.getElementById("rbAbs1").closest("label").hidden = false;
      document.getElementById("eFehler1").hidden = false;
    });
    // The error field lies over the right part of the kind buttons; the source panel cuts its
    // buttons at its right edge. Points in the window's pixels.
    const oben = await page.evaluate(() => {
      const zoom = document.getElementById("Form1").currentCSSZoom;
      const bereich = document.getElementById("Klientenbereich").getBoundingClientRect();
      const an = (x, y) => document.elementFromPoint(bereich.left + x * zoom, bereich.top + y * zoom);
      return [an(300, 31)?.id, an(190, 23)?.closest(".quelle") ?? null];
    });
    assert.equal(oben[0], "eFehler1");
    assert.equal(oben[1], null, "rbAuto1 is cut at the panel's right edge");
    await page.context().close();
  });

  test("a 1024 x 768 tablet shows the whole window without scrolling", async () => {
    const page = await openPage(site, { viewport: { width: 1024, height: 768 } });
    const masse = await page.evaluate(() => {
      const roll = document.getElementById("Rollbereich");
      const form = document.getElementById("Form1");
      const fenster = form.getBoundingClientRect();
      return { rollt: roll.scrollHeight > roll.clientHeight || roll.scrollWidth > roll.clientWidth,
        fenster: [fenster.width, fenster.height].map((v) => Math.round(v / form.currentCSSZoom)),
        rechts: fenster.right, unten: fenster.bottom };
    });
    assert.equal(masse.rollt, false);
    assert.deepEqual(masse.fenster, [689, 453]);
    assert.ok(masse.rechts <= 1024 && masse.unten <= 768);
    await page.context().close();
  });

  test("at 200 % the window scrolls inside the viewport and every tab stop comes into view", async () => {
    // A 1366 x 768 screen at 200 % zoom: 683 x 384 CSS pixels.
    const page = await openPage(site, { viewport: { width: 683, height: 384 }, deviceScaleFactor: 2 });
    const seite = await page.evaluate(() => ({
      breit: document.documentElement.scrollWidth <= innerWidth,
      status: document.getElementById("StatusBar1").getBoundingClientRect().bottom <= innerHeight,
      drittes: document.querySelector("#StatusBar1 .feld:last-child").getBoundingClientRect().width,
    }));
    assert.deepEqual(seite, { breit: true, status: true, drittes: 683 - 100 });
    await connectFakeEngine(page, { radioSelected: { rbMan2: { status: "", cells: [], fault: null,
      visibility: { eFehler2: true, rbAbs2: true, rbRel2: true, Label2: false } } } });
    await page.locator("#rbMan2").focus();
    await page.keyboard.press("Space");
    await page.locator("#reiterEinzeln").focus();
    for (let i = 0; i < 10; ++i) {
      await page.keyboard.press("Tab");
      const sichtbar = await page.evaluate(() => {
        const r = document.activeElement.getBoundingClientRect();
        const roll = document.getElementById("Rollbereich").getBoundingClientRect();
        return r.right > roll.left && r.left < roll.right && r.bottom > roll.top && r.top < roll.bottom;
      });
      assert.ok(sichtbar, `tab stop ${i + 1}`);
    }
    await page.context().close();
  });
});

describe("engine", () => {
  for (const datei of ["tovalin_core.wasm", "tovalin_core.mjs"]) {
    test(`a core whose ${datei} cannot be fetched leaves the page without results, and says so`, async () => {
      const context = await site.browser.newContext({ locale: "de-DE", serviceWorkers: "block" });
      const page = await context.newPage();
      await page.route(`**/${datei}`, (anfrage) => anfrage.fulfill({ status: 404 }));
      await page.goto(site.base);
      await coreSettled(page);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), "nicht geladen");
      assert.match(await page.locator("#Kernhinweis").textContent(), /^Der Rechenkern konnte nicht geladen werden/);
      assert.ok(await page.locator("#Kernhinweis").isVisible());
      await page.locator("#eGroesse1").click();
      await page.keyboard.type("12,5");
      await page.keyboard.press("Tab");
      assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
      assert.equal(await page.locator("#sgEinzeln").evaluate((t) => t.rows[1].cells[1].textContent), "");
      await context.close();
    });
  }

  test("the core loads with the page, and its note stays hidden", async () => {
    const page = await openPage(site);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), "geladen");
    assert.ok(!(await page.locator("#Kernhinweis").isVisible()));
    await page.context().close();
  });

  test("an incomplete binding is refused and changes nothing", async () => {
    const page = await openPage(site);
    const ergebnis = await page.evaluate(async () => {
      const engine = await import("./engine.js");
      try {
        engine.connectEngine({ fieldEntered() {}, fieldLeft() {} });
      } catch (fehler) {
        return [fehler.name, fehler.message, engine.engineState()];
      }
      return null;
    });
    assert.deepEqual(ergebnis, ["TypeError",
      "engine binding lacks radioSelected, separatorChanged, cellWorking, pictures, exerciseOpened, " +
      "exerciseNew, exerciseFromCode, exerciseCheck, exerciseTip, exerciseSolution", "geladen"]);
    await page.context().close();
  });
});
