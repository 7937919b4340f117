// The folder edition opened from a file: address, as from a USB stick: it loads its core without
// a server and computes what the native core computes, without an error in the console.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { cp, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { coreSettled, kFolder, launchBrowser } from "./harness.mjs";
import { nativeLayout, nativeState } from "./native_core.mjs";
import { pageState } from "./page_state.mjs";

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser.close());

// Opens index.html of `ordner` through its file: address; gives {page, fehler, adressen}: the
// console errors and uncaught exceptions, and every address the page asked for.
async function oeffne(ordner) {
  const context = await browser.newContext({ locale: "de-DE", viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const fehler = [];
  const adressen = [];
  page.on("console", (meldung) => { if (meldung.type() === "error") fehler.push(meldung.text()); });
  page.on("pageerror", (ausnahme) => fehler.push(ausnahme.message));
  page.on("request", (anfrage) => adressen.push(anfrage.url()));
  await page.goto(pathToFileURL(join(ordner, "index.html")).href);
  await page.waitForSelector("#sgQuotient", { state: "attached" });
  await coreSettled(page);
  return { page, fehler, adressen };
}

describe("the folder edition", () => {
  test("from a file: address the worked example 12,5 and 3 shows the native core's figures", async () => {
    const { page, fehler, adressen } = await oeffne(kFolder);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), "geladen");
    assert.equal(await page.evaluate(() => document.activeElement.id), "reiterEinzeln");
    for (const taste of ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"]) {
      if (taste === "Tab") await page.keyboard.press(taste);
      else await page.keyboard.type(taste);
    }
    const erwartet = nativeState([["separator", ","], ["entered"], ["left", 1, "12,5", "0"],
      ["entered"], ["left", 2, "3", "0"]]);
    assert.deepEqual(await pageState(page), erwartet);
    assert.equal(await page.locator("#sgProdukt").evaluate((t) => t.rows[1].cells[3].textContent), "37,5");
    // The pictures are drawn from the core's rectangles too.
    assert.equal(await page.locator("#imProdukt canvas").count(), 1);
    // Its title, description and fault box's button are the core's texts as well.
    const layout = nativeLayout();
    assert.deepEqual(await page.evaluate((knopf) => [document.title,
      document.querySelector('meta[name="description"]').content,
      document.getElementById(knopf).textContent], layout.faultBox.button),
    [layout.texts[layout.window].text, layout.description, layout.texts[layout.faultBox.button].text]);
    assert.deepEqual(fehler, []);
    const fremd = adressen.filter((url) => !url.startsWith("file:") && !url.startsWith("data:"));
    assert.deepEqual(fremd, []);
    await page.context().close();
  });

  test("without its core script the page says the core did not load", async () => {
    const ordner = await mkdtemp(join(tmpdir(), "tovalin-ordner-"));
    try {
      await cp(kFolder, ordner, { recursive: true });
      await rm(join(ordner, "tovalin_core_single.js"));
      const { page, fehler } = await oeffne(ordner);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), "nicht geladen");
      assert.equal(await page.locator("#Kernhinweis").isVisible(), true);
      assert.ok(fehler.some((text) => text.includes("tovalin_core_single.js could not be loaded")), fehler.join("\n"));
      await page.context().close();
    } finally {
      await rm(ordner, { recursive: true, force: true });
    }
  });
});
