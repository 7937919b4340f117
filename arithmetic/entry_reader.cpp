#include "entry_reader.h"

#include "decimal_separator.h"
#include "extended.h"
#include "floating_point_fault.h"
#include "number_text.h"

#include <cstddef>
#include <optional>

namespace {

constexpr int kGueltig = 0;
constexpr int kUngueltig = -1;

constexpr double kHalbeEinheit = 0.5;
const Extended kZehn = 10;

// The text's value rounded to double, or nothing when the conversion refuses the text or the
// value is too large for a finite double.
std::optional<double> WertAlsDouble(std::string_view text) {
    try {
        return SpeichereDouble(TextZuZahl(text));
    } catch (const EConvertError&) {
        return std::nullopt;
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

// Whether the text is digits alone once its first decimal mark is left out.
bool NurZiffern(std::string_view text, char trenner) {
    const std::size_t marke = text.find(trenner);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != marke && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    return true;
}

// Half a unit of the last digit: 0.5 divided by 10 once per character after the first mark,
// each quotient stored as a double before the next division. From 6 digits on this lies a unit
// or two above the double nearest to 5E-(n+1); the number text is the same. It only shrinks, so
// it cannot overflow, and below the double range it ends as a subnormal or 0.
double AutomatischerFehler(std::string_view text, char trenner) {
    const std::size_t marke = text.find(trenner);
    const std::size_t stellen = marke == std::string_view::npos ? 0 : text.size() - marke - 1;
    double fehler = kHalbeEinheit;
    for (std::size_t i = 0; i < stellen && fehler != 0; ++i) {
        fehler = static_cast<double>(fehler / kZehn);
    }
    return fehler;
}

} // namespace

int LiesZahl(std::string_view text, double& wert, double& autoFehler) noexcept {
    wert = 0;
    // The entry's decimal mark is the separator the numbers are written with, as in the
    // conversion.
    const char trenner = Dezimaltrenner();
    const std::optional<double> gelesen = WertAlsDouble(text);
    // A negative zero is not below 0 and passes.
    if (!gelesen || *gelesen < 0 || !NurZiffern(text, trenner)) {
        return kUngueltig;
    }
    wert = *gelesen;
    autoFehler = AutomatischerFehler(text, trenner);
    return kGueltig;
}
