// The page on every screen: a phone and a tablet in portrait get one column, a tablet in
// landscape and a desktop the zoomed window; touch screens get 16-pixel text; every control is
// a target of at least 24 x 24 pixels; at 200 % nothing is cut off.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { coreSettled, startSite } from "./harness.mjs";
import { nativeState } from "./native_core.mjs";
import { pageState } from "./page_state.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

// A 1366 x 768 window at 200 % zoom has 683 x 384 CSS pixels, each two device pixels wide.
// `spalte`: laid out in one column; `rollt`: a grid of four columns scrolls sideways there.
const kGroessen = [
  { name: "a 390 x 844 phone", viewport: { width: 390, height: 844 }, touch: true, spalte: true, rollt: true },
  { name: "a 768 x 1024 tablet in portrait", viewport: { width: 768, height: 1024 }, touch: true, spalte: true,
    rollt: false },
  { name: "a 1024 x 768 tablet in landscape", viewport: { width: 1024, height: 768 }, touch: true, spalte: false },
  { name: "a 1366 x 768 desktop", viewport: { width: 1366, height: 768 }, touch: false, spalte: false },
  { name: "a 1366 x 768 desktop at 200 %", viewport: { width: 683, height: 384 }, deviceScaleFactor: 2,
    touch: false, spalte: true, rollt: false },
];

// Opens the page as on that screen; gives the page once the core has loaded.
async function oeffne({ viewport, deviceScaleFactor = 1, touch }) {
  const context = await site.browser.newContext({ locale: "de-DE", viewport, deviceScaleFactor,
    hasTouch: touch, isMobile: touch, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(site.base);
  await page.waitForSelector("#sgQuotient", { state: "attached" });
  await coreSettled(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), "geladen");
  await page.addScriptTag({ content: `${steuerelemente}\n${sichtbarerTeil}` });
  return page;
}

// A tap on a touch screen, a click elsewhere.
const drueckeAuf = (page, groesse, auswahl) =>
  groesse.touch ? page.locator(auswahl).tap() : page.locator(auswahl).click();

// Errors by hand for both quantities, the second relative: every error control is shown.
async function zeigeAlles(page, groesse) {
  for (const knopf of ["#rbMan1", "#rbMan2", "#rbRel2"]) await drueckeAuf(page, groesse, knopf);
  assert.deepEqual(await page.evaluate(() => ["eFehler1", "eFehler2", "Label2", "rbRel1"]
    .map((id) => document.getElementById(id).checkVisibility())), [true, true, true, true]);
}

// A value 0 opens the fault box.
async function oeffneFehlerfenster(page, groesse) {
  await drueckeAuf(page, groesse, "#eGroesse1");
  await page.keyboard.type("0");
  await page.keyboard.press("Tab");
  await page.locator("#Fehlerfenster").waitFor({ state: "visible" });
}

// Values that stretch the pictures' bars to their right end: the worked example, and a small and
// a large quantity with large errors by hand, either way round.
const kWeiteBilder = [
  [{ wert: "12,5" }, { wert: "3" }],
  [{ wert: "1", fehler: "0,9" }, { wert: "1000", fehler: "999" }],
  [{ wert: "1000", fehler: "999" }, { wert: "1", fehler: "0,9" }],
];

// Types `text` into the entry field `feld`, replacing what it holds, and leaves it with Tab.
async function gibEin(page, groesse, feld, text) {
  await drueckeAuf(page, groesse, feld);
  await page.keyboard.press("Control+A");
  await page.keyboard.type(text);
  await page.keyboard.press("Tab");
}

// Runs in the page, where oeffne() defines it: the controls that are shown and that a user can
// press or type into, each as {name, element, sichtbar}: for a radio button its label, which
// takes a press on the circle or on the caption, with the circle and the caption as what must be
// seen whole.
function steuerelemente() {
  const name = (element) => element.id || element.querySelector("input")?.id || element.textContent;
  const alle = [
    ...[...document.querySelectorAll("input:not([type=radio])")].map((e) => ({ element: e, sichtbar: [e] })),
    ...[...document.querySelectorAll("label.knopf")].map((e) => ({ element: e,
      sichtbar: [e.querySelector("input"), e.querySelector("span")] })),
    ...[...document.querySelectorAll("button")].map((e) => ({ element: e, sichtbar: [e] })),
  ];
  return alle.filter(({ element }) => element.checkVisibility())
    .map((eintrag) => ({ ...eintrag, name: name(eintrag.element) }));
}

// Runs in the page, where oeffne() defines it: the part of `element`'s box that no clipping
// ancestor cuts away, in viewport pixels, as {left, top, right, bottom}. A box is cut only by its
// containing block and what holds that: for an absolutely placed box the nearest placed ancestor,
// for a fixed one the viewport.
function sichtbarerTeil(element) {
  const r = element.getBoundingClientRect();
  const teil = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  let stellung = getComputedStyle(element).position;
  for (let a = element.parentElement; a && stellung !== "fixed"; a = a.parentElement) {
    const stil = getComputedStyle(a);
    if (stellung === "absolute" && stil.position === "static") continue;
    stellung = stil.position;
    if (stil.overflowX === "visible" && stil.overflowY === "visible") continue;
    // Client sizes are in the zoomed element's own pixels.
    const zoom = a.currentCSSZoom;
    const b = a.getBoundingClientRect();
    const links = b.left + a.clientLeft * zoom;
    const oben = b.top + a.clientTop * zoom;
    if (stil.overflowX !== "visible") {
      teil.left = Math.max(teil.left, links);
      teil.right = Math.min(teil.right, links + a.clientWidth * zoom);
    }
    if (stil.overflowY !== "visible") {
      teil.top = Math.max(teil.top, oben);
      teil.bottom = Math.min(teil.bottom, oben + a.clientHeight * zoom);
    }
  }
  return teil;
}

describe("fits every screen", () => {
  for (const groesse of kGroessen) {
    describe(groesse.name, () => {
      test("the page never scrolls sideways, before and after the error controls show", async () => {
        const page = await oeffne(groesse);
        const breiten = () => page.evaluate(() => {
          const roll = document.getElementById("Rollbereich");
          return { seite: document.scrollingElement.scrollWidth <= innerWidth,
            fenster: roll.scrollWidth <= roll.clientWidth };
        });
        assert.deepEqual(await breiten(), { seite: true, fenster: true });
        await zeigeAlles(page, groesse);
        assert.deepEqual(await breiten(), { seite: true, fenster: true });
        await page.context().close();
      });

      test("the exercise's panel opens without a sideways scroll, its controls 24 x 24 at least", async () => {
        const page = await oeffne(groesse);
        await drueckeAuf(page, groesse, "#bUeben");
        await page.locator("#Uebenfeld").waitFor({ state: "visible" });
        const lage = await page.evaluate(() => {
          const roll = document.getElementById("Rollbereich");
          return {
            seite: document.scrollingElement.scrollWidth <= innerWidth,
            fenster: roll.scrollWidth <= roll.clientWidth,
            klein: [...document.querySelectorAll("#Uebenfeld input, #Uebenfeld button, #Uebenfeld select")]
              .map((e) => [e.id, e.getBoundingClientRect()])
              .filter(([, r]) => r.width < 24 || r.height < 24).map(([id]) => id),
            text: Math.min(...[...document.querySelectorAll("#Uebenfeld *")]
              .filter((e) => e.checkVisibility() && e.textContent.trim() !== "")
              .map((e) => parseFloat(getComputedStyle(e).fontSize))),
          };
        });
        assert.deepEqual([lage.seite, lage.fenster, lage.klein], [true, true, []]);
        if (groesse.touch) assert.ok(lage.text >= 16, `${lage.text} px`);
        await page.context().close();
      });

      test("every field, radio button, tab and button is a target of 24 x 24 pixels at least", async (t) => {
        const page = await oeffne(groesse);
        await zeigeAlles(page, groesse);
        // What is measured: the control's box less what clipping ancestors cut away (for a radio
        // button its label's box); that a 24 x 24 square around the middle of it (of a radio
        // button's caption) lies within that box; that no other control lies over a part of the
        // square; and that the square hits the control at every whole pixel from its middle
        // (the browser's hit test rounds to whole pixels). The control is scrolled into view.
        const messe = () => page.evaluate(() => {
          const liste = steuerelemente();
          return liste.map(({ name, element }) => {
            element.scrollIntoView({ block: "center", inline: "nearest" });
            const teil = sichtbarerTeil(element);
            const mitte = element.matches("label") ? sichtbarerTeil(element.querySelector("span")) : teil;
            const x = (mitte.left + mitte.right) / 2;
            const y = (mitte.top + mitte.bottom) / 2;
            const quadrat = { left: x - 12, top: y - 12, right: x + 12, bottom: y + 12 };
            const fehler = [];
            if (quadrat.left < teil.left - 0.01 || quadrat.right > teil.right + 0.01 ||
                quadrat.top < teil.top - 0.01 || quadrat.bottom > teil.bottom + 0.01) fehler.push("cut");
            for (const { name: andere, element: anderes } of liste) {
              if (anderes === element || anderes.contains(element) || element.contains(anderes)) continue;
              const fremd = sichtbarerTeil(anderes);
              const links = Math.max(quadrat.left, fremd.left);
              const rechts = Math.min(quadrat.right, fremd.right);
              const oben = Math.max(quadrat.top, fremd.top);
              const unten = Math.min(quadrat.bottom, fremd.bottom);
              if (rechts - links < 0.01 || unten - oben < 0.01) continue;
              const getroffen = document.elementFromPoint((links + rechts) / 2, (oben + unten) / 2);
              if (anderes.contains(getroffen)) fehler.push(`under ${andere}`);
            }
            for (let dx = -11; dx <= 11; ++dx) {
              for (let dy = -11; dy <= 11; ++dy) {
                const getroffen = document.elementFromPoint(x + dx, y + dy);
                if (!element.contains(getroffen)) {
                  fehler.push(`${dx},${dy}: ${getroffen?.id || getroffen?.className || getroffen?.tagName}`);
                }
              }
            }
            return { name, breite: teil.right - teil.left, hoehe: teil.bottom - teil.top,
              fehler: fehler.slice(0, 3) };
          });
        });
        const masse = await messe();
        // The working's three buttons are among them; the Rechenweg's close button shows once it
        // is open.
        await drueckeAuf(page, groesse, "#acRechenweg");
        masse.push(...(await messe()).filter(({ name }) => name === "RechenwegSchliessen"));
        await drueckeAuf(page, groesse, "#RechenwegSchliessen");
        await oeffneFehlerfenster(page, groesse);
        masse.push(...(await messe()).filter(({ name }) => name === "FehlerOK"));
        // Tabs, entry fields, the window's radio buttons, the decimal mark's, the exercise's
        // button, the working's three buttons, the Rechenweg's close button, the fault box's OK.
        assert.equal(masse.length, 5 + 4 + 8 + 2 + 1 + 3 + 1 + 1, masse.map(({ name }) => name).join(" "));
        for (const { name, breite, hoehe, fehler } of masse) {
          assert.ok(breite >= 24 && hoehe >= 24, `${name}: ${breite} x ${hoehe}`);
          assert.deepEqual(fehler, [], name);
        }
        const kleinste = (wert) => Math.min(...masse.map((m) => m[wert])).toFixed(1);
        t.diagnostic(`smallest target: ${kleinste("breite")} wide, ${kleinste("hoehe")} high`);
        await page.context().close();
      });

      test("a value field shows 1,23456789012345 whole, while typing and after", async () => {
        const page = await oeffne(groesse);
        for (const feld of ["#eGroesse1", "#eGroesse2"]) {
          await drueckeAuf(page, groesse, feld);
          await page.keyboard.type("1,23456789012345");
          const passt = () => page.locator(feld).evaluate((e) =>
            [e.value, e.scrollWidth <= e.clientWidth, e.scrollLeft]);
          assert.deepEqual(await passt(), ["1,23456789012345", true, 0], feld);
          await page.keyboard.press("Tab");
          assert.deepEqual(await passt(), ["1,23456789012345", true, 0], feld);
        }
        await page.context().close();
      });

      test("the pictures keep their pixels and proportions, sharp where they are enlarged", async () => {
        const page = await oeffne(groesse);
        for (const seite of ["Einzelne Größe", "Summe", "Differenz", "Produkt"]) {
          await drueckeAuf(page, groesse, `[role=tab]:text-is("${seite}")`);
          const bild = await page.evaluate(() => {
            const leinwand = document.querySelector("[role=tabpanel]:not([hidden]) canvas");
            const r = leinwand.getBoundingClientRect();
            const blatt = leinwand.closest(".blatt").getBoundingClientRect();
            return { pixel: [leinwand.width, leinwand.height], breite: r.width, hoehe: r.height,
              innen: r.left >= blatt.left && r.right <= blatt.right,
              geraetepixel: r.width * devicePixelRatio, darstellung: getComputedStyle(leinwand).imageRendering };
          });
          assert.deepEqual(bild.pixel, [657, 121], seite);
          assert.ok(Math.abs(bild.breite / bild.hoehe - 657 / 121) < 0.05,
            `${seite}: ${bild.breite} x ${bild.hoehe}`);
          assert.ok(bild.innen, seite);
          // Nearest-neighbour enlargement keeps each pixel a sharp block; a picture shown smaller
          // than its pixels is smoothed, so that its one-pixel lines stay visible.
          assert.equal(bild.darstellung, bild.geraetepixel >= 657 ? "pixelated" : "auto", seite);
        }
        await page.context().close();
      });

      test("the switch of the decimal mark lies over no picture, grid, group box, tab or button on any page",
        async () => {
          // Each page with each of the values: what lies under the switch.
          const darunter = [];
          for (const groessen of kWeiteBilder) {
            const page = await oeffne(groesse);
            for (const [i, { wert, fehler }] of groessen.entries()) {
              await gibEin(page, groesse, `#eGroesse${i + 1}`, wert);
              if (fehler === undefined) continue;
              await drueckeAuf(page, groesse, `#rbMan${i + 1}`);
              await gibEin(page, groesse, `#eFehler${i + 1}`, fehler);
            }
            const werte = groessen.map(({ wert, fehler }) => (fehler ? `${wert} ± ${fehler}` : wert))
              .join(" and ");
            assert.equal(await page.locator("#Fehlerfenster").isVisible(), false, werte);
            const seiten = await page.evaluate(async () => {
              const { kLayout } = await import("./window_layout.js");
              return kLayout.pages.map(({ sheet, grid, picture, headings }) =>
                ({ sheet, grid, picture, spalten: headings.length }));
            });
            for (const { sheet, grid, picture, spalten } of seiten) {
              await drueckeAuf(page, groesse, `#reiter${sheet.slice(2)}`);
              // The current cell's working, in the strip beneath the zoomed window: the result's
              // relative error.
              await drueckeAuf(page, groesse, `#${grid}-${spalten}-3`);
              const lage = await page.evaluate((bild) => {
                const wahl = document.getElementById("Trennerwahl").getBoundingClientRect();
                const schneidet = (r) => Math.min(r.right, wahl.right) - Math.max(r.left, wahl.left) > 0.01 &&
                  Math.min(r.bottom, wahl.bottom) - Math.max(r.top, wahl.top) > 0.01;
                // The picture's place, with its canvas where the core draws one (not the quotient's).
                const teile = [document.getElementById(bild), document.querySelector(`#${bild} canvas`),
                  ...document.querySelectorAll(".gitter, .groesse, [role=tab], button")]
                  .filter((e) => e?.checkVisibility());
                const benenne = (e) => (e.tagName === "CANVAS" ? `${bild} canvas` : e.id || e.dataset.gitter);
                // The working's heading and text, line by line.
                const zeilen = [];
                const zellweg = document.getElementById("Zellweg");
                const texte = document.createTreeWalker(zellweg, NodeFilter.SHOW_TEXT);
                for (let text = texte.nextNode(); text; text = texte.nextNode()) {
                  const bereich = document.createRange();
                  bereich.selectNodeContents(text);
                  zeilen.push(...[...bereich.getClientRects()].map((r) => ({ r, name: text.parentElement.id })));
                }
                return { bild: teile.some((e) => e.id === bild),
                  unter: [...teile.filter((e) => schneidet(e.getBoundingClientRect())).map(benenne),
                    ...zeilen.filter(({ r }) => schneidet(r)).map(({ name }) => name)] };
              }, picture);
              assert.ok(lage.bild, `${sheet}: the picture's place is shown`);
              if (lage.unter.length > 0) darunter.push(`${sheet}, ${werte}: ${lage.unter.join(", ")}`);
            }
            await page.context().close();
          }
          assert.deepEqual(darunter, []);
        });

      test("a grid's current cell, pressed or moved by key, shows beside its row headings, which stay whole",
        async () => {
          const page = await oeffne(groesse);
          const seiten = await page.evaluate(async () => {
            const { kLayout } = await import("./window_layout.js");
            return kLayout.pages.map(({ sheet, grid, headings }) => ({ sheet, grid, spalten: headings.length }));
          });
          // In the zoomed window a grid cuts what does not fit and never scrolls, as the desktop's;
          // in one column it scrolls sideways just enough to show the whole current cell beside
          // the row headings, which stay at its left edge.
          const lage = (grid) => page.evaluate((name) => {
            const tabelle = document.getElementById(name);
            const gitter = tabelle.parentElement;
            const zoom = gitter.currentCSSZoom;
            const links = gitter.getBoundingClientRect().left + gitter.clientLeft * zoom;
            const koepfe = [...tabelle.rows].map((reihe) => reihe.cells[0].getBoundingClientRect());
            const zelle = document.getElementById(tabelle.getAttribute("aria-activedescendant"))
              .getBoundingClientRect();
            return { zelle: tabelle.getAttribute("aria-activedescendant"),
              gerollt: [gitter.scrollLeft, gitter.scrollTop],
              koepfe: koepfe.every((kopf) => kopf.left >= links - 0.5),
              beiKoepfen: zelle.left >= koepfe[0].right - 0.5,
              imBild: zelle.right <= links + gitter.clientWidth * zoom + 0.5 };
          }, grid);
          // The browser driver scrolls a cell into view before it presses it, so after a press
          // only the headings and the cell beside them count in one column.
          const pruefe = async (grid, zelle, schritt, taste = true) => {
            const { gerollt, imBild, ...ist } = await lage(grid);
            const soll = { zelle, koepfe: true, beiKoepfen: true };
            if (!groesse.spalte) {
              ist.gerollt = gerollt;
              soll.gerollt = [0, 0];
            } else if (taste) {
              ist.imBild = imBild;
              soll.imBild = true;
            }
            assert.deepEqual(ist, soll, `${grid} ${schritt}`);
          };
          for (const { sheet, grid, spalten } of seiten) {
            const reiter = `#reiter${sheet.slice(2)}`;
            await drueckeAuf(page, groesse, reiter);
            await page.locator(reiter).focus();
            await page.keyboard.press("Tab");
            await pruefe(grid, `${grid}-1-1`, "Tab");
            const schritte = [["ArrowRight", Math.min(2, spalten), 1], ["End", spalten, 1], ["PageDown", spalten, 7],
              ["ArrowLeft", Math.max(spalten - 1, 1), 7], ["Home", 1, 7], ["Control+End", spalten, 7],
              ["Control+Home", 1, 1]];
            for (const [taste, spalte, zeile] of schritte) {
              await page.keyboard.press(taste);
              await pruefe(grid, `${grid}-${spalte}-${zeile}`, taste);
            }
            for (let spalte = 1; spalte <= spalten; ++spalte) {
              await drueckeAuf(page, groesse, `#${grid}-${spalte}-2`);
              await pruefe(grid, `${grid}-${spalte}-2`, `press on column ${spalte}`, false);
            }
          }
          await page.context().close();
        });

      if (groesse.touch) {
        test("all text is 16 pixels at least on the touch screen", async () => {
          const page = await oeffne(groesse);
          await zeigeAlles(page, groesse);
          await drueckeAuf(page, groesse, "#eGroesse2");
          await page.keyboard.type("12,5");
          await page.keyboard.press("Tab");
          await oeffneFehlerfenster(page, groesse);
          const klein = await page.evaluate(() => {
            // The text's size as shown: its computed size times the zoom of the element.
            const groesse = (e) => parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom;
            const mitText = [...document.body.querySelectorAll("*")].filter((e) => e.checkVisibility() &&
              (e.matches("input, button") ||
               [...e.childNodes].some((k) => k.nodeType === Node.TEXT_NODE && k.textContent.trim() !== "")));
            return { anzahl: mitText.length,
              klein: mitText.filter((e) => groesse(e) < 16).map((e) => `${e.id || e.tagName} ${groesse(e)}`) };
          });
          assert.ok(klein.anzahl > 40, `${klein.anzahl} elements with text`);
          assert.deepEqual(klein.klein, []);
          await page.context().close();
        });
      }

      if (groesse.spalte) {
        // The zoomed desktop window keeps the desktop's own cuts: Panel1 cuts its buttons' boxes
        // at its right edge, and the 55-pixel buttons of Panel3 may cut their caption's box by a
        // fraction of a pixel in a font wider than the desktop's.
        test("no control is cut off: each lies within the page and every clipping ancestor", async () => {
          const page = await oeffne(groesse);
          await zeigeAlles(page, groesse);
          for (const seite of ["Einzelne Größe", "Summe", "Produkt"]) {
            await drueckeAuf(page, groesse, `[role=tab]:text-is("${seite}")`);
            const abgeschnitten = await page.evaluate(() => {
              // The grids too: they scroll where the desktop's cut them.
              const teile = steuerelemente().flatMap(({ name, sichtbar }) =>
                sichtbar.map((element) => ({ name, element })));
              teile.push(...[...document.querySelectorAll("table[id^=sg]")]
                .filter((e) => e.checkVisibility()).map((e) => ({ name: e.id, element: e })));
              const fehler = [];
              for (const { name, element } of teile) {
                const r = element.getBoundingClientRect();
                const teil = { x: [r.left, r.right], y: [r.top, r.bottom] };
                for (let a = element.parentElement; a; a = a.parentElement) {
                  const stil = getComputedStyle(a);
                  const b = a.getBoundingClientRect();
                  const achsen = [
                    ["x", stil.overflowX, b.left + a.clientLeft, a.scrollLeft, a.clientWidth, a.scrollWidth],
                    ["y", stil.overflowY, b.top + a.clientTop, a.scrollTop, a.clientHeight, a.scrollHeight]];
                  for (const [achse, art, beginn, gerollt, sichtbar, rollbar] of achsen) {
                    if (art === "visible") continue;
                    // Hidden or clipped: within the box; scrolling: within what can be scrolled
                    // to. Further out, only the part within the box counts.
                    const [anfang, ende] = teil[achse];
                    const von = beginn - (art === "hidden" || art === "clip" ? 0 : gerollt);
                    const bis = von + (art === "hidden" || art === "clip" ? sichtbar : rollbar);
                    if (anfang < von - 0.05 || ende > bis + 0.05) {
                      fehler.push(`${name}: ${achse} ${anfang}..${ende} in ${a.id || a.className} ${von}..${bis}`);
                    }
                    teil[achse] = [Math.max(anfang, beginn), Math.min(ende, beginn + sichtbar)];
                  }
                }
                // The document's scrollable area begins at its origin.
                const seite = document.scrollingElement;
                if (teil.x[0] + scrollX < 0 || teil.y[0] + scrollY < 0 ||
                    teil.x[1] + scrollX > seite.scrollWidth || teil.y[1] + scrollY > seite.scrollHeight) {
                  fehler.push(`${name}: page`);
                }
              }
              return fehler;
            });
            assert.deepEqual(abgeschnitten, [], seite);
          }
          await page.context().close();
        });

        test("one column: the quantity boxes stacked, each grid the full width", async () => {
          const page = await oeffne(groesse);
          await zeigeAlles(page, groesse);
          for (const seite of ["Einzelne Größe", "Summe"]) {
            await drueckeAuf(page, groesse, `[role=tab]:text-is("${seite}")`);
            const lage = await page.evaluate(() => {
              const r = (auswahl) => document.querySelector(auswahl).getBoundingClientRect();
              const blatt = document.querySelector("[role=tabpanel]:not([hidden])");
              const innen = blatt.clientWidth - parseFloat(getComputedStyle(blatt).paddingLeft) -
                parseFloat(getComputedStyle(blatt).paddingRight);
              const gitter = blatt.querySelector(".gitter");
              return { gestapelt: r("#GroupBox2").top >= r("#GroupBox1").bottom &&
                  r("#Panel2").top >= r("#GroupBox2").bottom,
                gleich: r("#GroupBox1").left === r("#GroupBox2").left &&
                  r("#GroupBox1").width === r("#GroupBox2").width,
                gitter: Math.abs(gitter.getBoundingClientRect().width - innen) < 0.5,
                rollt: gitter.scrollWidth > gitter.clientWidth };
            });
            assert.deepEqual(lage, { gestapelt: true, gleich: true, gitter: true,
              rollt: seite === "Summe" && groesse.rollt }, seite);
          }
          await page.context().close();
        });
      } else {
        test("the window is zoomed to fill the screen, its proportions kept", async () => {
          const page = await oeffne(groesse);
          const { width, height } = groesse.viewport;
          const fenster = await page.evaluate(() => {
            const form = document.getElementById("Form1");
            const r = form.getBoundingClientRect();
            return { zoom: form.currentCSSZoom, left: r.left, top: r.top, width: r.width, height: r.height };
          });
          // The window and, beneath it, the current cell's working (52 pixels) fill the screen.
          const zoom = Math.min(width / 689, height / (453 + 52));
          assert.ok(Math.abs(fenster.zoom - zoom) < 1e-4, `zoom ${fenster.zoom}`);
          assert.ok(Math.abs(fenster.width - 689 * zoom) < 0.5 && Math.abs(fenster.height - 453 * zoom) < 0.5,
            `${fenster.width} x ${fenster.height}`);
          // Centred with the pane beneath it, touching the edges of the narrower dimension.
          assert.ok(Math.abs(fenster.left - (width - fenster.width) / 2) < 0.5, `left ${fenster.left}`);
          assert.ok(Math.abs(fenster.top - (height - (453 + 52) * zoom) / 2) < 0.5, `top ${fenster.top}`);
          await page.context().close();
        });
      }
    });
  }
});

describe("a core that does not load", () => {
  for (const groesse of [kGroessen[0], kGroessen[3]]) {
    test(`on ${groesse.name} leaves its note and its button in view, and the page does not scroll`, async () => {
      const context = await site.browser.newContext({ locale: "de-DE", viewport: groesse.viewport,
        hasTouch: groesse.touch, isMobile: groesse.touch, serviceWorkers: "block" });
      const page = await context.newPage();
      await page.route("**/tovalin_core.wasm", (anfrage) => anfrage.fulfill({ status: 404 }));
      await page.goto(site.base);
      await coreSettled(page);
      const lage = await page.evaluate(() => {
        const hinweis = document.getElementById("Kernhinweis").getBoundingClientRect();
        const knopf = document.getElementById("NeuLaden").getBoundingClientRect();
        const seite = document.scrollingElement;
        return { engine: document.documentElement.dataset.engine,
          imBild: hinweis.top >= 0 && hinweis.bottom <= innerHeight && hinweis.height > 0,
          knopf: knopf.top >= hinweis.top && knopf.bottom <= hinweis.bottom && knopf.right <= innerWidth &&
            knopf.width >= 24 && knopf.height >= 24,
          rollt: seite.scrollHeight > innerHeight || seite.scrollWidth > innerWidth };
      });
      assert.deepEqual(lage, { engine: "nicht geladen", imBild: true, knopf: true, rollt: false });
      // The switch of the decimal mark stays in view, beside the note, not over it.
      const wahl = await page.evaluate(() => {
        const hinweis = document.getElementById("Kernhinweis").getBoundingClientRect();
        const r = document.getElementById("Trennerwahl").getBoundingClientRect();
        return { imBild: r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth,
          frei: Math.min(r.right, hinweis.right) <= Math.max(r.left, hinweis.left) ||
            Math.min(r.bottom, hinweis.bottom) <= Math.max(r.top, hinweis.top) };
      });
      assert.deepEqual(wahl, { imBild: true, frei: true });
      await context.close();
    });
  }
});

describe("on a 390 x 844 phone", () => {
  const kTelefon = kGroessen[0];

  test("a grid too wide scrolls sideways with its row headings in view", async () => {
    const page = await oeffne(kTelefon);
    await page.locator("#reiterSumme").tap();
    const lage = await page.evaluate(() => {
      const gitter = document.querySelector('[data-gitter="sgSumme"]');
      const tabelle = gitter.querySelector("table");
      const vorher = gitter.scrollWidth > gitter.clientWidth;
      gitter.scrollLeft = gitter.scrollWidth;
      const innen = gitter.getBoundingClientRect().left + gitter.clientLeft;
      const kopf = [...tabelle.rows].map((reihe) => reihe.cells[0].getBoundingClientRect().left);
      const letzte = tabelle.rows[1].cells[3].getBoundingClientRect();
      return { rollt: vorher, verschoben: gitter.scrollLeft > 0,
        koepfe: kopf.every((left) => Math.abs(left - innen) < 0.5),
        letzteSpalte: letzte.right <= innen + gitter.clientWidth + 0.5 &&
          document.elementFromPoint(letzte.left + letzte.width / 2, letzte.top + letzte.height / 2) ===
            tabelle.rows[1].cells[3] };
    });
    assert.deepEqual(lage, { rollt: true, verschoben: true, koepfe: true, letzteSpalte: true });
    await page.context().close();
  });

  test("the worked example 12,5 and 3, tapped and typed, shows the native core's figures", async () => {
    const page = await oeffne(kTelefon);
    await page.locator("#eGroesse1").tap();
    await page.keyboard.type("12,5");
    await page.keyboard.press("Tab");
    await page.locator("#eGroesse2").tap();
    await page.keyboard.type("3");
    await page.keyboard.press("Tab");
    const erwartet = nativeState([["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
      ["entered"], ["left", 2, "3", "0"]]);
    assert.deepEqual(await pageState(page), erwartet);
    await page.locator("#reiterProdukt").tap();
    // Row 1, column 3: the product's value.
    const produkt = page.locator("#sgProdukt tbody tr:first-child td:nth-child(4)");
    assert.equal(await produkt.textContent(), "37,5");
    assert.ok(await produkt.isVisible());
    await page.context().close();
  });

  test("at three device pixels per CSS pixel the pictures are enlarged, each pixel sharp", async () => {
    const page = await oeffne({ ...kTelefon, deviceScaleFactor: 3 });
    const darstellung = await page.locator("#imEinzeln canvas").evaluate((leinwand) =>
      [leinwand.getBoundingClientRect().width * devicePixelRatio > 657,
        getComputedStyle(leinwand).imageRendering]);
    assert.deepEqual(darstellung, [true, "pixelated"]);
    await page.context().close();
  });
});
