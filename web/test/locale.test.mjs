// The decimal separator comes from the browser's language, as the desktop's comes from the
// regional settings, until the pupil chooses one on the page's switch, which the browser keeps;
// it reaches the engine as its first event once it has connected, and after every change.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { connectFakeEngine } from "./fake_engine.mjs";
import { coreSettled, focusedId, openPage, startSite, watchFaultBox } from "./harness.mjs";
import { nativeState } from "./native_core.mjs";
import { pageState } from "./page_state.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kSprachen = [
  ["de-DE", ","], ["de-CH", "."], ["de-AT", ","], ["de-LI", "."], ["en-US", "."], ["fr-FR", ","],
  // Arabic writes its own decimal mark, which is no single byte.
  ["ar-EG", "."],
];

test("each language gives its decimal separator to the engine", async () => {
  for (const [sprache, trenner] of kSprachen) {
    const page = await openPage(site, { locale: sprache });
    await connectFakeEngine(page);
    assert.equal(await page.evaluate(() => navigator.language), sprache);
    assert.deepEqual(await page.evaluate(() => window.trenner), [trenner], sprache);
    await page.context().close();
  }
});

test("a language the browser cannot read gives \".\"", async () => {
  const page = await openPage(site);
  const trenner = await page.evaluate(async () => {
    const { trennerDerSprache } = await import("./decimal_separator.js");
    return ["", "kein Tag!", "de-DE", "de-CH"].map(trennerDerSprache);
  });
  // The empty tag stands for the browser's own language, de-DE here.
  assert.deepEqual(trenner, [",", ".", ",", "."]);
  await page.context().close();
});

test("a change of the browser's language goes to the engine, and the page shows its answer", async () => {
  const page = await openPage(site);
  const neu = { status: "", visibility: {}, fault: null, separator: ".",
    cells: [{ grid: "sgSumme", col: 3, row: 1, text: "15.5" }] };
  await connectFakeEngine(page, { separatorChanged: { ".": neu } });
  const [trenner, zelle] = await page.evaluate(() => {
    Object.defineProperty(navigator, "language", { get: () => "de-CH", configurable: true });
    window.dispatchEvent(new Event("languagechange"));
    const td = document.getElementById("sgSumme").rows[1].cells[3];
    return [window.trenner, td.textContent];
  });
  assert.deepEqual(trenner, [",", "."]);
  assert.equal(zelle, "15.5");
  assert.ok(await page.locator("#rbPunkt").isChecked(), "the switch shows the language's mark");
  await page.context().close();
});

describe("the switch of the decimal mark", () => {
  const komma = (page) => page.getByRole("radio", { name: "Dezimalzeichen: Komma", exact: true });
  const punkt = (page) => page.getByRole("radio", { name: "Dezimalzeichen: Punkt", exact: true });

  // Types quantity 1's value, quantity 2's value and its error by hand, each taken with Tab.
  async function tippeBeispiel(page, [wert1, wert2, fehler2]) {
    await page.locator("#eGroesse1").fill(wert1);
    await page.keyboard.press("Tab");
    await page.locator("#eGroesse2").fill(wert2);
    await page.keyboard.press("Tab");
    await page.locator("#rbMan2").click();
    await page.locator("#eFehler2").fill(fehler2);
    await page.keyboard.press("Tab");
  }

  const felder = (page) => page.evaluate(() =>
    ["eGroesse1", "eFehler1", "eGroesse2", "eFehler2"].map((id) => document.getElementById(id).value));

  test("under en-US it starts on Punkt; Komma makes 12,5 an entry, the grids write commas, a reload keeps it", async () => {
    const page = await openPage(site, { locale: "en-US" });
    assert.ok(await page.getByRole("radiogroup", { name: "Dezimalzeichen" }).isVisible());
    assert.ok(await page.getByText("Dezimalzeichen:", { exact: true }).isVisible());
    assert.deepEqual([await punkt(page).isChecked(), await komma(page).isChecked()], [true, false]);
    await komma(page).click();
    await page.locator("#eGroesse1").click();
    await page.keyboard.type("12,5");
    await page.keyboard.press("Tab");
    await page.locator("#eGroesse2").click();
    await page.keyboard.type("3");
    await page.keyboard.press("Tab");
    const erwartet = nativeState([["separator", "."], ["separator", ","], ["entered"],
      ["left", 1, "12,5", "0"], ["entered"], ["left", 2, "3", "0"]]);
    assert.deepEqual(await pageState(page), erwartet);
    assert.equal(await page.locator("#sgProdukt").evaluate((t) => t.rows[4].cells[3].textContent), "43,925");

    await page.reload();
    await coreSettled(page);
    assert.deepEqual([await punkt(page).isChecked(), await komma(page).isChecked()], [false, true]);
    await page.locator("#eGroesse1").click();
    await page.keyboard.type("2,5");
    await page.keyboard.press("Tab");
    assert.equal(await page.locator("#sgEinzeln").evaluate((t) => t.rows[2].cells[1].textContent), "0,05");
    await page.context().close();
  });

  test("a change spells the grids and the four fields anew, and the quantities stay as they are", async () => {
    const page = await openPage(site);
    await tippeBeispiel(page, ["12,5", "3", "0,5"]);
    const mitKomma = await pageState(page);
    await punkt(page).click();
    assert.deepEqual(await felder(page), ["12.5", "0", "3", "0.5"]);
    // As on a page that had the point from the start, working included.
    const vonAnfang = await openPage(site, { locale: "en-US" });
    await tippeBeispiel(vonAnfang, ["12.5", "3", "0.5"]);
    const mitPunkt = await pageState(page);
    assert.deepEqual(mitPunkt.zellen, (await pageState(vonAnfang)).zellen);
    assert.notDeepEqual(mitPunkt.zellen, mitKomma.zellen);
    // Each field left again gives the same figures.
    for (const feld of ["#eGroesse1", "#eGroesse2", "#eFehler2", "#reiterEinzeln"]) {
      await page.locator(feld).click();
    }
    assert.deepEqual((await pageState(page)).zellen, mitPunkt.zellen);
    assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
    await komma(page).click();
    assert.deepEqual(await felder(page), ["12,5", "0", "3", "0,5"]);
    assert.deepEqual((await pageState(page)).zellen, mitKomma.zellen);
    await page.context().close();
    await vonAnfang.context().close();
  });

  test("the arrow keys change the mark; once chosen, a change of the browser's language leaves it", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page);
    await komma(page).focus();
    await page.keyboard.press("ArrowRight");
    assert.equal(await focusedId(page), "rbPunkt");
    assert.ok(await punkt(page).isChecked());
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowUp");
    assert.ok(await punkt(page).isChecked());
    assert.deepEqual(await page.evaluate(() => window.trenner), [",", ".", ",", "."]);
    await page.evaluate(() => {
      Object.defineProperty(navigator, "language", { get: () => "de-DE", configurable: true });
      window.dispatchEvent(new Event("languagechange"));
    });
    assert.ok(await punkt(page).isChecked());
    assert.deepEqual(await page.evaluate(() => window.trenner), [",", ".", ",", "."]);
    await page.context().close();
  });

  test("a press whose focus move ended in a fault does not change the mark", async () => {
    const page = await openPage(site);
    await page.locator("#eGroesse1").click();
    await page.keyboard.type("0");
    await punkt(page).click();
    const box = page.getByRole("alertdialog", { name: "Tovalin" });
    await box.waitFor();
    const zu = await watchFaultBox(page);
    await page.keyboard.press("Enter");
    await zu();
    assert.deepEqual([await punkt(page).isChecked(), await komma(page).isChecked()], [false, true]);
    assert.equal(await page.locator("#sgEinzeln").evaluate((t) => t.rows[1].cells[1].textContent), "0");
    await page.context().close();
  });
});
