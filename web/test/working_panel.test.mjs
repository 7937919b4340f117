// The working without a pointer: a tapped or clicked cell, or one moved to with the keys, is its
// grid's current cell, and the panel beneath the window shows its working as the native core
// gives it; the grid is one tab stop, and the rows that hold nothing are not offered to
// assistive technology.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { focusedId, openPage, startSite } from "./harness.mjs";
import { playNative } from "./native_core.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

const kGeraete = [
  { name: "a 390 x 844 phone", viewport: { width: 390, height: 844 }, touch: true },
  { name: "a 1024 x 768 tablet", viewport: { width: 1024, height: 768 }, touch: true },
  { name: "a 1366 x 768 desktop", viewport: { width: 1366, height: 768 }, touch: false },
];

// The worked example typed from the start, 12,5 Tab 3 Tab, and the events the core gets for it.
const kBeispiel = ["Tab", "Tab", "12,5", "Tab", "Tab", "3", "Tab"];
const kEreignisse = [["separator", ","], ["entered"], ["left", 1, "12,5", "0"], ["entered"],
  ["left", 2, "3", "0"]];

async function tippe(page, tasten) {
  for (const taste of tasten) {
    if (/^[A-Z]/.test(taste)) await page.keyboard.press(taste);
    else await page.keyboard.type(taste);
  }
}

// What the page shows of grid `grid`'s current cell and the panel.
function lage(page, grid) {
  return page.evaluate((name) => {
    const tabelle = document.getElementById(name);
    return {
      aktiv: tabelle.getAttribute("aria-activedescendant"),
      gewaehlt: [...tabelle.querySelectorAll('[aria-selected="true"]')].map((z) => z.id),
      panel: document.getElementById("ZellwegText").textContent,
    };
  }, grid);
}

// The native core's working of each cell of `grid` after the worked example, by "col row".
function nativeWorkings(grid, spalten) {
  const zellen = [];
  for (let col = 1; col <= spalten; ++col) for (let row = 1; row <= 7; ++row) zellen.push([col, row]);
  const antworten = playNative([...kEreignisse, ...zellen.map(([c, r]) => ["working", grid, c, r])]);
  const wege = antworten.slice(-zellen.length);
  return new Map(zellen.map(([c, r], i) => [`${c} ${r}`, wege[i]]));
}

describe("the working panel", () => {
  const wege = nativeWorkings("sgProdukt", 3);

  for (const geraet of kGeraete) {
    test(`on ${geraet.name} shows the working of the tapped cell, as the core gives it`, async () => {
      const page = await openPage(site, geraet);
      const texte = await page.evaluate(async () => {
        const { kLayout } = await import("./window_layout.js");
        return { titel: kLayout.texts.Zellweg.text, start: kLayout.texts.ZellwegStart.text };
      });
      assert.equal(await page.locator("#ZellwegTitel").textContent(), texte.titel);
      assert.equal(await page.locator("#ZellwegText").textContent(), texte.start);
      assert.equal(await page.locator("#ZellwegText").getAttribute("aria-live"), "polite");
      await tippe(page, kBeispiel);
      const reiter = page.locator("#reiterProdukt");
      const zelle = page.locator("#sgProdukt-3-4");
      if (geraet.touch) {
        await reiter.tap();
        await zelle.tap();
      } else {
        await reiter.click();
        await zelle.click();
      }
      assert.match(wege.get("3 4"), /43,925/);
      assert.deepEqual(await lage(page, "sgProdukt"),
        { aktiv: "sgProdukt-3-4", gewaehlt: ["sgProdukt-3-4"], panel: wege.get("3 4") });
      // In the zoomed window the panel is in view with it, without a scroll.
      if (geraet.viewport.width >= 1003) {
        const unten = await page.locator("#Zellweg").evaluate((p) => p.getBoundingClientRect().bottom);
        assert.ok(unten <= geraet.viewport.height + 0.5, `the panel ends at ${unten}`);
      }
      // The panel is shown, the window's width at most, and reached without a sideways scroll.
      await page.locator("#Zellweg").scrollIntoViewIfNeeded();
      const masse = await page.evaluate(() => {
        const r = document.getElementById("Zellweg").getBoundingClientRect();
        return { hoehe: r.height, imBild: r.top >= 0 && r.bottom <= innerHeight + 0.5,
          seitwaerts: document.scrollingElement.scrollWidth > innerWidth };
      });
      assert.ok(masse.hoehe > 0 && masse.imBild, JSON.stringify(masse));
      assert.equal(masse.seitwaerts, false);
      // A tap on a heading moves nothing.
      const kopf = page.locator("#sgProdukt thead th").first();
      if (geraet.touch) await kopf.tap(); else await kopf.click();
      assert.equal((await lage(page, "sgProdukt")).aktiv, "sgProdukt-3-4");
      await page.context().close();
    });
  }

  test("follows the current cell that the arrow keys, Home, End, Page Up and Page Down move", async () => {
    const page = await openPage(site, { viewport: { width: 1366, height: 768 } });
    await tippe(page, kBeispiel);
    await page.locator("#reiterProdukt").click();
    await tippe(page, ["Tab"]);
    assert.equal(await focusedId(page), "sgProdukt");
    // Each key and the cell it leads to: the figure cells only, as far as their edges.
    const schritte = [
      [null, 1, 1], ["ArrowLeft", 1, 1], ["ArrowUp", 1, 1], ["ArrowRight", 2, 1], ["ArrowDown", 2, 2],
      ["End", 3, 2], ["ArrowRight", 3, 2], ["Home", 1, 2], ["PageDown", 1, 7], ["ArrowDown", 1, 7],
      ["PageUp", 1, 1], ["Control+End", 3, 7], ["ArrowDown", 3, 7], ["ArrowUp", 3, 6],
      ["Control+Home", 1, 1], ["ArrowDown", 1, 2], ["ArrowDown", 1, 3], ["ArrowDown", 1, 4],
      ["End", 3, 4],
    ];
    for (const [taste, col, row] of schritte) {
      if (taste) await page.keyboard.press(taste);
      const id = `sgProdukt-${col}-${row}`;
      assert.deepEqual(await lage(page, "sgProdukt"), { aktiv: id, gewaehlt: [id], panel: wege.get(`${col} ${row}`) },
        `after ${taste}`);
      assert.equal(await focusedId(page), "sgProdukt", `after ${taste}`);
    }
    // One tab stop: Tab leaves the grid, Shift+Tab comes back to the same current cell.
    await tippe(page, ["Tab"]);
    assert.equal(await focusedId(page), "eGroesse1");
    await tippe(page, ["Shift+Tab"]);
    assert.equal(await focusedId(page), "sgProdukt");
    assert.equal((await lage(page, "sgProdukt")).aktiv, "sgProdukt-3-4");
    // An event that changes the working: the panel follows it.
    await tippe(page, ["Tab", "Control+A", "12,50", "Shift+Tab"]);
    const nachher = playNative([...kEreignisse, ["entered"], ["left", 1, "12,50", "0"],
      ["working", "sgProdukt", 3, 4]]).at(-1);
    assert.notEqual(nachher, wege.get("3 4"));
    assert.equal((await lage(page, "sgProdukt")).panel, nachher);
    await page.context().close();
  });

  test("a cell without working shows the core's text for none", async () => {
    const page = await openPage(site, { viewport: { width: 1366, height: 768 } });
    const keiner = await page.evaluate(async () => {
      const { kLayout } = await import("./window_layout.js");
      return kLayout.texts.ZellwegLeer.text;
    });
    await page.locator("#sgEinzeln-1-1").click();
    assert.equal(playNative([["working", "sgEinzeln", 1, 1]]).at(-1), "");
    assert.equal((await lage(page, "sgEinzeln")).panel, keiner);
    await page.context().close();
  });

  test("offers each grid's figure rows to assistive technology, not its empty row and corner", async () => {
    const page = await openPage(site, { viewport: { width: 1366, height: 768 } });
    for (const [grid, tab] of [["sgEinzeln", null], ["sgSumme", "#reiterSumme"]]) {
      if (tab) await page.locator(tab).click();
      const baum = await page.locator(`#${grid}`).ariaSnapshot();
      assert.match(baum, /^- grid /);
      // The heading row and the seven rows of figures, and no empty cell name.
      assert.equal(baum.split("\n").filter((zeile) => /^\s*- (')?row /.test(zeile)).length, 8, baum);
      const versteckt = await page.evaluate((name) => {
        const t = document.getElementById(name);
        return [t.rows[8].getAttribute("aria-hidden"), t.rows[0].cells[0].getAttribute("aria-hidden"),
          t.rows[7].getAttribute("aria-hidden")];
      }, grid);
      assert.deepEqual(versteckt, ["true", "true", null]);
    }
    await page.context().close();
  });
});
