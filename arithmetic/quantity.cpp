#include "quantity.h"

namespace {

const Extended kProzent = 100;

// A figure in percent of the value, stored as a double; none for the value 0, whose fault
// `fehler` keeps unless it holds an earlier one. Only the division is caught: an overflow of the
// store is a fault of the whole quantity.
std::optional<double> Prozent(double anteil, double wert, std::optional<EMathError>& fehler) {
    std::optional<Extended> prozent;
    try {
        prozent = ProzentVomBetrag(anteil, wert);
    } catch (const EMathError& divisionsfehler) {
        if (!fehler) {
            fehler = divisionsfehler;
        }
        return std::nullopt;
    }
    return SpeichereDouble(*prozent);
}

// The four figures both derivation rules share, once Wert and AbsoluterFehler are stored.
// Each store happens before the next step reads it, so a later step sees the rounded double.
void GrenzenUndBreite(TGroesse& g, std::optional<EMathError>& fehler) {
    g.ObereGrenze = SpeichereDouble(Extended(g.Wert) + g.AbsoluterFehler);
    g.UntereGrenze = SpeichereDouble(Extended(g.Wert) - g.AbsoluterFehler);
    g.Schwankungsbreite = SpeichereDouble(Extended(g.AbsoluterFehler) * 2);
    g.SchwankungsbreiteProzent = Prozent(g.Schwankungsbreite, g.Wert, fehler);
}

} // namespace

Extended ProzentVomBetrag(Extended anteil, Extended wert) {
    return Dividiere(anteil, wert < 0 ? -wert : wert) * kProzent;
}

std::optional<EMathError> AusAbsolutemFehler(TGroesse& groesse) {
    std::optional<EMathError> fehler;
    groesse.RelativerFehler = Prozent(groesse.AbsoluterFehler, groesse.Wert, fehler);
    GrenzenUndBreite(groesse, fehler);
    return fehler;
}

std::optional<EMathError> AusRelativemFehler(TGroesse& groesse) {
    std::optional<EMathError> fehler;
    groesse.AbsoluterFehler =
        SpeichereDouble(Extended(groesse.Wert) * groesse.RelativerFehler.value() / kProzent);
    GrenzenUndBreite(groesse, fehler);
    return fehler;
}

std::optional<EMathError> SetzeGroesse(TGroesse& groesse, double wert, double autoFehler,
                                       double eingegebenerFehler, Fehlerquelle quelle,
                                       Fehlerart art) {
    groesse.Wert = wert;
    if (quelle == Fehlerquelle::Automatisch) {
        groesse.AbsoluterFehler = autoFehler;
        return AusAbsolutemFehler(groesse);
    }
    if (art == Fehlerart::Absolut) {
        groesse.AbsoluterFehler = eingegebenerFehler;
        return AusAbsolutemFehler(groesse);
    }
    groesse.RelativerFehler = eingegebenerFehler;
    return AusRelativemFehler(groesse);
}
