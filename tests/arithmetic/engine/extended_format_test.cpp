#include "extended_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct Encoding {
    const char* what;
    Extended value;
    ExtendedBits bits;
};

// Values whose encoding the format fixes, from both ends of the range and both signs.
const Encoding kEncodings[] = {
    {"1", 1.0L, {false, 16383, kIntegerBit}},
    {"-2", -2.0L, {true, 16384, kIntegerBit}},
    {"1.5", 1.5L, {false, 16383, 0xc000'0000'0000'0000}},
    {"0.1", 0.1L, {false, 16379, 0xcccc'cccc'cccc'cccd}},
    {"0", 0.0L, {false, 0, 0}},
    {"-0", -0.0L, {true, 0, 0}},
    {"smallest normal", std::numeric_limits<Extended>::min(), {false, 1, kIntegerBit}},
    {"smallest subnormal", std::numeric_limits<Extended>::denorm_min(), {false, 0, 1}},
    {"largest", std::numeric_limits<Extended>::max(), {false, 32766, ~std::uint64_t{0}}},
    {"infinity", INFINITY, {false, 32767, kIntegerBit}},
    {"negative infinity", -INFINITY, {true, 32767, kIntegerBit}},
};

TEST(ExtendedFormat, TakesValuesApartAndPutsThemTogether) {
    for (const Encoding& e : kEncodings) {
        SCOPED_TRACE(e.what);
        const ExtendedBits bits = bitsOf(e.value);
        EXPECT_EQ(bits.negative, e.bits.negative);
        EXPECT_EQ(bits.biasedExponent, e.bits.biasedExponent);
        EXPECT_EQ(bits.significand, e.bits.significand);
        const Extended back = fromBits(e.bits);
        EXPECT_EQ(back, e.value);
        // The sign as arithmetic sees it: 1 / -0 is -infinity.
        EXPECT_EQ(back < 0 || (back == 0 && 1 / back < 0), e.bits.negative);
    }
    const ExtendedBits nan = bitsOf(NAN);
    EXPECT_EQ(nan.biasedExponent, kSpecialBiasedExponent);
    const Extended back = fromBits(nan);
    EXPECT_NE(back, back);
}

// A finite value is its significand times 2 to the exponent of its lowest bit.
TEST(ExtendedFormat, SignificandTimesPowerOfTwoGivesTheValue) {
    for (const Encoding& e : kEncodings) {
        if (e.bits.biasedExponent == kSpecialBiasedExponent) {
            continue;
        }
        SCOPED_TRACE(e.what);
        // Halving or doubling step by step is exact: every step lies between the significand
        // and the value.
        Extended magnitude = e.bits.significand;
        for (int k = lowestBitExponent(e.bits.biasedExponent); k != 0; k += k < 0 ? 1 : -1) {
            magnitude *= k < 0 ? 0.5 : 2.0;
        }
        EXPECT_EQ(e.bits.negative ? -magnitude : magnitude, e.value);
    }
    EXPECT_EQ(lowestBitExponent(0), lowestBitExponent(1));
}

// Encodings the arithmetic never makes survive the trip through the fields unchanged.
TEST(ExtendedFormat, KeepsEncodingsArithmeticNeverMakes) {
    const ExtendedBits odd[] = {
        {false, 16383, 0x4000'0000'0000'0000}, // unnormal
        {false, 0, kIntegerBit},               // pseudo-denormal
        {true, kSpecialBiasedExponent, 0},     // pseudo-infinity
    };
    for (const ExtendedBits& bits : odd) {
        const ExtendedBits back = bitsOf(fromBits(bits));
        EXPECT_EQ(back.negative, bits.negative);
        EXPECT_EQ(back.biasedExponent, bits.biasedExponent);
        EXPECT_EQ(back.significand, bits.significand);
    }
}

} // namespace
