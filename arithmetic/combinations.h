#pragma once

#include "cells.h"
#include "quantity.h"

// Each writes the seven figures of one combination of `g1` and `g2` as number texts into
// column 3, rows 1 to 7, of `gitter`: value and bounds from the records, spread, absolute error,
// relative error and spread in percent from the texts just written. The bounds of product and
// quotient are the largest and the smallest of the four combinations of the bounds. Product and
// quotient write "x" into all seven cells when their guard fails; the quotient's also fails for a
// lower bound of `g2` at or below 0.
// Throws EMathError when the value text reads back as 0 (DivisionDurchNull, or UngueltigeOperation
// when the absolute error reads back as 0 too), after writing all seven cells: rows 1, 4, 5, 6 and
// 2 hold their new texts, rows 3 and 7 "x".
void BerechneSumme(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
void BerechneDifferenz(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
void BerechneProdukt(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
void BerechneQuotient(const TGroesse& g1, const TGroesse& g2, Zellen& gitter);
