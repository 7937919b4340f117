#pragma once

#include "cells.h"

#include <optional>
#include <string>
#include <string_view>

// A figure as a textbook writes it: the absolute error rounded up to one significant digit (two
// when its first digit is 1 or 2), the value rounded to the same place (a tie away from zero),
// the bounds rounded outwards to that place. Exact: it works on the digits of the number texts.
//
// Takes the number texts of the value, the absolute error and the two bounds as a grid shows
// them, under the decimal separator in force. Gives the line for the pupil (UTF-8), the texts
// first, then the rounded forms with the same separator:
//   "37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 44"
//   "1E-5 ± 5E-6 → (1,0 ± 0,5) · 10⁻⁵; 0,5 · 10⁻⁵ ≤ x ≤ 1,5 · 10⁻⁵"
//   "5 ± 0: ohne Fehler, kein Runden nötig"
// The power form is used when the larger of the rounded value and error lies outside the range
// that a number text writes in fixed form (from 0,0001 up to below 10^15).
// Gives nothing when a text is not a number text ("", "x") or the error is negative. Never throws
// for any texts (short of running out of memory).
std::optional<std::string> RundeZuverlaessig(std::string_view wert, std::string_view fehler,
                                             std::string_view untere, std::string_view obere);

// The same for the figures in column `spalte` of `gitter` (rows value, absolute error, lower and
// upper bound).
std::optional<std::string> RundeSpalteZuverlaessig(const Zellen& gitter, int spalte);
