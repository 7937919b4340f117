#include "leading_digits.h"

#include "big_unsigned.h"
#include "extended_format.h"
#include "precondition.h"

#include <bit>
#include <optional>

static_assert(kLowestBinaryExponent == lowestBitExponent(1));
static_assert(kHighestBinaryExponent == lowestBitExponent(kLargestFiniteBiasedExponent));

namespace {

constexpr int kLeadingDigitCount = 18;
constexpr std::uint64_t kLowestLeadingDigits = 100'000'000'000'000'000;  // 10^17
constexpr std::uint64_t kLeadingDigitsLimit = 1'000'000'000'000'000'000; // 10^18

// round(log10(2) * 2^32): (e * it) >> 32 is floor(e * log10(2)) for every
// |e| <= kLargestLog10Exponent (the tests check each one against the exact power of 2).
constexpr std::int64_t kLog10Of2Shifted32 = 1'292'913'986;
constexpr int kLog10Shift = 32;

// 10^k = 5^k * 2^k with 5^|k| in one limb scales within 128 bits.
constexpr int kLargestFastScale = kLargestLimbPowerOf5;
constexpr int kInt128Bits = 128;

// The integer part of m * 2^e * 10^k and how its dropped fraction compares with one half.
struct ScaledValue {
    unsigned __int128 integerPart;
    int fractionVsHalf; // -1 below, 0 exactly one half, 1 above
};

// N is floor(log10(m * 2^e)) + 1; m * 2^e lies in [2^(e+63), 2^(e+64)), so the estimate from
// the lower end is N itself or one below it.
int estimateDecimalExponent(int binaryExponent) {
    return floorLog10OfPowerOf2(binaryExponent + kSignificandBits - 1) + 1;
}

// Compares the remainder r of a division by d with d / 2 without overflowing: r against d - r.
int compareWithHalf(unsigned __int128 remainder, unsigned __int128 divisor) {
    const unsigned __int128 rest = divisor - remainder;
    return remainder < rest ? -1 : (remainder == rest ? 0 : 1);
}

// m * 2^e * 10^k = (m * 5^k * 2^(e+k)) as a fraction of two 128-bit integers, when it is one.
// The caller's N keeps the quotient below 10^19, so the numerator shifted left stays in range.
std::optional<ScaledValue> scaleIn128Bits(std::uint64_t significand, int binaryExponent,
                                          int decimalScale) {
    if (decimalScale > kLargestFastScale || decimalScale < -kLargestFastScale) {
        return std::nullopt;
    }
    unsigned __int128 numerator = significand;
    unsigned __int128 denominator = 1;
    if (decimalScale >= 0) {
        numerator *= limbPowerOf5(decimalScale);
    } else {
        denominator = limbPowerOf5(-decimalScale);
    }
    const int binaryScale = binaryExponent + decimalScale;
    if (binaryScale >= 0) {
        if (binaryScale > kInt128Bits - kSignificandBits) {
            return std::nullopt;
        }
        numerator <<= binaryScale;
    } else {
        if (std::bit_width(static_cast<std::uint64_t>(denominator)) - binaryScale > kInt128Bits) {
            return std::nullopt;
        }
        denominator <<= -binaryScale;
    }
    const unsigned __int128 remainder = numerator % denominator;
    return ScaledValue{numerator / denominator, compareWithHalf(remainder, denominator)};
}

// The same for every exponent, with exact big integers.
ScaledValue scaleExactly(std::uint64_t significand, int binaryExponent, int decimalScale) {
    BigUnsigned numerator = BigUnsigned::powerOf5(decimalScale >= 0 ? decimalScale : 0);
    numerator.multiply(significand);
    BigUnsigned denominator = BigUnsigned::powerOf5(decimalScale < 0 ? -decimalScale : 0);
    const int binaryScale = binaryExponent + decimalScale;
    if (binaryScale >= 0) {
        numerator.shiftLeft(binaryScale);
    } else {
        denominator.shiftLeft(-binaryScale);
    }
    const std::uint64_t quotient = divideWithSmallQuotient(numerator, denominator);
    BigUnsigned& remainder = numerator;
    remainder.shiftLeft(1);
    return ScaledValue{quotient, compare(remainder, denominator)};
}

ScaledValue scale(std::uint64_t significand, int binaryExponent, int decimalScale) {
    if (auto fast = scaleIn128Bits(significand, binaryExponent, decimalScale)) {
        return *fast;
    }
    return scaleExactly(significand, binaryExponent, decimalScale);
}

std::uint64_t roundHalfToEven(const ScaledValue& value) {
    const auto integerPart = static_cast<std::uint64_t>(value.integerPart);
    const bool up = value.fractionVsHalf > 0 || (value.fractionVsHalf == 0 && integerPart % 2 != 0);
    return integerPart + (up ? 1 : 0);
}

} // namespace

int floorLog10OfPowerOf2(int exponent) noexcept {
    requireInRange("floorLog10OfPowerOf2", "exponent", exponent, -kLargestLog10Exponent,
                   kLargestLog10Exponent);
    // The shift of a negative product rounds towards minus infinity, as floor needs.
    return static_cast<int>((std::int64_t{exponent} * kLog10Of2Shifted32) >> kLog10Shift);
}

LeadingDigits leadingDigits(std::uint64_t significand, int binaryExponent) noexcept {
    if ((significand & kIntegerBit) == 0) [[unlikely]] {
        failPrecondition("leadingDigits", "significand %llu without its top bit",
                         static_cast<unsigned long long>(significand));
    }
    requireInRange("leadingDigits", "binary exponent", binaryExponent, kLowestBinaryExponent,
                   kHighestBinaryExponent);
    int decimalExponent = estimateDecimalExponent(binaryExponent);
    ScaledValue scaled = scale(significand, binaryExponent, kLeadingDigitCount - decimalExponent);
    if (scaled.integerPart >= kLeadingDigitsLimit) {
        ++decimalExponent;
        scaled = scale(significand, binaryExponent, kLeadingDigitCount - decimalExponent);
    }
    std::uint64_t digits = roundHalfToEven(scaled);
    if (digits == kLeadingDigitsLimit) {
        digits = kLowestLeadingDigits;
        ++decimalExponent;
    }
    return {digits, decimalExponent};
}
