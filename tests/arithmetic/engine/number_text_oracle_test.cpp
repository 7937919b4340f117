// ZahlZuText against texts derived from the exact binary value by big-integer arithmetic.

#include "decimal_separator.h"
#include "extended_format.h"
#include "leading_digits.h"
#include "number_text.h"
#include "oracle/exact_binary.h"
#include "oracle/number_text_rules.h"
#include "oracle/oracle_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kLowestPowerOfTen = -4951; // below the smallest subnormal
constexpr int kHighestPowerOfTen = 4932; // the largest below the largest value
constexpr int kShownMismatches = 10;

struct Case {
    Extended value;
    char separator;
};

bool isFinite(Extended x) {
    return bitsOf(x).biasedExponent != kSpecialBiasedExponent;
}

// Renders every case and compares it with the oracle; lists the first mismatches.
void expectOracleTexts(const std::vector<Case>& cases) {
    int mismatches = 0;
    for (const Case& c : cases) {
        SetzeDezimaltrenner(c.separator);
        const std::string expected = expectedNumberText(c.value, c.separator);
        const std::string actual = ZahlZuText(c.value);
        if (actual != expected && ++mismatches <= kShownMismatches) {
            ADD_FAILURE() << "bits " << hexBits(c.value) << ": ZahlZuText gives \"" << actual
                          << "\", the digit rules give \"" << expected << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << cases.size() << " values";
}

// x and its neighbours up to `steps` units in the last place on each side.
void addNeighbourhood(std::vector<Case>& cases, Extended x, int steps, char separator) {
    if (!isFinite(x)) {
        return;
    }
    Extended below = x, above = x;
    cases.push_back({x, separator});
    for (int i = 0; i < steps; ++i) {
        below = nextTowardZero(below);
        above = nextAwayFromZero(above);
        cases.push_back({below, separator});
        if (isFinite(above)) {
            cases.push_back({above, separator});
        }
    }
}

char someSeparator(std::mt19937_64& random) {
    return draw(random, 0, 3) == 0 ? '.' : ',';
}

TEST(NumberTextOracle, OracleAgreesWithWorkedExamples) {
    struct Example {
        Extended value;
        const char* text;
    };
    const Example examples[] = {
        {0.005, "0,005"},
        {0.0001L, "0,0001"},
        {0.00012345L, "0,00012345"},
        {0.00001L, "1E-5"},
        {-0.00001L, "-1E-5"},
        {1.5e-7L, "1,5E-7"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {1e20L, "1E20"},
        {1e600L, "1E600"},
        {1200.0L, "1200"},
        {Extended{2} / 3, "0,666666666666667"},
        {Extended{1} / 7, "0,142857142857143"},
        {Extended{100} / 3, "33,3333333333333"},
        {static_cast<Extended>(3.145) + static_cast<Extended>(2.75), "5,895"},
        {-2.5L, "-2,5"},
        {-0.0L, "0"},
        {0x1p-22L, "2,38418579101563E-7"},
        {3.356354740592705, "3,35635474059271"},
        {2.000000000000005, "2"},
        {1.7976931348623157e308, "1,79769313486232E308"},
        {0x1p-16445L, "0"},
    };
    for (const Example& e : examples) {
        EXPECT_EQ(expectedNumberText(e.value, ','), e.text) << hexBits(e.value);
    }
    std::vector<Case> cases;
    for (const Example& e : examples) {
        cases.push_back({e.value, ','});
    }
    expectOracleTexts(cases);
}

// Random bit patterns over the whole exponent range, zero exponent field included.
TEST(NumberTextOracle, RandomBitPatterns) {
    std::mt19937_64 random(kOracleSeed);
    std::vector<Case> cases;
    for (int i = 0; i < 60000; ++i) {
        const bool negative = draw(random, 0, 1) == 1;
        const bool zeroExponent = draw(random, 0, 99) == 0;
        const auto exponent = static_cast<std::uint16_t>(
            zeroExponent ? 0 : draw(random, 1, kLargestFiniteBiasedExponent));
        std::uint64_t significand = random();
        if (!zeroExponent) {
            significand |= kIntegerBit;
        }
        cases.push_back({fromBits({negative, exponent, significand}), someSeparator(random)});
    }
    expectOracleTexts(cases);
}

// The extended values nearest to every power of ten and their neighbours: here N changes.
TEST(NumberTextOracle, NearPowersOfTen) {
    std::mt19937_64 random(kOracleSeed + 1);
    std::vector<Case> cases;
    for (int k = kLowestPowerOfTen; k <= kHighestPowerOfTen; ++k) {
        const Extended power = nearestExtended(1, k);
        if (power != 0) {
            addNeighbourhood(cases, power, 1, someSeparator(random));
        }
    }
    expectOracleTexts(cases);
}

// Ties at the 16th digit: exact ones (16-digit integers ending in 5, powers of two) and values
// next to a tie, where D ends in 500 though the exact value does not.
TEST(NumberTextOracle, TiesAtTheSixteenthDigit) {
    std::mt19937_64 random(kOracleSeed + 2);
    std::vector<Case> cases;
    for (int i = 0; i < 10000; ++i) {
        const std::int64_t leading = draw(random, 100'000'000'000'000, 999'999'999'999'999);
        const Extended tie = static_cast<Extended>(leading * 10 + 5);
        cases.push_back({draw(random, 0, 1) ? tie : -tie, ','});
    }
    for (int e = kExtendedFormat.lowestBitExponent; e <= kExtendedFormat.maxExponent; e += 2) {
        cases.push_back({exactExtended(1, e), ','});
    }
    for (int i = 0; i < 5000; ++i) {
        const std::int64_t leading = draw(random, 100'000'000'000'000, 999'999'999'999'999);
        const int k =
            static_cast<int>(draw(random, kLowestPowerOfTen + 20, kHighestPowerOfTen - 16));
        const Extended nearTie = nearestExtended(BigInt(leading) * 10 + 5, k);
        if (nearTie != 0 && isFinite(nearTie)) {
            addNeighbourhood(cases, nearTie, 1, ',');
        }
    }
    expectOracleTexts(cases);
}

// Where the form changes: around 0.0001 and 10^15, and around the values whose 15-digit
// rounding reaches a power of ten (9,99999999999999|5 times a power of ten).
TEST(NumberTextOracle, BordersOfTheForms) {
    std::vector<Case> cases;
    for (int k : {-5, -4, 14, 15}) {
        addNeighbourhood(cases, nearestExtended(1, k), 200, ',');
    }
    for (int k = kLowestPowerOfTen + 20; k <= kHighestPowerOfTen; ++k) {
        const Extended roundsUp = nearestExtended(9'999'999'999'999'995, k - 15);
        if (roundsUp != 0) {
            addNeighbourhood(cases, roundsUp, k >= -6 && k <= 16 ? 200 : 1, ',');
        }
    }
    expectOracleTexts(cases);
}

// The decimal magnitude's estimate from the binary exponent alone, against exact powers of 2
// over every exponent it claims.
TEST(NumberTextOracle, DecimalExponentOfEveryPowerOfTwo) {
    int mismatches = 0;
    for (int e = -kLargestLog10Exponent; e <= kLargestLog10Exponent; ++e) {
        const Dyadic power{false, 1, e};
        const int k = floorLog10OfPowerOf2(e);
        const bool exact =
            compareWithPowerOfTen(power, k) >= 0 && compareWithPowerOfTen(power, k + 1) < 0;
        if (!exact && ++mismatches <= kShownMismatches) {
            ADD_FAILURE() << "2^" << e << " is not between 10^" << k << " and 10^" << k + 1;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
