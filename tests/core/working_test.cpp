/*
 * Checks the German explanations that the window's core gives for the figures in its five result
 * grids, from one cell's formula up to a whole printed worksheet. Entries go in through
 * FeldVerlassen and KnopfGewaehlt, as a user would make them, and the texts are then read back
 * through Erklaerung(). What comes back depends on the entries accepted so far, so the order of
 * calls within a test matters. The expected strings are compared to the letter, with decimal
 * commas and the signs −, · and ± included.
 */
#include "core/window_core.h"
#include "decimal_comma_test.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The core after the worked example, 12,5 and 3 with the automatic error, under ",".
class Working : public DecimalCommaTest {
protected:
    // A test that needs the example has to call this itself; without it the core has no entry,
    // which some tests check first. The "0" is the text of the error field and plays no part here,
    // as the automatic error comes from the last digit: 0,05 for 12,5 and 0,5 for 3.
    void Beispiel() {
        kern.FeldVerlassen(Groesse::Eins, {kBeispielEingabe1, "0"});
        kern.FeldVerlassen(Groesse::Zwei, {kBeispielEingabe2, "0"});
    }

    // GoogleTest builds a new fixture object for each test, so no entry or choice carries over
    // from one test to the next.
    Fensterkern kern;
};

// Each cell gets the working of its own column: the quantity's, with its entry, or the grid's
// combination.
TEST_F(Working, EachFigureCellHasTheWorkingOfItsColumn) {
    Beispiel();
    // Column 1 holds quantity 1, column 2 quantity 2 and column 3 the combination. Rows 1 to 7 are
    // value, absolute error, relative error, upper bound, lower bound, range and range in percent.
    // The bounds pair up by operation: the difference is largest as O₁ − U₂ = 12,55 − 2,5 = 10,05,
    // and the quotient smallest as U₁ : O₂ = 12,45 : 3,5.
    const struct {
        Ergebnisgitter gitter;
        int spalte;
        int zeile;
        // Empty for a cell that has no working. In the sum's value row the text has a second line
        // after "\n" with the reliable digits.
        const char* erwartet;
    } faelle[] = {
        {Ergebnisgitter::Einzeln, 1, 2,
         "Absoluter Fehler = halbe Einheit der letzten Ziffer von 12,5: 0,05"},
        {Ergebnisgitter::Quotient, 1, 4,
         "Obere Grenze = Größe + Absoluter Fehler = 12,5 + 0,05 = 12,55"},
        {Ergebnisgitter::Summe, 2, 2,
         "Absoluter Fehler = halbe Einheit der letzten Ziffer von 3: 0,5"},
        {Ergebnisgitter::Summe, 3, 1,
         "Größe = G₁ + G₂ = 12,5 + 3 = 15,5\n"
         "Zuverlässige Stellen: 15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1"},
        {Ergebnisgitter::Differenz, 3, 4, "Obere Grenze = O₁ − U₂ = 12,55 − 2,5 = 10,05"},
        {Ergebnisgitter::Produkt, 3, 4, "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925"},
        {Ergebnisgitter::Produkt, 3, 6,
         "Schwankungsbreite = Obere Grenze − Untere Grenze = 43,925 − 31,125 = 12,8"},
        {Ergebnisgitter::Quotient, 3, 5,
         "Untere Grenze = U₁ : O₂ = 12,45 : 3,5 = 3,55714285714286"},
        // no figure: headings, labels, row 8, the missing columns of Einzeln
        {Ergebnisgitter::Produkt, 3, 0, ""},
        {Ergebnisgitter::Produkt, 0, 4, ""},
        {Ergebnisgitter::Produkt, 3, 8, ""},
        {Ergebnisgitter::Einzeln, 2, 1, ""},
        {Ergebnisgitter::Einzeln, 3, 1, ""},
        {Ergebnisgitter::Summe, 4, 1, ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(int(fall.gitter)) + " (" + std::to_string(fall.spalte) + ", " +
                     std::to_string(fall.zeile) + ")");
        EXPECT_EQ(kern.Erklaerung().Rechenweg(fall.gitter, fall.spalte, fall.zeile), fall.erwartet);
    }
}

// The working follows the entry the grids show: a refused entry or a new selection that was
// refused leaves the last accepted one.
TEST_F(Working, TheWorkingKeepsTheLastAcceptedEntry) {
    // By hand the error first counts as an absolute one; the second choice, with 5 in the error
    // field, turns it into 5 %.
    kern.KnopfGewaehlt(Groesse::Eins, Optionsknopf::Manuell, {"200", "0"});
    kern.KnopfGewaehlt(Groesse::Eins, Optionsknopf::Relativ, {"200", "5"});
    const std::string relativ = "Relativer Fehler in % = 5 (eingegeben)";
    EXPECT_EQ(kern.Erklaerung().Rechenweg(Ergebnisgitter::Einzeln, 1, 3), relativ);
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Eins),
              "Größe 1: 200; Fehler von Hand, relativ: 5 %");

    // Two refusals in a row: "abc" is no number, and the empty quantity stops the new selection
    // from being worked out. The button still changes to absolute, so from here on the selected
    // kind and the kind in the working differ.
    kern.FeldVerlassen(Groesse::Eins, {"200", "abc"});
    kern.KnopfGewaehlt(Groesse::Eins, Optionsknopf::Absolut, {"", "5"});
    EXPECT_EQ(kern.Art(Groesse::Eins), Fehlerart::Absolut) << "the choice itself is taken";
    EXPECT_EQ(kern.Erklaerung().Rechenweg(Ergebnisgitter::Einzeln, 1, 3), relativ);
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Eins),
              "Größe 1: 200; Fehler von Hand, relativ: 5 %");

    // No button is pressed again: the absolute choice from the refused selection now takes effect,
    // so the same 5 that was a percentage becomes an absolute error.
    kern.FeldVerlassen(Groesse::Eins, {"200", "5"});
    EXPECT_EQ(kern.Erklaerung().Rechenweg(Ergebnisgitter::Einzeln, 1, 2),
              "Absoluter Fehler = 5 (eingegeben)");
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Eins),
              "Größe 1: 200; Fehler von Hand, absolut: 5");

    // An overflow in the figures leaves the grids as they were, and their working with them.
    const std::string winzig = "0," + std::string(300, '0') + "1";
    // The quantity is 1E-301 and its error 1E10, so the relative error would be 1E10 : 1E-301 ·
    // 100 = 1E313, more than a double can hold. It is an ASSERT because the checks below would
    // mean nothing if the entry were accepted.
    ASSERT_TRUE(kern.FeldVerlassen(Groesse::Eins, {winzig, "10000000000"}).fehlermeldung);
    EXPECT_EQ(kern.Erklaerung().Rechenweg(Ergebnisgitter::Einzeln, 1, 2),
              "Absoluter Fehler = 5 (eingegeben)");
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Eins),
              "Größe 1: 200; Fehler von Hand, absolut: 5");
}

// The first two checks need the untouched core, so they stand before Beispiel().
TEST_F(Working, EntryTexts) {
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Eins), "Größe 1: noch nicht eingegeben");
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Zwei), "Größe 2: noch nicht eingegeben");
    Beispiel();
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Eins),
              "Größe 1: 12,5; Fehler automatisch (halbe Einheit der letzten Ziffer)");
    EXPECT_EQ(kern.Erklaerung().Eingabetext(Groesse::Zwei),
              "Größe 2: 3; Fehler automatisch (halbe Einheit der letzten Ziffer)");
}

TEST_F(Working, ReliableDigitsOfEachColumn) {
    Beispiel();
    // The rounded interval has to cover both exact bounds. For the product, 38 ± 7 gives 31 to 45
    // around 31,125 to 43,925. For the quotient, 4,2 ± 0,8 would end at 5,0, short of the upper
    // bound 12,55 : 2,5 = 5,02, so the error becomes 0,9. The value is written to the decimal
    // place of the error, hence 12,50 and 3,0.
    const struct {
        Ergebnisgitter gitter;
        int spalte;
        // std::nullopt stands for a column without figures, such as the labels in column 0, where
        // the working of a single cell gives an empty string instead.
        std::optional<std::string> erwartet;
    } faelle[] = {
        {Ergebnisgitter::Produkt, 3, "37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45"},
        {Ergebnisgitter::Quotient, 3,
         "4,16666666666667 ± 0,73142857142857 → 4,2 ± 0,9; "
         "3,3 ≤ x ≤ 5,1"},
        {Ergebnisgitter::Summe, 3, "15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1"},
        {Ergebnisgitter::Einzeln, 1, "12,5 ± 0,05 → 12,50 ± 0,05; 12,45 ≤ x ≤ 12,55"},
        {Ergebnisgitter::Summe, 2, "3 ± 0,5 → 3,0 ± 0,5; 2,5 ≤ x ≤ 3,5"},
        {Ergebnisgitter::Einzeln, 2, std::nullopt},
        {Ergebnisgitter::Summe, 0, std::nullopt},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(kern.Erklaerung().ZuverlaessigeStellen(fall.gitter, fall.spalte), fall.erwartet)
            << int(fall.gitter) << ", " << fall.spalte;
    }
}

TEST_F(Working, ThePageOfTheWorkedExampleProduct) {
    Beispiel();
    const Rechenwegseite seite = kern.Erklaerung().Rechenweg(Ergebnisgitter::Produkt);
    EXPECT_EQ(seite.titel, "Rechenweg: Produkt");
    // Stops the test on a wrong count, because the loop below indexes the bars without a check of
    // its own.
    ASSERT_EQ(seite.balken.size(), 3u);
    const struct {
        const char* name;
        const char* untere;
        const char* wert;
        const char* obere;
        Extended zahl;
        const char* beschreibung;
    } balken[] = {
        {"Größe 1", "12,45", "12,5", "12,55", 12.55L, "Größe 1: 12,5, von 12,45 bis 12,55"},
        {"Größe 2", "2,5", "3", "3,5", 3.5L, "Größe 2: 3, von 2,5 bis 3,5"},
        {"Produkt", "31,125", "37,5", "43,925", 43.925L, "Produkt: 37,5, von 31,125 bis 43,925"},
    };
    for (std::size_t i = 0; i < std::size(balken); ++i) {
        SCOPED_TRACE(balken[i].name);
        EXPECT_EQ(seite.balken[i].name, balken[i].name);
        EXPECT_EQ(seite.balken[i].untereText, balken[i].untere);
        EXPECT_EQ(seite.balken[i].wertText, balken[i].wert);
        EXPECT_EQ(seite.balken[i].obereText, balken[i].obere);
        // Compared without tolerance: the bar must hold exactly the Extended value that the
        // literal names, so a change in how a bound is calculated can fail here even when its text
        // stays the same.
        EXPECT_EQ(seite.balken[i].obere, balken[i].zahl);
        EXPECT_EQ(seite.balken[i].beschreibung, balken[i].beschreibung);
    }
    EXPECT_EQ(seite.balken[2].untere, 31.125L);
    EXPECT_EQ(seite.balken[2].wert, 37.5L);
    // One step for each figure row, in the order of the grid, so index i belongs to row i + 1. The
    // absolute error is half the range, 12,8 : 2 = 6,4, although the range itself comes only four
    // steps later.
    const std::vector<std::string> schritte = {
        "Größe = G₁ · G₂ = 12,5 · 3 = 37,5",
        "Absoluter Fehler = Schwankungsbreite : 2 = 12,8 : 2 = 6,4",
        "Relativer Fehler in % = Absoluter Fehler : Größe · 100 = 6,4 : 37,5 · 100 = "
        "17,0666666666667",
        "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925",
        "Untere Grenze = U₁ · U₂ = 12,45 · 2,5 = 31,125",
        "Schwankungsbreite = Obere Grenze − Untere Grenze = 43,925 − 31,125 = 12,8",
        "Schwankungsbreite in % = Schwankungsbreite : Größe · 100 = 12,8 : 37,5 · 100 = "
        "34,1333333333333"};
    EXPECT_EQ(seite.schritte, schritte);
    // The reliable digits have a field of their own on the page and are not appended to the first
    // step, unlike in the working of a single cell.
    EXPECT_EQ(seite.zuverlaessig, "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45");
}

// Pages with columns missing or showing "x": no bar for them, and each step names its figure.
TEST_F(Working, PagesWithoutAllFigures) {
    // With nothing entered the page still has a title, and its only step is a hint about what to
    // do.
    const Rechenwegseite leer = kern.Erklaerung().Rechenweg(Ergebnisgitter::Einzeln);
    EXPECT_EQ(leer.titel, "Rechenweg: Größe 1");
    EXPECT_TRUE(leer.balken.empty());
    EXPECT_EQ(leer.schritte, std::vector<std::string>{
                                 "Größe 1: noch nichts berechnet. Eine Größe eingeben und das "
                                 "Feld mit der Tab-Taste verlassen."});
    EXPECT_EQ(leer.zuverlaessig, "");

    kern.FeldVerlassen(Groesse::Eins, {kBeispielEingabe1, "0"});
    const Rechenwegseite einzeln = kern.Erklaerung().Rechenweg(Ergebnisgitter::Einzeln);
    // From here only quantity 1 is entered, and the next three pages show how differently the
    // grids treat the gap.
    ASSERT_EQ(einzeln.balken.size(), 1u);
    EXPECT_EQ(einzeln.balken[0].name, "Größe 1");
    EXPECT_EQ(einzeln.schritte.front(), "Größe = 12,5 (eingegeben)");
    EXPECT_EQ(einzeln.schritte.size(), 7u);

    const Rechenwegseite produkt = kern.Erklaerung().Rechenweg(Ergebnisgitter::Produkt);
    ASSERT_EQ(produkt.balken.size(), 1u) << "quantity 2 empty, the product all x";
    EXPECT_EQ(produkt.balken[0].name, "Größe 1");
    ASSERT_EQ(produkt.schritte.size(), 7u);
    // Index 3 is the upper bound. A product cannot do without quantity 2, so all seven steps
    // remain but this one gives the reason in place of a formula.
    EXPECT_EQ(produkt.schritte[3],
              "Obere Grenze: Nicht berechenbar: Größe 2 ist noch nicht eingegeben.");
    EXPECT_EQ(produkt.zuverlaessig, "");

    const Rechenwegseite summe = kern.Erklaerung().Rechenweg(Ergebnisgitter::Summe);
    // A sum takes the missing quantity as 0 and therefore has a result, 12,5 + 0. Quantity 2 gets
    // no bar, which moves the sum's bar up to index 1.
    ASSERT_EQ(summe.balken.size(), 2u);
    EXPECT_EQ(summe.balken[1].name, "Summe");
    EXPECT_EQ(summe.schritte.front(), "Größe = G₁ + G₂ = 12,5 + 0 = 12,5\n"
                                      "Größe 2 ist noch nicht eingegeben und zählt als 0.");

    // A negative difference lies left of 0.
    kern.FeldVerlassen(Groesse::Zwei, {"20", "0"});
    // 12,5 − 20 = −7,5, and the lower bound is U₁ − O₂ = 12,45 − 20,5 = −8,05. The figure is
    // written with a plain hyphen, while the formulas use the sign −.
    const Rechenwegseite differenz = kern.Erklaerung().Rechenweg(Ergebnisgitter::Differenz);
    ASSERT_EQ(differenz.balken.size(), 3u);
    EXPECT_EQ(differenz.balken[2].wertText, "-7,5");
    EXPECT_EQ(differenz.balken[2].untere, -8.05L);
}

// A figure that the grid writes in exponent form reaches the page as written, and its reliable
// digits in powers of ten.
TEST_F(Working, ExponentFormsReachThePage) {
    // The last digit stands for 0,00001, so the error is half of it, 5E-6, and the upper bound
    // 1,5E-5.
    kern.FeldVerlassen(Groesse::Eins, {"0,00001", "0"});
    const Rechenwegseite seite = kern.Erklaerung().Rechenweg(Ergebnisgitter::Einzeln);
    ASSERT_EQ(seite.balken.size(), 1u);
    EXPECT_EQ(seite.balken[0].wertText, "1E-5");
    EXPECT_EQ(seite.balken[0].obereText, "1,5E-5");
    EXPECT_EQ(seite.balken[0].wert, 1e-5L);
    // The entry is repeated as typed because the grid writes it differently; for 12,5 the step
    // says just "eingegeben".
    EXPECT_EQ(seite.schritte[0], "Größe = 1E-5 (eingegeben: 0,00001)");
    EXPECT_EQ(seite.schritte[1],
              "Absoluter Fehler = halbe Einheit der letzten Ziffer von 0,00001: 5E-6");
    // Value and error share one power of ten, set outside the brackets, so that 1,0 ± 0,5 can be
    // read at the same decimal place.
    EXPECT_EQ(seite.zuverlaessig, "Zuverlässige Stellen: 1E-5 ± 5E-6 → (1,0 ± 0,5) · 10⁻⁵; "
                                  "0,5 · 10⁻⁵ ≤ x ≤ 1,5 · 10⁻⁵");
}

// A copied table is captioned with its result and the entries as taken, whatever the fields
// hold since.
TEST_F(Working, TheCaptionOfACopiedTable) {
    EXPECT_EQ(kern.Erklaerung().Tabellenbeschriftung(Ergebnisgitter::Summe),
              "Summe: Größe 1 (noch nicht eingegeben) und Größe 2 (noch nicht eingegeben)");
    Beispiel();
    EXPECT_EQ(kern.Erklaerung().Tabellenbeschriftung(Ergebnisgitter::Produkt),
              "Produkt: 12,5 (Fehler autom.) und 3 (Fehler autom.)");
    EXPECT_EQ(kern.Erklaerung().Tabellenbeschriftung(Ergebnisgitter::Einzeln),
              "Größe 1: 12,5 (Fehler autom.)");
    // Quantity 1 keeps an absolute error, shown as 0,1, while quantity 2 goes on to a relative
    // one, shown as 2 %.
    kern.KnopfGewaehlt(Groesse::Eins, Optionsknopf::Manuell, {"12,5", "0,1"});
    kern.KnopfGewaehlt(Groesse::Zwei, Optionsknopf::Manuell, {"3", "0"});
    kern.KnopfGewaehlt(Groesse::Zwei, Optionsknopf::Relativ, {"3", "2"});
    // The entry −3 is not taken over, so the caption below still names 3 with 2 %.
    kern.FeldVerlassen(Groesse::Zwei, {"-3", "2"});
    EXPECT_EQ(kern.Erklaerung().Tabellenbeschriftung(Ergebnisgitter::Quotient),
              "Quotient: 12,5 (Fehler 0,1) und 3 (Fehler 2 %)");
}

// A worksheet of the page in view: both entries, the five grids with their tab captions in the
// order of the pages, and the working of that page.
TEST_F(Working, TheContentOfAWorksheet) {
    Beispiel();
    const Arbeitsblattinhalt blatt = kern.Erklaerung().Arbeitsblatt(Ergebnisgitter::Produkt);
    EXPECT_EQ(blatt.eingaben[0],
              "Größe 1: 12,5; Fehler automatisch (halbe Einheit der letzten Ziffer)");
    EXPECT_EQ(blatt.eingaben[1],
              "Größe 2: 3; Fehler automatisch (halbe Einheit der letzten Ziffer)");
    std::vector<std::string> titel;
    for (const Blatttabelle& tabelle : blatt.tabellen) {
        titel.push_back(tabelle.titel);
    }
    // The order matters beyond the looks of the sheet: inSicht is an index into these tables, 3
    // for the product and 0 for the single quantity.
    EXPECT_EQ(titel, (std::vector<std::string>{"Einzelne Größe", "Summe", "Differenz", "Produkt",
                                               "Quotient"}));
    EXPECT_EQ(blatt.inSicht, 3u);
    EXPECT_EQ(blatt.tabellen[4].zeilen, kern.Erklaerung().Tabelle(Ergebnisgitter::Quotient));
    // Row 0 holds the headings, so row 1 is the first row of figures; its first cell is the label,
    // and the single quantity has just one figure column after it.
    EXPECT_EQ(blatt.tabellen[0].zeilen[1], (std::vector<std::string>{"Größe:", "12,5"}));
    EXPECT_EQ(blatt.seite.schritte, kern.Erklaerung().Rechenweg(Ergebnisgitter::Produkt).schritte);
    EXPECT_EQ(blatt.seite.titel, "Rechenweg: Produkt");

    EXPECT_EQ(kern.Erklaerung().Arbeitsblatt(Ergebnisgitter::Einzeln).inSicht, 0u);
    EXPECT_EQ(kern.Erklaerung().Arbeitsblatt(Ergebnisgitter::Einzeln).seite.titel,
              "Rechenweg: Größe 1");
}

// LeererRechenweg needs no core and no entry. It gives the seven row labels, each ending in "=",
// and then the reliable digits with a colon, leaving the results to be filled in.
TEST_F(Working, TheWorkingWithGapsForAPupil) {
    EXPECT_EQ(LeererRechenweg(),
              (std::vector<std::string>{"Größe =", "Absoluter Fehler =", "Relativer Fehler in % =",
                                        "Obere Grenze =", "Untere Grenze =", "Schwankungsbreite =",
                                        "Schwankungsbreite in % =", "Zuverlässige Stellen:"}));
}

} // namespace
