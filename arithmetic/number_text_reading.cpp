// TextZuZahl in three steps: the text is scanned into its digits and exponent; the digits
// are reduced to their significant ones and a power of ten; that decimal is rounded to
// extended, in one exact operation where both factors are exact, else by the C library.

#include "number_text.h"

#include "decimal_separator.h"
#include "extended_format.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <new>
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
constexpr std::size_t kExponentTextLength = 21; // "e", a sign and the digits of an int64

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

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (locale == locale_t{}) {
        throw std::bad_alloc();
    }
    return locale;
}

// Digits times a power of ten, rounded correctly to extended by the C library; its overflow
// gives infinity. Leaves errno and the floating-point environment as it found them.
Extended roundWithCLibrary(std::string_view head, std::string_view tail, std::int64_t scale) {
    std::string canonical;
    canonical.reserve(head.size() + tail.size() + kExponentTextLength);
    canonical.append(head).append(tail).append("e").append(std::to_string(scale));
    const int savedErrno = errno;
    std::fenv_t savedEnvironment;
    std::feholdexcept(&savedEnvironment);
    const Extended value = strtold_l(canonical.c_str(), nullptr, cLocale());
    std::fesetenv(&savedEnvironment);
    errno = savedErrno;
    return value;
}

bool isFinite(Extended x) {
    return bitsOf(x).biasedExponent != kSpecialBiasedExponent;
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
    return isFinite(roundWithCLibrary(value.head, value.tail, integerScale));
}

// Gives the magnitude rounded to extended, or nothing when it leaves the extended range.
std::optional<Extended> roundToExtended(const DecimalValue& value) {
    if (auto exact = roundInOneStep(value)) {
        return exact;
    }
    const Extended rounded = roundWithCLibrary(value.head, value.tail, value.scale);
    if (!isFinite(rounded)) {
        return std::nullopt;
    }
    return rounded;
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
