#include "controls/grid_export.h"
#include "controls/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// A small grid with headings, one row left empty and texts that HTML must escape.
class GridExport : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setColCount(3);
        grid.setRowCount(4);
        grid.setCell(1, 0, "Größe 1:");
        grid.setCell(2, 0, "Summe:");
        grid.setCell(0, 1, "Größe:");
        grid.setCell(1, 1, "12,5");
        grid.setCell(2, 1, "x");
        grid.setCell(0, 3, "a < b & c");
        grid.setCell(2, 3, "15,5");
    }

    TStringGrid grid;
};

TEST_F(GridExport, RowsWithHeadingsAndWithoutEmptyRows) {
    const QList<QStringList> zeilen = {
        {"", "Größe 1:", "Summe:"}, {"Größe:", "12,5", "x"}, {"a < b & c", "", "15,5"}};
    EXPECT_EQ(gridRows(grid), zeilen);
    EXPECT_EQ(gridAsTabSeparated(grid), "\tGröße 1:\tSumme:\nGröße:\t12,5\tx\na < b & c\t\t15,5\n");
    EXPECT_EQ(gridAsHtmlTable(grid), "<table border=\"1\">\n"
                                     "<tr><th></th><th>Größe 1:</th><th>Summe:</th></tr>\n"
                                     "<tr><th>Größe:</th><td>12,5</td><td>x</td></tr>\n"
                                     "<tr><th>a &lt; b &amp; c</th><td></td><td>15,5</td></tr>\n"
                                     "</table>\n");
}

TEST_F(GridExport, CopiesTheCurrentCellOrTheWholeGrid) {
    QClipboard* ablage = QGuiApplication::clipboard();
    grid.setRow(1);
    copyCurrentCell(grid);
    EXPECT_EQ(ablage->text(), "12,5");
    EXPECT_FALSE(ablage->mimeData()->hasHtml());

    copyGrid(grid);
    const QMimeData* daten = ablage->mimeData();
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->text(), gridAsTabSeparated(grid));
    EXPECT_EQ(daten->html(), gridAsHtmlTable(grid));

    grid.setRow(2);
    copyCurrentCell(grid);
    EXPECT_EQ(ablage->text(), "") << "an empty cell copies as empty text";
}

} // namespace
