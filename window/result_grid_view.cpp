/*
 * Carries the figure texts into the grid control; both sides count columns and rows alike, so no
 * index is shifted on the way.
 */
#include "result_grid_view.h"

#include "controls/string_grid.h"
#include "grid_rows.h"

void ZeigeZellen(const Zellen& zellen, TStringGrid& gitter) {
    for (int spalte = TStringGrid::kFixedCount; spalte < gitter.colCount(); ++spalte) {
        for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
            gitter.setCell(spalte, zeile, QString::fromStdString(zellen.Lies(spalte, zeile)));
        }
    }
}
