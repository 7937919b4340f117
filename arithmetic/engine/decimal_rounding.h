#pragma once

#include <optional>
#include <string>
#include <string_view>

// An exact decimal number: digits * 10^exponent, negated when `negative`. `digits` has no
// leading zero and is empty for 0; a zero is never negative.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

enum class Rounding {
    Down,             // towards minus infinity
    Up,               // towards plus infinity
    HalfAwayFromZero, // to nearest, a tie away from zero
};

// Takes a number text as the grids show it: an optional "-", digits with at most one
// `separator` between them, and optionally "E", an optional "-" and one to four digits.
// Gives its exact value, or nothing for any other text ("", "x", another separator).
std::optional<DecimalNumber> parseNumberText(std::string_view text, char separator);

// Gives x rounded to a multiple of 10^place as `rounding` says. Exact; never fails.
DecimalNumber roundToPlace(const DecimalNumber& x, int place, Rounding rounding);

// Gives the place of the first digit of x, which must not be 0: 2 for 123, -2 for 0.05.
int leadingPlace(const DecimalNumber& x);

// Gives x / 10^power, exactly.
DecimalNumber shiftDown(DecimalNumber x, int power);

// Takes x, a multiple of 10^place. Gives its digits down to 10^place in fixed form, with
// `separator` before the first place below 1 and zeros kept to the last place: "-12,50" for
// place -2, "1230" for place 1, "0,0" for 0 at place -1. Never fails.
std::string formatFixed(const DecimalNumber& x, int place, char separator);

// Gives a - b, exactly. Never fails.
DecimalNumber difference(const DecimalNumber& a, const DecimalNumber& b);
