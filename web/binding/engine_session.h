#pragma once

#include "core/window_core.h"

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

private:
    // The answer to an event; remembers the texts it tells of.
    std::string answer(const Antwort& antwort);

    Fensterkern core_;
    // Each grid's figure cells as the view was last told.
    Ergebnisse told_;
};
