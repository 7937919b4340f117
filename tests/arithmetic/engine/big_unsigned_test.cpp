#include "big_unsigned.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr std::uint64_t kLargestLimb = std::numeric_limits<std::uint64_t>::max();

BigUnsigned powerOf2(int exponent) {
    BigUnsigned power(1);
    power.shiftLeft(exponent);
    return power;
}

BigUnsigned times(BigUnsigned value, std::uint64_t factor) {
    value.multiply(factor);
    return value;
}

// The limits are reached, not only approached: the full capacity, the last table power and
// the largest quotient.
TEST(BigUnsigned, WorksUpToItsLimits) {
    // A shift into the free bits of the top limb adds no limb, also at the last one.
    const BigUnsigned full = powerOf2(BigUnsigned::kCapacityBits - 1);
    EXPECT_EQ(full.bitLength(), BigUnsigned::kCapacityBits);
    EXPECT_EQ(full.bitsFrom(BigUnsigned::kCapacityBits - 128), static_cast<unsigned __int128>(1)
                                                                   << 127);
    BigUnsigned shiftedTwice = powerOf2(BigUnsigned::kCapacityBits - 64);
    shiftedTwice.shiftLeft(63);
    EXPECT_EQ(compare(shiftedTwice, full), 0);

    // The carry goes into the last limb.
    EXPECT_EQ(times(powerOf2(BigUnsigned::kCapacityBits - 65), kLargestLimb).bitLength(),
              BigUnsigned::kCapacityBits - 1);

    EXPECT_EQ(BigUnsigned::powerOf5(BigUnsigned::kLargestPowerOf5).bitLength(), 23'069);

    // A sum carries into a new limb, and through every limb below it.
    BigUnsigned sum(kLargestLimb);
    sum.add(1);
    EXPECT_EQ(compare(sum, powerOf2(64)), 0);
    BigUnsigned belowFull = powerOf2(BigUnsigned::kCapacityBits - 1);
    belowFull.subtract(BigUnsigned(1));
    belowFull.add(1);
    EXPECT_EQ(compare(belowFull, powerOf2(BigUnsigned::kCapacityBits - 1)), 0);

    // divisor * 2^64 - 1 gives the quotient 2^64 - 1 and the remainder divisor - 1.
    const BigUnsigned divisor = BigUnsigned::powerOf5(100);
    BigUnsigned dividend = divisor;
    dividend.shiftLeft(64);
    dividend.subtract(BigUnsigned(1));
    EXPECT_EQ(divideWithSmallQuotient(dividend, divisor), kLargestLimb);
    BigUnsigned divisorLessOne = divisor;
    divisorLessOne.subtract(BigUnsigned(1));
    EXPECT_EQ(compare(dividend, divisorLessOne), 0);
}

// Each limit holds in every build: a call past it dies at once and names the function and the
// value instead of writing past the limbs, reading past the table or counting for ever.
TEST(BigUnsignedDeathTest, RefusesCallsPastItsLimits) {
    struct Case {
        const char* call;
        std::function<void()> run;
        const char* message;
    };
    const Case cases[] = {
        {"powerOf5(9936)", [] { BigUnsigned::powerOf5(BigUnsigned::kLargestPowerOf5 + 1); },
         "BigUnsigned::powerOf5: exponent 9936 outside \\[0, 9935\\]"},
        {"powerOf5(-1)", [] { BigUnsigned::powerOf5(-1); },
         "BigUnsigned::powerOf5: exponent -1 outside \\[0, 9935\\]"},
        {"a second shift past the capacity",
         [] {
             BigUnsigned value = powerOf2(24'000);
             value.shiftLeft(577);
         },
         "BigUnsigned::shiftLeft: shift 577 outside \\[0, 575\\]"},
        {"a negative shift", [] { BigUnsigned(1).shiftLeft(-1); },
         "BigUnsigned::shiftLeft: shift -1 outside \\[0, 24575\\]"},
        {"a product past the capacity",
         [] { powerOf2(BigUnsigned::kCapacityBits - 1).multiply(2); },
         "BigUnsigned::multiply: product by 2 beyond 24576 bits"},
        {"a sum past the capacity",
         [] {
             BigUnsigned value = powerOf2(BigUnsigned::kCapacityBits - 1);
             value.subtract(BigUnsigned(1));
             value.shiftLeft(1);
             value.add(2);
         },
         "BigUnsigned::add: sum with 1 beyond 24576 bits"},
        {"1 - 2", [] { BigUnsigned(1).subtract(BigUnsigned(2)); },
         "BigUnsigned::subtract: subtrahend of 2 bits larger than the value of 1 bits"},
        {"5 - 2^64", [] { BigUnsigned(5).subtract(powerOf2(64)); },
         "BigUnsigned::subtract: subtrahend of 65 bits larger than the value of 3 bits"},
        {"a division by 0",
         [] {
             BigUnsigned dividend(7);
             divideWithSmallQuotient(dividend, BigUnsigned(0));
         },
         "divideWithSmallQuotient: divisor 0"},
        {"the quotient 2^64",
         [] {
             BigUnsigned dividend = BigUnsigned::powerOf5(100);
             dividend.shiftLeft(64);
             divideWithSmallQuotient(dividend, BigUnsigned::powerOf5(100));
         },
         "divideWithSmallQuotient: quotient of a 297-bit dividend by a 233-bit divisor reaches "
         "2\\^64"},
        {"a quotient beyond 128 bits",
         [] {
             BigUnsigned dividend = powerOf2(1000);
             divideWithSmallQuotient(dividend, BigUnsigned(3));
         },
         "divideWithSmallQuotient: quotient of a 1001-bit dividend by a 2-bit divisor"},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH_IF_SUPPORTED(c.run(), c.message) << c.call;
    }
}

} // namespace
