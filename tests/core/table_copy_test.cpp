/*
 * Checks how a grid is copied as tab-separated text, as an HTML table and as a whole HTML
 * document. LiesTabelle collects the cells through a callback and drops rows without any text; the
 * three writers work on the rows it returns. The last test takes real grids from Fensterkern
 * through Ergebnistabelle, before and after two quantities are entered.
 */
#include "core/table_copy.h"
#include "core/window_core.h"
#include "decimal_comma_test.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small grid with headings, one row left empty and texts that HTML must escape.
const Tabellenzeilen kKlein = LiesTabelle(3, 4, [](int spalte, int zeile) -> std::string {
    // The array is laid out by row and then column, while the callback receives the column first,
    // hence the swapped indices in the return.
    const char* texte[4][3] = {{"", "Größe 1:", "Summe:"},
                               {"Größe:", "12,5", "x"},
                               {"", "", ""},
                               {"a < b & \"c\"", "", "15,5"}};
    return texte[zeile][spalte];
});

TEST(TableCopy, RowsWithoutEmptyOnesAsTabSeparatedTextAndHtml) {
    EXPECT_EQ(kKlein, (Tabellenzeilen{{"", "Größe 1:", "Summe:"},
                                      {"Größe:", "12,5", "x"},
                                      {"a < b & \"c\"", "", "15,5"}}));
    // An empty cell inside a kept row still gets its tab, so 15,5 stays in the third column.
    EXPECT_EQ(TabelleAlsText(kKlein),
              "\tGröße 1:\tSumme:\nGröße:\t12,5\tx\na < b & \"c\"\t\t15,5\n");
    // The first row and the first cell of each later row are headings; the rest are data cells.
    EXPECT_EQ(TabelleAlsHtml(kKlein),
              "<table border=\"1\">\n"
              "<tr><th></th><th>Größe 1:</th><th>Summe:</th></tr>\n"
              "<tr><th>Größe:</th><td>12,5</td><td>x</td></tr>\n"
              "<tr><th>a &lt; b &amp; &quot;c&quot;</th><td></td><td>15,5</td></tr>\n"
              "</table>\n");
    EXPECT_EQ(TabelleAlsText({}), "");
    EXPECT_EQ(TabelleAlsHtml({}), "<table border=\"1\">\n</table>\n");
}

TEST(TableCopy, TheHtmlIsAUtf8DocumentWithACaptionedTable) {
    const std::string kopf = "Produkt: 12,5 (Fehler autom.) & 3 <x>";
    // The caption has to follow the opening table tag directly, so that tag is cut from the plain
    // table and written again in front of the caption. The heading is escaped in both places it
    // appears.
    EXPECT_EQ(TabelleAlsHtmlDokument(kKlein, kopf),
              "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
              "<title>Produkt: 12,5 (Fehler autom.) &amp; 3 &lt;x&gt;</title>\n"
              "</head>\n<body>\n"
              "<table border=\"1\">\n"
              "<caption>Produkt: 12,5 (Fehler autom.) &amp; 3 &lt;x&gt;</caption>\n" +
                  TabelleAlsHtml(kKlein).substr(std::string("<table border=\"1\">\n").size()) +
                  "</body>\n</html>\n");
}

class ResultTable : public DecimalCommaTest {};

// A result grid copies as the window shows it: headings, labels and figures, no empty row 8.
TEST_F(ResultTable, TheGridsRowsWithTheirHeadingsAndLabels) {
    Fensterkern kern;
    // Before any entry the figure cells are blank, but the labels in column 0 keep rows 1 to 7 in
    // the table.
    EXPECT_EQ(Ergebnistabelle(Ergebnisgitter::Einzeln, kern.Gitter(Ergebnisgitter::Einzeln)),
              (Tabellenzeilen{{"", "Größe 1:"},
                              {"Größe:", ""},
                              {"Absoluter Fehler:", ""},
                              {"Relativer Fehler in %:", ""},
                              {"Obere Grenze:", ""},
                              {"Untere Grenze:", ""},
                              {"Schwankungsbreite:", ""},
                              {"Schwankungsbreite in %:", ""}}));
    kern.FeldVerlassen(Groesse::Eins, {kBeispielEingabe1, "0"});
    kern.FeldVerlassen(Groesse::Zwei, {kBeispielEingabe2, "0"});
    const Tabellenzeilen produkt =
        Ergebnistabelle(Ergebnisgitter::Produkt, kern.Gitter(Ergebnisgitter::Produkt));
    ASSERT_EQ(produkt.size(), 8u);
    EXPECT_EQ(produkt[0], (std::vector<std::string>{"", "Größe 1:", "Größe 2:", "Produkt:"}));
    for (std::size_t zeile = 1; zeile < produkt.size(); ++zeile) {
        // Row 0 holds the headings, so table row 1 matches index 0 of the expected figures.
        EXPECT_EQ(produkt[zeile][1], kBeispielGroesse1[zeile - 1]);
        EXPECT_EQ(produkt[zeile][2], kBeispielGroesse2[zeile - 1]);
        EXPECT_EQ(produkt[zeile][3], kBeispielProdukt[zeile - 1]);
    }
    EXPECT_EQ(produkt[4][0], "Obere Grenze:");
    EXPECT_EQ(kern.Erklaerung().Tabelle(Ergebnisgitter::Produkt), produkt);
}

} // namespace
