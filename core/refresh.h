#pragma once

#include "cells.h"
#include "floating_point_fault.h"
#include "quantity.h"

#include <optional>

// Writes the seven figures of `g` as number texts (ZahlZuText of each figure, "x" for one that
// is none) into rows 1 to 7 of column `spalte` of `gitter`, in row order. Cannot fail.
void SchreibeGroesse(Zellen& gitter, int spalte, const TGroesse& g);

// Computes the four combinations of `g1` and `g2` (none for a quantity not given yet) into
// column 3 of their grids, in the order sum, difference, product, quotient, each whatever the
// ones before it gave. Gives the first combination's fault, if any.
[[nodiscard]] std::optional<EMathError> BerechneKombinationen(const std::optional<TGroesse>& g1,
                                                              const std::optional<TGroesse>& g2,
                                                              Zellen& summe, Zellen& differenz,
                                                              Zellen& produkt, Zellen& quotient);
