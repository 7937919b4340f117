/*
 * Rounds a 128-bit significand by first settling how many low bits to drop, then comparing the
 * dropped part with half a unit. The extended fields are then chosen from the rounded result, so a
 * carry made by rounding is already counted.
 */
#include "binary_rounding.h"

#include <bit>

namespace {

using Wide = unsigned __int128;

constexpr int kWideBits = 128;
constexpr int kLimbBits = 64;
// A normal extended value m * 2^e has the biased exponent e + this.
constexpr int kNormalExponentOffset = kExponentBias + kSignificandBits - 1;

int bitWidth(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> kLimbBits);
    return high != 0 ? kLimbBits + std::bit_width(high)
                     : std::bit_width(static_cast<std::uint64_t>(x));
}

} // namespace

RoundedSignificand roundSignificand(Wide significand, int exponent,
                                    RoundingFormat format) noexcept {
    int drop = bitWidth(significand) - format.precision;
    // Below the normal range the exponent is held at the lowest one, so more bits go and precision
    // shrinks.
    if (exponent + drop < format.lowestExponent) {
        drop = format.lowestExponent - exponent;
    }
    if (drop <= 0) {
        return {static_cast<std::uint64_t>(significand << -drop), exponent + drop};
    }
    // Here half a unit is at least 2^128, more than the significand can hold, so the result is 0.
    if (drop > kWideBits) {
        return {0, exponent + drop};
    }
    // Shifting a 128-bit value by 128 is undefined, hence the separate case.
    const Wide kept = drop == kWideBits ? 0 : significand >> drop;
    const Wide rest = drop == kWideBits ? significand : significand & ((Wide{1} << drop) - 1);
    const Wide half = Wide{1} << (drop - 1);
    Wide result = kept;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++result;
    }
    exponent += drop;
    // Rounding up 64 one bits gives 2^64, which would be cut to 0; it becomes 2^63 with the
    // exponent one higher.
    if (result == Wide{1} << format.precision) {
        result >>= 1;
        ++exponent;
    }
    return {static_cast<std::uint64_t>(result), exponent};
}

ExtendedBits roundToExtendedBits(bool negative, Wide significand, int exponent) noexcept {
    const RoundedSignificand r = roundSignificand(significand, exponent, kExtendedRounding);
    // A subnormal rounded up to the integer bit passes this test and is packed as a normal value.
    if ((r.significand & kIntegerBit) == 0) {
        return {negative, 0, r.significand}; // subnormal or 0
    }
    const int biased = r.exponent + kNormalExponentOffset;
    if (biased >= kSpecialBiasedExponent) {
        return {negative, kSpecialBiasedExponent, kIntegerBit};
    }
    return {negative, static_cast<std::uint16_t>(biased), r.significand};
}
