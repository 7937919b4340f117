// Entry fields keep only visible characters, whichever way the text comes, with the caret where
// the user expects it; what is read from them is what they show.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { openPage, startSite } from "./harness.mjs";
import { nativeState } from "./native_core.mjs";
import { pageState } from "./page_state.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

function feldstand(page, id) {
  return page.locator(`#${id}`).evaluate((feld) => [feld.value, feld.selectionStart, feld.selectionEnd]);
}

describe("visible entry", () => {
  // Text, caret before; text, caret after. U+E0001 (a language tag) is a format character beyond
  // the basic plane: two code units, and a caret between them counts as before it.
  const kFaelle = [
    ["12,5", 2, "12,5", 2],
    ["12,5\t", 5, "12,5", 4],
    ["\r\n3", 3, "3", 1],
    ["1\u200E2,5", 5, "12,5", 4],
    ["1\u200E2,5", 1, "12,5", 1],
    ["\u202E12\u200F", 0, "12", 0],
    ["\uFEFF1\u00AD2", 4, "12", 2],
    ["1\u{E0001}2", 3, "12", 1],
    ["1\u{E0001}2", 2, "12", 1],
    ["1\u{E0001}2", 4, "12", 2],
    // "\u{E0001}2," pasted into "1|5": the caret after what was kept.
    ["1\u{E0001}2,5", 5, "12,5", 3],
    ["1\u00A02 €", 5, "1\u00A02 €", 5],
  ];

  test("invisible characters go, visible ones stay, and the caret keeps its place", async () => {
    const page = await openPage(site);
    const ergebnisse = await page.evaluate(async (faelle) => {
      const { nurSichtbares } = await import("./visible_entry.js");
      return faelle.map(([text, stelle]) => {
        const { text: sichtbar, position } = nurSichtbares(text, stelle);
        return [sichtbar, position];
      });
    }, kFaelle);
    assert.deepEqual(ergebnisse, kFaelle.map(([, , text, stelle]) => [text, stelle]));
    await page.context().close();
  });

  test("the core's rule drops just what the browser calls a line break, tab or format character", async () => {
    const page = await openPage(site);
    const abweichungen = await page.evaluate(async () => {
      const { nurSichtbares } = await import("./visible_entry.js");
      const zeichen = [];
      for (let c = 0; c <= 0x10ffff; ++c) if (c < 0xd800 || c > 0xdfff) zeichen.push(String.fromCodePoint(c));
      const behalten = [...nurSichtbares(zeichen.join(""), 0).text];
      const anders = [];
      let j = 0;
      for (const z of zeichen) {
        const bleibt = behalten[j] === z;
        if (bleibt) ++j;
        if (bleibt === /[\n\r\t\p{Cf}]/u.test(z)) anders.push(z.codePointAt(0).toString(16));
      }
      return { anders: anders.slice(0, 20), alle: j === behalten.length };
    });
    assert.deepEqual(abweichungen, { anders: [], alle: true });
    await page.context().close();
  });

  test("pasted and typed text loses its invisible characters in each of the four fields", async () => {
    const page = await openPage(site);
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    // Errors by hand, so that the error fields are shown.
    await page.locator("#rbMan1").click();
    await page.locator("#rbMan2").click();
    // A first digit of its own in each field, as equal values would end in a fault.
    for (const [ziffer, id] of ["eGroesse1", "eFehler1", "eGroesse2", "eFehler2"].entries()) {
      await page.locator(`#${id}`).evaluate((feld, z) => {
        feld.value = `${z}5`;
        feld.focus();
        feld.setSelectionRange(1, 1);
      }, ziffer + 1);
      await page.evaluate(() => navigator.clipboard.writeText("\u200E2,\u202E\t"));
      await page.keyboard.press("Control+V");
      assert.deepEqual(await feldstand(page, id), [`${ziffer + 1}2,5`, 3, 3], `paste into ${id}`);
      await page.keyboard.insertText("\uFEFF0\r\n");
      assert.deepEqual(await feldstand(page, id), [`${ziffer + 1}2,05`, 4, 4], `typed into ${id}`);
    }
    await page.context().close();
  });

  test("a composition keeps its text until it ends, then loses the invisible characters", async () => {
    const page = await openPage(site);
    await page.locator("#eGroesse1").focus();
    const ime = await page.context().newCDPSession(page);
    await ime.send("Input.imeSetComposition", { text: "1\u200E", selectionStart: 2, selectionEnd: 2 });
    assert.deepEqual(await feldstand(page, "eGroesse1"), ["1\u200E", 2, 2]);
    await ime.send("Input.imeSetComposition", { text: "1\u200E2", selectionStart: 3, selectionEnd: 3 });
    await ime.send("Input.insertText", { text: "1\u200E2" });
    assert.deepEqual(await feldstand(page, "eGroesse1"), ["12", 2, 2]);
    await page.context().close();
  });

  test("the worked example pasted with invisible characters gives the desktop core's figures", async () => {
    const page = await openPage(site);
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.evaluate(() => navigator.clipboard.writeText("\u200F12,5\u200E\n"));
    await page.keyboard.press("Control+V");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.insertText("\u202E3\t\uFEFF");
    await page.keyboard.press("Tab");
    const erwartet = nativeState([["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
      ["entered"], ["left", 2, "3", "0"]]);
    assert.deepEqual(await pageState(page), erwartet);
    assert.equal(await page.locator("#sgProdukt").evaluate((t) => t.rows[1].cells[3].textContent), "37,5");
    assert.equal(await page.locator("#Hinweisfeld").textContent(), "");
    assert.ok(!(await page.locator("#Fehlerfenster").isVisible()));
    await page.context().close();
  });
});
