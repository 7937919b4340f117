// TextZuZahl in three steps: the text is scanned into its digits and exponent; the digits
// are reduced to their significant ones and a power of ten; that decimal is rounded to
// extended, in one exact operation where both factors are exact, else with big integers. Both
// round correctly on every processor, which the C library's long double would not.

#include "number_text.h"

#include "big_unsigned.h"
#include "binary_rounding.h"
#include "decimal_separator.h"
#include "extended_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

EConvertError::EConvertError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' ist kein gültiger Gleitkommawert") {}

namespace {

// Exponent digits are taken only while the exponent is below this; the digits after it are
// left over and refuse the text, so that no run of exponent digits can overflow.
constexpr int kExponentStop = 500;
constexpr int kFastPathDigits = 19; // below 10^19 < 2^64: exact integer
constexpr int kFastPathScale = 27;  // 10^27 = 5^27 * 2^27 is exact
// Digits in the integer part of the largest value.
constexpr std::int64_t kMaxIntegerDigits = kLargestDecimalExponent + 1;
// Below 10^-4951 a value rounds to 0: half the smallest subnormal, 2^-16446, is 1.8 * 10^-4951.
constexpr int kVanishingDecimalExponent = -4951;
constexpr std::uint64_t kLimbPowerOf10 = 10'000'000'000'000'000'000u; // 10^19 < 2^64
constexpr int kLimbBits = 64;

// The pieces of an accepted text: its digits before and after the separator and its exponent.
struct NumberTextParts {
    bool negative;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }
    bool take(char c) {
        if (!atEnd() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }
    void skipBlanks() {
        while (take(' ')) {
        }
    }
    std::string_view takeDigits() {
        const std::size_t start = position_;
        while (!atEnd() && isDigit(text_[position_])) {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }
    // Takes exponent digits until the value reaches the stop; later digits stay behind.
    int takeExponentDigits() {
        int value = 0;
        while (value < kExponentStop && !atEnd() && isDigit(text_[position_])) {
            value = value * 10 + (text_[position_++] - '0');
        }
        return value;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Gives the pieces of a text in the accepted syntax, or nothing for any other text.
std::optional<NumberTextParts> scanNumberText(std::string_view text, char separator) {
    TextScanner scanner(text);
    NumberTextParts parts{false, {}, {}, 0};
    scanner.skipBlanks();
    if (!scanner.take('+')) {
        parts.negative = scanner.take('-');
    }
    parts.integerDigits = scanner.takeDigits();
    const bool hasSeparator = scanner.take(separator);
    if (hasSeparator) {
        parts.fractionDigits = scanner.takeDigits();
    }
    if (parts.integerDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    if (scanner.take('E') || scanner.take('e')) {
        bool negativeExponent = false;
        if (!scanner.take('+')) {
            negativeExponent = scanner.take('-');
        }
        const int exponent = scanner.takeExponentDigits();
        parts.exponent = negativeExponent ? -exponent : exponent;
    }
    scanner.skipBlanks();
    if (!scanner.atEnd()) {
        return std::nullopt;
    }
    return parts;
}

// The value of the digits as significant digits times a power of ten: leading and trailing
// zeros taken off, the digits split in two views where the separator stood.
struct DecimalValue {
    std::string_view head;
    std::string_view tail;
    std::int64_t scale;         // value = (head tail) * 10^scale
    std::int64_t integerDigits; // digits of the integer of all digits, from its first non-zero one
    std::int64_t digitCount() const { return static_cast<std::int64_t>(head.size() + tail.size()); }
};

void dropLeadingZeros(std::string_view& digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
}

void dropTrailingZeros(std::string_view& digits, std::int64_t& scale) {
    const std::size_t last = digits.find_last_not_of('0');
    const std::size_t kept = last == std::string_view::npos ? 0 : last + 1;
    scale += static_cast<std::int64_t>(digits.size() - kept);
    digits = digits.substr(0, kept);
}

// Leading zeros fall away; so do trailing ones, into the scale.
DecimalValue significantDigits(const NumberTextParts& parts) {
    DecimalValue value{parts.integerDigits, parts.fractionDigits,
                       parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size()), 0};
    dropLeadingZeros(value.head);
    if (value.head.empty()) {
        dropLeadingZeros(value.tail);
    }
    value.integerDigits = value.digitCount();
    dropTrailingZeros(value.tail, value.scale);
    if (value.tail.empty()) {
        dropTrailingZeros(value.head, value.scale);
    }
    return value;
}

// The digits of both views as one integer, 19 at a time.
BigUnsigned digitsAsInteger(std::string_view head, std::string_view tail) {
    BigUnsigned integer;
    std::uint64_t chunk = 0;
    std::uint64_t chunkScale = 1;
    for (std::string_view digits : {head, tail}) {
        for (char c : digits) {
            chunk = chunk * 10 + static_cast<std::uint64_t>(c - '0');
            chunkScale *= 10;
            if (chunkScale == kLimbPowerOf10) {
                integer.multiply(chunkScale);
                integer.add(chunk);
                chunk = 0;
                chunkScale = 1;
            }
        }
    }
    integer.multiply(chunkScale);
    integer.add(chunk);
    return integer;
}

// Multiplies by 5^exponent: as one power from the table for a one-limb value, else 5^27 at a
// time, since there is no product of two big integers.
void multiplyByPowerOf5(BigUnsigned& value, int exponent) {
    if (value.bitLength() <= kLimbBits) {
        const auto factor = static_cast<std::uint64_t>(value.bitsFrom(0));
        value = BigUnsigned::powerOf5(exponent);
        value.multiply(factor);
        return;
    }
    for (; exponent >= kLargestLimbPowerOf5; exponent -= kLargestLimbPowerOf5) {
        value.multiply(limbPowerOf5(kLargestLimbPowerOf5));
    }
    value.multiply(limbPowerOf5(exponent));
}

// Rounds digits * 10^scale exactly: the digits as one big integer N, 5^|scale| beside it, and a
// 64-bit quotient of the two, shifted to full width, with its remainder judged against half the
// divisor. Gives nothing when the value lies beyond the extended range.
std::optional<Extended> roundExactly(std::string_view head, std::string_view tail,
                                     std::int64_t scale) {
    const auto digitCount = static_cast<std::int64_t>(head.size() + tail.size());
    // 10^(n+scale-1) <= value < 10^(n+scale): far enough out, the range decides alone.
    if (digitCount + scale - 1 > kLargestDecimalExponent) {
        return std::nullopt;
    }
    if (digitCount + scale <= kVanishingDecimalExponent) {
        return Extended{0};
    }
    BigUnsigned numerator = digitsAsInteger(head, tail);
    BigUnsigned denominator(1);
    if (scale >= 0) {
        multiplyByPowerOf5(numerator, static_cast<int>(scale));
    } else {
        denominator = BigUnsigned::powerOf5(static_cast<int>(-scale));
    }
    // numerator / denominator lies in [2^(L-1), 2^(L+1)); times 2^shift in [2^62, 2^64).
    const int shift = kSignificandBits - 1 - (numerator.bitLength() - denominator.bitLength());
    if (shift >= 0) {
        numerator.shiftLeft(shift);
    } else {
        denominator.shiftLeft(-shift);
    }
    std::uint64_t quotient = divideWithSmallQuotient(numerator, denominator);
    BigUnsigned& remainder = numerator;
    int exponent = static_cast<int>(scale) - shift - kSignificandBits;
    if ((quotient & kIntegerBit) == 0) {
        // One more quotient bit, from the remainder doubled.
        remainder.shiftLeft(1);
        const bool bit = compare(remainder, denominator) >= 0;
        if (bit) {
            remainder.subtract(denominator);
        }
        quotient = quotient << 1 | (bit ? 1 : 0);
        --exponent;
    }
    const bool inexact = remainder.bitLength() != 0;
    remainder.shiftLeft(1);
    const int vsHalf = compare(remainder, denominator);
    const std::uint64_t fraction = vsHalf > 0    ? kIntegerBit | 1
                                   : vsHalf == 0 ? kIntegerBit
                                                 : (inexact ? 1 : 0);
    const ExtendedBits bits = roundToExtendedBits(
        false, static_cast<unsigned __int128>(quotient) << kSignificandBits | fraction, exponent);
    if (bits.biasedExponent == kSpecialBiasedExponent) {
        return std::nullopt;
    }
    return fromBits(bits);
}

const std::array<Extended, kFastPathScale + 1> kExactPowersOf10 = [] {
    std::array<Extended, kFastPathScale + 1> powers{};
    Extended power = 1;
    for (Extended& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// Up to 19 digits with |scale| <= 27 both factors are exact, so one operation rounds once.
std::optional<Extended> roundInOneStep(const DecimalValue& value) {
    if (value.digitCount() > kFastPathDigits || value.scale > kFastPathScale ||
        value.scale < -kFastPathScale) {
        return std::nullopt;
    }
    std::uint64_t integer = 0;
    for (char c : value.head) {
        integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
    }
    for (char c : value.tail) {
        integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
    }
    const auto exact = static_cast<Extended>(integer);
    return value.scale >= 0 ? exact * kExactPowersOf10[value.scale]
                            : exact / kExactPowersOf10[-value.scale];
}

// The integer of all digits, as if the separator were left out, must itself be finite: a long
// enough run of digits is refused even where the separator makes the value small.
bool integerOfAllDigitsIsFinite(const DecimalValue& value) {
    if (value.integerDigits < kMaxIntegerDigits) {
        return true;
    }
    if (value.integerDigits > kMaxIntegerDigits) {
        return false;
    }
    const std::int64_t integerScale = value.integerDigits - value.digitCount();
    return roundExactly(value.head, value.tail, integerScale).has_value();
}

// Gives the magnitude rounded to extended, or nothing when it leaves the extended range.
std::optional<Extended> roundToExtended(const DecimalValue& value) {
    if (auto exact = roundInOneStep(value)) {
        return exact;
    }
    return roundExactly(value.head, value.tail, value.scale);
}

// Gives the magnitude of the significant digits, or nothing when the text is refused for its
// size.
std::optional<Extended> magnitude(const DecimalValue& value) {
    if (value.digitCount() == 0) {
        return Extended{0};
    }
    if (!integerOfAllDigitsIsFinite(value)) {
        return std::nullopt;
    }
    return roundToExtended(value);
}

} // namespace

Extended TextZuZahl(std::string_view text) {
    const std::optional<NumberTextParts> parts = scanNumberText(text, Dezimaltrenner());
    if (!parts) {
        throw EConvertError(text);
    }
    const std::optional<Extended> value = magnitude(significantDigits(*parts));
    if (!value) {
        throw EConvertError(text);
    }
    return parts->negative ? -*value : *value;
}
