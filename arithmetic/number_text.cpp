#include "number_text.h"

#include "decimal_separator.h"
#include "leading_digits.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>
#include <optional>

EConvertError::EConvertError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' ist kein gültiger Gleitkommawert") {}

namespace {

// ---- Writing ----

constexpr int kExponentBias = 16383;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr int kSpecialExponentField = kExponentMask; // infinities and NaNs
constexpr int kSignificandBits = 64;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

constexpr int kTextDigitCount = 15;
constexpr std::uint64_t kCutDivisor = 1000;      // 18 leading digits down to 15
constexpr std::uint64_t kCutRoundingPoint = 500; // the 16th to 18th digits from which to round up
constexpr std::uint64_t kTextDigitsLimit = 1'000'000'000'000'000; // 10^15
constexpr int kLowestFixedExponent = -3;                          // 0.0001 has N = -3
constexpr int kHighestFixedExponent = 15;                         // 999999999999999 has N = 15
constexpr std::size_t kLongestText = 23; // "-", 15 digits, separator, "E-", 4 exponent digits

// The fields of an x87 extended value: sign, 15-bit exponent, 64-bit significand with its
// explicit integer bit.
struct ExtendedFields {
    bool negative;
    int exponentField;
    std::uint64_t significand;
};

ExtendedFields decompose(Extended x) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    static_assert(sizeof(Extended) >= sizeof significand + sizeof signAndExponent);
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand,
                sizeof signAndExponent);
    return {(signAndExponent & kSignBit) != 0, signAndExponent & kExponentMask, significand};
}

// Gives the text of a value with no digits to show, or nothing for a normal value.
// Encodings without the integer bit (unnormals, pseudo-infinities) are invalid operands to the
// x87 and read as not a number, as the processor itself treats them.
std::optional<std::string> textWithoutDigits(const ExtendedFields& fields) {
    if (fields.exponentField == 0) {
        return std::string("0");
    }
    const bool integerBit = (fields.significand & kIntegerBit) != 0;
    if (fields.exponentField == kSpecialExponentField) {
        if (integerBit && (fields.significand & ~kIntegerBit) == 0) {
            return std::string(fields.negative ? "-INF" : "INF");
        }
        return std::string("NAN");
    }
    if (!integerBit) {
        return std::string("NAN");
    }
    return std::nullopt;
}

// The digits d1..dk of the text, without trailing zeros, and N: |x| ~ 0.d1..dk * 10^N.
struct TextDigits {
    std::array<char, kTextDigitCount> digits;
    int count;
    int decimalExponent;
};

// Cuts the 18 leading digits to 15, judged on those 18 digits alone, a tie away from zero.
TextDigits cutToTextDigits(const LeadingDigits& leading) {
    std::uint64_t head = leading.digits / kCutDivisor;
    int decimalExponent = leading.decimalExponent;
    if (leading.digits % kCutDivisor >= kCutRoundingPoint) {
        ++head;
    }
    if (head == kTextDigitsLimit) {
        head /= 10;
        ++decimalExponent;
    }
    TextDigits text{{}, kTextDigitCount, decimalExponent};
    for (int i = kTextDigitCount - 1; i >= 0; --i) {
        text.digits[i] = static_cast<char>('0' + head % 10);
        head /= 10;
    }
    while (text.digits[text.count - 1] == '0') {
        --text.count;
    }
    return text;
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

// ---- Reading ----

constexpr int kExponentStop = 500;
constexpr int kFastPathDigits = 19;                             // below 10^19 < 2^64: exact integer
constexpr int kFastPathScale = 27;                              // 10^27 = 5^27 * 2^27 is exact
constexpr std::int64_t kMaxIntegerDigits = LDBL_MAX_10_EXP + 1; // digits of LDBL_MAX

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
    canonical.reserve(head.size() + tail.size() + 24);
    canonical.append(head).append(tail).append("e").append(std::to_string(scale));
    const int savedErrno = errno;
    std::fenv_t savedEnvironment;
    std::feholdexcept(&savedEnvironment);
    const Extended value = strtold_l(canonical.c_str(), nullptr, cLocale());
    std::fesetenv(&savedEnvironment);
    errno = savedErrno;
    return value;
}

constexpr std::array<Extended, kFastPathScale + 1> kExactPowersOf10 = [] {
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

// Gives the magnitude rounded to extended, or nothing when the integer of all digits or the
// scaled value leaves the extended range.
std::optional<Extended> magnitude(const DecimalValue& value) {
    if (value.digitCount() == 0) {
        return Extended{0};
    }
    if (value.integerDigits > kMaxIntegerDigits) {
        return std::nullopt;
    }
    if (value.integerDigits == kMaxIntegerDigits) {
        const std::int64_t integerScale = value.integerDigits - value.digitCount();
        if (std::isinf(roundWithCLibrary(value.head, value.tail, integerScale))) {
            return std::nullopt;
        }
    }
    if (auto fast = roundInOneStep(value)) {
        return fast;
    }
    const Extended rounded = roundWithCLibrary(value.head, value.tail, value.scale);
    if (std::isinf(rounded)) {
        return std::nullopt;
    }
    return rounded;
}

} // namespace

std::string ZahlZuText(Extended x) {
    const ExtendedFields fields = decompose(x);
    if (auto fixedText = textWithoutDigits(fields)) {
        return *fixedText;
    }
    const int binaryExponent = fields.exponentField - kExponentBias - (kSignificandBits - 1);
    const TextDigits text = cutToTextDigits(leadingDigits(fields.significand, binaryExponent));
    const char separator = Dezimaltrenner();
    std::string out;
    out.reserve(kLongestText);
    if (fields.negative) {
        out += '-';
    }
    if (text.decimalExponent >= kLowestFixedExponent &&
        text.decimalExponent <= kHighestFixedExponent) {
        appendFixedForm(out, text, separator);
    } else {
        appendScientificForm(out, text, separator);
    }
    return out;
}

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
