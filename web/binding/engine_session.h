#pragma once

#include "core/exercise_check.h"
#include "core/exercise_task.h"
#include "core/window_core.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The window's core as another view drives it: events named as the page names its controls,
// answers as JSON text (UTF-8) that a view shows without deciding anything itself. This is the
// one description of the protocol between the page and the core. In WebAssembly each function
// below is a C function of the same name with the prefix "tovalin" (tovalinFieldLeft, ...,
// core_binding.cpp) that takes C strings and ints (the separator as its character code) and
// gives its answer as a C string; web/engine.js relays them to the page and parses the JSON.
//
// An event's answer is an object:
//   "cells":      [{"grid", "col", "row", "text"}], the figure cells whose text the event changed,
//                 each once, with its new text; "grid" names the grid ("sgEinzeln", "sgSumme",
//                 "sgDifferenz", "sgProdukt", "sgQuotient"), "col" and "row" count from 0 with
//                 the headings: columns 1 to 1 or 3, rows 1 to 7. A cell not named keeps the text
//                 it had; at start every figure cell is empty.
//   "status":     the third status panel's text after the event.
//   "visibility": {"eFehler1", "Label1", "rbAbs1", "rbRel1" and the same for quantity 2: shown},
//                 the error field, "%" label and kind buttons of each quantity.
//   "fault":      null, or the message of the floating-point fault that ended the event, without
//                 its period ("Gleitkommadivision durch Null").
// Each event may change the working of any cell, whether its text changed or not: a view that
// keeps a working asks for it again after the next event.
//
// Besides the events and the requests below, four requests read the working around the grids
// without changing the core (working_json.h, the C functions tovalinWorking, tovalinNumberLine,
// tovalinTableCopy and tovalinWorksheet; web/working_core.js relays them as `working`):
//   working(grid, [value 1, error 1, value 2, error 2]): the Rechenweg of a page with what the
//                 quantities' fields hold now (workingJson);
//   numberLine(grid, width, line, widths): its number line laid out for the page's font
//                 (numberLineJson);
//   tableCopy(grid): the grid as "Tabelle kopieren" puts it on the clipboard (tableCopyJson);
//   worksheet(grid): the worksheet with that page in view (worksheetJson).
// Each gives "null" for a name that is no grid; their answers are described by those functions.
class EngineSession {
public:
    // An entry field gains the focus.
    std::string fieldEntered();
    // The focus leaves a field of quantity `quantity` (1 or 2) for another control; takes the
    // quantity's value and error texts. Gives "null" for any other quantity.
    std::string fieldLeft(int quantity, std::string_view valueText, std::string_view errorText);
    // Radio button `button` ("rbAuto1", "rbMan2", "rbAbs1", "rbRel2", ...) becomes selected;
    // takes its quantity's texts. Gives "null" for a name that is no such button.
    std::string radioSelected(std::string_view button, std::string_view valueText,
                              std::string_view errorText);

    // The platform's decimal separator becomes `separator` (Fensterkern::TrennerGeaendert; a
    // byte that cannot be one counts as "."): every number text is written and read with the
    // mark now in force, and every cell of the answer is spelt with it. The answer as above,
    // with "separator": that mark.
    std::string separatorChanged(char separator);

    // The working of figure cell (col, row) of grid `grid` as the grids stand now (its tooltip
    // and accessible description, Erklaerungen::Rechenweg) as a JSON string, "" for a cell
    // without one; "null" for a grid or cell that is no figure cell.
    std::string cellWorking(std::string_view grid, int col, int row) const;

    // The pictures beneath the grids: {"imEinzeln": [[x0, y0, x1, y1, rgb], ...], ...}, the
    // rectangles (inclusive pixel ranges) in painting order, each later one painted over the
    // earlier ones; rgb as a number 0xRRGGBB.
    static std::string pictures();

    // The exercise ("Üben …", F2) for the page of grid `grid` as it opens: the task of the
    // quantities last entered where the page has all of them, else a new task of the level in
    // force (1 at start) whose number comes from `random`, any random number of the view. Its
    // answer, and that of exerciseNew and exerciseFromCode, is the task's object:
    //   "title":  "Üben: Differenz";     "task": "Berechne für 12,5 (Fehler autom.) und ...";
    //   "name":   "Aufgabe 2-4711" or "Aufgabe aus deinen Eingaben";
    //   "code":   "2-4711", "" for a task from the entries;   "level": 1 to 4;
    //   "levels": the levels' names, 1 to 4;
    //   "fields": rows 1 to 7, each {"label": "Größe:", "name": "Deine Lösung: Größe"};
    //   "texts":  {"code", "codeName", "codeExample", "level", "check", "tip", "solution",
    //             "new"}: the labels of the code field, its accessible name and its placeholder,
    //             of the level choice and of the four buttons.
    // Gives "null" for a name that is no grid.
    std::string exerciseOpened(std::string_view grid, std::uint64_t random);
    // A new task of level `level` (taken as the nearest of 1 to 4) on the exercise's page, its
    // number from `random`; that level is in force from now on. "null" before exerciseOpened.
    std::string exerciseNew(int level, std::uint64_t random);
    // The task of the code typed as `codeText` ("2-4711", "Aufgabe 2-4711") on the exercise's
    // page; its level is in force from now on. For a text that is no code: {"message": why},
    // and the task stays. "null" before exerciseOpened.
    std::string exerciseFromCode(std::string_view codeText);
    // The verdict on the pupil's seven texts, rows 1 to 7 (Pruefe): {"verdicts": rows 1 to 7,
    // each {"mark": "✓", "✗" or "", "description": the field's accessible description
    // ("richtig", "falsch: …", "" when empty), "reason": what is shown beside the field ("" for
    // a plain "richtig"), "right": true, false, or null when empty}, "summary": "5 von 7 richtig",
    // "announcement": what a screen reader is told}. "null" before exerciseOpened.
    std::string exerciseCheck(const Antworten& answers) const;
    // The rule of row `row` (1 to 7) as a JSON string (Tipp), "" outside 1 to 7. "null" before
    // exerciseOpened.
    std::string exerciseTip(int row) const;
    // Tovalin's working of the task as a JSON string: "Lösung:", then the working's steps and its
    // reliable places, one a line (lines separated by "\n"). "null" before exerciseOpened.
    std::string exerciseSolution() const;

    // The core in its state now, for the answers that only read it (working_json.h).
    const Fensterkern& core() const { return core_; }

private:
    // The answer to an event; remembers the texts it tells of.
    std::string answer(const Antwort& antwort);

    Fensterkern core_;
    // Each grid's figure cells as the view was last told.
    Ergebnisse told_;
    // The exercise's task since exerciseOpened, and the level a new task has.
    std::optional<Aufgabe> exercise_;
    int exerciseLevel_ = kKleinsteStufe;

    std::string exerciseAnswer(const Aufgabe& aufgabe);
};
