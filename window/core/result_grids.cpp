/*
 * Brings the result grids up to date after one quantity changed: its column is rewritten in each
 * grid that shows it, and the four combinations are computed anew from both quantities.
 */
#include "result_grids.h"

#include "refresh.h"

int Spaltenzahl(Ergebnisgitter gitter) {
    return gitter == Ergebnisgitter::Einzeln ? 2 : 4;
}

int Spalte(Groesse g) {
    return g == Groesse::Eins ? 1 : 2;
}

bool ZeigtGroesse(Ergebnisgitter gitter, Groesse g) {
    // Column 2 of Groesse::Zwei is outside the two columns of Einzeln (2 < 2 fails) but inside the
    // four of the other grids.
    return Spalte(g) < Spaltenzahl(gitter);
}

void Aktualisiere(Ergebnisse& ergebnisse, Groesse geaendert, const TGroesse& groesse1,
                  const TGroesse& groesse2) {
    const TGroesse& groesse = geaendert == Groesse::Eins ? groesse1 : groesse2;
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        if (ZeigtGroesse(gitter, geaendert)) {
            SchreibeGroesse(ergebnisse[gitter], Spalte(geaendert), groesse);
        }
    }
    BerechneKombinationen(groesse1, groesse2, ergebnisse[Ergebnisgitter::Summe],
                          ergebnisse[Ergebnisgitter::Differenz],
                          ergebnisse[Ergebnisgitter::Produkt],
                          ergebnisse[Ergebnisgitter::Quotient]);
}
