#pragma once

#include "core/window_core.h"

#include <string>
#include <string_view>

// The window's core as another view drives it: events named as the page names its controls,
// answers as JSON text (UTF-8) that a view shows without deciding anything itself.
//
// An answer is {"cells": [{"grid", "col", "row", "text", "working"}], "status", "visibility",
// "fault"}: every figure cell of the five grids ("sgEinzeln" ... "sgQuotient", columns and rows
// counted from 0 with the headings) with its text and its working (Fensterkern::Rechenweg); the
// third status panel; the shown state of "eFehler1", "Label1", "rbAbs1", "rbRel1" and the same
// for quantity 2; null or the message of the fault that ended the event.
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

    // The pictures beneath the grids: {"imEinzeln": [[x0, y0, x1, y1, rgb], ...], ...}, the
    // rectangles (inclusive pixel ranges) in painting order, each later one painted over the
    // earlier ones; rgb as a number 0xRRGGBB.
    static std::string pictures();

    // The core in its state now, for the answers that only read it (working_json.h).
    const Fensterkern& core() const { return core_; }

private:
    std::string answer(const Antwort& antwort) const;

    Fensterkern core_;
};
