/*
 * Writes a finite extended value as decimal text by exact integer steps. The decimal position n is
 * found first, then passed by reference through exactLeadingDigits and cutToShownDigits, either of
 * which may raise it when rounding carries into a new digit. The form is therefore chosen last,
 * from the final n.
 */
#include "number_text_rules.h"

#include "exact_binary.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int kDigitsOfD = 18;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kCutOffDigits = 1000; // D's 16th to 18th digit
constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;
constexpr int kLowestFixedN = -3;
constexpr int kHighestFixedN = 15;
constexpr double kLog10Of2 = 0.30102999566398119521;

// N with 10^(N-1) <= |x| < 10^N: estimated in floating point, then settled exactly.
int digitsBeforePoint(const Dyadic& x) {
    // The estimate can miss by one near a power of ten, so the loops below correct it with exact
    // comparisons. x must not be zero: no power of ten lies at or below it, and the second loop
    // would have no end.
    const double magnitude =
        std::log10(static_cast<double>(x.significand)) + x.exponent * kLog10Of2;
    int n = static_cast<int>(std::floor(magnitude)) + 1;
    while (compareWithPowerOfTen(x, n) >= 0) {
        ++n;
    }
    while (compareWithPowerOfTen(x, n - 1) < 0) {
        --n;
    }
    return n;
}

// D = |x| * 10^(18-N), rounded half to even; 10^18 becomes 10^17 with N one larger.
std::uint64_t exactLeadingDigits(const Dyadic& x, int& n) {
    BigInt num, den;
    scaledByPowerOfTen(x, kDigitsOfD - n, num, den);
    std::uint64_t d = roundHalfEven(num, den).convert_to<std::uint64_t>();
    // Just below 10, at 10 - 2^-60 with n = 1, D is about 10^18 - 0.09 and rounds up to 19 digits.
    if (d == kTenTo18) {
        d = kTenTo17;
        ++n;
    }
    return d;
}

// The first 15 digits of D, increased by 1 when its 16th digit is 5 or more; the digit string
// without trailing zeros.
std::string cutToShownDigits(std::uint64_t d, int& n) {
    std::uint64_t shown = d / kCutOffDigits;
    if ((d / (kCutOffDigits / 10)) % 10 >= 5) {
        ++shown;
    }
    // 999999999999999 rounded up has only zeros after its 1, which would be stripped anyway.
    if (shown == kTenTo15) {
        shown = 1;
        ++n;
    }
    std::string digits = std::to_string(shown);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

// The value is 0.digits * 10^n: "5" with n = -2 gives 0.005, "12" with n = 4 gives 1200, "12345"
// with n = 2 gives 12.345.
std::string fixedForm(const std::string& digits, int n, char separator) {
    if (n <= 0) {
        return "0" + std::string(1, separator) + std::string(-n, '0') + digits;
    }
    if (static_cast<int>(digits.size()) <= n) {
        return digits + std::string(n - digits.size(), '0');
    }
    return digits.substr(0, n) + separator + digits.substr(n);
}

std::string scientificForm(const std::string& digits, int n, char separator) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += separator + digits.substr(1);
    }
    return text + "E" + std::to_string(n - 1);
}

} // namespace

std::string expectedNumberText(Extended x, char separator) {
    const Dyadic exact = exactValue(x);
    if (hasZeroExponentField(x)) {
        return "0";
    }
    int n = digitsBeforePoint(exact);
    const std::uint64_t d = exactLeadingDigits(exact, n);
    const std::string digits = cutToShownDigits(d, n);
    // 999999999999999.9 starts with n = 15, but the cut carries it to 16, so it is written as
    // 1E15.
    const std::string unsignedText = n >= kLowestFixedN && n <= kHighestFixedN
                                         ? fixedForm(digits, n, separator)
                                         : scientificForm(digits, n, separator);
    return exact.negative ? "-" + unsignedText : unsignedText;
}
