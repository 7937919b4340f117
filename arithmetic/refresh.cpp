/*
 * Turns a quantity's seven stored figures into texts in one grid column, and separately has the
 * four combinations of two quantities worked out, each into its own grid.
 */
#include "refresh.h"

#include "combinations.h"
#include "extended.h"
#include "grid_rows.h"
#include "number_text.h"

void SchreibeGroesse(Zellen& gitter, int spalte, const TGroesse& g) {
    // The row constant paired with each figure decides where its text lands, so the order of this
    // list does not matter.
    const struct {
        int zeile;
        double figur;
    } zellen[] = {{kZeileWert, g.Wert},
                  {kZeileAbsoluterFehler, g.AbsoluterFehler},
                  {kZeileRelativerFehler, g.RelativerFehler},
                  {kZeileObereGrenze, g.ObereGrenze},
                  {kZeileUntereGrenze, g.UntereGrenze},
                  {kZeileSchwankungsbreite, g.Schwankungsbreite},
                  {kZeileSchwankungsbreiteProzent, g.SchwankungsbreiteProzent}};
    for (const auto& [zeile, figur] : zellen) {
        // The figure is already a double, so widening it restores no digits lost when it was
        // stored.
        gitter.Schreibe(spalte, zeile, ZahlZuText(Extended(figur)));
    }
}

void BerechneKombinationen(const TGroesse& g1, const TGroesse& g2, Zellen& summe, Zellen& differenz,
                           Zellen& produkt, Zellen& quotient) {
    // Nothing is caught here, so an exception leaving one call would skip the grids after it.
    BerechneSumme(g1, g2, summe);
    BerechneDifferenz(g1, g2, differenz);
    BerechneProdukt(g1, g2, produkt);
    BerechneQuotient(g1, g2, quotient);
}
