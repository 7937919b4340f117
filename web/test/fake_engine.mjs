// A stand-in for the engine in the page, to see that the page passes on each event and shows
// each answer exactly as it comes. It decides nothing: it records every call and gives the
// answers a test scripts for it.
//
// A script maps a call to its answer: {fieldEntered: answer, fieldLeft: {1: answer, 2: answer},
// radioSelected: {rbMan1: answer, ...}, separatorChanged: {",": answer, ...}, cellWorking:
// {"sgSumme 3 1": working, ...}}; an answer left out is {status: "", cells: [], visibility: {},
// fault: null}, a working left out null. The stand-in gives each as JSON text, as the core
// does. The separators the engine was given are in window.trenner.

export async function connectFakeEngine(page, script = {}) {
  await page.evaluate(async (drehbuch) => {
    const engine = await import("./engine.js");
    const leer = { status: "", cells: [], visibility: {}, fault: null };
    window.aufrufe = [];
    window.rechenwegAnfragen = [];
    window.trenner = [];
    engine.connectEngine({
      fieldEntered() {
        window.aufrufe.push(["fieldEntered"]);
        return JSON.stringify(drehbuch.fieldEntered ?? leer);
      },
      fieldLeft(quantity, valueText, errorText) {
        window.aufrufe.push(["fieldLeft", quantity, valueText, errorText]);
        return JSON.stringify(drehbuch.fieldLeft?.[quantity] ?? leer);
      },
      radioSelected(button, valueText, errorText) {
        window.aufrufe.push(["radioSelected", button, valueText, errorText]);
        return JSON.stringify(drehbuch.radioSelected?.[button] ?? leer);
      },
      cellWorking(grid, col, row) {
        window.rechenwegAnfragen.push([grid, col, row]);
        return JSON.stringify(drehbuch.cellWorking?.[`${grid} ${col} ${row}`] ?? null);
      },
      separatorChanged(character) {
        window.trenner.push(character);
        return JSON.stringify(drehbuch.separatorChanged?.[character] ?? leer);
      },
      pictures() {
        return "{}";
      },
      // The exercise is not scripted: it answers as before it has opened.
      ...Object.fromEntries(["exerciseOpened", "exerciseNew", "exerciseFromCode", "exerciseCheck",
        "exerciseTip", "exerciseSolution"].map((name) => [name, () => "null"])),
    });
  }, script);
}

// The calls the stand-in has had so far, and forgets them.
export function takeCalls(page) {
  return page.evaluate(() => window.aufrufe.splice(0));
}

// The cells whose working the page has asked the stand-in for so far, as [grid, col, row], and
// forgets them.
export function takeWorkingRequests(page) {
  return page.evaluate(() => window.rechenwegAnfragen.splice(0));
}

// The answers that show or hide a quantity's error controls as the desktop does on the
// selection of its source and kind buttons, for tests of what the page does with them.
export function errorControlsScript(nummer) {
  const zeige = (fehler, prozent, art) => ({
    status: "Gültige Zahlen eingeben!",
    cells: [],
    fault: null,
    visibility: { [`eFehler${nummer}`]: fehler, [`Label${nummer}`]: prozent,
      [`rbAbs${nummer}`]: art, [`rbRel${nummer}`]: art },
  });
  return {
    [`rbMan${nummer}`]: zeige(true, false, true),
    [`rbAuto${nummer}`]: zeige(false, false, false),
    [`rbRel${nummer}`]: zeige(true, true, true),
    [`rbAbs${nummer}`]: zeige(true, false, true),
  };
}
