/*
 * Takes binary values apart into exact integer fractions and rounds such fractions back to a
 * binary format. A value runs from exactValue through scaledByPowerOfTen to a num / den pair,
 * which roundHalfEven turns into an integer and compareWithPowerOfTen into an ordering. The other
 * way, nearestExtended builds a fraction from decimal digits, roundToFormat rounds it once and
 * exactExtended packs the bits. Fractions are magnitudes; the sign stays in Dyadic.
 */
#include "exact_binary.h"

#include "extended_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;

int bitLength(const BigInt& n) {
    return n == 0 ? 0 : static_cast<int>(boost::multiprecision::msb(n)) + 1;
}

// num * 2^shift / den, truncated, with the remainder's numerator.
void shiftedQuotient(const BigInt& num, const BigInt& den, int shift, BigInt& quotient,
                     BigInt& remainder, BigInt& divisor) {
    const BigInt dividend = shift >= 0 ? BigInt(num << shift) : num;
    // Handed back because a negative shift scales it, and the remainder must be weighed against
    // the divisor really used.
    divisor = shift >= 0 ? den : BigInt(den << -shift);
    boost::multiprecision::divide_qr(dividend, divisor, quotient, remainder);
}

} // namespace

bool hasZeroExponentField(Extended x) {
    return bitsOf(x).biasedExponent == 0;
}

Dyadic exactValue(Extended x) {
    const ExtendedBits bits = bitsOf(x);
    return {bits.negative, bits.significand, lowestBitExponent(bits.biasedExponent)};
}

Dyadic exactValue(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int exponentField = static_cast<int>((bits >> kDoubleFractionBits) & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t{1} << kDoubleFractionBits) - 1);
    if (exponentField != 0) {
        significand |= std::uint64_t{1} << kDoubleFractionBits;
    }
    // Field 0 shares the scale of field 1 but lacks the implicit bit, so the smallest subnormal
    // gets exponent 1 - 1023 - 52 = -1074.
    const int unbiased = (exponentField == 0 ? 1 : exponentField) - kDoubleBias;
    return {(bits >> 63) != 0, significand, unbiased - kDoubleFractionBits};
}

Extended roundToFormat(const BigInt& num, const BigInt& den, BinaryFormat format) {
    if (num == 0) {
        return 0;
    }
    // Choose the exponent of the last kept bit so that the quotient has `precision` bits, but
    // never below the lowest subnormal bit.
    int lastBit = bitLength(num) - bitLength(den) - format.precision;
    BigInt quotient, remainder, divisor;
    for (;;) {
        lastBit = std::max(lastBit, format.lowestBitExponent);
        shiftedQuotient(num, den, -lastBit, quotient, remainder, divisor);
        const int bits = bitLength(quotient);
        if (bits > format.precision) {
            ++lastBit;
        } else if (bits < format.precision && lastBit > format.lowestBitExponent) {
            --lastBit;
        } else {
            break;
        }
    }
    const BigInt twiceRemainder = remainder << 1;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0)) {
        ++quotient;
    }
    // Rounding up an all-ones quotient carries into one more bit; it is then a power of two, so
    // halving drops only a zero.
    if (bitLength(quotient) > format.precision) {
        quotient >>= 1;
        ++lastBit;
    }
    if (lastBit + format.precision - 1 > format.maxExponent) {
        return fromBits({false, kSpecialBiasedExponent, kIntegerBit});
    }
    return exactExtended(quotient.convert_to<std::uint64_t>(), lastBit);
}

BigInt fromDecimal(const std::string& digits) {
    BigInt n = 0;
    for (char c : digits) {
        n = n * 10 + (c - '0');
    }
    return n;
}

const BigInt& powerOfTen(int k) {
    static std::vector<BigInt> table{1};
    while (static_cast<int>(table.size()) <= k) {
        table.push_back(table.back() * 10);
    }
    // The reference points into the vector: a later call that grows the table can invalidate it,
    // so use it before asking for a larger power.
    return table[k];
}

void scaledByPowerOfTen(const Dyadic& x, int scale, BigInt& num, BigInt& den) {
    num = x.significand;
    den = 1;
    if (x.exponent >= 0) {
        num <<= x.exponent;
    } else {
        den <<= -x.exponent;
    }
    if (scale >= 0) {
        num *= powerOfTen(scale);
    } else {
        den *= powerOfTen(-scale);
    }
}

BigInt roundHalfEven(const BigInt& num, const BigInt& den) {
    BigInt quotient, remainder;
    boost::multiprecision::divide_qr(num, den, quotient, remainder);
    const BigInt twiceRemainder = remainder << 1;
    // Doubling the remainder tests for a half without fractions: 5 / 2 is a tie and stays at 2, 7
    // / 2 is a tie and goes to 4.
    if (twiceRemainder > den || (twiceRemainder == den && (quotient & 1) != 0)) {
        ++quotient;
    }
    return quotient;
}

int compareWithPowerOfTen(const Dyadic& x, int k) {
    BigInt num, den;
    scaledByPowerOfTen(x, -k, num, den);
    return num < den ? -1 : (num == den ? 0 : 1);
}

Extended nearestExtended(const BigInt& digits, int k) {
    return k >= 0 ? roundToFormat(digits * powerOfTen(k), 1, kExtendedFormat)
                  : roundToFormat(digits, powerOfTen(-k), kExtendedFormat);
}

Extended exactExtended(std::uint64_t significand, int exponent) {
    if (significand == 0) {
        return 0;
    }
    // Shift the top bit into the integer bit, then back down as far as a subnormal needs.
    const int shift = std::countl_zero(significand);
    const int biased = exponent - shift - lowestBitExponent(1) + 1;
    if (biased >= 1) {
        return fromBits({false, static_cast<std::uint16_t>(biased), significand << shift});
    }
    // For 1 * 2^-16445 the shift is 63 and biased is -62, so moving back by 63 leaves the lowest
    // bit set. An exactly representable value loses only zeros here.
    return fromBits({false, 0, (significand << shift) >> (1 - biased)});
}
