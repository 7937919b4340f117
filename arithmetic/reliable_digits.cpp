#include "reliable_digits.h"

#include "decimal_rounding.h"
#include "decimal_separator.h"
#include "grid_rows.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The places of the first digit that a number text still writes in fixed form, as 0,0001 and
// 999999999999999 do.
constexpr int kKleinsteFesteStelle = -4;
constexpr int kGroessteFesteStelle = 14;

// Errors beginning with these digits keep a second significant digit.
bool BrauchtZweiStellen(char ersteZiffer) {
    return ersteZiffer == '1' || ersteZiffer == '2';
}

std::string Hochgestellt(int exponent) {
    static constexpr const char* kZiffern[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    for (char ziffer : std::to_string(std::abs(exponent))) {
        text += kZiffern[ziffer - '0'];
    }
    return text;
}

// Writes each rounded figure with its digits down to 10^stelle, in fixed form or, with `potenz`,
// as a multiple of 10^potenz.
class Schreibweise {
public:
    Schreibweise(int stelle, std::optional<int> potenz) : stelle_(stelle), potenz_(potenz) {}

    std::string Zahl(const DecimalNumber& x) const {
        if (!potenz_) {
            return formatFixed(x, stelle_, Dezimaltrenner());
        }
        return formatFixed(shiftDown(x, *potenz_), stelle_ - *potenz_, Dezimaltrenner());
    }

    std::string MitPotenz(const std::string& text) const {
        return potenz_ ? text + " · 10" + Hochgestellt(*potenz_) : text;
    }

    std::string WertMitFehler(const DecimalNumber& wert, const DecimalNumber& fehler) const {
        const std::string paar = Zahl(wert) + " ± " + Zahl(fehler);
        return potenz_ ? MitPotenz("(" + paar + ")") : paar;
    }

    std::string Grenzen(const DecimalNumber& untere, const DecimalNumber& obere) const {
        return MitPotenz(Zahl(untere)) + " ≤ x ≤ " + MitPotenz(Zahl(obere));
    }

private:
    int stelle_;
    std::optional<int> potenz_;
};

} // namespace

std::optional<std::string> RundeZuverlaessig(std::string_view wertText, std::string_view fehlerText,
                                             std::string_view untereText,
                                             std::string_view obereText) {
    const char trenner = Dezimaltrenner();
    const auto wert = parseNumberText(wertText, trenner);
    const auto fehler = parseNumberText(fehlerText, trenner);
    const auto untere = parseNumberText(untereText, trenner);
    const auto obere = parseNumberText(obereText, trenner);
    if (!wert || !fehler || !untere || !obere || fehler->negative) {
        return std::nullopt;
    }
    const std::string ausgangswerte = std::string(wertText) + " ± " + std::string(fehlerText);
    if (fehler->digits.empty()) {
        return ausgangswerte + ": ohne Fehler, kein Runden nötig";
    }

    const int stelle = leadingPlace(*fehler) - (BrauchtZweiStellen(fehler->digits.front()) ? 1 : 0);
    const DecimalNumber fehlerGerundet = roundToPlace(*fehler, stelle, Rounding::Up);
    const DecimalNumber wertGerundet = roundToPlace(*wert, stelle, Rounding::HalfAwayFromZero);

    // The error is not 0 after rounding up, so the larger of the two always has a first digit.
    int groessteStelle = leadingPlace(fehlerGerundet);
    if (!wertGerundet.digits.empty()) {
        groessteStelle = std::max(groessteStelle, leadingPlace(wertGerundet));
    }
    const bool fest =
        groessteStelle >= kKleinsteFesteStelle && groessteStelle <= kGroessteFesteStelle;
    const Schreibweise schreibweise(stelle, fest ? std::nullopt : std::optional(groessteStelle));

    return ausgangswerte + " → " + schreibweise.WertMitFehler(wertGerundet, fehlerGerundet) + "; " +
           schreibweise.Grenzen(roundToPlace(*untere, stelle, Rounding::Down),
                                roundToPlace(*obere, stelle, Rounding::Up));
}

std::optional<std::string> RundeSpalteZuverlaessig(const Zellen& gitter, int spalte) {
    return RundeZuverlaessig(
        gitter.Lies(spalte, kZeileWert), gitter.Lies(spalte, kZeileAbsoluterFehler),
        gitter.Lies(spalte, kZeileUntereGrenze), gitter.Lies(spalte, kZeileObereGrenze));
}
