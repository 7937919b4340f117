#include "oracle_cases.h"

#include "extended_format.h"

#include <cstdio>

std::string hexBits(Extended x) {
    const ExtendedBits bits = bitsOf(x);
    const unsigned signAndExponent = (bits.negative ? 0x8000u : 0u) | bits.biasedExponent;
    char hex[21];
    std::snprintf(hex, sizeof hex, "%04x%016llx", signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return hex;
}

namespace {

// The finite magnitudes in order, numbered without gaps: the integer bit of a normal value is
// implied by its exponent, as for the next subnormal after the largest one.
using Ordinal = unsigned __int128;
constexpr int kFractionBits = kSignificandBits - 1;

Ordinal ordinalOf(const ExtendedBits& bits) {
    return (Ordinal{bits.biasedExponent} << kFractionBits) | (bits.significand & ~kIntegerBit);
}

Extended fromOrdinal(bool negative, Ordinal ordinal) {
    const auto biased = static_cast<std::uint16_t>(ordinal >> kFractionBits);
    const auto fraction = static_cast<std::uint64_t>(ordinal) & ~kIntegerBit;
    return fromBits({negative, biased, biased == 0 ? fraction : fraction | kIntegerBit});
}

} // namespace

Extended nextTowardZero(Extended x) {
    const ExtendedBits bits = bitsOf(x);
    return fromOrdinal(bits.negative, ordinalOf(bits) - 1);
}

Extended nextAwayFromZero(Extended x) {
    const ExtendedBits bits = bitsOf(x);
    return fromOrdinal(bits.negative, ordinalOf(bits) + 1);
}

std::int64_t draw(std::mt19937_64& random, std::int64_t low, std::int64_t high) {
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // Rejection keeps the draw unbiased without relying on a library distribution.
    const std::uint64_t limit = span == 0 ? 0 : UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = random();
    } while (span != 0 && r >= limit);
    return low + static_cast<std::int64_t>(span == 0 ? r : r % span);
}
