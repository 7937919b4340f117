/*
 * Maps quantities to grid columns and carries a changed quantity through the grids. Visibility
 * follows from the column number and the column count alone, and the refresh writes the record
 * before it computes the combinations.
 */
#include "core/result_grids.h"

#include "core/refresh.h"

int Spaltenzahl(Ergebnisgitter gitter) {
    return gitter == Ergebnisgitter::Einzeln ? 2 : 4;
}

int Spalte(Groesse g) {
    return g == Groesse::Eins ? 1 : 2;
}

bool ZeigtGroesse(Ergebnisgitter gitter, Groesse g) {
    // For quantity 2 in Einzeln this is 2 < 2, so it is left out; with 4 columns both quantities
    // pass.
    return Spalte(g) < Spaltenzahl(gitter);
}

void ZeigeGroesse(Ergebnisse& ergebnisse, Groesse g, const TGroesse& groesse) {
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        if (ZeigtGroesse(gitter, g)) {
            SchreibeGroesse(ergebnisse[gitter], Spalte(g), groesse);
        }
    }
}

std::optional<EMathError> Aktualisiere(Ergebnisse& ergebnisse, Groesse geaendert,
                                       const std::optional<TGroesse>& groesse1,
                                       const std::optional<TGroesse>& groesse2) {
    // A missing record makes value() throw before any cell is written.
    ZeigeGroesse(ergebnisse, geaendert, (geaendert == Groesse::Eins ? groesse1 : groesse2).value());
    return BerechneKombinationen(groesse1, groesse2, ergebnisse[Ergebnisgitter::Summe],
                                 ergebnisse[Ergebnisgitter::Differenz],
                                 ergebnisse[Ergebnisgitter::Produkt],
                                 ergebnisse[Ergebnisgitter::Quotient]);
}
