/*
 * Reads number texts into decimals, digits * 10^exponent with a sign, and rounds, subtracts and
 * prints them by working on the digit strings, so no binary rounding enters. `normalised` gives
 * zero a single form, without digits, sign or exponent, and the other functions test for the empty
 * digits. Rounding has to come before formatFixed, which does not cut digits itself.
 */
#include "decimal_rounding.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Counts leading zeros too, so "1E00005" is refused. The limit keeps std::stoi within int.
constexpr std::size_t kLongestExponent = 4;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes the longest run of digits at `pos`; gives how many there were.
std::size_t digitRun(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - pos;
}

// Drops leading zeros; a zero loses its sign.
DecimalNumber normalised(DecimalNumber x) {
    const std::size_t first = x.digits.find_first_not_of('0');
    // When no digit other than 0 is found the whole string goes, which leaves the form of zero.
    x.digits.erase(0, first == std::string::npos ? x.digits.size() : first);
    if (x.digits.empty()) {
        x.negative = false;
        x.exponent = 0;
    }
    return x;
}

// "199" becomes "200" and "999" becomes "1000". An empty string becomes "1", which roundToPlace
// needs when it cuts all digits, as for 0.7 rounded up to 1.
void addOne(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// How the digits cut off compare with half a unit of the place kept.
enum class Remainder { None, BelowHalf, Half, AboveHalf };

// `cutHasLeadingZero` says that the cut reaches above the first stored digit, so its real first
// digit is a 0. For 0.07 cut at place 0 the stored "7" is therefore below half. An empty cut
// returns at the first test, before front() is read.
Remainder classify(std::string_view cut, bool cutHasLeadingZero) {
    if (cut.find_first_not_of('0') == std::string_view::npos) {
        return Remainder::None;
    }
    if (cutHasLeadingZero || cut.front() < '5') {
        return Remainder::BelowHalf;
    }
    if (cut.front() > '5' || cut.find_first_not_of('0', 1) != std::string_view::npos) {
        return Remainder::AboveHalf;
    }
    return Remainder::Half;
}

// Down and Up are directions on the number line, not of the magnitude: -1.2 goes to -2 with Down
// and to -1 with Up.
bool awayFromZero(Rounding rounding, bool negative, Remainder remainder) {
    if (remainder == Remainder::None) {
        return false;
    }
    switch (rounding) {
    case Rounding::Down:
        return negative;
    case Rounding::Up:
        return !negative;
    case Rounding::HalfAwayFromZero:
        return remainder == Remainder::Half || remainder == Remainder::AboveHalf;
    }
    return false;
}

} // namespace

// The whole text must match: an optional minus, digits, optionally the separator with digits,
// optionally E with an optional minus and digits. A plus sign or a bare separator gives none. With
// a comma as separator, "-12,50E3" yields the digits 1250 with exponent -2 + 3 = 1, that is
// -12500.
std::optional<DecimalNumber> parseNumberText(std::string_view text, char separator) {
    DecimalNumber x;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        x.negative = true;
        ++pos;
    }
    const std::size_t integerDigits = digitRun(text, pos);
    if (integerDigits == 0) {
        return std::nullopt;
    }
    x.digits.assign(text.substr(pos, integerDigits));
    pos += integerDigits;
    if (pos < text.size() && text[pos] == separator) {
        const std::size_t fractionDigits = digitRun(text, ++pos);
        if (fractionDigits == 0) {
            return std::nullopt;
        }
        x.digits.append(text.substr(pos, fractionDigits));
        x.exponent = -static_cast<int>(fractionDigits);
        pos += fractionDigits;
    }
    if (pos < text.size() && text[pos] == 'E') {
        // Stepping over the E comes before the bounds test, so a text ending in E reads nothing
        // past its end and fails for lack of digits.
        const bool negativeExponent = ++pos < text.size() && text[pos] == '-';
        pos += negativeExponent ? 1 : 0;
        const std::size_t exponentDigits = digitRun(text, pos);
        if (exponentDigits == 0 || exponentDigits > kLongestExponent) {
            return std::nullopt;
        }
        const int exponent = std::stoi(std::string(text.substr(pos, exponentDigits)));
        x.exponent += negativeExponent ? -exponent : exponent;
        pos += exponentDigits;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return normalised(std::move(x));
}

DecimalNumber roundToPlace(const DecimalNumber& x, int place, Rounding rounding) {
    // A value with no digits below `place` is already exact there and keeps its own exponent.
    if (x.digits.empty() || x.exponent >= place) {
        return x;
    }
    const std::size_t cutCount = static_cast<std::size_t>(place - x.exponent);
    // `kept` is 0 when the cut takes in all the digits. Rounding 2.345 to place -2 cuts one digit
    // and keeps "234"; the cut "5" is exactly half, so HalfAwayFromZero gives 235 * 10^-2.
    const std::size_t kept = x.digits.size() > cutCount ? x.digits.size() - cutCount : 0;
    const std::string_view cut = std::string_view(x.digits).substr(kept);
    DecimalNumber rounded{x.negative, x.digits.substr(0, kept), place};
    if (awayFromZero(rounding, x.negative, classify(cut, cutCount > x.digits.size()))) {
        addOne(rounded.digits);
    }
    return normalised(std::move(rounded));
}

int leadingPlace(const DecimalNumber& x) {
    // 1250 * 10^-2 gives -2 + 4 - 1 = 1, the tens. Zero has no leading digit and yields -1.
    return x.exponent + static_cast<int>(x.digits.size()) - 1;
}

DecimalNumber shiftDown(DecimalNumber x, int power) {
    if (!x.digits.empty()) {
        x.exponent -= power;
    }
    return x;
}

std::string formatFixed(const DecimalNumber& x, int place, char separator) {
    // The integer that x makes in units of 10^place.
    std::string units = x.digits.empty() ? "0" : x.digits;
    // Digits of x below `place` would be taken for whole units here, so x must have none.
    units.append(static_cast<std::size_t>(std::max(0, x.exponent - place)), '0');
    std::string text = x.negative ? "-" : "";
    if (place >= 0) {
        // Zero stays a single "0"; at place 2 it would otherwise read "000".
        if (!x.digits.empty()) {
            units.append(static_cast<std::size_t>(place), '0');
        }
        return text + units;
    }
    const std::size_t decimals = static_cast<std::size_t>(-place);
    // Leaves at least one digit before the separator: 5 * 10^-2 at place -2 goes from "5" to "005"
    // and then to 0.05.
    if (units.size() <= decimals) {
        units.insert(0, decimals + 1 - units.size(), '0');
    }
    units.insert(units.size() - decimals, 1, separator);
    return text + units;
}

namespace {

// The digits of |x| in units of 10^place, which lies at or below x's last digit, with leading
// zeros up to `width`.
std::string unitsAt(const DecimalNumber& x, int place, std::size_t width) {
    std::string units = x.digits;
    units.append(static_cast<std::size_t>(x.exponent - place), '0');
    // `width` must be at least the length reached so far, or the unsigned count would wrap.
    units.insert(0, width - units.size(), '0');
    return units;
}

// Both of the same length.
std::string addDigits(std::string a, const std::string& b) {
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int sum = (a[i] - '0') + (b[i] - '0') + carry;
        carry = sum / 10;
        a[i] = static_cast<char>('0' + sum % 10);
    }
    // A last carry makes the sum one digit longer than its operands.
    return carry != 0 ? "1" + a : a;
}

// Both of the same length, a not below b.
std::string subtractDigits(std::string a, const std::string& b) {
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        // The digit lies between -10 and 9, so a single borrowed 10 suffices: "100" less "001"
        // gives "099".
        int digit = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = digit < 0 ? 1 : 0;
        a[i] = static_cast<char>('0' + digit + 10 * borrow);
    }
    return a;
}

} // namespace

// Works as a plus the negated b: equal signs add the magnitudes, unequal signs take the smaller
// from the larger and keep the larger one's sign. 12.5 - 3.25 becomes "1250" less "0325" in
// hundredths, "0925", hence 9.25.
DecimalNumber difference(const DecimalNumber& a, const DecimalNumber& b) {
    if (b.digits.empty()) {
        return a;
    }
    const bool negatedB = !b.negative;
    if (a.digits.empty()) {
        return {negatedB, b.digits, b.exponent};
    }
    const int place = std::min(a.exponent, b.exponent);
    const auto length = [place](const DecimalNumber& x) {
        return x.digits.size() + static_cast<std::size_t>(x.exponent - place);
    };
    // Equal lengths make the string comparison below rank the operands by value; "925" would
    // otherwise sort above "1250".
    const std::size_t width = std::max(length(a), length(b));
    const std::string x = unitsAt(a, place, width);
    const std::string y = unitsAt(b, place, width);
    DecimalNumber result{a.negative, "", place};
    if (a.negative == negatedB) {
        result.digits = addDigits(x, y);
    } else if (x >= y) {
        result.digits = subtractDigits(x, y);
    } else {
        result.digits = subtractDigits(y, x);
        result.negative = negatedB;
    }
    // Equal operands leave only zeros, which this turns into the unsigned zero.
    return normalised(std::move(result));
}
