// ZahlZuText in four steps: the values without digits are named; a finite value gets its 18
// exact leading digits; those are rounded to the 15 of the text; the digits are spelled in
// the fixed or the scientific form.

#include "number_text.h"

#include "decimal_separator.h"
#include "extended_format.h"
#include "leading_digits.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

constexpr int kTextDigitCount = 15;
constexpr std::uint64_t kCutDivisor = 1000;      // 18 leading digits down to 15
constexpr std::uint64_t kCutRoundingPoint = 500; // the 16th to 18th digits from which to round up
constexpr std::uint64_t kTextDigitsLimit = 1'000'000'000'000'000; // 10^15
constexpr int kLowestFixedExponent = -3;                          // 0.0001 has N = -3
constexpr int kHighestFixedExponent = 15;                         // 999999999999999 has N = 15
constexpr std::size_t kLongestText = 23; // "-", 15 digits, separator, "E-", 4 exponent digits

// Step 1. Gives the text of a value with no digits to show, or nothing for a normal value.
// Encodings without the integer bit (unnormals, pseudo-infinities) are invalid operands to the
// x87 and read as not a number, as the processor itself treats them.
std::optional<std::string> textWithoutDigits(const ExtendedBits& bits) {
    if (bits.biasedExponent == 0) {
        return std::string("0");
    }
    const bool integerBit = (bits.significand & kIntegerBit) != 0;
    if (bits.biasedExponent == kSpecialBiasedExponent) {
        if (integerBit && (bits.significand & ~kIntegerBit) == 0) {
            return std::string(bits.negative ? "-INF" : "INF");
        }
        return std::string("NAN");
    }
    if (!integerBit) {
        return std::string("NAN");
    }
    return std::nullopt;
}

// The 15 digits of the text as one integer and N: |x| ~ 0.d1..d15 * 10^N.
struct RoundedDigits {
    std::uint64_t digits; // 10^14 <= digits < 10^15
    int decimalExponent;
};

// Step 3. Cuts the 18 leading digits to 15, judged on those 18 digits alone, a tie away from
// zero. This is a second rounding, after the one to 18 digits, and deliberately so.
RoundedDigits roundToTextDigits(const LeadingDigits& leading) {
    RoundedDigits rounded{leading.digits / kCutDivisor, leading.decimalExponent};
    if (leading.digits % kCutDivisor >= kCutRoundingPoint) {
        ++rounded.digits;
    }
    // 999999999999999|5.. carries into the next decade: 10^15 is 0.1 * 10^(N+1).
    if (rounded.digits == kTextDigitsLimit) {
        rounded.digits /= 10;
        ++rounded.decimalExponent;
    }
    return rounded;
}

// The digits d1..dk of the text, without trailing zeros.
struct TextDigits {
    std::array<char, kTextDigitCount> digits;
    int count;
    int decimalExponent;
};

// Step 4a. Spells the 15 digits as characters and drops the trailing zeros.
TextDigits spellDigits(RoundedDigits rounded) {
    TextDigits text{{}, kTextDigitCount, rounded.decimalExponent};
    for (int i = kTextDigitCount - 1; i >= 0; --i) {
        text.digits[i] = static_cast<char>('0' + rounded.digits % 10);
        rounded.digits /= 10;
    }
    while (text.digits[text.count - 1] == '0') {
        --text.count;
    }
    return text;
}

// Step 4b. The form follows the rounded digits' N, not the value's.
bool usesFixedForm(const TextDigits& text) {
    return text.decimalExponent >= kLowestFixedExponent &&
           text.decimalExponent <= kHighestFixedExponent;
}

void appendFixedForm(std::string& out, const TextDigits& text, char separator) {
    const int n = text.decimalExponent;
    if (n <= 0) {
        out += '0';
        out += separator;
        out.append(-n, '0');
        out.append(text.digits.data(), text.count);
        return;
    }
    if (text.count <= n) {
        out.append(text.digits.data(), text.count);
        out.append(n - text.count, '0');
        return;
    }
    out.append(text.digits.data(), n);
    out += separator;
    out.append(text.digits.data() + n, text.count - n);
}

// The exponent without a "+" and without leading zeros.
void appendScientificForm(std::string& out, const TextDigits& text, char separator) {
    out += text.digits[0];
    if (text.count > 1) {
        out += separator;
        out.append(text.digits.data() + 1, text.count - 1);
    }
    out += 'E';
    const int exponent = text.decimalExponent - 1;
    if (exponent < 0) {
        out += '-';
    }
    out += std::to_string(exponent < 0 ? -exponent : exponent);
}

} // namespace

std::string ZahlZuText(Extended x) {
    const ExtendedBits bits = bitsOf(x);
    if (auto fixedText = textWithoutDigits(bits)) {
        return *fixedText;
    }
    // Step 2, in leading_digits.cpp.
    const LeadingDigits leading =
        leadingDigits(bits.significand, lowestBitExponent(bits.biasedExponent));
    const TextDigits text = spellDigits(roundToTextDigits(leading));
    const char separator = Dezimaltrenner();
    std::string out;
    out.reserve(kLongestText);
    if (bits.negative) {
        out += '-';
    }
    if (usesFixedForm(text)) {
        appendFixedForm(out, text, separator);
    } else {
        appendScientificForm(out, text, separator);
    }
    return out;
}
