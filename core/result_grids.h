#pragma once

#include "cells.h"
#include "floating_point_fault.h"
#include "grid_rows.h"
#include "memory_cells.h"
#include "quantity.h"

#include <array>
#include <optional>

// The five result grids, in the order of the window's pages.
enum class Ergebnisgitter { Einzeln, Summe, Differenz, Produkt, Quotient };
inline constexpr std::array kErgebnisgitter = {Ergebnisgitter::Einzeln, Ergebnisgitter::Summe,
                                               Ergebnisgitter::Differenz, Ergebnisgitter::Produkt,
                                               Ergebnisgitter::Quotient};

// One of the two quantities.
enum class Groesse { Eins, Zwei };

// The grid's column count, label column included: 2 for Einzeln, 4 for the others.
int Spaltenzahl(Ergebnisgitter gitter);

// The column that shows quantity `g`: 1 or 2.
int Spalte(Groesse g);

// Whether `gitter` shows quantity `g`: Einzeln shows quantity 1 only, the others both.
bool ZeigtGroesse(Ergebnisgitter gitter, Groesse g);

// The figure cells of the five grids, held in memory; all empty at first.
class Ergebnisse {
public:
    Zellen& operator[](Ergebnisgitter gitter) { return zellen_[std::size_t(gitter)]; }
    const Zellen& operator[](Ergebnisgitter gitter) const { return zellen_[std::size_t(gitter)]; }

private:
    std::array<Zellenspeicher, kErgebnisgitter.size()> zellen_;
};

// Writes the record `groesse` of quantity `g` into its column of every grid that shows it, in
// grid order. Cannot fail.
void ZeigeGroesse(Ergebnisse& ergebnisse, Groesse g, const TGroesse& groesse);

// The refresh after an accepted entry of quantity `geaendert`: ZeigeGroesse of its record
// (`groesse1` or `groesse2`, which must be given, else std::bad_optional_access), then the four
// combinations of both records (BerechneKombinationen; none for a quantity not entered yet).
// Gives the first fault of a combination, if any; the others are computed all the same.
[[nodiscard]] std::optional<EMathError> Aktualisiere(Ergebnisse& ergebnisse, Groesse geaendert,
                                                     const std::optional<TGroesse>& groesse1,
                                                     const std::optional<TGroesse>& groesse2);
