/*
 * Turns a quantity's record into cell texts and runs the four combinations, each driven by a small
 * local table that a loop walks. Nothing is kept here between calls: results go straight into the
 * grids passed by reference, and a fault that a combination returns is handed on as a value.
 */
#include "core/refresh.h"

#include "combinations.h"
#include "extended.h"
#include "grid_rows.h"
#include "number_text.h"

#include <utility>

void SchreibeGroesse(Zellen& gitter, int spalte, const TGroesse& g) {
    // Each figure stays an optional until it is written, so a missing one reaches the loop as
    // empty and never as a number.
    const struct {
        int zeile;
        std::optional<double> figur;
    } zellen[] = {{kZeileWert, g.Wert},
                  {kZeileAbsoluterFehler, g.AbsoluterFehler},
                  {kZeileRelativerFehler, g.RelativerFehler},
                  {kZeileObereGrenze, g.ObereGrenze},
                  {kZeileUntereGrenze, g.UntereGrenze},
                  {kZeileSchwankungsbreite, g.Schwankungsbreite},
                  {kZeileSchwankungsbreiteProzent, g.SchwankungsbreiteProzent}};
    for (const auto& [zeile, figur] : zellen) {
        gitter.Schreibe(spalte, zeile, figur ? ZahlZuText(Extended(*figur)) : kNichtBerechenbar);
    }
}

std::optional<EMathError> BerechneKombinationen(const std::optional<TGroesse>& g1,
                                                const std::optional<TGroesse>& g2, Zellen& summe,
                                                Zellen& differenz, Zellen& produkt,
                                                Zellen& quotient) {
    using Berechnung = std::optional<EMathError> (*)(const std::optional<TGroesse>&,
                                                     const std::optional<TGroesse>&, Zellen&);
    // The order decides which fault is reported: if the difference and the quotient both give one,
    // the difference's is returned.
    const std::pair<Berechnung, Zellen*> kombinationen[] = {{BerechneSumme, &summe},
                                                            {BerechneDifferenz, &differenz},
                                                            {BerechneProdukt, &produkt},
                                                            {BerechneQuotient, &quotient}};
    std::optional<EMathError> erster;
    for (const auto& [berechne, gitter] : kombinationen) {
        const std::optional<EMathError> fehler = berechne(g1, g2, *gitter);
        // The loop has no early exit, so a fault in the sum still lets the other three grids be
        // filled; faults after the first are dropped.
        if (!erster) {
            erster = fehler;
        }
    }
    return erster;
}
