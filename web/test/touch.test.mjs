// On a touch screen an entry takes effect however the field is left: a tap on another control,
// a tap beside the controls, the on-screen keyboard's hiding, Enter; a tap into a field selects
// its text, so that typing replaces it. On a phone (one column) and a tablet (the zoomed window).

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { connectFakeEngine, errorControlsScript, takeCalls } from "./fake_engine.mjs";
import { focusedId, openPage, startSite } from "./harness.mjs";
import { nativeState } from "./native_core.mjs";
import { pageState } from "./page_state.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kGeraete = [
  { name: "a 390 x 844 phone", viewport: { width: 390, height: 844 } },
  { name: "a 1024 x 768 tablet", viewport: { width: 1024, height: 768 } },
];

// Taps `ziel`, a locator or a point {x, y}, and waits until the page has handled the click that
// the browser makes of the tap, which comes after the tap itself.
async function tippe(page, ziel) {
  await page.evaluate(() => {
    window.geklickt = new Promise((fertig) => document.addEventListener("click",
      () => setTimeout(fertig, 0), { once: true, capture: true }));
  });
  await (ziel.x === undefined ? ziel.tap() : page.touchscreen.tap(ziel.x, ziel.y));
  await page.evaluate(() => window.geklickt);
}

// Taps a point of the second group box where no control and no text is within 20 pixels, its
// own empty area, so that the browser's adjustment of a tap to a target near it finds none.
async function tippeDaneben(page) {
  const punkt = await page.evaluate(() => {
    const box = document.getElementById("GroupBox2");
    const r = box.getBoundingClientRect();
    const leer = (x, y) => {
      for (let dy = -20; dy <= 20; dy += 4) {
        for (let dx = -20; dx <= 20; dx += 4) {
          if (document.elementFromPoint(x + dx, y + dy) !== box) return false;
        }
      }
      return true;
    };
    for (let y = r.bottom - 24; y > r.top + 20; y -= 4) {
      for (let x = r.right - 24; x > r.left + 20; x -= 4) {
        if (leer(x, y)) return { x, y };
      }
    }
    return null;
  });
  assert.ok(punkt, "the group box has an empty spot");
  await tippe(page, punkt);
}

const kBeispiel = [["separator", ","], ["entered"], ["left", 1, "12,5", "0"], ["entered"],
  ["left", 2, "3", "0"]];

for (const geraet of kGeraete) {
  describe(`on ${geraet.name}`, () => {
    const oeffne = () => openPage(site, { viewport: geraet.viewport, touch: true });

    test("the worked example left by a tap beside the controls and by the keyboard's hiding", async () => {
      const page = await oeffne();
      await tippe(page, page.locator("#eGroesse1"));
      await page.keyboard.type("12,5");
      await tippeDaneben(page);
      assert.equal(await focusedId(page), "");
      const erstes = nativeState(kBeispiel.slice(0, 3));
      assert.deepEqual(await pageState(page), erstes);
      await tippe(page, page.locator("#eGroesse2"));
      await page.keyboard.type("3");
      // The on-screen keyboard hidden or its "done": the field loses the focus, the page keeps it.
      await page.evaluate(() => document.activeElement.blur());
      assert.deepEqual(await pageState(page), nativeState(kBeispiel));
      assert.equal(await page.locator("#sgProdukt").evaluate((t) => t.rows[1].cells[3].textContent), "37,5");
      await page.context().close();
    });

    test("a tap on another control leaves the field, and a tap into a field enters it", async () => {
      const page = await oeffne();
      await connectFakeEngine(page);
      const schritte = [
        ["#eGroesse1", "5", [["fieldEntered"]]],
        ["#reiterSumme", "", [["fieldLeft", 1, "5", "0"]]],
        ["#eGroesse2", "7", [["fieldEntered"]]],
        ["#sgSumme", "", [["fieldLeft", 2, "7", "0"]]],
        ["#eGroesse1", "", [["fieldEntered"]]],
        ["label:has(#rbMan2)", "", [["fieldLeft", 1, "5", "0"], ["radioSelected", "rbMan2", "7", "0"]]],
        ["#eGroesse2", "", [["fieldEntered"]]],
        ["label:has(#rbPunkt)", "", [["fieldLeft", 2, "7", "0"]]],
      ];
      for (const [ziel, text, aufrufe] of schritte) {
        await tippe(page, page.locator(ziel));
        if (text) await page.keyboard.type(text);
        assert.deepEqual(await takeCalls(page), aufrufe, ziel);
      }
      assert.deepEqual(await page.evaluate(() => window.trenner), [",", "."]);
      await page.context().close();
    });

    test("a tap into a field selects its text, so that typing replaces the 0; Enter moves on", async () => {
      const page = await oeffne();
      await tippe(page, page.locator("#eGroesse1"));
      await page.keyboard.type("12,5");
      await tippe(page, page.locator("label:has(#rbMan1)"));
      const fehler = page.locator("#eFehler1");
      await tippe(page, fehler);
      assert.deepEqual(await fehler.evaluate((f) => [f.value, f.selectionStart, f.selectionEnd]), ["0", 0, 1]);
      await page.keyboard.type("0,2");
      assert.equal(await fehler.inputValue(), "0,2");
      // A tap into the field that has the focus places the caret, to mend a digit.
      await tippe(page, fehler);
      assert.ok(await fehler.evaluate((f) => f.selectionStart === f.selectionEnd));
      await page.keyboard.press("Enter");
      assert.equal(await focusedId(page), "rbMan1");
      const erwartet = nativeState([["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
        ["radio", "rbMan1", "12,5", "0"], ["entered"], ["left", 1, "12,5", "0,2"]]);
      assert.deepEqual(await pageState(page), erwartet);
      await page.context().close();
    });
  });
}

test("with a mouse a click into a field places the caret and a press beside the controls keeps the focus, as on the desktop", async () => {
  const page = await openPage(site);
  await connectFakeEngine(page, { radioSelected: errorControlsScript(1) });
  const feld = page.locator("#eFehler1");
  await page.locator("#rbMan1").click();
  await feld.click();
  assert.ok(await feld.evaluate((f) => f.selectionStart === f.selectionEnd));
  await takeCalls(page);
  await page.locator("#Label3").click();
  assert.equal(await focusedId(page), "eFehler1");
  assert.deepEqual(await takeCalls(page), []);
  await page.context().close();
});
