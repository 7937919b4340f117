#pragma once

#include "cells.h"
#include "floating_point_fault.h"
#include "quantity.h"

#include <optional>

// Each writes the seven figures of one combination of quantity 1 and quantity 2 as number texts
// into column 3, rows 1 to 7, of `gitter`: value and bounds from the records, spread, absolute
// error, relative error and spread in percent from the texts just written. A quantity that is not
// given yet (none) counts as 0 in the sum and the difference; the product and the quotient write
// "x" into all seven cells without both. The bounds of product and quotient are the largest and
// the smallest of the four combinations of the bounds; the quotient also writes "x" throughout for
// a divisor whose lower bound is at or below 0.
// When the value text reads back as 0 the two percent rows cannot be computed: all seven cells are
// still written, rows 3 and 7 with "x", and the division's fault is given (DivisionDurchNull, or
// UngueltigeOperation when the absolute error reads back as 0 too). Gives nothing otherwise.
std::optional<EMathError> BerechneSumme(const std::optional<TGroesse>& g1,
                                        const std::optional<TGroesse>& g2, Zellen& gitter);
std::optional<EMathError> BerechneDifferenz(const std::optional<TGroesse>& g1,
                                            const std::optional<TGroesse>& g2, Zellen& gitter);
std::optional<EMathError> BerechneProdukt(const std::optional<TGroesse>& g1,
                                          const std::optional<TGroesse>& g2, Zellen& gitter);
std::optional<EMathError> BerechneQuotient(const std::optional<TGroesse>& g1,
                                           const std::optional<TGroesse>& g2, Zellen& gitter);
