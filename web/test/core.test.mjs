// The page with the window's core in WebAssembly, against the same core built natively: every
// cell, its working, the status text and the error controls after the same events.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { openPage, startSite, watchFaultBox } from "./harness.mjs";
import { nativeState, playNative } from "./native_core.mjs";
import { pageState } from "./page_state.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kUngueltig = "Gültige Zahlen eingeben!";

function zelle(page, gitter, spalte, zeile) {
  return page.evaluate(([g, s, z]) => document.getElementById(g).rows[z].cells[s].textContent,
    [gitter, spalte, zeile]);
}

async function tippe(page, tasten) {
  for (const taste of tasten) {
    if (taste.length > 1 && /^[A-Z]/.test(taste)) await page.keyboard.press(taste);
    else await page.keyboard.type(taste);
  }
}

describe("the page's core", () => {
  test("the worked example 12,5 and 3 typed with Tab shows the desktop core's figures", async () => {
    const page = await openPage(site);
    await tippe(page, ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"]);
    const erwartet = nativeState([["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
      ["entered"], ["left", 2, "3", "0"]]);
    assert.deepEqual(await pageState(page), erwartet);
    // The figures themselves, so that a driver and a page that agree on nothing fail as well.
    assert.equal(await zelle(page, "sgProdukt", 3, 1), "37,5");
    assert.equal(await zelle(page, "sgSumme", 3, 4), "16,05");
    // The working is the cell's tooltip and its description for assistive technology.
    const [titel, beschreibung] = await page.locator("#sgProdukt").evaluate((t) =>
      [t.rows[1].cells[3].title, t.rows[1].cells[3].getAttribute("aria-description")]);
    assert.match(titel, /38 ± 7/);
    assert.equal(beschreibung, titel);
    await page.context().close();
  });

  test("keyboard only: the manual relative error chosen with the arrow keys", async () => {
    const page = await openPage(site);
    // Into quantity 1, its value, then to its source pair, down to "von Hand", back to its error
    // field, on to the kind pair, down from absolute to relative, and through the error field.
    await tippe(page, ["Tab", "Tab", "12,5", "Tab", "ArrowDown", "Shift+Tab"]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "eFehler1");
    await tippe(page, ["2", "Shift+Tab", "ArrowDown"]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "rbRel1");
    await tippe(page, ["Tab"]);
    await tippe(page, ["Tab"]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "rbMan1");
    const erwartet = nativeState([["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
      ["radio", "rbMan1", "12,5", "0"], ["entered"], ["left", 1, "12,5", "2"],
      ["radio", "rbRel1", "12,5", "2"], ["entered"], ["left", 1, "12,5", "2"]]);
    assert.deepEqual(await pageState(page), erwartet);
    assert.equal(await zelle(page, "sgEinzeln", 1, 3), "2");
    await page.context().close();
  });

  test("a hovered cell shows its working, and follows an entry that changes no figure", async () => {
    const page = await openPage(site);
    // Quantity 1 with a manual error of 0,1; then the value 12,5 typed again as 12,50, which
    // changes no cell's text, only the value's working.
    await tippe(page, ["Tab", "Tab", "12,5", "Tab", "ArrowDown", "Shift+Tab", "0,1", "Shift+Tab",
      "Shift+Tab"]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "eGroesse1");
    const ereignisse = [["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
      ["radio", "rbMan1", "12,5", "0"], ["entered"], ["left", 1, "12,5", "0,1"], ["entered"]];
    const wertzelle = page.locator("#sgEinzeln tbody tr:nth-child(1) td");
    const beschreibung = () => wertzelle.evaluate((z) => [z.title, z.getAttribute("aria-description")]);
    await wertzelle.hover();
    const vorher = nativeState(ereignisse).zellen["sgEinzeln 1 1"][1];
    assert.match(vorher, /^Größe = 12,5 \(eingegeben\)/);
    assert.deepEqual(await beschreibung(), [vorher, vorher]);
    await tippe(page, ["12,50", "Tab"]);
    const nachher = nativeState([...ereignisse, ["left", 1, "12,50", "0,1"]]);
    assert.match(nachher.zellen["sgEinzeln 1 1"][1], /^Größe = 12,5 \(eingegeben: 12,50\)/);
    assert.deepEqual(await beschreibung(), Array(2).fill(nachher.zellen["sgEinzeln 1 1"][1]));
    assert.deepEqual(await pageState(page), nachher);
    await page.context().close();
  });

  test("a division by 0 opens the fault box with the core's message; OK closes it", async () => {
    const page = await openPage(site);
    await tippe(page, ["Tab", "Tab", "12,5", "Tab", "Tab", "0", "Tab"]);
    const box = page.locator("#Fehlerfenster");
    await box.waitFor({ state: "visible" });
    assert.equal(await page.locator("#Fehlertext").textContent(), "Gleitkommadivision durch Null.");
    const ereignisse = [["separator", ","], ["entered"], ["left", 1, "12,5", "0"], ["entered"],
      ["left", 2, "0", "0"]];
    assert.equal(playNative(ereignisse).at(-1).fault, "Gleitkommadivision durch Null");
    await page.keyboard.press("Enter");
    await box.waitFor({ state: "hidden" });
    assert.deepEqual(await pageState(page), nativeState(ereignisse));
    await page.context().close();
  });

  // Each: the entries and moves, the fault's message; a field-to-field move whose exit faults.
  const kFehlerzuege = [
    ["a value 0 left for the other value field", async (page) => {
      await tippe(page, ["Tab", "Tab", "0"]);
      await page.locator("#eGroesse2").click();
    }, "Gleitkommadivision durch Null.", "eGroesse2"],
    ["a value 0 left for its error field by hand", async (page) => {
      await page.locator("#rbMan1").click();
      await page.locator("#eGroesse1").click();
      await page.keyboard.type("0");
      await page.locator("#eFehler1").click();
    }, "Ungültige Gleitkommaoperation.", "eFehler1"],
    ["equal values", async (page) => {
      await tippe(page, ["Tab", "Tab", "5", "Tab", "Tab", "5"]);
      await page.locator("#eGroesse1").click();
    }, "Gleitkommadivision durch Null.", "eGroesse1"],
  ];
  for (const [name, zuege, meldung, ziel] of kFehlerzuege) {
    test(`${name}: the next field's hint shows only once the fault box is closed`, async () => {
      const page = await openPage(site);
      await zuege(page);
      const box = page.locator("#Fehlerfenster");
      await box.waitFor({ state: "visible" });
      assert.equal(await page.locator("#Fehlertext").textContent(), meldung);
      assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
      const zu = await watchFaultBox(page);
      await page.keyboard.press("Enter");
      await zu();
      assert.equal(await page.evaluate(() => document.activeElement.id), ziel);
      assert.equal(await page.locator("#Hinweisfeld").textContent(), "Weiter mit <TAB> - Taste!");
      await page.context().close();
    });
  }

  test("a change of the browser's language spells every cell anew, as the core does", async () => {
    const page = await openPage(site);
    await tippe(page, ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"]);
    await page.evaluate(() => {
      Object.defineProperty(navigator, "language", { get: () => "de-CH", configurable: true });
      window.dispatchEvent(new Event("languagechange"));
    });
    const bisher = [["separator", ","], ["entered"], ["left", 1, "12,5", "0"], ["entered"],
      ["left", 2, "3", "0"], ["separator", "."]];
    assert.equal(playNative(bisher).at(-1).separator, ".");
    assert.deepEqual(await pageState(page), nativeState(bisher));
    assert.equal(await zelle(page, "sgProdukt", 3, 4), "43.925");
    // From now on the entries are read with the new mark.
    await page.locator("#eGroesse2").click();
    await page.keyboard.press("Control+A");
    await tippe(page, ["2.5", "Tab"]);
    assert.deepEqual(await pageState(page),
      nativeState([...bisher, ["entered"], ["left", 2, "2.5", "0"]]));
    assert.equal(await zelle(page, "sgSumme", 3, 1), "15");
    await page.context().close();
  });

  test("de-CH reads and writes \".\" and refuses \",\", as the core under that separator", async () => {
    const page = await openPage(site, { locale: "de-CH" });
    await tippe(page, ["Tab", "Tab", "12,5", "Tab"]);
    assert.equal(await page.locator("#Hinweisfeld").textContent(), kUngueltig);
    await tippe(page, ["Shift+Tab", "12.5", "Tab", "Tab", "3", "Tab"]);
    const erwartet = nativeState([["separator", "."], ["entered"], ["left", 1, "12,5", "0"],
      ["entered"], ["left", 1, "12.5", "0"], ["entered"], ["left", 2, "3", "0"]]);
    assert.deepEqual(await pageState(page), erwartet);
    assert.equal(await zelle(page, "sgSumme", 3, 4), "16.05");
    await page.context().close();
  });
});

// Pixels of the desktop's pictures (tests/window/illustrations): corners, edges and lines.
const kPixel = {
  imEinzeln: [[0, 0, 0xD4D0C8], [103, 47, 0xDFCE9F], [104, 48, 0xFFCC33], [533, 48, 0xFF0033],
    [551, 47, 0x6A6864], [551, 50, 0x000000], [568, 72, 0xDFCE9F], [569, 72, 0xD4D0C8]],
  imSumme: [[348, 2, 0xD5CDC5], [348, 10, 0xFF6633], [369, 29, 0xE48A98], [376, 40, 0x000000],
    [385, 40, 0xFFCC33], [368, 29, 0xD4D0C8]],
  imDifferenz: [[422, 29, 0x6A6864], [415, 40, 0xFF0033], [414, 40, 0xFF6633],
    [186, 3, 0xFFCC33], [185, 2, 0xDFCE9F]],
  imProdukt: [[186, 5, 0xDFCE9F], [442, 5, 0x6A6864], [457, 115, 0xF08A46], [456, 114, 0xFF6600],
    [300, 50, 0xFFCC33], [442, 50, 0x000000], [300, 103, 0x000000], [186, 103, 0x6A6864],
    [458, 115, 0xD4D0C8]],
};

test("the pictures have the desktop's pixels, at 100 % and at 200 %", async () => {
  for (const deviceScaleFactor of [1, 2]) {
    const page = await openPage(site, { deviceScaleFactor });
    const gelesen = await page.evaluate((pixel) => Object.fromEntries(Object.entries(pixel).map(
      ([name, punkte]) => {
        const leinwand = document.querySelector(`#${name} canvas`);
        const maler = leinwand.getContext("2d");
        return [name, [leinwand.width, leinwand.height, ...punkte.map(([x, y]) => {
          const [r, g, b] = maler.getImageData(x, y, 1, 1).data;
          return (r << 16) | (g << 8) | b;
        })]];
      })), kPixel);
    for (const [name, punkte] of Object.entries(kPixel)) {
      assert.deepEqual(gelesen[name], [657, 121, ...punkte.map(([, , farbe]) => farbe)], name);
    }
    assert.equal(await page.locator("#imQuotient canvas").count(), 0);
    await page.context().close();
  }
});
