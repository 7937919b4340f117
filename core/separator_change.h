#pragma once

#include "core/result_grids.h"

// What a change of the decimal separator does to the grids: number texts are re-spelt, never
// recomputed.

// Gives `trenner` when it can stand as the decimal mark of a number text, else ".", the mark
// when none can be read. It can when it is ASCII punctuation other than "+" and "-": a digit, a
// sign, a letter (the exponent's "E", the "x" of a figure that cannot be computed), a blank, a
// control character or a byte above ASCII would make number texts ambiguous.
char TrennerOderPunkt(char trenner);

// Spells every figure cell of every grid (rows 1 to 7 of each column after the labels) anew
// with the mark `neu` in place of `alt`: the same digits, sign and exponent; "" and "x" stay as
// they are. Takes marks that TrennerOderPunkt keeps. Cannot fail.
void SchreibeMitTrenner(Ergebnisse& ergebnisse, char alt, char neu);
