#pragma once

#include "core/result_grids.h"

#include <string>
#include <string_view>

// What a change of the decimal separator does to the grids and the entry texts: they are
// re-spelt, never recomputed.

// Gives `trenner` when it can stand as the decimal mark of a number text, else ".", the mark
// when none can be read. It can when it is ASCII punctuation other than "+" and "-": a digit, a
// sign, a letter (the exponent's "E", the "x" of a figure that cannot be computed), a blank, a
// control character or a byte above ASCII would make number texts ambiguous.
char TrennerOderPunkt(char trenner);

// Gives `text` spelt with the mark `neu` in place of `alt`: every `alt` becomes `neu`, every other
// character stays. A number text has at most one mark and nothing else in it can be one, so it
// reads as the same number under `neu`; an entry text keeps what the pupil typed but the mark.
// Takes ASCII marks, as TrennerOderPunkt gives them, so that a UTF-8 text keeps its other
// characters whole. Cannot fail.
std::string TextMitTrenner(std::string_view text, char alt, char neu);

// Spells every figure cell of every grid (rows 1 to 7 of each column after the labels) anew
// with the mark `neu` in place of `alt` (TextMitTrenner): the same digits, sign and exponent; ""
// and "x" stay as they are. Takes marks that TrennerOderPunkt keeps. Cannot fail.
void SchreibeMitTrenner(Ergebnisse& ergebnisse, char alt, char neu);
