#pragma once

#include <cstdint>

// The 18 leading decimal digits of a positive value and its decimal magnitude.
struct LeadingDigits {
    std::uint64_t digits; // D, 10^17 <= D < 10^18
    int decimalExponent;  // N
};

// Takes the value m * 2^e of a normal extended number: `significand` m with its top bit set
// and `binaryExponent` e. Gives N with 10^(N-1) <= m * 2^e < 10^N and D, the value times
// 10^(18-N) rounded to the nearest integer, ties to even; when that rounding reaches 10^18,
// D is 10^17 and N one larger. Exact for every such value; never fails.
LeadingDigits leadingDigits(std::uint64_t significand, int binaryExponent) noexcept;
