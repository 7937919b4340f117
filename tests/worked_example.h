#pragma once

#include <array>
#include <string>

// The worked example that the arithmetic and the window tests share: quantity 1 entered as
// "12,5" and quantity 2 as "3", both with the automatic error, under the separator ",".

// Rows 1 to 7 of one grid column: value, absolute error, relative error in percent, upper
// bound, lower bound, spread, spread in percent.
using Spaltentexte = std::array<std::string, 7>;

inline constexpr const char* kBeispielEingabe1 = "12,5";
inline constexpr const char* kBeispielEingabe2 = "3";

// Columns 1 and 2: each quantity alone.
inline const Spaltentexte kBeispielGroesse1 = {"12,5",  "0,05", "0,4", "12,55",
                                               "12,45", "0,1",  "0,8"};
inline const Spaltentexte kBeispielGroesse2 = {"3",   "0,5", "16,6666666666667", "3,5",
                                               "2,5", "1",   "33,3333333333333"};

// Column 3 of the four combination grids.
inline const Spaltentexte kBeispielSumme = {"15,5",  "0,55", "3,54838709677419", "16,05",
                                            "14,95", "1,1",  "7,09677419354839"};
inline const Spaltentexte kBeispielDifferenz = {"9,5",  "0,55", "5,78947368421053", "10,05",
                                                "8,95", "1,1",  "11,5789473684211"};
inline const Spaltentexte kBeispielProdukt = {"37,5",   "6,4",  "17,0666666666667", "43,925",
                                              "31,125", "12,8", "34,1333333333333"};
// The spread in percent comes from the texts of rows 6 and 1, not from the unrounded figures
// (which would give 35,1085714285714).
inline const Spaltentexte kBeispielQuotient = {
    "4,16666666666667", "0,73142857142857", "17,5542857142857", "5,02",
    "3,55714285714286", "1,46285714285714", "35,1085714285713"};
