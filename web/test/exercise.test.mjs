// The exercise panel ("Üben …") as a pupil uses it: opened with F2 or a tap for the page in view,
// the figures typed and checked; every text it shows is the native core's answer to the same
// requests.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { focusedId, openPage, startSite } from "./harness.mjs";
import { playNative } from "./native_core.mjs";

let site;
before(async () => { site = await startSite(); });
after(() => site.close());

// The quantities of the task, entered as the page's events give them to the core.
const kEingaben = [["separator", ","], ["left", 1, "12,5", ""], ["left", 2, "3", ""]];

// The right figures of 12,5 − 3, but the upper bound as O₁ − O₂ (12,55 − 3,5) and the spread
// left empty.
const kAntworten = ["9,5", "0,55", "5,79", "9,05", "8,95", "", "11,6"];

// What the native core answers to the exercise's opening for the Differenz page after kEingaben,
// and to each later request.
function nativeExercise(anfragen) {
  return playNative([...kEingaben, ["exercise", "sgDifferenz", 0], ...anfragen]).slice(kEingaben.length);
}

// What the panel shows: the task, its title and code, and each row's mark, reason, accessible
// name and description, and the summary.
function panelState(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      title: text("lUebenTitel"),
      task: text("lAufgabe"),
      code: document.getElementById("eCode").value,
      rows: [1, 2, 3, 4, 5, 6, 7].map((zeile) => {
        const feld = document.getElementById(`eLoesung${zeile}`);
        return { mark: text(`lUrteil${zeile}`), reason: text(`lGrund${zeile}`),
          name: feld.getAttribute("aria-label"), label: feld.labels[0].textContent,
          description: feld.getAttribute("aria-description") ?? "" };
      }),
      summary: text("lErgebnis"),
      hint: text("lHinweis"),
    };
  });
}

// Shows page "Differenz" and types 12,5 Tab and 3 Tab into the quantities' value fields.
async function gibEin(page, tippen) {
  await tippen("#reiterDifferenz");
  await tippen("#eGroesse1");
  await page.keyboard.type("12,5");
  await page.keyboard.press("Tab");
  await tippen("#eGroesse2");
  await page.keyboard.type("3");
  await page.keyboard.press("Tab");
}

test("F2 opens the task of the entries; Enter checks as the native core does; Escape closes", async () => {
  const page = await openPage(site);
  const probleme = [];
  page.on("pageerror", (fehler) => probleme.push(fehler.message));
  await gibEin(page, (auswahl) => page.locator(auswahl).click());
  const vorher = await focusedId(page);
  await page.keyboard.press("F2");
  assert.ok(await page.locator("#Uebenfeld").isVisible());
  assert.equal(await focusedId(page), "lAufgabe", "the task is read first");

  const [geoeffnet, pruefung] = nativeExercise([["check", ...kAntworten]]);
  const offen = await panelState(page);
  assert.equal(offen.task, "Berechne für 12,5 (Fehler autom.) und 3 (Fehler autom.) die Differenz.");
  assert.equal(offen.task, geoeffnet.task);
  assert.equal(offen.title, geoeffnet.title);
  assert.equal(offen.code, "");
  assert.deepEqual(offen.rows.map(({ label, name }) => ({ label, name })), geoeffnet.fields);
  assert.ok(offen.rows.every(({ mark, description }) => mark === "" && description === ""));

  for (const [i, text] of kAntworten.entries()) {
    if (text === "") continue;
    await page.locator(`#eLoesung${i + 1}`).fill(text);
  }
  await page.locator("#eLoesung7").focus();
  await page.keyboard.press("Enter");
  const geprueft = await panelState(page);
  assert.deepEqual(geprueft.rows.map(({ mark, description, reason }) => ({ mark, description, reason })),
    pruefung.verdicts.map(({ mark, description, reason }) => ({ mark, description, reason })));
  assert.equal(geprueft.summary, pruefung.summary);
  assert.equal(await page.locator("#lErgebnis").getAttribute("aria-label"), pruefung.announcement);
  // The upper bound as O₁ − O₂ is named for what it is, the empty spread not judged.
  assert.equal(geprueft.rows[3].mark, "✗");
  assert.match(geprueft.rows[3].description, /^falsch: /);
  assert.deepEqual(geprueft.rows.map(({ mark }) => mark), ["✓", "✓", "✓", "✗", "✓", "", "✓"]);
  assert.equal(await page.getByRole("textbox", { name: "Deine Lösung: Obere Grenze", exact: true })
    .getAttribute("aria-description"), geprueft.rows[3].description);
  assert.equal(await page.locator("#lErgebnis").getAttribute("aria-live"), "polite");

  await page.keyboard.press("Escape");
  assert.equal(await page.locator("#Uebenfeld").isVisible(), false);
  assert.equal(await focusedId(page), vorher, "the focus is back where it was");
  assert.deepEqual(probleme, []);
  await page.context().close();
});

test("a code typed, the tip, the solution and a code that is none, as the native core gives them", async () => {
  const page = await openPage(site);
  await gibEin(page, (auswahl) => page.locator(auswahl).click());
  await page.keyboard.press("F2");
  const [, code, tipp, loesung, keiner] = nativeExercise([["exercisecode", "Aufgabe 2-4711"],
    ["tip", 4], ["solution"], ["exercisecode", "2-0"]]);
  await page.locator("#eCode").fill("Aufgabe 2-4711");
  await page.locator("#eCode").press("Enter");
  let zustand = await panelState(page);
  assert.equal(zustand.task, code.task);
  assert.equal(zustand.code, "2-4711");
  assert.equal(await page.locator("#cbStufe").inputValue(), "2");
  assert.equal(await focusedId(page), "lAufgabe");

  await page.locator("#eLoesung4").focus();
  await page.locator("#bTipp").click();
  assert.equal((await panelState(page)).hint, tipp);
  await page.locator("#bLoesung").click();
  assert.equal((await panelState(page)).hint, loesung);
  assert.match(loesung, /^Lösung:\n/);

  await page.locator("#eCode").fill("2-0");
  await page.locator("#eCode").press("Enter");
  zustand = await panelState(page);
  assert.equal(zustand.hint, keiner.message);
  assert.equal(zustand.task, code.task, "the task stays");

  // A new task of level 3 has a code of level 3 and the task the native core gives that code.
  await page.locator("#cbStufe").selectOption("3");
  zustand = await panelState(page);
  assert.match(zustand.code, /^3-\d+$/);
  const [, neu] = nativeExercise([["exercisecode", zustand.code]]);
  assert.equal(zustand.task, neu.task);
  await page.context().close();
});

test("on a 390 x 844 phone the button opens the panel below the grids; tapped and typed, it checks", async () => {
  const context = await site.browser.newContext({ locale: "de-DE", viewport: { width: 390, height: 844 },
    hasTouch: true, isMobile: true, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(site.base);
  await page.waitForFunction(() => document.documentElement.dataset.engine === "geladen");
  await gibEin(page, (auswahl) => page.locator(auswahl).tap());
  await page.locator("#bUeben").tap();
  assert.ok(await page.locator("#Uebenfeld").isVisible());
  const lage = await page.evaluate(() => ({
    fenster: document.getElementById("Form1").getBoundingClientRect().bottom,
    panel: document.getElementById("Uebenfeld").getBoundingClientRect().top,
    seitwaerts: document.scrollingElement.scrollWidth > innerWidth,
  }));
  assert.ok(lage.panel >= lage.fenster, "below the window");
  assert.equal(lage.seitwaerts, false, "no sideways scroll");
  for (const zeile of [1, 2, 4]) {
    await page.locator(`#eLoesung${zeile}`).tap();
    await page.keyboard.type(kAntworten[zeile - 1]);
  }
  await page.locator("#bPruefen").tap();
  const [, pruefung] = nativeExercise([["check", "9,5", "0,55", "", "9,05", "", "", ""]]);
  const zustand = await panelState(page);
  assert.deepEqual(zustand.rows.map(({ mark, description }) => ({ mark, description })),
    pruefung.verdicts.map(({ mark, description }) => ({ mark, description })));
  assert.equal(zustand.summary, pruefung.summary);
  // Every control of the panel is a target of 24 x 24 pixels at least.
  const klein = await page.evaluate(() => [...document.querySelectorAll("#Ueben input, #Ueben button, #Ueben select")]
    .map((e) => [e.id, e.getBoundingClientRect()]).filter(([, r]) => r.width < 24 || r.height < 24)
    .map(([id]) => id));
  assert.deepEqual(klein, []);
  await context.close();
});
