/*
 * Turns a small grid into rows, tab-separated text and HTML and puts these on the clipboard. The
 * text and HTML forms show the same rows, so the tests compare them with literals first and then
 * use them as the expected clipboard content.
 */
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
    // Row 2 gets no text at all, while row 3 lacks only its middle cell, so that an empty row can
    // be told from an empty cell.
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
    // The four grid rows become three. The empty cell in the last one stays as "", which gives two
    // tabs in a row and keeps "15,5" in its column.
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

// A word processor gets a document of its own: UTF-8, the table under its caption.
TEST_F(GridExport, TheHtmlIsADocumentWithACaptionedTable) {
    // The caption holds '&', '<' and '>' because it is written twice, as title and as caption, and
    // must be escaped in both.
    const QString kopf = "Produkt: 12,5 (Fehler autom.) & 3 <x>";
    EXPECT_EQ(gridAsHtmlDocument(grid, kopf),
              "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
              "<title>Produkt: 12,5 (Fehler autom.) &amp; 3 &lt;x&gt;</title>\n"
              "</head>\n<body>\n"
              "<table border=\"1\">\n"
              "<caption>Produkt: 12,5 (Fehler autom.) &amp; 3 &lt;x&gt;</caption>\n"
              "<tr><th></th><th>Größe 1:</th><th>Summe:</th></tr>\n"
              "<tr><th>Größe:</th><td>12,5</td><td>x</td></tr>\n"
              "<tr><th>a &lt; b &amp; c</th><td></td><td>15,5</td></tr>\n"
              "</table>\n</body>\n</html>\n");
    // The two sections cut out what stands between the body tags, so the table alone must equal
    // the one inside the document.
    EXPECT_EQ(gridAsHtmlTable(grid, kopf),
              gridAsHtmlDocument(grid, kopf).section("<body>\n", 1).section("</body>", 0, 0));
}

TEST_F(GridExport, CopiesTheCurrentCellOrTheWholeGrid) {
    QClipboard* ablage = QGuiApplication::clipboard();
    // Column 1 is current without being set, so row 1 leads to "12,5".
    grid.setRow(1);
    copyCurrentCell(grid);
    EXPECT_EQ(ablage->text(), "12,5");
    EXPECT_FALSE(ablage->mimeData()->hasHtml());

    copyGrid(grid, "Summe: 12,5 und 3");
    const QMimeData* daten = ablage->mimeData();
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->text(), gridAsTabSeparated(grid));
    EXPECT_EQ(daten->html(), gridAsHtmlDocument(grid, "Summe: 12,5 und 3"));

    // The clipboard still holds the whole grid here, so an empty cell has to replace it rather
    // than leave it.
    grid.setRow(2);
    copyCurrentCell(grid);
    EXPECT_EQ(ablage->text(), "") << "an empty cell copies as empty text";
}

} // namespace
