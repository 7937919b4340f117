#pragma once

#include "cells.h"

class TStringGrid;

// Shows the figure cells of `zellen` (UTF-8) in `gitter`: rows 1 to 7 of every column but the
// label column. Headings, labels and row 8 stay as they are; a cell whose text is unchanged is
// not written again.
void ZeigeZellen(const Zellen& zellen, TStringGrid& gitter);
