#pragma once

// Column 3 of the four two-quantity grids holds their combination.
inline constexpr int kSpalteKombination = 3;

// The mark of a figure cell that cannot be computed.
inline constexpr const char* kNichtBerechenbar = "x";

// Rows 1 to 7 of every result grid hold the seven figures of one quantity in this order; row 0
// carries the headings.
inline constexpr int kZeileWert = 1;
inline constexpr int kZeileAbsoluterFehler = 2;
inline constexpr int kZeileRelativerFehler = 3;
inline constexpr int kZeileObereGrenze = 4;
inline constexpr int kZeileUntereGrenze = 5;
inline constexpr int kZeileSchwankungsbreite = 6;
inline constexpr int kZeileSchwankungsbreiteProzent = 7;
