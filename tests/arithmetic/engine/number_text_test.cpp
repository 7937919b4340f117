/*
 * Checks that numbers become text and text becomes numbers by the same rules, and that the
 * 18-digit extraction behind the writing is exact. Fixed tables pin the forms, the rounding and
 * the refusals, while random loops compare against the C library or send a value through
 * ZahlZuText, TextZuZahl and ZahlZuText again. The decimal separator is state shared by both
 * directions: the tables expect the comma, and a test that wants the point sets it before its
 * first conversion. Numbers are compared exactly, without tolerance, so one unit in the last place
 * is already a failure.
 */
#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "extended_format.h"
#include "leading_digits.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using NumberText = DecimalCommaTest;

// This value has significand 1 and exponent field 0. Reading can produce it, from "4E-4951", but
// writing gives "0" for it, as for every value with a zero exponent field in these tables.
const Extended kSmallestSubnormal = std::numeric_limits<Extended>::denorm_min();
const Extended kSmallestNormal = std::numeric_limits<Extended>::min();
const Extended kLargest = std::numeric_limits<Extended>::max();

// The exact decimal digits of m * 2^e for e >= 0, by plain schoolbook arithmetic in base 10^9.
std::string exactIntegerDigits(unsigned __int128 m, int e) {
    // Each limb holds nine decimal digits, so turning the number into text at the end needs no
    // long division.
    constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs; // least significant first
    // m must not be 0: the loop would then store no limb, and limbs.back() below needs at least
    // one.
    for (unsigned __int128 rest = m; rest != 0; rest /= kBase) {
        limbs.push_back(static_cast<std::uint32_t>(rest % kBase));
    }
    for (int remaining = e; remaining > 0;) {
        const int step = remaining < 29 ? remaining : 29; // 2^29 * 10^9 fits 64 bits
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            // The carry stays below 2^29, because v is at most (10^9 - 1) * 2^29 + 2^29 - 1. With
            // limb 600000000, step 1 and no carry, v is 1200000000: the limb becomes 200000000 and
            // 1 is carried on.
            const std::uint64_t v = (static_cast<std::uint64_t>(limb) << step) + carry;
            limb = static_cast<std::uint32_t>(v % kBase);
            carry = v / kBase;
        }
        // What is left after the top limb becomes a new one. Since the carry is below 2^29 and so
        // below 10^9, this adds at most one limb per step.
        for (; carry != 0; carry /= kBase) {
            limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
        }
        remaining -= step;
    }
    // The top limb is written without leading zeros, and each lower one is padded to nine digits.
    // Limbs {5, 1} give "1" and "000000005", which is 1000000005; without the padding it would
    // read 15.
    std::string digits = std::to_string(limbs.back());
    // The test decrements i before the body runs, so the loop starts at the second highest limb,
    // ends at limb 0 and is skipped for a single limb.
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return digits;
}

// One value and the exact text it must be written as. A double literal is rounded to double first
// and then widened without loss, so 0.005 here is not the extended value nearest to 0.005.
struct WrittenCase {
    const char* what;
    Extended value;
    const char* text;
};

TEST_F(NumberText, WritesTheWorkedExamples) {
    // Two doubles added in extended precision: the sum carries the rounding errors of both
    // doubles, and the cut to 15 digits must hide them.
    const Extended sum = static_cast<Extended>(3.145) + static_cast<Extended>(2.75);
    // The tie at 2^-22 is exact: 2.384185791015625E-7 has 16 digits, the last one a 5, so the 15th
    // goes from 2 to 3. The last row has the same numeric value as the smallest normal one, yet it
    // is written "0", because the zero exponent field decides and not the magnitude.
    const WrittenCase cases[] = {
        {"0.005 (double)", 0.005, "0,005"},
        {"0.0001", 0.0001, "0,0001"},
        {"0.00012345", 0.00012345, "0,00012345"},
        {"0.00001", 0.00001, "1E-5"},
        {"0.000001", 0.000001, "1E-6"},
        {"-0.00001", -0.00001, "-1E-5"},
        {"1.5e-7", 1.5e-7, "1,5E-7"},
        {"123456789012345", 123456789012345.0, "123456789012345"},
        {"999999999999999", 999999999999999.0, "999999999999999"},
        {"999999999999999.5", 999999999999999.5, "1E15"},
        {"1e15", 1e15, "1E15"},
        {"1234567890123456", 1234567890123456.0, "1,23456789012346E15"},
        {"1e20", 1e20, "1E20"},
        {"1e600 (extended product)", static_cast<Extended>(1e300) * static_cast<Extended>(1e300),
         "1E600"},
        {"1200", 1200.0, "1200"},
        {"123.456", 123.456, "123,456"},
        {"2/3 double", 2.0 / 3.0, "0,666666666666667"},
        {"2/3 extended", Extended{2} / Extended{3}, "0,666666666666667"},
        {"1/7 extended", Extended{1} / Extended{7}, "0,142857142857143"},
        {"100/3 extended", Extended{100} / Extended{3}, "33,3333333333333"},
        {"3.145 + 2.75 extended", sum, "5,895"},
        {"-0.125", -0.125, "-0,125"},
        {"-2.5", -2.5, "-2,5"},
        {"0", 0.0, "0"},
        {"-0", -0.0, "0"},
        {"2^-22 (tie away from zero)", std::ldexp(1.0, -22), "2,38418579101563E-7"},
        {"double nearest 3.356354740592705", 3.356354740592705, "3,35635474059271"},
        {"double nearest 2.000000000000005", 2.000000000000005, "2"},
        {"largest double", DBL_MAX, "1,79769313486232E308"},
        // The choice of form follows the rounded digits.
        {"just below 0.0001", 0.00009999999999999996L, "0,0001"},
        {"2.50", 2.50, "2,5"},
        {"smallest subnormal extended", kSmallestSubnormal, "0"},
        {"negative subnormal extended", -kSmallestSubnormal * 1000, "0"},
        {"smallest normal extended", kSmallestNormal, "3,36210314311209E-4932"},
        {"largest extended", kLargest, "1,18973149535723E4932"},
        {"negative largest extended", -kLargest, "-1,18973149535723E4932"},
        {"1e-4000", 1e-4000L, "1E-4000"},
        {"smallest subnormal double", 4.9406564584124654e-324, "4,94065645841247E-324"},
        {"0.1 (double)", 0.1, "0,1"},
        {"1e-10", 1e-10L, "1E-10"},
        {"1e45", 1e45L, "1E45"},
        {"9.999999999999995e44 rounds up a digit", 9.999999999999995e44L, "1E45"},
        {"infinity", INFINITY, "INF"},
        {"negative infinity", -INFINITY, "-INF"},
        {"quiet NaN", NAN, "NAN"},
        {"negative NaN", -NAN, "NAN"},
        {"unnormal (no integer bit)", fromBits({false, kExponentBias, 0x4000'0000'0000'0000}),
         "NAN"},
        {"pseudo-infinity", fromBits({false, kSpecialBiasedExponent, 0}), "NAN"},
        {"pseudo-denormal", fromBits({false, 0, kIntegerBit}), "0"},
    };
    for (const WrittenCase& c : cases) {
        EXPECT_EQ(ZahlZuText(c.value), c.text) << c.what;
    }
}

TEST_F(NumberText, WritesTheLongestTexts) {
    // 23 characters at most: sign, 15 digits, separator, "E-", four exponent digits.
    const std::string longest = ZahlZuText(-1.23456789012345e-1000L);
    // The count is 1 + 15 + 1 + 2 + 4 = 23. The two plain forms below stay shorter: a small value
    // needs at most the sign, "0,", three zeros and 15 digits, which is 21.
    EXPECT_EQ(longest, "-1,23456789012345E-1000");
    EXPECT_EQ(longest.size(), 23u);
    EXPECT_EQ(ZahlZuText(-0.000123456789012345L), "-0,000123456789012345");
    EXPECT_EQ(ZahlZuText(-123456789012345.0L), "-123456789012345");
}

// The 16th to 18th digits of D decide the cut, not the digits beyond them.
TEST_F(NumberText, CutsOnTheEighteenDigitsOfD) {
    // The rounding happens twice, first to the 18 digits of D and then to 15, and the texts depend
    // on it. 1.0000000000000049996 cut straight to 15 digits would give "1", but D ends in 500 and
    // the second rounding goes up. In the last row D ends in 490, so the nines stay and the
    // exponent form is kept.
    const WrittenCase cases[] = {
        // D = 100000000000000500 exactly: a tie, away from zero.
        {"1.000000000000005", 1.000000000000005L, "1,00000000000001"},
        // Just below the tie in the 19th digit, yet D rounds to ...500.
        {"1.0000000000000049996", 1.0000000000000049996L, "1,00000000000001"},
        // 100000000000000499|5 exactly: a tie at the 19th digit goes to the even ...500.
        {"1000000000000004995", 1000000000000004995.0L, "1,00000000000001E18"},
        // D = ...499: stays down.
        {"1.000000000000004994", 1.000000000000004994L, "1"},
        // The 15 digits run over to 10^15.
        {"9.999999999999995", 9.999999999999995L, "10"},
        {"0.000099999999999999949", 0.000099999999999999949L, "9,99999999999999E-5"},
    };
    for (const WrittenCase& c : cases) {
        EXPECT_EQ(ZahlZuText(c.value), c.text) << c.what;
    }
}

TEST_F(NumberText, WritesWithThePointAsSeparator) {
    // The setting must come before the conversions, since it governs both writing and reading.
    SetzeDezimaltrenner('.');
    EXPECT_EQ(ZahlZuText(0.005), "0.005");
    EXPECT_EQ(ZahlZuText(1.5e-7), "1.5E-7");
    EXPECT_EQ(ZahlZuText(-0.125), "-0.125");
    // Only the separator in force is accepted: under the point the comma is refused, just as
    // "3.14" is refused under the comma.
    EXPECT_THROW(TextZuZahl("0,5"), EConvertError);
    EXPECT_EQ(TextZuZahl("0.5"), 0.5L);
    EXPECT_EQ(TextZuZahl("12"), 12.0L);
}

struct ReadCase {
    std::string text;
    Extended value;
};

TEST_F(NumberText, ReadsTheAcceptedTexts) {
    // Digits may be missing on either side of the separator or on both, and an exponent mark
    // without digits counts as exponent 0. The exponent is judged by its value and not its length,
    // so leading zeros do no harm. A result too small for the format becomes 0 without an error,
    // while one too large is refused.
    const ReadCase cases[] = {
        {",", 0},
        {"5,", 5},
        {",5", 0.5},
        {" 3 ", 3},
        {"   3", 3},
        {"+3", 3},
        {"1E3", 1000},
        {"1e", 1},
        {"1e+2", 100},
        {"0,5E-3", 0.0005L},
        {"12,5", 12.5},
        {"-2,5", -2.5},
        {"1E-4999", 0},
        {"0E4999", 0},
        {"1E0000000000000000002", 100},
        {"1E499", 1e499L},
        {"1E-999", 1e-999L},
        {"4E-4951", kSmallestSubnormal},
        {"1,18973149535723176502E4932", kLargest},
        {"1234567890123456789", 1234567890123456789.0L},
        {"0,000000000000000000000000001", 1e-27L},
        {"0,1", 0.1L},
        {"5,895", 5.895L},
        {"3,36210314311209E-4932", 3.36210314311209e-4932L},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(TextZuZahl(c.text), c.value) << "'" << c.text << "'";
    }
    // -0 compares equal to 0, so the sign has to be taken from the bits. It must survive even
    // where the text has no digit at all, as in "-,".
    const Extended negativeZero = TextZuZahl("-0");
    EXPECT_EQ(negativeZero, 0);
    EXPECT_TRUE(bitsOf(negativeZero).negative);
    EXPECT_TRUE(bitsOf(TextZuZahl("-,")).negative);
}

TEST_F(NumberText, RefusesOtherTexts) {
    // The entries are std::string and not const char* because of the embedded zero character:
    // "3\0" with length 2 must be refused, while a C string would end after the 3 and be accepted.
    // 1E-5000 is refused though 1E-4999 reads as 0, so the limit on the exponent applies before
    // the size of the result. The text ending in 176509E4932 lies more than half a unit in the
    // last place above the largest value.
    const std::string refused[] = {
        "",
        " ",
        "+",
        "-",
        "3,1,4",
        "1.000,5",
        "3.14",
        "1E5000", // the last 0 is left over
        "1E-5000",
        "abc",
        "\t3",
        "3\t",
        "E5",
        "+E5",
        "--3",
        "+-3",
        "3 4",
        "3E1,5",
        "1E4999", // beyond the extended range
        "1,18973149535723176509E4932",
        std::string("3\0", 2),
        "INF",
        "NAN",
        "0x10",
    };
    for (const std::string& text : refused) {
        EXPECT_THROW(TextZuZahl(text), EConvertError) << "'" << text << "'";
    }
}

TEST_F(NumberText, NamesTheTextInTheMessage) {
    try {
        TextZuZahl("3.14");
        FAIL() << "3.14 was accepted";
    } catch (const EConvertError& error) {
        // The comparison is byte by byte, so the ü in this source and the one in the message must
        // have the same encoding.
        EXPECT_STREQ(error.what(), "'3.14' ist kein gültiger Gleitkommawert");
    }
}

TEST_F(NumberText, ReadsBackTheWorkedRoundTrips) {
    const Extended sum = static_cast<Extended>(3.145) + static_cast<Extended>(2.75);
    ASSERT_EQ(ZahlZuText(sum), "5,895");
    const Extended sumBack = TextZuZahl("5,895");
    // Reading yields the extended value nearest to 5.895 itself and does not restore the sum that
    // was written.
    EXPECT_EQ(sumBack, 5.895L);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.30Lf", static_cast<long double>(sumBack));
    // The first 24 characters are the 5, the point and 22 decimals. They show the value lying
    // about 1.7E-20 below 5.895, finer than a double could come.
    EXPECT_EQ(std::string(digits).substr(0, 24), "5.8949999999999999999826");

    const Extended third = Extended{2} / Extended{3};
    ASSERT_EQ(ZahlZuText(third), "0,666666666666667");
    const Extended thirdBack = TextZuZahl("0,666666666666667");
    // The text keeps 15 digits, so 2/3 does not come back: the value read is about 3.3E-16 larger.
    // What has to stay the same is the text, as the two checks at the end show.
    EXPECT_EQ(thirdBack, 0.666666666666667L);
    std::snprintf(digits, sizeof digits, "%.30Lf", static_cast<long double>(thirdBack));
    EXPECT_EQ(std::string(digits).substr(0, 24), "0.6666666666666670000226");

    EXPECT_EQ(ZahlZuText(sumBack), "5,895");
    EXPECT_EQ(ZahlZuText(thirdBack), "0,666666666666667");
}

// Texts the entry fields could receive from a careless or hostile user.
TEST_F(NumberText, JudgesHostileTextsWithoutHarm) {
    // This is 10^4999, far beyond the largest extended value of about 1.19 * 10^4932.
    const std::string fiveThousandDigits = "1" + std::string(4999, '0');
    EXPECT_THROW(TextZuZahl(fiveThousandDigits), EConvertError);
    // The integer of all digits counts, even when the separator makes the value small.
    EXPECT_THROW(TextZuZahl("0," + fiveThousandDigits), EConvertError);
    EXPECT_THROW(TextZuZahl(std::string(1'000'000, '9')), EConvertError);

    // Zeros in front of the first other digit do not add to the integer of all digits. Here that
    // integer is 1 with 331 decimals, so the result is 10^-331; with a million zeros the same
    // integer ends up as 0.
    EXPECT_EQ(TextZuZahl("0," + std::string(330, '0') + "1"), 1e-331L);
    EXPECT_EQ(TextZuZahl("0," + std::string(5000, '0')), 0);
    EXPECT_EQ(TextZuZahl("0," + std::string(1'000'000, '0') + "1"), 0);
    EXPECT_EQ(TextZuZahl(std::string(1'000'000, '0') + "7"), 7);
    // The integer 10^4000 still fits the extended range, so the exponent can bring it back to
    // exactly 1.
    EXPECT_EQ(TextZuZahl("1" + std::string(4000, '0') + "E-4000"), 1);
    EXPECT_EQ(TextZuZahl("1,5E" + std::string(100'000, '0') + "2"), 150);
    EXPECT_EQ(TextZuZahl(std::string(10'000, ' ') + "2" + std::string(10'000, ' ')), 2);
    EXPECT_THROW(TextZuZahl("1E" + std::string(100'000, '9')), EConvertError);
    EXPECT_THROW(TextZuZahl(std::string(100'000, ',')), EConvertError);
    EXPECT_THROW(TextZuZahl(std::string(100'000, '-')), EConvertError);
    // 4933 digits below the extended limit are read, with correct rounding.
    const std::string manyOnes = "0," + std::string(4000, '0') + std::string(4933, '1');
    // The 4933 ones form an integer of about 1.11 * 10^4932, just inside the range. The same count
    // of twos gives about 2.22 * 10^4932 and is refused, although the value itself would be near
    // 10^-4000. substr(2) drops "0," because strtold wants a point.
    EXPECT_EQ(TextZuZahl(manyOnes), strtold(("0." + manyOnes.substr(2)).c_str(), nullptr));
    EXPECT_THROW(TextZuZahl("0," + std::string(4000, '0') + std::string(4933, '2')), EConvertError);
}

// The C library rounds every decimal correctly; the reading must agree with it, inside the
// one-step range (up to 19 digits, |p| <= 27) and beyond it.
TEST_F(NumberText, ReadsCorrectlyRounded) {
    // The fixed seed makes a failure repeatable. With at most 24 digits and exponents within
    // ±4960, no text is refused for its length or its exponent, so only a result beyond the range
    // may throw.
    std::mt19937_64 random(1919);
    std::uniform_int_distribution<int> digitCounts(1, 24);
    std::uniform_int_distribution<int> smallExponents(-40, 40);
    std::uniform_int_distribution<int> anyExponents(-4960, 4940);
    for (int i = 0; i < 100'000; ++i) {
        const int digitCount = digitCounts(random);
        std::string digits;
        for (int d = 0; d < digitCount; ++d) {
            digits += static_cast<char>('0' + random() % 10);
        }
        // The position runs from 0 to the digit count inclusive, so the separator can also stand
        // before the first digit or after the last.
        const std::size_t point = random() % (digits.size() + 1);
        // Every eighth text draws its exponent from the whole range and so reaches overflow,
        // subnormal results and 0. The others stay near the border of the one-step range.
        const int exponent = i % 8 == 0 ? anyExponents(random) : smallExponents(random);
        const std::string tail = "E" + std::to_string(exponent);
        const std::string ours = digits.substr(0, point) + "," + digits.substr(point) + tail;
        const std::string theirs = digits.substr(0, point) + "." + digits.substr(point) + tail;
        const Extended expected = std::strtold(theirs.c_str(), nullptr);
        // strtold reports overflow as infinity, where TextZuZahl has to throw. Results that
        // underflow go to the other branch and must match exactly.
        if (expected == std::numeric_limits<Extended>::infinity()) {
            EXPECT_THROW(TextZuZahl(ours), EConvertError) << ours;
        } else {
            ASSERT_EQ(TextZuZahl(ours), expected) << ours;
        }
    }
}

// An integer leaves the extended range where it rounds beyond the largest value: from it plus
// half a unit in its last place, which rounds up because the largest value is odd.
TEST_F(NumberText, RefusesIntegersFromTheOverflowThreshold) {
    // The largest value is (2^64 - 1) * 2^16320: all 64 significand bits are set, and the top one
    // stands for 2^16383.
    const std::string largest = exactIntegerDigits(~std::uint64_t{0}, 16384 - 64);
    // (2^65 - 1) * 2^16319 is the largest value + 2^16319.
    const std::string threshold =
        exactIntegerDigits((static_cast<unsigned __int128>(1) << 65) - 1, 16384 - 65);
    ASSERT_EQ(largest.size(), 4933u);
    // The decrement below changes only the last character. A '0' there would need a borrow and
    // would turn into a character that is no digit.
    ASSERT_NE(threshold.back(), '0');
    std::string belowThreshold = threshold;
    --belowThreshold.back();

    EXPECT_EQ(TextZuZahl(largest), kLargest);
    EXPECT_EQ(TextZuZahl(belowThreshold), kLargest);
    EXPECT_THROW(TextZuZahl(threshold), EConvertError);
    // The value is still below the threshold, but the appended 0 makes the integer of all digits
    // ten times as large. That integer is what must fit, so the text is refused although "E-1"
    // would bring it back into range.
    EXPECT_THROW(TextZuZahl(belowThreshold + "0E-1"), EConvertError);
}

TEST_F(NumberText, LeavesTheFloatingPointStateAlone) {
#if !defined(FE_OVERFLOW) || !defined(__GLIBC__)
    GTEST_SKIP() << "no floating-point flags, or no glibc to unmask them, on this platform";
#else
    // The texts cover an overflow, a result of 0, the smallest subnormal, a plain value and a
    // small normal one, since each could raise a different flag on the way.
    const char* texts[] = {"1E4999", "1E-4999", "4E-4951", "1,5", "1E-999"};
    for (const char* text : texts) {
        // The flags are sticky, so one left by the previous text would be blamed on this one.
        std::feclearexcept(FE_ALL_EXCEPT);
        try {
            TextZuZahl(text);
        } catch (const EConvertError&) {
        }
        // FE_INEXACT is not among the flags tested: a rounded result may set it.
        EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID | FE_DIVBYZERO))
            << text;
    }
    // With the faults unmasked, the reading still masks them and only refuses.
    std::feclearexcept(FE_ALL_EXCEPT);
    // The flags are cleared before this call because on the x87 unit a pending flag would trap as
    // soon as it is unmasked. From here on, a fault that the conversions let through ends the
    // process with a signal instead of failing an expectation.
    if (feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO | FE_UNDERFLOW) == -1) {
        GTEST_SKIP() << "no floating-point traps on this processor";
    }
    EXPECT_THROW(TextZuZahl("1E4999"), EConvertError);
    EXPECT_EQ(TextZuZahl("1E-4999"), 0);
    const std::string maximum = ZahlZuText(kLargest);
    // The trap mask is read before the traps are switched off, so it shows whether the conversions
    // left it as they found it.
    const int unmasked = fegetexcept();
    fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(unmasked, FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO | FE_UNDERFLOW);
    EXPECT_EQ(maximum, "1,18973149535723E4932");
#endif
}

// The 18 digits of D are checked against the C library, which prints the exact binary value
// rounded to 18 significant digits, ties to even.
TEST_F(NumberText, LeadingDigitsAreExactOverTheWholeRange) {
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<int> exponentFields(1, kLargestFiniteBiasedExponent);
    for (int i = 0; i < 100'000; ++i) {
        // The top bit is forced because leadingDigits refuses a significand without it.
        const std::uint64_t significand = random() | kIntegerBit;
        // Every fourth value sits at the exponent range's ends, where the big integers are longest.
        auto field = static_cast<std::uint16_t>(exponentFields(random));
        // When i is a multiple of 8 the field lies in 1 to 64; for the other multiples of 4 it
        // lies within the top 64 finite fields.
        if (i % 4 == 0) {
            field = static_cast<std::uint16_t>(
                i % 8 == 0 ? 1 + field % 64 : kLargestFiniteBiasedExponent - field % 64);
        }
        const Extended x = fromBits({false, field, significand});
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.17Le", static_cast<long double>(x));
        // "%.17Le" prints one digit, the point, 17 digits and "e", so the digits stand at index 0
        // and 2 to 18 and the exponent starts at index 20. The value is positive, so no sign
        // shifts these places.
        std::string digits = std::string(1, printed[0]) + std::string(printed + 2, 17);
        // decimalExponent counts the digits before the decimal point and so is one more than the
        // printed exponent: 1.5 prints as e+00 and has n = 1.
        const int n = std::atoi(printed + 20) + 1;

        const LeadingDigits leading = leadingDigits(significand, lowestBitExponent(field));
        ASSERT_EQ(std::to_string(leading.digits), digits) << printed;
        ASSERT_EQ(leading.decimalExponent, n) << printed;
    }
}

// Outside the normal extended values the scalings would leave the power-of-five table and the
// big integers' capacity; every build refuses such a call at once and names it.
TEST(LeadingDigitsDeathTest, RefusesArgumentsOutsideNormalExtendedValues) {
    struct Case {
        std::uint64_t significand;
        int binaryExponent;
        const char* message;
    };
    // The bounds are the lowest-bit exponents of normal values: 1 - 16383 - 63 = -16445 and 32766
    // - 16383 - 63 = 16320. 16600 is included because floorLog10OfPowerOf2 still accepts it while
    // leadingDigits must not. The messages are regular expressions, hence the escaped brackets.
    const Case cases[] = {
        {kIntegerBit, kHighestBinaryExponent + 1,
         "leadingDigits: binary exponent 16321 outside \\[-16445, 16320\\]"},
        {kIntegerBit, kLowestBinaryExponent - 1,
         "leadingDigits: binary exponent -16446 outside \\[-16445, 16320\\]"},
        {kIntegerBit, kLargestLog10Exponent,
         "leadingDigits: binary exponent 16600 outside \\[-16445, 16320\\]"},
        {kIntegerBit, -20000, "leadingDigits: binary exponent -20000 outside"},
        {1, 0, "leadingDigits: significand 1 without its top bit"},
        {kIntegerBit - 1, kLowestBinaryExponent,
         "leadingDigits: significand 9223372036854775807 without its top bit"},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH_IF_SUPPORTED(leadingDigits(c.significand, c.binaryExponent), c.message)
            << c.significand << " * 2^" << c.binaryExponent;
    }
    // One step past each end is refused; the ends themselves, ±16600, are valid.
    EXPECT_DEATH_IF_SUPPORTED(floorLog10OfPowerOf2(kLargestLog10Exponent + 1),
                              "floorLog10OfPowerOf2: exponent 16601 outside \\[-16600, 16600\\]");
    EXPECT_DEATH_IF_SUPPORTED(floorLog10OfPowerOf2(-kLargestLog10Exponent - 1),
                              "floorLog10OfPowerOf2: exponent -16601 outside");
}

// The band just above the smallest normal extended value, whose 15-digit text lies below it:
// that text reads back as a subnormal value, and a subnormal value is written "0".
constexpr const char* kBelowSmallestNormal = "3,36210314311209E-4932";

TEST_F(NumberText, TextsBelowTheSmallestNormalReadBackAsSubnormal) {
    ASSERT_EQ(ZahlZuText(kSmallestNormal), kBelowSmallestNormal);
    const Extended back = TextZuZahl(kBelowSmallestNormal);
    // The smallest normal value is about 3.362103143112093506E-4932. Its 15 digits are rounded
    // down, so the text names a number slightly below it, and that number has exponent field 0.
    EXPECT_EQ(bitsOf(back).biasedExponent, 0);
    EXPECT_NE(back, 0);
    EXPECT_EQ(ZahlZuText(back), "0");
    // The first text above it is a normal value again, and round trips.
    const Extended above = TextZuZahl("3,3621031431121E-4932");
    // The next 15-digit number ends in 10 instead of 09. Its last zero is dropped, which is why
    // this text is one digit shorter.
    EXPECT_NE(bitsOf(above).biasedExponent, 0);
    EXPECT_EQ(ZahlZuText(above), "3,3621031431121E-4932");
}

// Writes x, reads the text back and writes the read value: the two texts must agree.
void expectRoundTrip(Extended x) {
    // x must be finite, since TextZuZahl refuses "INF" and "NAN". A value written as "0" passes,
    // because 0 is written as "0" again.
    const std::string text = ZahlZuText(x);
    if (text == kBelowSmallestNormal || text == std::string("-") + kBelowSmallestNormal) {
        return; // the band above, tested on its own
    }
    Extended back = 0;
    try {
        back = TextZuZahl(text);
    } catch (const EConvertError&) {
        // The exception is caught so that the failure names the text and the loop in the calling
        // test can go on.
        ADD_FAILURE() << "refused its own text " << text;
        return;
    }
    // The texts are compared and not the values, because 15 digits cannot hold all 64 significand
    // bits. A failed ASSERT_EQ leaves only this helper, not the test that called it.
    ASSERT_EQ(ZahlZuText(back), text) << "read back from " << text;
}

TEST_F(NumberText, RoundTripsRandomExtendedValues) {
    std::mt19937_64 random(4932);
    std::uniform_int_distribution<int> exponentFields(1, kLargestFiniteBiasedExponent);
    for (int i = 0; i < 200'000; ++i) {
        // Fields from 1 up together with the integer bit give normal values only. Without that bit
        // the value would be written "NAN", which cannot be read back.
        expectRoundTrip(
            fromBits({random() % 2 != 0, static_cast<std::uint16_t>(exponentFields(random)),
                      random() | kIntegerBit}));
    }
    // The band's upper neighbours, densely.
    for (std::uint64_t step = 0; step < 2000; ++step) {
        // Each step adds 2^40 to the significand, a relative change of about 1.2E-7, so every step
        // changes the 15 digits. Step 0 is the smallest normal value itself, which expectRoundTrip
        // skips.
        expectRoundTrip(fromBits({false, 1, kIntegerBit + step * 0x0000'0100'0000'0000}));
    }
}

TEST_F(NumberText, RoundTripsRandomDoubles) {
    std::mt19937_64 random(308);
    int checked = 0;
    while (checked < 200'000) {
        const std::uint64_t bits = random();
        double d;
        // Copying the bytes gives every bit pattern a chance, so all magnitudes occur, subnormal
        // doubles included; those are normal values in the extended format.
        std::memcpy(&d, &bits, sizeof d);
        // Infinities and NaNs have no text that reads back. They are drawn again without being
        // counted, so 200000 finite values are really checked.
        if (!std::isfinite(d)) {
            continue;
        }
        expectRoundTrip(d);
        ++checked;
    }
}

TEST_F(NumberText, RoundTripsUnderThePoint) {
    SetzeDezimaltrenner('.');
    std::mt19937_64 random(15);
    // The values run from about 3.3E-13 to 3.3E26 and so cover the exponent form on both sides of
    // the plain one.
    std::uniform_real_distribution<double> exponents(-12, 27);
    for (int i = 0; i < 20'000; ++i) {
        // A third of a power of ten: all 64 bits of the significand in use.
        expectRoundTrip(Extended{std::pow(10.0, exponents(random))} / 3);
    }
}

} // namespace
