// The decimal separator comes from the browser's language, as the desktop's comes from the
// regional settings, and reaches the engine as its first event once it has connected.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { connectFakeEngine } from "./fake_engine.mjs";
import { openPage, startSite } from "./harness.mjs";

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
    const { decimalSeparatorOf } = await import("./decimal_separator.js");
    return ["", "kein Tag!", "de-DE", "de-CH"].map(decimalSeparatorOf);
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
  await page.context().close();
});
