#pragma once

#include "cells.h"
#include "quantity.h"

#include <string>
#include <string_view>

// What the user entered for one quantity, as last accepted: the two texts as typed, the error
// source and the error kind.
struct Eingabe {
    std::string wertText;
    std::string fehlerText;
    Fehlerquelle quelle = Fehlerquelle::Automatisch;
    Fehlerart art = Fehlerart::Absolut;
};

// The combination that column 3 of a two-quantity grid shows.
enum class Rechenart { Summe, Differenz, Produkt, Quotient };

// How the value's working begins its line of reliable digits (after a line break), and how any
// other text that shows them is headed.
inline constexpr std::string_view kZuverlaessigeStellen = "Zuverlässige Stellen: ";

// The name of the figure in row `zeile` (1 to 7) as the working writes it ("Obere Grenze");
// "" for any other row.
std::string BenenneFigur(int zeile);

// The working of one figure cell: the rule, the numbers filled in as the grid shows them (under
// the decimal separator in force) and the cell's figure, in German (UTF-8), for example
// "Obere Grenze = Größe + Absoluter Fehler = 12,5 + 0,05 = 12,55". The value's working has a
// second line with the figure to its reliable digits (RundeZuverlaessig).
// All numbers come from the cells of `gitter`, so the working matches what the pupil sees.
// Neither function throws for any cell texts (short of running out of memory).

// For row `zeile` of quantity column `spalte` (1 or 2), whose entry was `eingabe`. A cell showing
// "x" says why it cannot be computed. Gives "" for an empty cell and for a cell outside rows 1 to
// 7 of columns 1 and 2.
std::string BeschreibeRechenwegGroesse(const Zellen& gitter, int spalte, int zeile,
                                       const Eingabe& eingabe);

// For row `zeile` of column 3, which holds `rechenart` of the quantities in columns 1 and 2.
// A quantity column that is still empty counts as all 0, as the records do, and is named.
// A cell showing "x" says why it cannot be computed, and so does a percentage whose value is 0,
// whatever its cell still shows.
// Product and quotient bounds show the familiar rule when both lower bounds are above 0 and
// otherwise the largest or smallest of the four combinations of the bounds, naming the one
// chosen. Gives "" for an empty cell and for a row outside 1 to 7.
std::string BeschreibeRechenwegKombination(const Zellen& gitter, Rechenart rechenart, int zeile);
