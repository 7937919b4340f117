/*
 * Checks that ZeigeZellen copies figure cells into the grid, leaves the other cells as they were,
 * and writes only what has changed.
 */
#include "controls/string_grid.h"
#include "memory_cells.h"
#include "result_grid_view.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(ResultGridView, ShowsTheFigureCellsAsUtf8AndNothingElse) {
    TStringGrid gitter;
    gitter.setColCount(4);
    gitter.setRowCount(9);
    gitter.setCell(0, 1, "Größe:");
    gitter.setCell(3, 0, "Summe:");
    Zellenspeicher zellen;
    zellen.Schreibe(3, 4, "Größe 1,5");
    zellen.Schreibe(1, 7, "0,8");
    // Cells the figures never use: the core holds none, and none may be shown.
    zellen.Schreibe(0, 1, "Wert");
    zellen.Schreibe(3, 0, "x");
    zellen.Schreibe(2, 8, "x");

    // Attached after the labels are set, so it counts only changes made by ZeigeZellen: two for
    // the first call, for cells 3, 4 and 1, 7.
    QSignalSpy geaendert(&gitter, &TStringGrid::cellChanged);
    ZeigeZellen(zellen, gitter);
    EXPECT_EQ(gitter.cell(3, 4), "Größe 1,5");
    EXPECT_EQ(gitter.cell(1, 7), "0,8");
    EXPECT_EQ(gitter.cell(0, 1), "Größe:");
    EXPECT_EQ(gitter.cell(3, 0), "Summe:");
    EXPECT_EQ(gitter.cell(2, 8), "");
    EXPECT_EQ(geaendert.count(), 2);

    // An emptied cell must be cleared in the grid too, which adds the third change.
    zellen.Schreibe(3, 4, "");
    ZeigeZellen(zellen, gitter);
    EXPECT_EQ(gitter.cell(3, 4), "");
    EXPECT_EQ(gitter.cell(1, 7), "0,8");
    EXPECT_EQ(geaendert.count(), 3) << "unchanged cells are not written again";
}

} // namespace
