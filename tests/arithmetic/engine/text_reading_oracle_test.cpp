// TextZuZahl against the exactly rounded extended value of the text, found by big-integer
// arithmetic: for texts of up to 19 digits with |p| <= 27, and beyond them for long texts over
// the whole range, which are read exactly rounded as well.

#include "decimal_separator.h"
#include "extended_format.h"
#include "number_text.h"
#include "oracle/exact_binary.h"
#include "oracle/oracle_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kMaxDigits = 19;
constexpr int kMaxFractionDigits = 27;
constexpr int kMaxScale = 27;
constexpr int kShownMismatches = 10;
// The decades whose number texts are read exactly rounded: 10^-12 <= |x| < 10^27.
constexpr int kLowestModeratePower = -12;
constexpr int kHighestModeratePower = 27;

// A text together with its exact value: (-1)^negative * digits * 10^scale.
struct Reading {
    std::string text;
    char separator;
    bool negative;
    BigInt digits;
    int scale;
};

Extended exactlyRounded(const Reading& r) {
    const Extended magnitude = r.digits == 0 ? Extended{0} : nearestExtended(r.digits, r.scale);
    return r.negative ? -magnitude : magnitude;
}

bool sameBits(Extended a, Extended b) {
    return hexBits(a) == hexBits(b);
}

void expectExactlyRounded(const std::vector<Reading>& readings) {
    int mismatches = 0;
    for (const Reading& r : readings) {
        SetzeDezimaltrenner(r.separator);
        const Extended expected = exactlyRounded(r);
        Extended actual = 0;
        std::string failure;
        try {
            actual = TextZuZahl(r.text);
        } catch (const EConvertError& e) {
            failure = e.what();
        }
        const bool wrong = !failure.empty() || !sameBits(actual, expected);
        if (wrong && ++mismatches <= kShownMismatches) {
            ADD_FAILURE() << "\"" << r.text << "\" (separator '" << r.separator
                          << "'): " << (failure.empty() ? "gives bits " + hexBits(actual) : failure)
                          << ", exactly rounded " << hexBits(expected);
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << readings.size() << " texts";
}

std::string randomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + draw(random, 0, 9));
    }
    return digits;
}

std::string blanks(std::mt19937_64& random) {
    return std::string(static_cast<std::size_t>(draw(random, 0, 3) == 0 ? draw(random, 1, 2) : 0),
                       ' ');
}

// Digits before and after the separator, written in any of the accepted ways: blanks, signs,
// a missing integer or fraction part, an exponent with its letter in either case and leading
// zeros, so that p = exponent - fraction digits stays within 27.
Reading randomReading(std::mt19937_64& random) {
    Reading r;
    r.separator = draw(random, 0, 4) == 0 ? '.' : ',';
    const int total = static_cast<int>(draw(random, 1, kMaxDigits));
    const int fraction = static_cast<int>(draw(random, 0, std::min(total, kMaxFractionDigits)));
    const std::string integerPart = randomDigits(random, total - fraction);
    const std::string fractionPart = randomDigits(random, fraction);
    const int sign = static_cast<int>(draw(random, 0, 3));
    r.negative = sign == 1;
    r.text = blanks(random) + (sign == 1 ? "-" : sign == 2 ? "+" : "") + integerPart;
    if (fraction > 0 || draw(random, 0, 3) == 0) {
        r.text += r.separator + fractionPart;
    }
    int exponent = 0;
    if (draw(random, 0, 1) == 1) {
        exponent = static_cast<int>(draw(random, fraction - kMaxScale, fraction + kMaxScale));
        r.text += draw(random, 0, 1) ? "E" : "e";
        if (exponent < 0) {
            r.text += "-";
        } else if (draw(random, 0, 2) == 0) {
            r.text += "+";
        }
        r.text += std::string(static_cast<std::size_t>(draw(random, 0, 2) == 0), '0') +
                  std::to_string(std::abs(exponent));
    }
    r.text += blanks(random);
    r.digits = fromDecimal(integerPart + fractionPart);
    r.scale = exponent - fraction;
    return r;
}

TEST(TextReadingOracle, RandomTexts) {
    std::mt19937_64 random(kOracleSeed + 10);
    std::vector<Reading> readings;
    for (int i = 0; i < 100000; ++i) {
        readings.push_back(randomReading(random));
    }
    expectExactlyRounded(readings);
}

// Nineteen-digit texts next to the midpoint between two neighbouring extended values, where
// reading digit by digit and scaling carelessly goes wrong.
TEST(TextReadingOracle, TextsNextToMidpoints) {
    std::mt19937_64 random(kOracleSeed + 11);
    std::vector<Reading> readings;
    for (int i = 0; i < 20000; ++i) {
        const int leadingPower = static_cast<int>(draw(random, -8, 26));
        const Extended low =
            nearestExtended(fromDecimal(randomDigits(random, 18)) + 1, leadingPower - 17);
        const Extended high = nextAwayFromZero(low);
        // The midpoint (low + high) / 2 exactly, scaled to 19 digits.
        const Dyadic a = exactValue(low), b = exactValue(high);
        BigInt lowNum, lowDen, highNum, highDen;
        const int n = leadingPower + 1;
        scaledByPowerOfTen(a, kMaxDigits - n, lowNum, lowDen);
        scaledByPowerOfTen(b, kMaxDigits - n, highNum, highDen);
        const BigInt nearest =
            roundHalfEven(lowNum * highDen + highNum * lowDen, 2 * lowDen * highDen);
        for (int step = -1; step <= 1; ++step) {
            const BigInt digits = nearest + step;
            const std::string text = digits.str();
            if (text.size() != static_cast<std::size_t>(kMaxDigits)) {
                continue;
            }
            const int scale = n - kMaxDigits;
            readings.push_back({text + "E" + std::to_string(scale), ',', false, digits, scale});
        }
    }
    expectExactlyRounded(readings);
}

// The number text of x, with the digits and the power of ten it stands for.
Reading numberTextReading(Extended x, char separator, bool negative) {
    Reading r{{}, separator, negative, 0, 0};
    SetzeDezimaltrenner(separator);
    r.text = ZahlZuText(negative ? -x : x);
    const std::size_t e = r.text.find('E');
    const std::string mantissa = r.text.substr(0, e);
    std::string digits;
    int fraction = 0;
    bool afterSeparator = false;
    for (char c : mantissa) {
        if (c == separator) {
            afterSeparator = true;
        } else if (c != '-') {
            digits += c;
            fraction += afterSeparator ? 1 : 0;
        }
    }
    r.digits = fromDecimal(digits);
    r.scale = (e == std::string::npos ? 0 : std::stoi(r.text.substr(e + 1))) - fraction;
    return r;
}

bool inModerateRange(Extended x) {
    const Dyadic exact = exactValue(x);
    return compareWithPowerOfTen(exact, kLowestModeratePower) >= 0 &&
           compareWithPowerOfTen(exact, kHighestModeratePower) < 0;
}

// Every number text of a value between 10^-12 and 10^27 is read exactly rounded too: its
// digits and exponent give p within 27. The values have 19 significant digits, spread evenly
// over the decades of that range, and both ends of the range come along.
TEST(TextReadingOracle, NumberTextsOfModerateValues) {
    std::mt19937_64 random(kOracleSeed + 12);
    std::vector<Extended> values;
    Extended lowest = nearestExtended(1, kLowestModeratePower);
    if (!inModerateRange(lowest)) {
        lowest = nextAwayFromZero(lowest);
    }
    values.push_back(lowest);
    values.push_back(nextTowardZero(nearestExtended(1, kHighestModeratePower)));
    while (values.size() < 20000) {
        // A leading digit of 1 to 9 puts x in [10^k, 10^(k+1)), up to the rounding to extended.
        const int k =
            static_cast<int>(draw(random, kLowestModeratePower, kHighestModeratePower - 1));
        const std::string digits =
            std::to_string(draw(random, 1, 9)) + randomDigits(random, kMaxDigits - 1);
        const Extended x = nearestExtended(fromDecimal(digits), k - (kMaxDigits - 1));
        if (inModerateRange(x)) {
            values.push_back(x);
        }
    }
    std::vector<Reading> readings;
    for (Extended x : values) {
        const char separator = draw(random, 0, 1) ? ',' : '.';
        readings.push_back(numberTextReading(x, separator, draw(random, 0, 1) == 1));
    }
    expectExactlyRounded(readings);
}

// Texts of 20 to 60 digits with values over the whole range, from those that vanish to 0 up to
// the largest decade that stays finite. An exponent stays below 500, the rest of the scale is
// written as zeros before or after the digits.
TEST(TextReadingOracle, LongTextsOverTheWholeRange) {
    constexpr int kLargestWrittenExponent = 499;
    std::mt19937_64 random(kOracleSeed + 13);
    std::vector<Reading> readings;
    for (int i = 0; i < 20000; ++i) {
        const int count = static_cast<int>(draw(random, kMaxDigits + 1, 60));
        const std::string digits =
            std::to_string(draw(random, 1, 9)) + randomDigits(random, count - 1);
        const int scale =
            static_cast<int>(draw(random, -4952 - count, kLargestDecimalExponent - count));
        const int exponent = std::clamp(scale, -kLargestWrittenExponent, kLargestWrittenExponent);
        std::string text = digits;
        if (scale > exponent) {
            text += std::string(static_cast<std::size_t>(scale - exponent), '0');
        } else if (scale < exponent) {
            // exponent - scale digits after the separator, leading zeros where they are more.
            const int fraction = exponent - scale;
            text =
                fraction <= count
                    ? digits.substr(0, count - fraction) + "," + digits.substr(count - fraction)
                    : "," + std::string(static_cast<std::size_t>(fraction - count), '0') + digits;
        }
        const bool negative = draw(random, 0, 1) == 1;
        readings.push_back({(negative ? "-" : "") + text + "E" + std::to_string(exponent), ',',
                            negative, fromDecimal(digits), scale});
    }
    expectExactlyRounded(readings);
}

// Texts of 4932 digits (the most whose integer stays finite) just below and just above the
// midpoints at the bottom of the range: between 0 and the smallest subnormal, between the next
// subnormals, and between the largest subnormal and the smallest normal value. Only the digits
// far beyond the 64th bit tell the two sides apart.
TEST(TextReadingOracle, LongTextsNextToTheLowestMidpoints) {
    constexpr int kMidpointExponent = 16446; // midpoints there are odd multiples of 2^-16446
    constexpr int kKeptDigits = 4932;
    const BigInt largestOdd = (BigInt(1) << 64) - 1;
    std::vector<Reading> readings;
    for (const BigInt& odd : {BigInt(1), BigInt(3), BigInt(5), BigInt(7), largestOdd}) {
        // odd * 2^-16446 = odd * 5^16446 * 10^-16446, written out in full.
        const BigInt midpointDigits =
            odd * boost::multiprecision::pow(BigInt(5), kMidpointExponent);
        const std::string exact = midpointDigits.str();
        const std::string zeros(static_cast<std::size_t>(kMidpointExponent) - exact.size(), '0');
        const BigInt below = fromDecimal(exact.substr(0, kKeptDigits));
        const int scale = static_cast<int>(exact.size()) - kKeptDigits - kMidpointExponent;
        for (const BigInt& digits : {below, BigInt(below + 1)}) {
            readings.push_back({"0," + zeros + digits.str(), ',', false, digits, scale});
        }
    }
    expectExactlyRounded(readings);
}

} // namespace
