#pragma once

#include "cells.h"
#include "floating_point_fault.h"
#include "quantity.h"

#include <optional>

// Each writes the seven figures of one combination of `g1` and `g2` as number texts into
// column 3, rows 1 to 7, of `gitter`: value and bounds from the records, spread, absolute error,
// relative error and spread in percent from the texts just written. The bounds of product and
// quotient are the largest and the smallest of the four combinations of the bounds. Product and
// quotient write "x" into all seven cells when their guard fails; the quotient's also fails for a
// lower bound of `g2` at or below 0.
// When the value text reads back as 0 the two percent rows cannot be computed: all seven cells are
// still written, rows 3 and 7 with "x", and the division's fault is given (DivisionDurchNull, or
// UngueltigeOperation when the absolute error reads back as 0 too). Gives nothing otherwise.
std::optional<EMathError> BerechneSumme(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
std::optional<EMathError> BerechneDifferenz(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
std::optional<EMathError> BerechneProdukt(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
std::optional<EMathError> BerechneQuotient(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
