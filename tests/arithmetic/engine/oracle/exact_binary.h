#pragma once

#include "extended_format.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <string>

// Exact arithmetic on binary floating-point values, written independently of the arithmetic
// under test: values are taken apart bit by bit and rounded with big integers only.

using BigInt = boost::multiprecision::cpp_int;

// A finite binary value taken apart exactly: (-1)^negative * significand * 2^exponent.
struct Dyadic {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// The exact value of a finite x87 extended value, read from its 80 bits (subnormals and
// pseudo-denormals included). Non-finite values and unnormals must not be passed.
Dyadic exactValue(Extended x);

// True for zero, subnormals and pseudo-denormals: the values whose exponent field is 0.
bool hasZeroExponentField(Extended x);

// The same for a finite double.
Dyadic exactValue(double x);

// A binary floating-point format: bits of significand, exponent of the lowest subnormal bit and
// the exponent of the largest finite power of two.
struct BinaryFormat {
    int precision;
    int lowestBitExponent;
    int maxExponent;
};

inline constexpr BinaryFormat kExtendedFormat{kSignificandBits, lowestBitExponent(0),
                                              kLargestFiniteBiasedExponent - kExponentBias};
inline constexpr BinaryFormat kDoubleFormat{53, -1074, 1023};

// Takes num / den > 0 (or num = 0); gives it rounded to nearest, ties to even, in `format`,
// subnormals included, as an extended value (exact for both formats). Gives +infinity beyond
// the format's range.
Extended roundToFormat(const BigInt& num, const BigInt& den, BinaryFormat format);

// Gives the integer that a string of decimal digits denotes (leading zeros are just zeros).
BigInt fromDecimal(const std::string& digits);

// Gives 10^k for k >= 0, from a table that grows on demand.
const BigInt& powerOfTen(int k);

// Gives |x| * 10^scale as an exact fraction num / den.
void scaledByPowerOfTen(const Dyadic& x, int scale, BigInt& num, BigInt& den);

// Gives num / den rounded to the nearest integer, ties to even.
BigInt roundHalfEven(const BigInt& num, const BigInt& den);

// Compares |x| with 10^k: negative, zero or positive as |x| is below, equal or above.
int compareWithPowerOfTen(const Dyadic& x, int k);

// The extended value nearest to digits * 10^k (digits > 0), ties to even.
Extended nearestExtended(const BigInt& digits, int k);

// Gives the finite extended value significand * 2^exponent, which must be one, from its bits.
Extended exactExtended(std::uint64_t significand, int exponent);
