// Keyboard-only use: the desktop window's focus start, tab order, radio keys and pages.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { connectFakeEngine, errorControlsScript, takeCalls } from "./fake_engine.mjs";
import { focusAfterEach, focusedId, openPage, startSite, watchFaultBox } from "./harness.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

async function manuell1(page) {
  await connectFakeEngine(page, { radioSelected: errorControlsScript(1) });
  await page.locator("#rbMan1").click();
  await takeCalls(page);
}

describe("tab order", () => {
  test("the focus starts on the page control", async () => {
    const page = await openPage(site);
    assert.equal(await focusedId(page), "reiterEinzeln");
    await page.context().close();
  });

  const kFaelle = [
    {
      name: "at start Tab runs through page control, grid, each value field and its checked source button, " +
        "then the checked button of the decimal mark",
      vorbereiten: async () => {},
      vorwaerts: ["sgEinzeln", "eGroesse1", "rbAuto1", "eGroesse2", "rbAuto2", "rbKomma", "reiterEinzeln",
        "sgEinzeln"],
      rueckwaerts: ["rbKomma", "rbAuto2", "eGroesse2", "rbAuto1", "eGroesse1", "sgEinzeln", "reiterEinzeln",
        "rbKomma"],
    },
    {
      name: "in manual mode the checked kind button and the error field follow the value field",
      vorbereiten: manuell1,
      vorwaerts: ["sgEinzeln", "eGroesse1", "rbAbs1", "eFehler1", "rbMan1", "eGroesse2", "rbAuto2", "rbKomma",
        "reiterEinzeln"],
      rueckwaerts: ["rbKomma", "rbAuto2", "eGroesse2", "rbMan1", "eFehler1", "rbAbs1", "eGroesse1", "sgEinzeln",
        "reiterEinzeln"],
    },
    {
      name: "Tab stops at whichever button of a group is checked",
      vorbereiten: async (page) => {
        await manuell1(page);
        await page.locator("#rbRel1").click();
        await page.locator("#rbMan2").click();
      },
      vorwaerts: ["sgEinzeln", "eGroesse1", "rbRel1", "eFehler1", "rbMan1", "eGroesse2", "rbMan2", "rbKomma",
        "reiterEinzeln"],
      rueckwaerts: ["rbKomma", "rbMan2", "eGroesse2", "rbMan1", "eFehler1", "rbRel1", "eGroesse1", "sgEinzeln"],
    },
  ];
  for (const fall of kFaelle) {
    test(fall.name, async () => {
      const page = await openPage(site);
      await fall.vorbereiten(page);
      await page.locator("#reiterEinzeln").focus();
      assert.deepEqual(await focusAfterEach(page, "Tab", fall.vorwaerts.length), fall.vorwaerts);
      await page.locator("#reiterEinzeln").focus();
      assert.deepEqual(await focusAfterEach(page, "Shift+Tab", fall.rueckwaerts.length), fall.rueckwaerts);
      await page.context().close();
    });
  }

  test("Tab selects the whole text of an entry field and changes no selection", async () => {
    const page = await openPage(site);
    await page.locator("#eGroesse1").fill("12,5");
    await page.locator("#reiterEinzeln").focus();
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    const stand = await page.evaluate(() => {
      const feld = document.getElementById("eGroesse1");
      return [feld.selectionStart, feld.selectionEnd,
        ...["rbAuto1", "rbMan1", "rbAuto2"].map((id) => document.getElementById(id).checked)];
    });
    assert.deepEqual(stand, [0, 4, true, false, true]);
    await page.context().close();
  });
});

describe("radio buttons", () => {
  // Each step: the key, then the focused control and the source buttons' and kind buttons'
  // checked states of quantity 1 after it, and the selection the engine was told of.
  const kSchritte = [
    { taste: "ArrowDown", fokus: "rbMan1", gewaehlt: "rbMan1", gemeldet: ["rbMan1"] },
    { taste: "ArrowDown", fokus: "rbAuto1", gewaehlt: "rbAuto1", gemeldet: ["rbAuto1"] },
    { taste: "ArrowUp", fokus: "rbMan1", gewaehlt: "rbMan1", gemeldet: ["rbMan1"] },
    { taste: "ArrowLeft", fokus: "rbAuto1", gewaehlt: "rbAuto1", gemeldet: ["rbAuto1"] },
    { taste: "ArrowRight", fokus: "rbMan1", gewaehlt: "rbMan1", gemeldet: ["rbMan1"] },
  ];

  test("arrow keys move the focus within the source pair, wrapping, and select", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page);
    await page.locator("#eGroesse1").fill("12,5");
    await page.locator("#rbAuto1").focus();
    await takeCalls(page);
    for (const schritt of kSchritte) {
      await page.keyboard.press(schritt.taste);
      assert.equal(await focusedId(page), schritt.fokus, schritt.taste);
      assert.ok(await page.locator(`#${schritt.gewaehlt}`).isChecked());
      assert.deepEqual(await takeCalls(page),
        schritt.gemeldet.map((knopf) => ["radioSelected", knopf, "12,5", "0"]));
    }
    await page.context().close();
  });

  test("arrow keys on a kind button run through all controls of its group box", async () => {
    const page = await openPage(site);
    await manuell1(page);
    await page.locator("#rbAbs1").focus();
    // rbAbs1 -> rbRel1 (selected) -> eFehler1; back: rbRel1 -> rbAbs1 (selected) -> eGroesse1.
    await page.keyboard.press("ArrowRight");
    assert.equal(await focusedId(page), "rbRel1");
    assert.ok(await page.locator("#rbRel1").isChecked());
    await page.keyboard.press("ArrowDown");
    assert.equal(await focusedId(page), "eFehler1");
    assert.ok(await page.locator("#rbRel1").isChecked(), "an entry field selects nothing");
    await page.locator("#rbRel1").focus();
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await focusedId(page), "eGroesse1");
    assert.ok(await page.locator("#rbAbs1").isChecked());
    assert.deepEqual((await takeCalls(page)).filter((c) => c[0] === "radioSelected").map((c) => c[1]),
      ["rbRel1", "rbAbs1"]);
    await page.context().close();
  });

  test("Space selects; pressing a selected button again reports nothing", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page);
    await page.locator("#rbAuto2").focus();
    await page.keyboard.press("Space");
    assert.deepEqual(await takeCalls(page), []);
    await page.locator("#rbMan2").focus();
    await page.keyboard.press("Space");
    assert.deepEqual(await takeCalls(page), [["radioSelected", "rbMan2", "", "0"]]);
    await page.context().close();
  });
});

describe("pages", () => {
  test("the arrow keys change pages; the grid of the page shown follows in tab order", async () => {
    const page = await openPage(site);
    await page.keyboard.press("ArrowRight");
    assert.equal(await focusedId(page), "reiterSumme");
    assert.ok(await page.locator("#tsSumme").isVisible());
    assert.ok(!(await page.locator("#tsEinzeln").isVisible()));
    assert.equal(await page.getByRole("tab", { selected: true }).textContent(), "Summe");
    assert.deepEqual(await focusAfterEach(page, "Tab", 2), ["sgSumme", "eGroesse1"]);
    await page.locator("#reiterSumme").focus();
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await focusedId(page), "reiterEinzeln", "the first tab does not wrap");
    await page.context().close();
  });

  test("a page change runs no entry handler, with a value 0 left in a field and the focus on a grid", async () => {
    const page = await openPage(site);
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.type("0");
    // Back to the grid: the field's exit answers its fault, which is closed before the pages change.
    const zu = await watchFaultBox(page);
    await page.keyboard.press("Shift+Tab");
    await page.locator("#Fehlerfenster").waitFor();
    await page.keyboard.press("Enter");
    await zu();
    assert.equal(await focusedId(page), "sgEinzeln");
    const status = await page.locator("#Hinweisfeld").textContent();
    const klick = (name) => (p) => p.getByRole("tab", { name }).click();
    const taste = (name) => (p) => p.keyboard.press(name);
    const schritte = [
      [klick("Summe"), "reiterSumme", "tsSumme"],
      [taste("ArrowRight"), "reiterDifferenz", "tsDifferenz"],
      [taste("ArrowLeft"), "reiterSumme", "tsSumme"],
      [taste("Control+Tab"), "reiterSumme", "tsSumme"],
      [taste("Control+Shift+Tab"), "reiterSumme", "tsSumme"],
      [taste("Tab"), "sgSumme", "tsSumme"],
      [klick("Quotient"), "reiterQuotient", "tsQuotient"],
      [taste("Tab"), "sgQuotient", "tsQuotient"],
      [klick("Einzelne Größe"), "reiterEinzeln", "tsEinzeln"],
    ];
    for (const [schritt, fokus, blatt] of schritte) {
      await schritt(page);
      // A box would open a task after the move; the step has ended only after that.
      await page.evaluate(() => new Promise((fertig) => setTimeout(fertig, 0)));
      const stand = await page.evaluate(async () => ({
        offen: (await import("./fault_box.js")).fehlermeldungAussteht(),
        blatt: document.querySelector(".blatt:not([hidden])").id,
      }));
      assert.deepEqual([await focusedId(page), stand.blatt, stand.offen], [fokus, blatt, false]);
      assert.equal(await page.locator("#Hinweisfeld").textContent(), status);
    }
    assert.equal(await page.locator("#eGroesse1").inputValue(), "0");
    await page.context().close();
  });

  test("a click on a tab shows its page; a press where no control is keeps the focus", async () => {
    const page = await openPage(site);
    await page.getByRole("tab", { name: "Quotient" }).click();
    assert.ok(await page.locator("#tsQuotient").isVisible());
    await page.locator("#eGroesse2").focus();
    await connectFakeEngine(page);
    // Beneath the grid of the quotient page, where there is no picture, and on "Fehler:".
    await page.locator("#imQuotient").click();
    await page.locator("#Label4").click();
    assert.equal(await focusedId(page), "eGroesse2");
    assert.deepEqual(await takeCalls(page), []);
    await page.context().close();
  });
});
