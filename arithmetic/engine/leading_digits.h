#pragma once

#include <cstdint>

// The 18 leading decimal digits of a positive value and its decimal magnitude.
struct LeadingDigits {
    std::uint64_t digits; // D, 10^17 <= D < 10^18
    int decimalExponent;  // N
};

// The binary exponents e of the normal extended values m * 2^e, with m of 64 bits.
inline constexpr int kLowestBinaryExponent = -16445;
inline constexpr int kHighestBinaryExponent = 16320;

// Takes the value m * 2^e of a normal extended number: `significand` m with its top bit set
// and `binaryExponent` e between kLowestBinaryExponent and kHighestBinaryExponent. Gives N
// with 10^(N-1) <= m * 2^e < 10^N and D, the value times 10^(18-N) rounded to the nearest
// integer, ties to even; when that rounding reaches 10^18, D is 10^17 and N one larger. Exact
// for every such value. Outside that range it fails: names the breach on standard error and
// aborts (precondition.h).
LeadingDigits leadingDigits(std::uint64_t significand, int binaryExponent) noexcept;

// The binary exponents for which floorLog10OfPowerOf2 is exact; every finite extended value
// m * 2^e, with m of 64 bits, lies between 2^-16445 and 2^16384.
inline constexpr int kLargestLog10Exponent = 16600;

// Takes e with |e| <= kLargestLog10Exponent; gives floor(e * log10(2)), the k with
// 10^k <= 2^e < 10^(k+1). Fails as leadingDigits for any other e.
int floorLog10OfPowerOf2(int exponent) noexcept;
