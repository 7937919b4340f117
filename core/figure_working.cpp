/*
 * Puts into words how a figure in the grid comes about: the row's name, the rule, the numbers
 * filled in and the result, joined by equals signs. Numbers and result are quoted from the cells
 * as text; arithmetic is done here only to find which pair of bounds gives the largest or smallest
 * product or quotient. The function for a quantity column also needs the entry, because a typed
 * figure is quoted and a derived one explained. The function for the combination first asks
 * whether there is a reason why the figure cannot be computed, and only then builds a working.
 * Nothing is kept between calls.
 */
#include "core/figure_working.h"

#include "decimal_rounding.h"
#include "decimal_separator.h"
#include "extended.h"
#include "grid_rows.h"
#include "number_text.h"
#include "reliable_digits.h"

#include <array>
#include <optional>

namespace {

constexpr int kZeilen = 7;

// The index is the row number itself, with an empty entry at 0, so the order of the names has to
// agree with the kZeile constants that callers pass. A row outside 1 to 7 gives "" instead of
// reading past the table.
const char* Name(int zeile) {
    static constexpr const char* kNamen[kZeilen + 1] = {"",
                                                        "Größe",
                                                        "Absoluter Fehler",
                                                        "Relativer Fehler in %",
                                                        "Obere Grenze",
                                                        "Untere Grenze",
                                                        "Schwankungsbreite",
                                                        "Schwankungsbreite in %"};
    return zeile >= 1 && zeile <= kZeilen ? kNamen[zeile] : "";
}

// A text that does not parse gives no number, and then the three sign tests below are all false.
// "Not positive" therefore does not mean "0 or negative"; it also covers a cell such as "x".
std::optional<DecimalNumber> AlsZahl(const std::string& text) {
    return parseNumberText(text, Dezimaltrenner());
}

// Zero is recognised by its lack of digits; the sign is not looked at.
bool IstNull(const std::string& text) {
    const auto zahl = AlsZahl(text);
    return zahl && zahl->digits.empty();
}

// Strictly above 0. The familiar bound rules for product and quotient depend on this, since they
// no longer hold once a lower bound reaches 0.
bool IstPositiv(const std::string& text) {
    const auto zahl = AlsZahl(text);
    return zahl && !zahl->negative && !zahl->digits.empty();
}

bool IstNegativ(const std::string& text) {
    const auto zahl = AlsZahl(text);
    return zahl && zahl->negative && !zahl->digits.empty();
}

// A negative number after an operator goes in brackets, as a textbook writes it.
std::string Geklammert(const std::string& zahl) {
    // The test for an empty text has to come first, because front() of an empty string is
    // undefined.
    return !zahl.empty() && zahl.front() == '-' ? "(" + zahl + ")" : zahl;
}

// Only the right operand gets brackets, as the left one follows no operator: "-2", " · " and "-3"
// give "-2 · (-3)". The sign brings its own spaces.
std::string Verknuepft(const std::string& links, const char* zeichen, const std::string& rechts) {
    return links + zeichen + Geklammert(rechts);
}

std::string Gleichung(int zeile, const std::string& regel, const std::string& eingesetzt,
                      const std::string& figur) {
    return std::string(Name(zeile)) + " = " + regel + " = " + eingesetzt + " = " + figur;
}

// A figure taken over from the entry; the typed text is named when the grid writes it otherwise.
std::string Eingegeben(int zeile, const std::string& figur, const std::string& getippt) {
    // The comparison is of texts, not of values: "12,50" typed and "12,5" in the grid give "Größe
    // = 12,5 (eingegeben: 12,50)".
    const std::string herkunft =
        getippt == figur ? " (eingegeben)" : " (eingegeben: " + getippt + ")";
    return std::string(Name(zeile)) + " = " + figur + herkunft;
}

// Adds the second line only when the column can be rounded to its reliable digits; otherwise the
// working comes back unchanged.
std::string MitZuverlaessigenStellen(const std::string& rechenweg, const Zellen& gitter,
                                     int spalte) {
    const auto zuverlaessig = RundeSpalteZuverlaessig(gitter, spalte);
    return zuverlaessig ? rechenweg + "\n" + std::string(kZuverlaessigeStellen) + *zuverlaessig
                        : rechenweg;
}

// Relative error and spread in percent: the figure of `zeileAnteil` in percent of the value's
// magnitude, which the working names where it is not the value itself.
std::string AnteilAmWert(const Zellen& gitter, int spalte, int zeileAnteil, int zeile) {
    const std::string wert = gitter.Lies(spalte, kZeileWert);
    // For a value of -4 with an absolute error of 0,2 the working reads "Absoluter Fehler :
    // |Größe| · 100 = 0,2 : |-4| · 100 = 5".
    const bool negativ = IstNegativ(wert);
    return Gleichung(
        zeile, std::string(Name(zeileAnteil)) + (negativ ? " : |Größe|" : " : Größe") + " · 100",
        gitter.Lies(spalte, zeileAnteil) + " : " + (negativ ? "|" + wert + "|" : wert) + " · 100",
        gitter.Lies(spalte, zeile));
}

// ---- Combinations ----

// The figures of one quantity column as the combination uses them.
struct Operand {
    // The grid column, 1 or 2, which is also the number the notes call the quantity by.
    int nummer;
    bool eingegeben;
    std::string wert;
    std::string obere;
    std::string untere;
};

// A quantity never entered has an empty column and a record of zeros.
Operand LiesOperand(const Zellen& gitter, int spalte) {
    // The value cell alone decides whether the quantity counts as entered.
    const bool eingegeben = !gitter.Lies(spalte, kZeileWert).empty();
    auto figur = [&](int zeile) { return eingegeben ? gitter.Lies(spalte, zeile) : "0"; };
    // The order must follow the fields of Operand. Upper and lower bound are both strings, so
    // swapping them would still compile.
    return {spalte, eingegeben, figur(kZeileWert), figur(kZeileObereGrenze),
            figur(kZeileUntereGrenze)};
}

// Has no full stop, because Hinweise continues the sentence and Begruendung ends it.
std::string NichtEingegeben(const Operand& g) {
    return "Größe " + std::to_string(g.nummer) + " ist noch nicht eingegeben";
}

// Each note starts with its own line break, so the result can be appended directly to a working;
// it is empty when both quantities are entered.
std::string Hinweise(const Operand& g1, const Operand& g2) {
    std::string hinweise;
    for (const Operand* g : {&g1, &g2}) {
        if (!g->eingegeben) {
            hinweise += "\n" + NichtEingegeben(*g) + " und zählt als 0.";
        }
    }
    return hinweise;
}

const char* Zeichen(Rechenart rechenart) {
    switch (rechenart) {
    case Rechenart::Summe:
        return " + ";
    case Rechenart::Differenz:
        return " − ";
    case Rechenart::Produkt:
        return " · ";
    case Rechenart::Quotient:
        return " : ";
    }
    return " ";
}

// One way of combining a bound of quantity 1 with a bound of quantity 2.
struct Grenzenpaar {
    bool obere1;
    bool obere2;
};

// The order counts twice: it is the order in which the working lists the combinations, and on a
// tie GewaehltesPaar keeps the earlier one.
constexpr std::array<Grenzenpaar, 4> kAllePaare = {
    {{true, true}, {true, false}, {false, true}, {false, false}}};

// The pair each bound takes when all lower bounds are above 0.
Grenzenpaar UeblichesPaar(Rechenart rechenart, bool obere) {
    // A difference or quotient grows as its second operand shrinks, so its upper bound takes the
    // lower bound of quantity 2. With 10 to 12 minus 3 to 5 the upper bound is 12 − 3 = 9 and the
    // lower 10 − 5 = 5.
    const bool gegenlaeufig = rechenart == Rechenart::Differenz || rechenart == Rechenart::Quotient;
    return {obere, gegenlaeufig ? !obere : obere};
}

std::string Symbole(Grenzenpaar paar, Rechenart rechenart) {
    return std::string(paar.obere1 ? "O₁" : "U₁") + Zeichen(rechenart) +
           (paar.obere2 ? "O₂" : "U₂");
}

// Must be given the same pair as Symbole, so that symbols and numbers in one working match term by
// term.
std::string Zahlen(Grenzenpaar paar, Rechenart rechenart, const Operand& g1, const Operand& g2) {
    return Verknuepft(paar.obere1 ? g1.obere : g1.untere, Zeichen(rechenart),
                      paar.obere2 ? g2.obere : g2.untere);
}

// A text that is no number counts as 0, as the figures of an empty column do.
Extended Zahlenwert(const std::string& text) {
    try {
        return TextZuZahl(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

// The pair whose product or quotient is largest (`obere`) or smallest; the first on a tie.
// A quotient by 0 takes no part.
Grenzenpaar GewaehltesPaar(Rechenart rechenart, bool obere, const Operand& g1, const Operand& g2) {
    // While this is empty the first usable pair is taken without a comparison. Otherwise the
    // starting 0 in besterWert would beat every product when all of them are negative.
    std::optional<Grenzenpaar> gewaehlt;
    Extended besterWert = 0;
    for (const Grenzenpaar& paar : kAllePaare) {
        const Extended a = Zahlenwert(paar.obere1 ? g1.obere : g1.untere);
        const Extended b = Zahlenwert(paar.obere2 ? g2.obere : g2.untere);
        if (rechenart == Rechenart::Quotient && b == 0) {
            continue;
        }
        // Everything but a quotient is multiplied, so this function suits products and quotients
        // only; RechenwegGrenze handles sums and differences before it gets here.
        const Extended wert = rechenart == Rechenart::Quotient ? a / b : a * b;
        // With bounds -2 to 3 and -5 to 4 the products are 12, -15, -8 and 10 in the order of
        // kAllePaare, so the largest is O₁ · O₂ and the smallest O₁ · U₂.
        if (!gewaehlt || (obere ? wert > besterWert : wert < besterWert)) {
            gewaehlt = paar;
            besterWert = wert;
        }
    }
    // When both bounds of the divisor are 0, no pair was usable and the familiar one stands in.
    return gewaehlt.value_or(UeblichesPaar(rechenart, obere));
}

std::string RechenwegGrenze(const Zellen& gitter, Rechenart rechenart, int zeile) {
    const Operand g1 = LiesOperand(gitter, 1);
    const Operand g2 = LiesOperand(gitter, 2);
    const bool obere = zeile == kZeileObereGrenze;
    // For sum and difference the familiar pair is right whatever the signs are. For product and
    // quotient a negative factor can turn the order of the bounds round, so both lower bounds must
    // be above 0.
    const bool ueblich = rechenart == Rechenart::Summe || rechenart == Rechenart::Differenz ||
                         (IstPositiv(g1.untere) && IstPositiv(g2.untere));
    const std::string figur = gitter.Lies(kSpalteKombination, zeile);
    if (ueblich) {
        const Grenzenpaar paar = UeblichesPaar(rechenart, obere);
        return Gleichung(zeile, Symbole(paar, rechenart), Zahlen(paar, rechenart, g1, g2), figur) +
               Hinweise(g1, g2);
    }
    std::string alle;
    for (const Grenzenpaar& paar : kAllePaare) {
        alle += (alle.empty() ? "" : "; ") + Symbole(paar, rechenart);
    }
    const Grenzenpaar paar = GewaehltesPaar(rechenart, obere, g1, g2);
    // For the upper bound of a product this gives "max(O₁ · O₂; O₁ · U₂; U₁ · O₂; U₁ · U₂) = O₁ ·
    // O₂", if that pair was chosen.
    const std::string regel =
        std::string(obere ? "max(" : "min(") + alle + ") = " + Symbole(paar, rechenart);
    return Gleichung(zeile, regel, Zahlen(paar, rechenart, g1, g2), figur) + Hinweise(g1, g2);
}

// Why a percentage of the value 0 cannot be computed, and why any other "x" cannot.
constexpr const char* kGroesseNull = "Division durch Null: die Größe ist 0.";
constexpr const char* kNichtBerechenbarGrund = "Nicht berechenbar.";

bool IstProzent(int zeile) {
    return zeile == kZeileRelativerFehler || zeile == kZeileSchwankungsbreiteProzent;
}

// Why a cell cannot be computed, or nothing when it can. A percentage divides by the value,
// so it has none when the value is 0, whatever the cell still shows.
std::optional<std::string> Begruendung(const Zellen& gitter, Rechenart rechenart, int zeile) {
    if (IstProzent(zeile) && IstNull(gitter.Lies(kSpalteKombination, kZeileWert))) {
        return rechenart == Rechenart::Differenz ? "Division durch Null: die Werte sind gleich."
                                                 : kGroesseNull;
    }
    if (gitter.Lies(kSpalteKombination, zeile) != kNichtBerechenbar) {
        return std::nullopt;
    }
    const Operand g1 = LiesOperand(gitter, 1);
    const Operand g2 = LiesOperand(gitter, 2);
    if (rechenart == Rechenart::Produkt || rechenart == Rechenart::Quotient) {
        // Comes before the test of the divisor, as a quantity 2 that was never entered has a lower
        // bound of "0" and would otherwise be reported as a divisor problem. If both are missing,
        // only quantity 1 is named.
        for (const Operand* g : {&g1, &g2}) {
            if (!g->eingegeben) {
                return "Nicht berechenbar: " + NichtEingegeben(*g) + ".";
            }
        }
        if (rechenart == Rechenart::Quotient && !IstPositiv(g2.untere)) {
            return "Der Teiler kann 0 sein: untere Grenze von Größe 2 ≤ 0.";
        }
    }
    return kNichtBerechenbarGrund;
}

} // namespace

std::string BenenneFigur(int zeile) {
    return Name(zeile);
}

std::string BeschreibeRechenwegGroesse(const Zellen& gitter, int spalte, int zeile,
                                       const Eingabe& eingabe) {
    if ((spalte != 1 && spalte != 2) || zeile < 1 || zeile > kZeilen) {
        return "";
    }
    const std::string figur = gitter.Lies(spalte, zeile);
    if (figur.empty()) {
        return "";
    }
    // A quantity's figure can only be "x" as a percentage of the value 0.
    if (figur == kNichtBerechenbar) {
        return IstProzent(zeile) && IstNull(gitter.Lies(spalte, kZeileWert))
                   ? kGroesseNull
                   : kNichtBerechenbarGrund;
    }
    const std::string wert = gitter.Lies(spalte, kZeileWert);
    const std::string fehler = gitter.Lies(spalte, kZeileAbsoluterFehler);
    // The error kind counts only for a manual error. It settles which of the two errors is quoted
    // as typed and which is derived from the other, so the two workings do not explain each other
    // in a circle.
    const bool relativ =
        eingabe.quelle == Fehlerquelle::Manuell && eingabe.art == Fehlerart::Relativ;
    switch (zeile) {
    case kZeileWert:
        return MitZuverlaessigenStellen(Eingegeben(zeile, figur, eingabe.wertText), gitter, spalte);
    case kZeileAbsoluterFehler:
        // Quotes the typed text because its final zeros matter: half a unit of the last digit is
        // 0,05 for "12,5" but 0,005 for "12,50".
        if (eingabe.quelle == Fehlerquelle::Automatisch) {
            return std::string(Name(zeile)) + " = halbe Einheit der letzten Ziffer von " +
                   eingabe.wertText + ": " + figur;
        }
        if (!relativ) {
            return Eingegeben(zeile, figur, eingabe.fehlerText);
        }
        return Gleichung(
            zeile, "Größe · Relativer Fehler : 100",
            Verknuepft(wert, " · ", gitter.Lies(spalte, kZeileRelativerFehler)) + " : 100", figur);
    case kZeileRelativerFehler:
        return relativ ? Eingegeben(zeile, figur, eingabe.fehlerText)
                       : AnteilAmWert(gitter, spalte, kZeileAbsoluterFehler, zeile);
    case kZeileObereGrenze:
        return Gleichung(zeile, "Größe + Absoluter Fehler", Verknuepft(wert, " + ", fehler), figur);
    case kZeileUntereGrenze:
        return Gleichung(zeile, "Größe − Absoluter Fehler", Verknuepft(wert, " − ", fehler), figur);
    case kZeileSchwankungsbreite:
        return Gleichung(zeile, "2 · Absoluter Fehler", Verknuepft("2", " · ", fehler), figur);
    default:
        return AnteilAmWert(gitter, spalte, kZeileSchwankungsbreite, zeile);
    }
}

std::string BeschreibeRechenwegKombination(const Zellen& gitter, Rechenart rechenart, int zeile) {
    if (zeile < 1 || zeile > kZeilen) {
        return "";
    }
    // Has to come before the test for an empty cell, so that a percentage of the value 0 is
    // explained even when its own cell is empty.
    if (const auto begruendung = Begruendung(gitter, rechenart, zeile)) {
        return *begruendung;
    }
    const std::string figur = gitter.Lies(kSpalteKombination, zeile);
    if (figur.empty()) {
        return "";
    }
    const auto zelle = [&](int z) { return gitter.Lies(kSpalteKombination, z); };
    switch (zeile) {
    case kZeileWert: {
        const Operand g1 = LiesOperand(gitter, 1);
        const Operand g2 = LiesOperand(gitter, 2);
        const std::string regel = std::string("G₁") + Zeichen(rechenart) + "G₂";
        // The notes belong to the first argument, which puts them ahead of the line with the
        // reliable digits.
        return MitZuverlaessigenStellen(
            Gleichung(zeile, regel, Verknuepft(g1.wert, Zeichen(rechenart), g2.wert), figur) +
                Hinweise(g1, g2),
            gitter, kSpalteKombination);
    }
    case kZeileObereGrenze:
    case kZeileUntereGrenze:
        return RechenwegGrenze(gitter, rechenart, zeile);
    // The derivation runs the other way from a quantity column: the spread comes from the bounds
    // and the absolute error from the spread. Bounds of 12,2 and 11,8 give a spread of 0,4 and an
    // error of 0,2.
    case kZeileSchwankungsbreite:
        return Gleichung(zeile, "Obere Grenze − Untere Grenze",
                         Verknuepft(zelle(kZeileObereGrenze), " − ", zelle(kZeileUntereGrenze)),
                         figur);
    case kZeileAbsoluterFehler:
        return Gleichung(zeile, "Schwankungsbreite : 2", zelle(kZeileSchwankungsbreite) + " : 2",
                         figur);
    case kZeileRelativerFehler:
        return AnteilAmWert(gitter, kSpalteKombination, kZeileAbsoluterFehler, zeile);
    default:
        return AnteilAmWert(gitter, kSpalteKombination, kZeileSchwankungsbreite, zeile);
    }
}
