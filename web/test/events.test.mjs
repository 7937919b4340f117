// What the page passes to the engine for each thing the user does, in the order the desktop
// window has, and how it shows the answers. The stand-in engine decides nothing.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { connectFakeEngine, errorControlsScript, takeCalls, takeWorkingRequests } from "./fake_engine.mjs";
import { focusedId, openPage, startSite, watchFaultBox } from "./harness.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kTab = "Weiter mit <TAB> - Taste!";
const kUngueltig = "Gültige Zahlen eingeben!";
const antwort = (teile) => ({ status: "", cells: [], visibility: {}, fault: null, ...teile });

function zelle(page, gitter, spalte, zeile) {
  return page.evaluate(([g, s, z]) => document.getElementById(g).rows[z].cells[s].textContent,
    [gitter, spalte, zeile]);
}

describe("events", () => {
  test("the worked example typed with Tab reaches the engine as the desktop's handlers", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { fieldEntered: antwort({ status: kTab }) });
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.type("12,5");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.type("3");
    await page.keyboard.press("Tab");
    assert.deepEqual(await takeCalls(page), [
      ["fieldEntered"], ["fieldLeft", 1, "12,5", "0"], ["fieldEntered"], ["fieldLeft", 2, "3", "0"],
    ]);
    assert.equal(await focusedId(page), "rbAuto2");
    await page.context().close();
  });

  test("mouse moves: field to field, field to a button, and a press on the checked button", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { fieldEntered: antwort({ status: kTab }),
      fieldLeft: { 1: antwort({ status: kUngueltig }) } });
    await page.locator("#eGroesse1").click();
    await page.locator("#eGroesse2").click();
    // The exit handler runs before the enter handler, so the hint stays.
    assert.equal(await page.locator("#Hinweisfeld").textContent(), kTab);
    await page.locator("#eGroesse1").click();
    await page.locator("#rbMan1").click();
    await page.locator("#eGroesse1").click();
    await page.locator("label:has(#rbAuto1) span").click();
    assert.deepEqual(await takeCalls(page), [
      ["fieldEntered"], ["fieldLeft", 1, "", "0"], ["fieldEntered"], ["fieldLeft", 2, "", "0"],
      ["fieldEntered"], ["fieldLeft", 1, "", "0"], ["radioSelected", "rbMan1", "", "0"],
      ["fieldEntered"], ["fieldLeft", 1, "", "0"], ["radioSelected", "rbAuto1", "", "0"],
    ]);
    // A press on the button already checked moves the focus only.
    await page.locator("#eGroesse1").click();
    await takeCalls(page);
    await page.locator("#rbAuto1").click();
    assert.deepEqual(await takeCalls(page), [["fieldLeft", 1, "", "0"]]);
    assert.equal(await page.locator("#Hinweisfeld").textContent(), kUngueltig);
    await page.context().close();
  });

  test("focus that leaves the page for another tab and comes back has not moved in the window", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page);
    await page.locator("#eGroesse1").click();
    await page.keyboard.type("7");
    assert.deepEqual(await takeCalls(page), [["fieldEntered"]]);
    // The browser's other tab in front, as when the pupil turns to another app or tab; `solange`
    // runs while the page is behind it.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Emulation.setFocusEmulationEnabled", { enabled: false });
    const andere = await page.context().newPage();
    const wegUndZurueck = async (solange = async () => {}) => {
      await andere.bringToFront();
      await page.waitForFunction(() => !document.hasFocus());
      await solange();
      await page.bringToFront();
      await page.waitForFunction(() => document.hasFocus());
    };
    await wegUndZurueck();
    assert.equal(await focusedId(page), "eGroesse1");
    assert.deepEqual(await takeCalls(page), []);
    // Back to another control: the move from the field left runs as one.
    await wegUndZurueck(() => page.locator("#eGroesse2").focus());
    assert.equal(await focusedId(page), "eGroesse2");
    assert.deepEqual(await takeCalls(page), [["fieldLeft", 1, "7", "0"], ["fieldEntered"]]);
    await page.context().close();
  });

  test("focus that goes to no control while the page keeps it leaves the field", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page);
    await page.locator("#eGroesse1").click();
    await page.keyboard.type("7");
    // As when the on-screen keyboard's "done" or its hiding takes the focus from the field.
    await page.evaluate(() => document.activeElement.blur());
    assert.equal(await focusedId(page), "");
    assert.deepEqual(await takeCalls(page), [["fieldEntered"], ["fieldLeft", 1, "7", "0"]]);
    await page.locator("#eGroesse1").focus();
    assert.deepEqual(await takeCalls(page), [["fieldEntered"]], "back into the field enters it anew");
    // From a button to nowhere and back to a field: only the field is entered.
    await page.locator("#rbMan2").focus();
    await takeCalls(page);
    await page.evaluate(() => document.activeElement.blur());
    await page.locator("#eGroesse2").focus();
    assert.deepEqual(await takeCalls(page), [["fieldEntered"]]);
    await page.context().close();
  });

  test("Enter in an entry field moves on as Tab does, Shift+Enter back; elsewhere it moves nothing", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { radioSelected: errorControlsScript(1) });
    await page.locator("#rbMan1").click();
    await page.locator("#eGroesse1").click();
    await takeCalls(page);
    await page.keyboard.type("7");
    const schritte = [
      ["Enter", "rbAbs1", [["fieldLeft", 1, "7", "0"]]],
      ["Enter", "rbAbs1", []],
      ["Shift+Enter", "rbAbs1", []],
      ["Tab", "eFehler1", [["fieldEntered"]]],
      ["Enter", "rbMan1", [["fieldLeft", 1, "7", "0"]]],
      ["Shift+Tab", "eFehler1", [["fieldEntered"]]],
      ["Shift+Enter", "rbAbs1", [["fieldLeft", 1, "7", "0"]]],
    ];
    for (const [taste, fokus, aufrufe] of schritte) {
      await page.keyboard.press(taste);
      assert.equal(await focusedId(page), fokus, taste);
      assert.deepEqual(await takeCalls(page), aufrufe, `${taste} to ${fokus}`);
    }
    // The Enter that ends an input method's composition is the input method's.
    await page.locator("#eGroesse2").focus();
    await takeCalls(page);
    await page.locator("#eGroesse2").dispatchEvent("keydown", { key: "Enter", isComposing: true });
    assert.equal(await focusedId(page), "eGroesse2");
    assert.deepEqual(await takeCalls(page), []);
    await page.context().close();
  });

  test("a press on a button's caption selects it also while an entry field's text is selected", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page);
    await page.locator("#eGroesse1").fill("12,5");
    await page.locator("#reiterEinzeln").focus();
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await takeCalls(page);
    await page.locator("label:has(#rbMan1) span").click();
    assert.ok(await page.locator("#rbMan1").isChecked());
    assert.deepEqual(await takeCalls(page),
      [["fieldLeft", 1, "12,5", "0"], ["radioSelected", "rbMan1", "12,5", "0"]]);
    await page.context().close();
  });

  test("the error text is passed also while its field is hidden", async () => {
    const page = await openPage(site);
    await page.locator("#eFehler2").evaluate((feld) => { feld.value = "0,5"; });
    await connectFakeEngine(page);
    await page.locator("#eGroesse2").click();
    await page.keyboard.type("3");
    await page.locator("#rbMan2").click();
    assert.deepEqual(await takeCalls(page),
      [["fieldEntered"], ["fieldLeft", 2, "3", "0,5"], ["radioSelected", "rbMan2", "3", "0,5"]]);
    await page.context().close();
  });
});

describe("answers", () => {
  test("cells, status text and visibilities are shown as the engine gives them", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, {
      fieldLeft: { 1: antwort({ cells: [
        { grid: "sgEinzeln", col: 1, row: 1, text: "12,5" },
        { grid: "sgSumme", col: 3, row: 4, text: "16,05" },
        { grid: "sgQuotient", col: 2, row: 7, text: "x" },
      ] }) },
      radioSelected: { rbRel1: antwort({ status: kUngueltig,
        visibility: { eFehler1: true, Label1: true, rbAbs1: true, rbRel1: true, eFehler2: true } }) },
    });
    await page.locator("#eGroesse1").click();
    await page.locator("#eGroesse2").click();
    assert.equal(await zelle(page, "sgEinzeln", 1, 1), "12,5");
    assert.equal(await zelle(page, "sgSumme", 3, 4), "16,05");
    assert.equal(await zelle(page, "sgQuotient", 2, 7), "x");
    assert.equal(await zelle(page, "sgSumme", 1, 1), "");
    assert.equal(await page.locator("#Hinweisfeld").textContent(), "");

    await page.locator("#rbRel1").evaluate((knopf) => {
      knopf.checked = true;
      knopf.dispatchEvent(new Event("change", { bubbles: true }));
    });
    assert.equal(await page.locator("#Hinweisfeld").textContent(), kUngueltig);
    const sichtbar = await page.evaluate(() => ["eFehler1", "Label1", "rbAbs1", "rbRel1", "eFehler2",
      "Label2", "rbAbs2"].map((id) => document.getElementById(id).checkVisibility()));
    assert.deepEqual(sichtbar, [true, true, true, true, true, false, false]);
    // The third panel is a live region, so the hint is read out.
    assert.equal(await page.getByRole("status").getAttribute("aria-label"), "Statusleiste");
    await page.context().close();
  });

  test("an answer naming a cell or control that does not exist is an error", async () => {
    const page = await openPage(site);
    const fehler = [];
    page.on("pageerror", (f) => fehler.push(f.message));
    await connectFakeEngine(page, { fieldLeft: {
      1: antwort({ cells: [{ grid: "sgEinzeln", col: 2, row: 1, text: "1" }] }),
      2: antwort({ visibility: { eGroesse2: false } }) } });
    await page.locator("#eGroesse1").click();
    await page.locator("#eGroesse2").click();
    await page.locator("#eGroesse1").click();
    assert.deepEqual(fehler, ["no cell (2, 1) in grid sgEinzeln", "no error control eGroesse2"]);
    assert.ok(await page.locator("#eGroesse2").isVisible());
    await page.context().close();
  });
});

describe("workings", () => {
  const kRechenwege = { "sgEinzeln 1 1": "Größe = 12,5", "sgEinzeln 1 2": "Absoluter Fehler = 0,05" };
  // Title and accessible description of cell (1, zeile) of sgEinzeln.
  const beschreibung = (page, zeile) => page.locator("#sgEinzeln").evaluate((t, z) =>
    [t.rows[z].cells[1].title, t.rows[z].cells[1].getAttribute("aria-description")], zeile);
  const figurzelle = (page, zeile) => page.locator(`#sgEinzeln tbody tr:nth-child(${zeile}) td`);

  test("a cell's working is asked for when the pointer is over it, and forgotten at the next event", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { cellWorking: kRechenwege });
    await figurzelle(page, 1).hover();
    assert.deepEqual(await beschreibung(page, 1), ["Größe = 12,5", "Größe = 12,5"]);
    await figurzelle(page, 2).hover();
    assert.deepEqual(await takeWorkingRequests(page), [["sgEinzeln", 1, 1], ["sgEinzeln", 1, 2]]);
    // Any event may change any working: the page keeps none that it has not asked for again.
    await page.locator("#eGroesse1").click();
    assert.deepEqual(await takeCalls(page), [["fieldEntered"]]);
    assert.deepEqual(await takeWorkingRequests(page), []);
    assert.deepEqual(await beschreibung(page, 1), ["", null]);
    assert.deepEqual(await beschreibung(page, 2), ["", null]);
    // The cell still under the pointer is asked for again after the event.
    await figurzelle(page, 2).hover();
    await takeWorkingRequests(page);
    await page.keyboard.press("Tab");
    assert.deepEqual(await takeCalls(page), [["fieldLeft", 1, "", "0"]]);
    assert.deepEqual(await takeWorkingRequests(page), [["sgEinzeln", 1, 2]]);
    assert.deepEqual(await beschreibung(page, 2), ["Absoluter Fehler = 0,05", "Absoluter Fehler = 0,05"]);
    await page.context().close();
  });

  test("a grid that takes the focus has its cells' workings asked for", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { cellWorking: kRechenwege });
    await page.keyboard.press("Tab");
    assert.equal(await focusedId(page), "sgEinzeln");
    assert.deepEqual(await takeWorkingRequests(page),
      Array.from({ length: 8 }, (_, i) => ["sgEinzeln", 1, i + 1]));
    assert.deepEqual(await beschreibung(page, 1), ["Größe = 12,5", "Größe = 12,5"]);
    assert.deepEqual(await beschreibung(page, 2), ["Absoluter Fehler = 0,05", "Absoluter Fehler = 0,05"]);
    // A cell the core gives no working (null) has no description.
    assert.deepEqual(await beschreibung(page, 3), ["", null]);
    await page.context().close();
  });
});

describe("fault box", () => {
  const kTexte = [
    ["Gleitkommadivision durch Null", "Gleitkommadivision durch Null."],
    ["Ungültige Gleitkommaoperation", "Ungültige Gleitkommaoperation."],
    ["Gleitkommaüberlauf", "Gleitkommaüberlauf."],
    ["Schon zu Ende.", "Schon zu Ende."],
    ["Halt!", "Halt!"],
    ["", ""],
  ];

  test("the box's text adds a period after a character above \".\"", async () => {
    const page = await openPage(site);
    const texte = await page.evaluate(async (faelle) => {
      const { meldungstext } = await import("./fault_box.js");
      return faelle.map(([meldung]) => meldungstext(meldung));
    }, kTexte);
    assert.deepEqual(texte, kTexte.map(([, text]) => text));
    await page.context().close();
  });

  test("a fault opens a modal box after the focus move; OK closes it and the focus is back", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { fieldEntered: antwort({ status: kTab }),
      fieldLeft: { 1: antwort({ fault: "Gleitkommadivision durch Null" }) } });
    const box = page.getByRole("alertdialog", { name: "Tovalin" });
    assert.ok(!(await box.isVisible()));
    await page.locator("#eGroesse1").click();
    await page.keyboard.type("0");
    await page.keyboard.press("Tab");
    await box.waitFor();
    assert.equal(await box.locator("#Fehlertext").textContent(), "Gleitkommadivision durch Null.");
    assert.equal(await page.evaluate(() => document.getElementById("Fehlerfenster").matches(":modal")), true);
    assert.equal(await focusedId(page), "FehlerOK");
    assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
    assert.deepEqual(await takeCalls(page), [["fieldEntered"], ["fieldLeft", 1, "0", "0"]]);

    // While the box is open the window takes no input.
    await page.locator("#rbMan2").click({ force: true, timeout: 1000 }).catch(() => {});
    assert.ok(!(await page.locator("#rbMan2").isChecked()));
    await page.getByRole("button", { name: "OK" }).click();
    assert.ok(!(await box.isVisible()));
    assert.equal(await focusedId(page), "rbAuto1");
    assert.deepEqual(await takeCalls(page), []);
    await page.context().close();
  });

  test("a move into an entry field whose exit faults enters the field once the box has closed", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { fieldEntered: antwort({ status: kTab }),
      fieldLeft: { 1: antwort({ fault: "Ungültige Gleitkommaoperation" }) } });
    await page.locator("#eGroesse1").click();
    await page.locator("#eGroesse2").click();
    const box = page.getByRole("alertdialog", { name: "Tovalin" });
    await box.waitFor();
    // The enter handler waits for the box, as the desktop's does, and so does its hint.
    assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
    assert.deepEqual(await takeCalls(page), [["fieldEntered"], ["fieldLeft", 1, "", "0"]]);
    const zu = await watchFaultBox(page);
    await page.getByRole("button", { name: "OK" }).click();
    await zu();
    assert.equal(await focusedId(page), "eGroesse2");
    assert.equal(await page.locator("#Hinweisfeld").textContent(), kTab);
    // The focus coming back from the box enters nothing a second time.
    assert.deepEqual(await takeCalls(page), [["fieldEntered"]]);
    await page.context().close();
  });

  test("a press on a button whose focus move ended in a fault does not select it", async () => {
    const page = await openPage(site);
    await connectFakeEngine(page, { fieldEntered: antwort({ status: kTab }),
      fieldLeft: { 2: antwort({ fault: "Gleitkommaüberlauf" }) } });
    await page.locator("#eGroesse2").click();
    await page.locator("#rbMan2").click();
    const box = page.getByRole("alertdialog", { name: "Tovalin" });
    await box.waitFor();
    assert.equal(await box.locator("#Fehlertext").textContent(), "Gleitkommaüberlauf.");
    await page.keyboard.press("Enter");
    assert.ok(!(await box.isVisible()));
    assert.ok(!(await page.locator("#rbMan2").isChecked()));
    assert.equal(await focusedId(page), "rbMan2");
    assert.deepEqual(await takeCalls(page), [["fieldEntered"], ["fieldLeft", 2, "", "0"]]);
    await page.context().close();
  });
});
