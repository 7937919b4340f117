#include "reliable_digits.h"

#include "decimal_rounding.h"
#include "decimal_separator.h"
#include "grid_rows.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The places kept that the line writes in fixed form: units down to 10^-4.
constexpr int kKleinsteFesteStelle = -4;
constexpr int kGroessteFesteStelle = 0;

// A number text writes at most this many significant digits of its value.
constexpr int kStellenDesZahltexts = 15;

bool IstUeberNull(const DecimalNumber& x) {
    return !x.negative && !x.digits.empty();
}

DecimalNumber Negiert(DecimalNumber x) {
    x.negative = !x.negative && !x.digits.empty();
    return x;
}

const DecimalNumber& Groessere(const DecimalNumber& a, const DecimalNumber& b) {
    return difference(a, b).negative ? b : a;
}

// Errors beginning with these digits keep a second significant digit.
bool BrauchtZweiStellen(char ersteZiffer) {
    return ersteZiffer == '1' || ersteZiffer == '2';
}

// The place of the last digit kept of `abweichung` (above 0) rounded up to its significant
// digits; a carry, as from 0,96 to 1, moves it one place to the left.
int StelleDerAbweichung(const DecimalNumber& abweichung) {
    const int stellen = BrauchtZweiStellen(abweichung.digits.front()) ? 2 : 1;
    const DecimalNumber aufgerundet =
        roundToPlace(abweichung, leadingPlace(abweichung) - stellen + 1, Rounding::Up);
    return leadingPlace(aufgerundet) - stellen + 1;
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
                                             std::string_view obereText,
                                             Ausgangsfehler ausgangsfehler) {
    const char trenner = Dezimaltrenner();
    const auto wert = parseNumberText(wertText, trenner);
    const auto fehler = parseNumberText(fehlerText, trenner);
    const auto untere = parseNumberText(untereText, trenner);
    const auto obere = parseNumberText(obereText, trenner);
    if (!wert || !fehler || !untere || !obere || fehler->negative ||
        difference(*obere, *untere).negative) {
        return std::nullopt;
    }
    const std::string ausgangswerte = std::string(wertText) + " ± " + std::string(fehlerText);

    // Not below 0, as the bounds are in order.
    const DecimalNumber abweichung =
        Groessere(difference(*obere, *wert), difference(*wert, *untere));
    if (abweichung.digits.empty()) {
        const bool verloren = ausgangsfehler == Ausgangsfehler::UeberNull || IstUeberNull(*fehler);
        return ausgangswerte + (verloren ? ": Fehler unter der 15. Stelle, in den Zahltexten "
                                           "nicht darstellbar"
                                         : ": ohne Fehler, kein Runden nötig");
    }
    const int stelle = StelleDerAbweichung(abweichung);
    // Digits beyond those of the value's text would be made up.
    if (!wert->digits.empty() && stelle <= leadingPlace(*wert) - kStellenDesZahltexts) {
        return ausgangswerte + ": Fehler kleiner als die 15. Stelle";
    }

    const DecimalNumber wertGerundet = roundToPlace(*wert, stelle, Rounding::HalfAwayFromZero);
    const DecimalNumber fehlerGerundet =
        roundToPlace(Groessere(difference(wertGerundet, *untere), difference(*obere, wertGerundet)),
                     stelle, Rounding::Up);

    // The error is above 0 whenever the deviation is, so it always has a first digit.
    int groessteStelle = leadingPlace(fehlerGerundet);
    if (!wertGerundet.digits.empty()) {
        groessteStelle = std::max(groessteStelle, leadingPlace(wertGerundet));
    }
    const bool fest = stelle >= kKleinsteFesteStelle && stelle <= kGroessteFesteStelle;
    const Schreibweise schreibweise(stelle, fest ? std::nullopt : std::optional(groessteStelle));

    return ausgangswerte + " → " + schreibweise.WertMitFehler(wertGerundet, fehlerGerundet) + "; " +
           schreibweise.Grenzen(difference(wertGerundet, fehlerGerundet),
                                difference(wertGerundet, Negiert(fehlerGerundet)));
}

std::optional<std::string> RundeSpalteZuverlaessig(const Zellen& gitter, int spalte) {
    const auto hatFehler = [&](int s) {
        const auto f = parseNumberText(gitter.Lies(s, kZeileAbsoluterFehler), Dezimaltrenner());
        return f && IstUeberNull(*f);
    };
    const bool ueberNull =
        spalte == kSpalteKombination ? hatFehler(1) || hatFehler(2) : hatFehler(spalte);
    return RundeZuverlaessig(
        gitter.Lies(spalte, kZeileWert), gitter.Lies(spalte, kZeileAbsoluterFehler),
        gitter.Lies(spalte, kZeileUntereGrenze), gitter.Lies(spalte, kZeileObereGrenze),
        ueberNull ? Ausgangsfehler::UeberNull : Ausgangsfehler::Keiner);
}
