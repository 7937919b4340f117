// LiesZahl's automatic error against the repeated division done exactly: each quotient by 10
// rounded to a 64-bit significand, then to double (subnormals included), with big integers.

#include "decimal_separator.h"
#include "entry_reader.h"
#include "oracle/exact_binary.h"
#include "oracle/oracle_cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kMostDigitsAfterComma = 330;
constexpr int kMaxExactDigits = 19;
constexpr int kMaxExactFractionDigits = 27;
constexpr double kUntouched = -123.25; // what autoFehler holds before each call

double exactlyRoundedTwice(const BigInt& num, const BigInt& den) {
    const Dyadic extended = exactValue(roundToFormat(num, den, kExtendedFormat));
    BigInt extendedNum, extendedDen;
    scaledByPowerOfTen(extended, 0, extendedNum, extendedDen);
    return static_cast<double>(roundToFormat(extendedNum, extendedDen, kDoubleFormat));
}

// The automatic error for n digits after the comma: 0.5 divided by 10, n times.
std::vector<double> repeatedDivisions(int most) {
    std::vector<double> errors{0.5};
    for (int n = 1; n <= most; ++n) {
        BigInt num, den;
        scaledByPowerOfTen(exactValue(errors.back()), -1, num, den);
        errors.push_back(exactlyRoundedTwice(num, den));
    }
    return errors;
}

std::string randomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + draw(random, 0, 9));
    }
    return digits;
}

TEST(AutomaticErrorOracle, OracleAgreesWithTheKnownSteps) {
    const std::vector<double> errors = repeatedDivisions(kMostDigitsAfterComma);
    EXPECT_EQ(errors[1], 0.05);
    EXPECT_EQ(errors[5], 0.000005);
    EXPECT_EQ(errors[6], 5.000000000000001e-7);
    EXPECT_EQ(errors[7], std::nextafter(std::nextafter(5e-8, 1.0), 1.0));
    EXPECT_EQ(errors[323], 4.9406564584124654e-324);
    EXPECT_EQ(errors[324], 0.0);
    EXPECT_EQ(errors[330], 0.0);
}

// Every count of digits after the comma, with digits of every kind before and after it.
TEST(AutomaticErrorOracle, EveryCountOfDigitsAfterTheComma) {
    SetzeDezimaltrenner(',');
    const std::vector<double> errors = repeatedDivisions(kMostDigitsAfterComma);
    std::mt19937_64 random(kOracleSeed + 20);
    for (int n = 0; n <= kMostDigitsAfterComma; ++n) {
        const std::string texts[] = {
            "," + std::string(n, '0'),
            "0," + randomDigits(random, n),
            randomDigits(random, static_cast<int>(draw(random, 1, 12))) + "," +
                randomDigits(random, n),
        };
        for (const std::string& text : texts) {
            double wert = -1, autoFehler = kUntouched;
            ASSERT_EQ(LiesZahl(text, wert, autoFehler), 0) << text;
            EXPECT_EQ(autoFehler, errors[n])
                << n << " digits after the comma in \"" << text << "\"";
        }
    }
}

// For up to 19 digits with at most 27 after the comma the value is the text rounded to
// extended, then to double; that can differ from the double nearest to the text.
TEST(AutomaticErrorOracle, ValueIsTheTextRoundedTwice) {
    SetzeDezimaltrenner(',');
    std::mt19937_64 random(kOracleSeed + 21);
    std::vector<std::string> texts{"0,7627997158"};
    for (int i = 0; i < 20000; ++i) {
        const int total = static_cast<int>(draw(random, 1, kMaxExactDigits));
        const int fraction =
            static_cast<int>(draw(random, 0, std::min(total, kMaxExactFractionDigits)));
        texts.push_back(randomDigits(random, total - fraction) + "," +
                        randomDigits(random, fraction));
    }
    int mismatches = 0;
    for (const std::string& text : texts) {
        const std::size_t comma = text.find(',');
        const int fraction = static_cast<int>(text.size() - comma - 1);
        const BigInt digits = fromDecimal(text.substr(0, comma) + text.substr(comma + 1));
        const double expected =
            digits == 0 ? 0.0 : exactlyRoundedTwice(digits, powerOfTen(fraction));
        double wert = -1, autoFehler = kUntouched;
        const int result = LiesZahl(text, wert, autoFehler);
        if ((result != 0 || wert != expected) && ++mismatches <= 10) {
            ADD_FAILURE() << "\"" << text << "\" gives " << result << " and " << wert
                          << ", expected " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << texts.size() << " texts";
    double wert = -1, autoFehler = kUntouched;
    ASSERT_EQ(LiesZahl("0,7627997158", wert, autoFehler), 0);
    EXPECT_EQ(wert, std::nextafter(0.7627997158, 0.0));
}

} // namespace
