#include "quantity.h"

#include "floating_point_fault.h"

namespace {

const Extended kProzent = 100;

// The four figures both derivation rules share, once Wert and AbsoluterFehler are stored.
// Each store happens before the next step reads it, so a later step sees the rounded double.
void GrenzenUndBreite(TGroesse& g) {
    g.ObereGrenze = SpeichereDouble(Extended(g.Wert) + g.AbsoluterFehler);
    g.UntereGrenze = SpeichereDouble(Extended(g.Wert) - g.AbsoluterFehler);
    g.Schwankungsbreite = SpeichereDouble(Extended(g.AbsoluterFehler) * 2);
    g.SchwankungsbreiteProzent = SpeichereDouble(ProzentVomBetrag(g.Schwankungsbreite, g.Wert));
}

} // namespace

Extended ProzentVomBetrag(Extended anteil, Extended wert) {
    return Dividiere(anteil, wert < 0 ? -wert : wert) * kProzent;
}

void AusAbsolutemFehler(TGroesse& groesse) {
    groesse.RelativerFehler =
        SpeichereDouble(ProzentVomBetrag(groesse.AbsoluterFehler, groesse.Wert));
    GrenzenUndBreite(groesse);
}

void AusRelativemFehler(TGroesse& groesse) {
    groesse.AbsoluterFehler =
        SpeichereDouble(Extended(groesse.Wert) * groesse.RelativerFehler / kProzent);
    GrenzenUndBreite(groesse);
}

void SetzeGroesse(TGroesse& groesse, double wert, double autoFehler, double eingegebenerFehler,
                  Fehlerquelle quelle, Fehlerart art) {
    groesse.Wert = wert;
    if (quelle == Fehlerquelle::Automatisch) {
        groesse.AbsoluterFehler = autoFehler;
        AusAbsolutemFehler(groesse);
    } else if (art == Fehlerart::Absolut) {
        groesse.AbsoluterFehler = eingegebenerFehler;
        AusAbsolutemFehler(groesse);
    } else {
        groesse.RelativerFehler = eingegebenerFehler;
        AusRelativemFehler(groesse);
    }
}
