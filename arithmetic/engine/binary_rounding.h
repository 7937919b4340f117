#pragma once

#include "x87_fields.h"

#include <cstdint>

// Rounding an exact binary number, significand * 2^exponent, to a binary floating-point format:
// to nearest, ties to even, with gradual underflow. The significand's bit 0 may stand in for
// further bits that are not all 0 (a sticky bit), as long as at least two bits lie below the
// rounding point.

// A format's precision and the exponent of its lowest subnormal bit.
struct RoundingFormat {
    int precision;
    int lowestExponent;
};

inline constexpr RoundingFormat kExtendedRounding{kSignificandBits, lowestBitExponent(0)};

// value = significand * 2^exponent with significand < 2^precision; full width unless the value
// lies in the subnormal range, 0 below half the lowest subnormal bit.
struct RoundedSignificand {
    std::uint64_t significand;
    int exponent;
};

// Takes a significand other than 0 and its exponent; gives them rounded in `format`'s precision
// and subnormal range. Whether the result lies beyond the format's range is the caller's test.
RoundedSignificand roundSignificand(unsigned __int128 significand, int exponent,
                                    RoundingFormat format) noexcept;

// Takes a sign and a significand other than 0 with its exponent; gives the fields of the
// nearest extended value: a subnormal or 0 below the normal range, infinity beyond the largest.
ExtendedBits roundToExtendedBits(bool negative, unsigned __int128 significand,
                                 int exponent) noexcept;
