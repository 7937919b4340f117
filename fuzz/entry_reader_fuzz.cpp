// LiesZahl on any bytes, checked against the acceptance rules stated independently: digits
// and at most one decimal mark, the separator in force ("," or "."), a value that fits a finite
// double; the value near the text, the automatic error from the digits after the mark, nothing
// written on a refusal but the value 0; a reason for a refusal, and none for an acceptance.

#include "entry_reader.h"
#include "fuzz_input.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double kUntouched = -7.25;            // autoFehler before the call
constexpr int kSurelyFinite = 308;              // integer digits that always fit a double
constexpr int kSurelyInfinite = 310;            // integer digits that never do
constexpr int kSurelyExtended = 4900;           // significant digits that always fit extended
constexpr int kLastNonZeroAutomaticError = 323; // digits after the mark
constexpr int kExactDigits = 19;                // read exactly rounded up to here
constexpr int kExactFractionDigits = 27;
constexpr double kSmallestSubnormal = 4.9406564584124654e-324;

struct Shape {
    bool wellFormed = false; // not empty, digits and at most one mark
    bool hasMark = false;
    int integerDigits = 0;     // significant digits before the mark
    int significantDigits = 0; // significant digits of all digits together
    int fractionDigits = 0;    // digits after the mark
};

Shape shapeOf(std::string_view text, char mark) {
    Shape shape;
    bool leading = true;
    for (char c : text) {
        if (c == mark && !shape.hasMark) {
            shape.hasMark = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return {};
        }
        leading = leading && c == '0';
        if (!leading) {
            ++shape.significantDigits;
            shape.integerDigits += shape.hasMark ? 0 : 1;
        }
        shape.fractionDigits += shape.hasMark ? 1 : 0;
    }
    shape.wellFormed = !text.empty();
    return shape;
}

// The double nearest to the digits, as the C library reads them.
double nearestDouble(std::string_view text, char mark) {
    std::string c(text);
    for (char& ch : c) {
        ch = ch == mark ? '.' : ch;
    }
    return std::strtod(c.c_str(), nullptr);
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text = textAfterSeparatorChoice(data, size);
    const Shape shape = shapeOf(text, Dezimaltrenner());
    double wert = 99.5, autoFehler = kUntouched;
    const int result = LiesZahl(text, wert, autoFehler);
    require(result == 0 || result == -1);
    require(GrundDerAblehnung(text).empty() == (result == 0));
    if (result == -1) {
        require(sameBits(wert, 0.0) && sameBits(autoFehler, kUntouched));
        require(!shape.wellFormed || shape.integerDigits > kSurelyFinite ||
                shape.significantDigits > kSurelyExtended);
        return 0;
    }
    require(shape.wellFormed && shape.integerDigits < kSurelyInfinite);
    require(std::isfinite(wert) && !std::signbit(wert));
    // Exactly rounded to extended, then to double: the nearest double or a neighbour. Longer
    // texts collect a rounding per digit, still far below 1e-14.
    const double nearest = nearestDouble(text, Dezimaltrenner());
    if (shape.significantDigits <= kExactDigits && shape.fractionDigits <= kExactFractionDigits) {
        require(wert == nearest || wert == std::nextafter(nearest, 0.0) ||
                wert == std::nextafter(nearest, HUGE_VAL));
    } else {
        require(std::fabs(wert - nearest) <= 1e-14 * nearest + kSmallestSubnormal);
    }
    if (shape.fractionDigits > kLastNonZeroAutomaticError) {
        require(sameBits(autoFehler, 0.0));
    } else {
        // Each division rounds twice; 330 steps stay far inside a relative error of 1e-13
        // while the result is normal.
        const double ideal = 0.5 * std::pow(10.0, -shape.fractionDigits);
        require(autoFehler > 0 && autoFehler <= 0.5);
        if (std::isnormal(ideal)) {
            require(std::fabs(autoFehler - ideal) <= 1e-13 * ideal);
        }
    }
    return 0;
}
