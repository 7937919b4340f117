#pragma once

#include <cstdint>

// The facts of the x87 extended format: a sign, a 15-bit biased exponent and a 64-bit
// significand whose top bit is stored (the integer bit). They need no
// Extended, so that the software type's own rounding can use them too.

inline constexpr int kExponentBias = 16383;
inline constexpr int kSignificandBits = 64;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << (kSignificandBits - 1);
// Infinities and NaNs; every lower biased exponent belongs to a finite value.
inline constexpr std::uint16_t kSpecialBiasedExponent = 0x7fff;
inline constexpr std::uint16_t kLargestFiniteBiasedExponent = kSpecialBiasedExponent - 1;
// 10^4932 <= the largest finite value < 10^4933.
inline constexpr int kLargestDecimalExponent = 4932;

// The three fields of an extended value as stored.
struct ExtendedBits {
    bool negative;
    std::uint16_t biasedExponent; // 0 for zeros and subnormals
    std::uint64_t significand;    // with the integer bit, set in every normal value
};

// Takes a biased exponent below kSpecialBiasedExponent; gives e such that a finite value with
// that exponent is significand * 2^e. An exponent of 0 scales like 1, as the format defines.
constexpr int lowestBitExponent(std::uint16_t biasedExponent) noexcept {
    const int effective = biasedExponent == 0 ? 1 : biasedExponent;
    return effective - kExponentBias - (kSignificandBits - 1);
}
