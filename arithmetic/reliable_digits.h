#pragma once

#include "cells.h"

#include <optional>
#include <string>
#include <string_view>

// A figure as a textbook writes it, as an interval that holds the figure's own bounds O and U:
// d, the larger of O - W and W - U, rounded up to one significant digit (two when its first
// digit is 1 or 2) fixes the place; the value W rounded to that place (a tie away from zero)
// gives a, and the error e is the smallest multiple of that place with a - e <= U and
// a + e >= O. Exact: it works on the digits of the number texts.

// Whether the quantities a figure comes from carry an error above 0: only then can a figure
// whose bounds equal its value have lost its error to the 15 digits of its number texts.
enum class Ausgangsfehler { Keiner, UeberNull };

// Takes the number texts of the value, the absolute error and the two bounds as a grid shows
// them, under the decimal separator in force, and what the quantities behind them carry
// (their own error text counts too). Gives the line for the pupil (UTF-8), the value and error
// texts first, then the rounded forms with the same separator:
//   "37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45"
//   "1E-5 ± 5E-6 → (1,0 ± 0,5) · 10⁻⁵; 0,5 · 10⁻⁵ ≤ x ≤ 1,5 · 10⁻⁵"
// The power form is used when the place lies left of the units or more than four places right
// of the decimal separator; its power is that of the first digit of the larger of |a| and e.
// When the bounds equal the value:
//   "5 ± 0: ohne Fehler, kein Runden nötig" when no error above 0 is involved, else
//   "1,5E20 ± 0: Fehler unter der 15. Stelle, in den Zahltexten nicht darstellbar".
// When the place lies beyond the 15th significant digit of the value's text:
//   "1 ± 5E-15: Fehler kleiner als die 15. Stelle".
// Gives nothing when a text is not a number text ("", "x"), the error is negative or the upper
// bound lies below the lower one. Never throws for any texts (short of running out of memory).
std::optional<std::string> RundeZuverlaessig(std::string_view wert, std::string_view fehler,
                                             std::string_view untere, std::string_view obere,
                                             Ausgangsfehler ausgangsfehler);

// The same for the figures in column `spalte` of `gitter` (rows value, absolute error, lower and
// upper bound). The quantities it comes from are columns 1 and 2 for the combination's column,
// the column itself for any other.
std::optional<std::string> RundeSpalteZuverlaessig(const Zellen& gitter, int spalte);
