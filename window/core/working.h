#pragma once

#include "extended.h"
#include "figure_working.h"
#include "result_grids.h"

#include <optional>
#include <string>
#include <vector>

// What a view shows of the working of one result page: its number line, the working of its
// result's seven figures and that result to its reliable digits. All texts are German (UTF-8)
// with the decimal separator in force, and all come from the figure cells as the grids show them.

// One quantity or result on the number line: its bounds as the ends of a bar, its value marked.
struct Strahlbalken {
    std::string name;       // "Größe 1", "Größe 2", "Produkt"
    std::string untereText; // the number texts of the grid
    std::string wertText;
    std::string obereText;
    Extended untere = 0; // the same as numbers
    Extended wert = 0;
    Extended obere = 0;
    std::string beschreibung; // for assistive technology: "Größe 1: 12,5, von 12,45 bis 12,55"
};

// The working of the page of one result grid.
struct Rechenwegseite {
    std::string titel; // "Rechenweg: Produkt", "Rechenweg: Größe 1"
    // The page's quantities and its result, in this order; a column that is empty or shows no
    // numbers for its value and bounds has no bar.
    std::vector<Strahlbalken> balken;
    // The working of each figure of the result that has one, rows 1 to 7 in order, each
    // beginning with the figure's name; one line that says so when there is none yet.
    std::vector<std::string> schritte;
    // "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45", or "" without figures.
    std::string zuverlaessig;
};

// The heading of a worksheet of the window's figures.
inline constexpr const char* kArbeitsblattTitel = "Tovalin – Arbeitsblatt";
