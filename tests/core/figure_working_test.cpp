/*
 * Checks, word for word, the German workings that BeschreibeRechenwegGroesse and
 * BeschreibeRechenwegKombination give for single grid cells. An entry becomes a record in Gesetzt,
 * SchreibeGroesse puts its figures into column 1 or 2, and Berechne adds the combination in column
 * 3. The describing functions then get the filled grid, not the records, so a few tests overwrite
 * cells by hand to reach states that a normal run would not leave. The expected texts carry the
 * decimal comma except in the last test, which switches the separator before it writes a grid.
 */
#include "combinations.h"
#include "core/figure_working.h"
#include "core/refresh.h"
#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "entry_reader.h"
#include "floating_point_fault.h"
#include "memory_cells.h"
#include "quantity.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using FigureWorking = DecimalCommaTest;

// With the automatic source the error text "0" plays no part: half a unit of the last typed digit
// is the error, so 12,5 gets 0,05 and 3 gets 0,5.
const Eingabe kBeispiel1{kBeispielEingabe1, "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
const Eingabe kBeispiel2{kBeispielEingabe2, "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
// The kind is ignored with the automatic source.
const Eingabe kKlein{"0,00001", "0", Fehlerquelle::Automatisch, Fehlerart::Relativ};

// The record the window sets from an entry.
TGroesse Gesetzt(const Eingabe& eingabe) {
    // LiesZahl hands back two numbers for each text, the value and the error its last digit
    // implies. Only the one derived from the value text matters, so the one from the error text
    // ends up in unbenutzt.
    double wert = 0;
    double autoFehler = 0;
    double fehler = 0;
    double unbenutzt = 0;
    // The ASSERT macros return without a value and so cannot stand in a function that returns a
    // record. A text that fails to read is reported here with its wording, and the function
    // carries on.
    EXPECT_EQ(LiesZahl(eingabe.wertText, wert, autoFehler), 0) << eingabe.wertText;
    EXPECT_EQ(LiesZahl(eingabe.fehlerText, fehler, unbenutzt), 0) << eingabe.fehlerText;
    TGroesse g;
    SetzeGroesse(g, wert, autoFehler, fehler, eingabe.quelle, eingabe.art);
    return g;
}

// Passes the quantities to the function for the operation. The switch has no default, so a
// compiler can warn when a new Rechenart is not handled; the return after it serves only values
// outside the four listed. An empty optional stands for a quantity never entered, which counts as
// 0 in a sum or difference but leaves a product or quotient without a result.
std::optional<EMathError> Berechne(Rechenart rechenart, const std::optional<TGroesse>& g1,
                                   const std::optional<TGroesse>& g2, Zellen& gitter) {
    switch (rechenart) {
    case Rechenart::Summe:
        return BerechneSumme(g1, g2, gitter);
    case Rechenart::Differenz:
        return BerechneDifferenz(g1, g2, gitter);
    case Rechenart::Produkt:
        return BerechneProdukt(g1, g2, gitter);
    case Rechenart::Quotient:
        return BerechneQuotient(g1, g2, gitter);
    }
    return std::nullopt;
}

// A two-quantity grid as the window fills it after the entries given; a quantity never entered
// keeps an empty column and has no record. A fault leaves the percent rows showing "x".
Zellenspeicher Gitter(Rechenart rechenart, const std::optional<Eingabe>& e1,
                      const std::optional<Eingabe>& e2) {
    // Columns 1 and 2 belong to the quantities and column 3 to the result; the first argument of
    // Schreibe is the column, the second the row.
    Zellenspeicher gitter;
    const std::optional<TGroesse> g1 = e1 ? std::optional(Gesetzt(*e1)) : std::nullopt;
    const std::optional<TGroesse> g2 = e2 ? std::optional(Gesetzt(*e2)) : std::nullopt;
    if (g1) {
        SchreibeGroesse(gitter, 1, *g1);
    }
    if (g2) {
        SchreibeGroesse(gitter, 2, *g2);
    }
    // The fault returned is dropped on purpose: several cases want a grid after a fault, and what
    // they check is the text derived from it.
    Berechne(rechenart, g1, g2, gitter);
    return gitter;
}

// One expected text for one cell of column 3. The row picks the figure: 1 value, 2 absolute error,
// 3 relative error, 4 upper bound, 5 lower bound, 6 range of variation, 7 that range in percent.
struct Kombinationsfall {
    Rechenart rechenart;
    int zeile;
    const char* erwartet;
};

// The row goes into the trace because many cases share one comparison; a trace set by the caller,
// such as the name of an edge case, is shown along with it.
void ErwarteKombination(const Zellen& gitter, const Kombinationsfall& fall) {
    SCOPED_TRACE(fall.zeile);
    EXPECT_EQ(BeschreibeRechenwegKombination(gitter, fall.rechenart, fall.zeile), fall.erwartet);
}

// Takes 12,5 ± 0,05 and 3 ± 0,5 through all four operations. The largest difference and quotient
// need the smallest second operand, hence O₁ − U₂ = 12,55 − 2,5 = 10,05. The reliable digits are
// rounded so that the interval still encloses the bounds: the quotient reaches from 3,557 to 5,02,
// and 4,2 ± 0,8 would end at 5,0, so the error becomes 0,9.
TEST_F(FigureWorking, WorkedExampleCombinations) {
    const Kombinationsfall faelle[] = {
        {Rechenart::Summe, 1,
         "Größe = G₁ + G₂ = 12,5 + 3 = 15,5\n"
         "Zuverlässige Stellen: 15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1"},
        {Rechenart::Summe, 4, "Obere Grenze = O₁ + O₂ = 12,55 + 3,5 = 16,05"},
        {Rechenart::Summe, 5, "Untere Grenze = U₁ + U₂ = 12,45 + 2,5 = 14,95"},
        {Rechenart::Differenz, 1,
         "Größe = G₁ − G₂ = 12,5 − 3 = 9,5\n"
         "Zuverlässige Stellen: 9,5 ± 0,55 → 9,5 ± 0,6; 8,9 ≤ x ≤ 10,1"},
        {Rechenart::Differenz, 4, "Obere Grenze = O₁ − U₂ = 12,55 − 2,5 = 10,05"},
        {Rechenart::Differenz, 5, "Untere Grenze = U₁ − O₂ = 12,45 − 3,5 = 8,95"},
        {Rechenart::Produkt, 1,
         "Größe = G₁ · G₂ = 12,5 · 3 = 37,5\n"
         "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45"},
        {Rechenart::Produkt, 2, "Absoluter Fehler = Schwankungsbreite : 2 = 12,8 : 2 = 6,4"},
        {Rechenart::Produkt, 3,
         "Relativer Fehler in % = Absoluter Fehler : Größe · 100 = 6,4 : 37,5 · 100 = "
         "17,0666666666667"},
        {Rechenart::Produkt, 4, "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925"},
        {Rechenart::Produkt, 5, "Untere Grenze = U₁ · U₂ = 12,45 · 2,5 = 31,125"},
        {Rechenart::Produkt, 6,
         "Schwankungsbreite = Obere Grenze − Untere Grenze = 43,925 − 31,125 = 12,8"},
        {Rechenart::Produkt, 7,
         "Schwankungsbreite in % = Schwankungsbreite : Größe · 100 = 12,8 : 37,5 · 100 = "
         "34,1333333333333"},
        {Rechenart::Quotient, 1,
         "Größe = G₁ : G₂ = 12,5 : 3 = 4,16666666666667\n"
         "Zuverlässige Stellen: 4,16666666666667 ± 0,73142857142857 → 4,2 ± 0,9; "
         "3,3 ≤ x ≤ 5,1"},
        {Rechenart::Quotient, 4, "Obere Grenze = O₁ : U₂ = 12,55 : 2,5 = 5,02"},
        {Rechenart::Quotient, 5, "Untere Grenze = U₁ : O₂ = 12,45 : 3,5 = 3,55714285714286"},
        {Rechenart::Quotient, 7,
         "Schwankungsbreite in % = Schwankungsbreite : Größe · 100 = 1,46285714285714 : "
         "4,16666666666667 · 100 = 35,1085714285713"},
    };
    for (const Kombinationsfall& fall : faelle) {
        // Each case gets a grid of its own, so no figure of another operation can remain in column
        // 3.
        ErwarteKombination(Gitter(fall.rechenart, kBeispiel1, kBeispiel2), fall);
    }
}

// The entry is used twice, to fill the grid and as an argument of the description. The grid holds
// only the number as it writes it, so the typed text, such as 7,0 for 7, has to come from the
// entry.
struct Groessenfall {
    Eingabe eingabe;
    int zeile;
    const char* erwartet;
};

// The quantity's own column: the figures derive from what was entered.
TEST_F(FigureWorking, QuantityColumn) {
    const Eingabe relativ{"200", "5", Fehlerquelle::Manuell, Fehlerart::Relativ};
    const Eingabe absolut{"7,0", "0,20", Fehlerquelle::Manuell, Fehlerart::Absolut};
    // An error larger than the value is accepted and puts the lower bound below 0: 1 − 2 = -1.
    const Eingabe ueberDemWert{"1", "2", Fehlerquelle::Manuell, Fehlerart::Absolut};
    const Eingabe null{"0", "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
    // A relative error typed for the value 0 can still be shown in row 3, while row 7 would have
    // to divide by the value and gives the reason instead.
    const Eingabe nullRelativ{"0", "5", Fehlerquelle::Manuell, Fehlerart::Relativ};
    const Groessenfall faelle[] = {
        {kBeispiel1, 1,
         "Größe = 12,5 (eingegeben)\n"
         "Zuverlässige Stellen: 12,5 ± 0,05 → 12,50 ± 0,05; 12,45 ≤ x ≤ 12,55"},
        {kBeispiel1, 2, "Absoluter Fehler = halbe Einheit der letzten Ziffer von 12,5: 0,05"},
        {kBeispiel1, 3,
         "Relativer Fehler in % = Absoluter Fehler : Größe · 100 = 0,05 : 12,5 · 100 = 0,4"},
        {kBeispiel1, 4, "Obere Grenze = Größe + Absoluter Fehler = 12,5 + 0,05 = 12,55"},
        {kBeispiel1, 5, "Untere Grenze = Größe − Absoluter Fehler = 12,5 − 0,05 = 12,45"},
        {kBeispiel1, 6, "Schwankungsbreite = 2 · Absoluter Fehler = 2 · 0,05 = 0,1"},
        {kBeispiel1, 7,
         "Schwankungsbreite in % = Schwankungsbreite : Größe · 100 = 0,1 : 12,5 · 100 = 0,8"},
        {kBeispiel2, 1,
         "Größe = 3 (eingegeben)\nZuverlässige Stellen: 3 ± 0,5 → 3,0 ± 0,5; 2,5 ≤ x ≤ 3,5"},
        {relativ, 2, "Absoluter Fehler = Größe · Relativer Fehler : 100 = 200 · 5 : 100 = 10"},
        {relativ, 3, "Relativer Fehler in % = 5 (eingegeben)"},
        // the typed text is named where the grid writes the number otherwise
        {absolut, 1,
         "Größe = 7 (eingegeben: 7,0)\n"
         "Zuverlässige Stellen: 7 ± 0,2 → 7,00 ± 0,20; 6,80 ≤ x ≤ 7,20"},
        {absolut, 2, "Absoluter Fehler = 0,2 (eingegeben: 0,20)"},
        // the automatic error follows the typed digits, not the number text
        {kKlein, 1,
         "Größe = 1E-5 (eingegeben: 0,00001)\n"
         "Zuverlässige Stellen: 1E-5 ± 5E-6 → (1,0 ± 0,5) · 10⁻⁵; 0,5 · 10⁻⁵ ≤ x ≤ 1,5 · 10⁻⁵"},
        {kKlein, 2, "Absoluter Fehler = halbe Einheit der letzten Ziffer von 0,00001: 5E-6"},
        {kKlein, 4, "Obere Grenze = Größe + Absoluter Fehler = 1E-5 + 5E-6 = 1,5E-5"},
        {ueberDemWert, 5, "Untere Grenze = Größe − Absoluter Fehler = 1 − 2 = -1"},
        // no percentage of the value 0; a relative error typed for it is what it is
        {null, 2, "Absoluter Fehler = halbe Einheit der letzten Ziffer von 0: 0,5"},
        {null, 3, "Division durch Null: die Größe ist 0."},
        {null, 5, "Untere Grenze = Größe − Absoluter Fehler = 0 − 0,5 = -0,5"},
        {null, 7, "Division durch Null: die Größe ist 0."},
        {nullRelativ, 2, "Absoluter Fehler = Größe · Relativer Fehler : 100 = 0 · 5 : 100 = 0"},
        {nullRelativ, 3, "Relativer Fehler in % = 5 (eingegeben)"},
        {nullRelativ, 7, "Division durch Null: die Größe ist 0."},
    };
    for (const Groessenfall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe.wertText + " row " + std::to_string(fall.zeile));
        // The working has to read the column it is asked for, so the same entry must give the same
        // text in either one. The grid is new for each column, which leaves the other one empty.
        for (int spalte : {1, 2}) {
            Zellenspeicher gitter;
            SchreibeGroesse(gitter, spalte, Gesetzt(fall.eingabe));
            EXPECT_EQ(BeschreibeRechenwegGroesse(gitter, spalte, fall.zeile, fall.eingabe),
                      fall.erwartet);
        }
    }
}

TEST_F(FigureWorking, NoWorkingOutsideTheFigureCells) {
    Zellenspeicher gitter = Gitter(Rechenart::Summe, kBeispiel1, std::nullopt);
    // The heading in row 0 and the text in row 8 are there so that the empty answers below come
    // from the position of the cell and not from its being blank.
    gitter.Schreibe(3, 0, "Summe:");
    gitter.Schreibe(1, 8, "12,5");
    EXPECT_EQ(BeschreibeRechenwegGroesse(gitter, 1, 0, kBeispiel1), "");
    EXPECT_EQ(BeschreibeRechenwegGroesse(gitter, 1, 8, kBeispiel1), "");
    // Column 3 does hold a figure in row 1, the sum, but it is no entered quantity and has no
    // working of that kind.
    EXPECT_EQ(BeschreibeRechenwegGroesse(gitter, 3, 1, kBeispiel1), "");
    // The cell is blank because quantity 2 was never entered; passing an entry along does not
    // produce a working for it.
    EXPECT_EQ(BeschreibeRechenwegGroesse(gitter, 2, 1, kBeispiel2), "");
    EXPECT_EQ(BeschreibeRechenwegKombination(gitter, Rechenart::Summe, 0), "");
    EXPECT_EQ(BeschreibeRechenwegKombination(Zellenspeicher{}, Rechenart::Summe, 1), "");
    EXPECT_EQ(BeschreibeRechenwegKombination(Zellenspeicher{}, Rechenart::Differenz, 3), "");
}

// Like Kombinationsfall, but with its own pair of entries, where std::nullopt means never entered.
// Several cases share a name because they look at different rows of the same situation.
struct Randfall {
    const char* name;
    Rechenart rechenart;
    std::optional<Eingabe> e1;
    std::optional<Eingabe> e2;
    int zeile;
    const char* erwartet;
};

TEST_F(FigureWorking, EdgeCases) {
    const Eingabe fuenf{"5", "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
    // The lower bound is exactly 0 although the value is 1. That is enough to rule out a quotient,
    // and it makes the product choose its bounds among all four combinations.
    const Eingabe untereNull{"1", "1", Fehlerquelle::Manuell, Fehlerart::Absolut};
    // Here 0,3 − 0,5 = -0,2, so the possible divisors include 0 although the value itself is above
    // it.
    const Eingabe untereNegativ{"0,3", "0,5", Fehlerquelle::Manuell, Fehlerart::Absolut};
    const Eingabe zwei{"2", "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
    const Eingabe null{"0", "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
    // This text replaces the working in all seven rows of a quotient, since none of its figures
    // exists once the divisor may be 0. The entry 0 leads here too, its lower bound being 0 − 0,5
    // = -0,5.
    const char* const kTeiler = "Der Teiler kann 0 sein: untere Grenze von Größe 2 ≤ 0.";
    const Randfall faelle[] = {
        {"negative difference", Rechenart::Differenz, kBeispiel2, kBeispiel1, 1,
         "Größe = G₁ − G₂ = 3 − 12,5 = -9,5\n"
         "Zuverlässige Stellen: -9,5 ± 0,55 → -9,5 ± 0,6; -10,1 ≤ x ≤ -8,9"},
        {"negative difference", Rechenart::Differenz, kBeispiel2, kBeispiel1, 6,
         "Schwankungsbreite = Obere Grenze − Untere Grenze = -8,95 − (-10,05) = 1,1"},
        {"negative difference", Rechenart::Differenz, kBeispiel2, kBeispiel1, 3,
         "Relativer Fehler in % = Absoluter Fehler : |Größe| · 100 = 0,55 : |-9,5| · 100 = "
         "5,78947368421053"},
        {"negative difference", Rechenart::Differenz, kBeispiel2, kBeispiel1, 7,
         "Schwankungsbreite in % = Schwankungsbreite : |Größe| · 100 = 1,1 : |-9,5| · 100 = "
         "11,5789473684211"},
        {"quantity 2 not entered", Rechenart::Summe, kBeispiel1, std::nullopt, 1,
         "Größe = G₁ + G₂ = 12,5 + 0 = 12,5\n"
         "Größe 2 ist noch nicht eingegeben und zählt als 0.\n"
         "Zuverlässige Stellen: 12,5 ± 0,05 → 12,50 ± 0,05; 12,45 ≤ x ≤ 12,55"},
        {"quantity 2 not entered", Rechenart::Differenz, kBeispiel1, std::nullopt, 5,
         "Untere Grenze = U₁ − O₂ = 12,45 − 0 = 12,45\n"
         "Größe 2 ist noch nicht eingegeben und zählt als 0."},
        {"quantity 2 not entered", Rechenart::Produkt, kBeispiel1, std::nullopt, 4,
         "Nicht berechenbar: Größe 2 ist noch nicht eingegeben."},
        {"quantity 2 not entered", Rechenart::Quotient, kBeispiel1, std::nullopt, 7,
         "Nicht berechenbar: Größe 2 ist noch nicht eingegeben."},
        {"quantity 1 not entered", Rechenart::Differenz, std::nullopt, kBeispiel2, 1,
         "Größe = G₁ − G₂ = 0 − 3 = -3\n"
         "Größe 1 ist noch nicht eingegeben und zählt als 0.\n"
         "Zuverlässige Stellen: -3 ± 0,5 → -3,0 ± 0,5; -3,5 ≤ x ≤ -2,5"},
        {"quantity 1 not entered", Rechenart::Produkt, std::nullopt, kBeispiel2, 1,
         "Nicht berechenbar: Größe 1 ist noch nicht eingegeben."},
        {"lower bound 0", Rechenart::Produkt, kBeispiel1, untereNull, 4,
         "Obere Grenze = max(O₁ · O₂; O₁ · U₂; U₁ · O₂; U₁ · U₂) = O₁ · O₂ = 12,55 · 2 = 25,1"},
        {"lower bound 0", Rechenart::Quotient, kBeispiel1, untereNull, 5, kTeiler},
        {"lower bound below 0", Rechenart::Quotient, zwei, untereNegativ, 1, kTeiler},
        {"lower bound below 0", Rechenart::Quotient, zwei, untereNegativ, 2, kTeiler},
        {"lower bound below 0", Rechenart::Quotient, zwei, untereNegativ, 3, kTeiler},
        {"lower bound below 0", Rechenart::Quotient, zwei, untereNegativ, 4, kTeiler},
        {"lower bound below 0", Rechenart::Quotient, zwei, untereNegativ, 5, kTeiler},
        {"lower bound below 0", Rechenart::Quotient, zwei, untereNegativ, 6, kTeiler},
        {"lower bound below 0", Rechenart::Quotient, zwei, untereNegativ, 7, kTeiler},
        {"divisor 0", Rechenart::Quotient, kBeispiel1, null, 1, kTeiler},
        {"divisor 0", Rechenart::Quotient, kBeispiel1, null, 7, kTeiler},
        // the value 0 of a product or a quotient leaves out only the percentages
        {"factor 0", Rechenart::Produkt, null, kBeispiel2, 3,
         "Division durch Null: die Größe ist 0."},
        {"factor 0", Rechenart::Produkt, null, kBeispiel2, 5,
         "Untere Grenze = min(O₁ · O₂; O₁ · U₂; U₁ · O₂; U₁ · U₂) = U₁ · O₂ = -0,5 · 3,5 = "
         "-1,75"},
        {"dividend 0", Rechenart::Quotient, null, kBeispiel2, 4,
         "Obere Grenze = max(O₁ : O₂; O₁ : U₂; U₁ : O₂; U₁ : U₂) = O₁ : U₂ = 0,5 : 2,5 = 0,2"},
        {"dividend 0", Rechenart::Quotient, null, kBeispiel2, 7,
         "Division durch Null: die Größe ist 0."},
        {"exponent form", Rechenart::Produkt, kKlein, kBeispiel2, 1,
         "Größe = G₁ · G₂ = 1E-5 · 3 = 3E-5\n"
         "Zuverlässige Stellen: 3E-5 ± 2E-5 → (3,0 ± 2,3) · 10⁻⁵; 0,7 · 10⁻⁵ ≤ x ≤ 5,3 · 10⁻⁵"},
        {"exponent form", Rechenart::Produkt, kKlein, kBeispiel2, 4,
         "Obere Grenze = O₁ · O₂ = 1,5E-5 · 3,5 = 5,25E-5"},
        // the value 0 ends the difference before its percentages
        {"equal values", Rechenart::Differenz, fuenf, fuenf, 1,
         "Größe = G₁ − G₂ = 5 − 5 = 0\n"
         "Zuverlässige Stellen: 0 ± 1 → 0,0 ± 1,0; -1,0 ≤ x ≤ 1,0"},
        {"equal values", Rechenart::Differenz, fuenf, fuenf, 2,
         "Absoluter Fehler = Schwankungsbreite : 2 = 2 : 2 = 1"},
        {"equal values", Rechenart::Differenz, fuenf, fuenf, 3,
         "Division durch Null: die Werte sind gleich."},
        {"equal values", Rechenart::Differenz, fuenf, fuenf, 7,
         "Division durch Null: die Werte sind gleich."},
    };
    for (const Randfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A difference of 3 and 12,5 shows what the table is after: its value is -9,5, so the
        // percentages are taken of |-9,5|, and the negative lower bound stands in brackets behind
        // the minus sign.
        ErwarteKombination(Gitter(fall.rechenart, fall.e1, fall.e2),
                           {fall.rechenart, fall.zeile, fall.erwartet});
    }
}

// A percentage cell that still shows an older figure or "x" beside the value 0 gets the reason,
// not a working that divides by 0.
TEST_F(FigureWorking, PercentagesOfAValueOfZero) {
    const Eingabe fuenf{"5", "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
    for (const char* alt : {"5,78947368421053", "x"}) {
        SCOPED_TRACE(alt);
        Zellenspeicher gitter = Gitter(Rechenart::Produkt, kBeispiel1, fuenf);
        // Replaces the computed product 12,5 · 5 = 62,5 by 0 while row 3 keeps a text that does
        // not fit it. The value in row 1 decides the answer, whatever the percentage cell shows.
        gitter.Schreibe(3, 1, "0");
        gitter.Schreibe(3, 3, alt);
        EXPECT_EQ(BeschreibeRechenwegKombination(gitter, Rechenart::Produkt, 3),
                  "Division durch Null: die Größe ist 0.");
    }
}

// Bounds computed as the largest and smallest of the four combinations of the bounds, as the
// grid shows them once a lower bound is not above 0: the working names the combination chosen.
TEST_F(FigureWorking, BoundsFromTheFourCombinations) {
    // The bounds are -1 and 3, those of the other quantity 2,5 and 3,5. The four products are
    // 10,5, 7,5, -3,5 and -2,5, the four quotients about 0,857, 1,2, -0,286 and -0,4; the largest
    // and smallest of each set are the bounds expected.
    const Eingabe ueberDemWert{"1", "2", Fehlerquelle::Manuell, Fehlerart::Absolut};
    const struct {
        Rechenart rechenart;
        const char* obere;
        const char* untere;
        const char* erwarteteObere;
        const char* erwarteteUntere;
    } faelle[] = {
        {Rechenart::Produkt, "10,5", "-3,5",
         "Obere Grenze = max(O₁ · O₂; O₁ · U₂; U₁ · O₂; U₁ · U₂) = O₁ · O₂ = 3 · 3,5 = 10,5",
         "Untere Grenze = min(O₁ · O₂; O₁ · U₂; U₁ · O₂; U₁ · U₂) = U₁ · O₂ = -1 · 3,5 = -3,5"},
        {Rechenart::Quotient, "1,2", "-0,4",
         "Obere Grenze = max(O₁ : O₂; O₁ : U₂; U₁ : O₂; U₁ : U₂) = O₁ : U₂ = 3 : 2,5 = 1,2",
         "Untere Grenze = min(O₁ : O₂; O₁ : U₂; U₁ : O₂; U₁ : U₂) = U₁ : U₂ = -1 : 2,5 = -0,4"},
    };
    for (const auto& fall : faelle) {
        Zellenspeicher gitter;
        SchreibeGroesse(gitter, 1, Gesetzt(ueberDemWert));
        SchreibeGroesse(gitter, 2, Gesetzt(kBeispiel2));
        // Only the two bounds are written into column 3. The working takes its result from there
        // and finds the combination to name from the bounds in columns 1 and 2.
        gitter.Schreibe(3, 4, fall.obere);
        gitter.Schreibe(3, 5, fall.untere);
        EXPECT_EQ(BeschreibeRechenwegKombination(gitter, fall.rechenart, 4), fall.erwarteteObere);
        EXPECT_EQ(BeschreibeRechenwegKombination(gitter, fall.rechenart, 5), fall.erwarteteUntere);
    }
}

// Texts no computation writes, such as one beyond the extended range, give a working too; such
// a bound counts as 0.
TEST_F(FigureWorking, NoThrowForAnyCellText) {
    Zellenspeicher gitter = Gitter(Rechenart::Produkt, kBeispiel1, kBeispiel2);
    // Overwrites the lower bound of quantity 1 after the product has been computed, so 31,125
    // stays as the result. With this bound counted as 0, U₁ · O₂ and U₁ · U₂ both give 0, and the
    // first in the listed order is named. The cell's own text appears in the working unchanged.
    gitter.Schreibe(1, 5, "-1E9999");
    EXPECT_EQ(BeschreibeRechenwegKombination(gitter, Rechenart::Produkt, 5),
              "Untere Grenze = min(O₁ · O₂; O₁ · U₂; U₁ · O₂; U₁ · U₂) = U₁ · O₂ = -1E9999 · 3,5 = "
              "31,125");
}

// The numbers stand as the grid writes them under the separator in force.
TEST_F(FigureWorking, DecimalPoint) {
    // The cells store finished text, so the separator must be set before the grid is written. The
    // records are set from numbers because the shared entries are spelt with a comma.
    SetzeDezimaltrenner('.');
    TGroesse g1;
    TGroesse g2;
    SetzeGroesse(g1, 12.5, 0.05, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut);
    SetzeGroesse(g2, 3, 0.5, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut);
    Zellenspeicher gitter;
    SchreibeGroesse(gitter, 1, g1);
    SchreibeGroesse(gitter, 2, g2);
    BerechneProdukt(g1, g2, gitter);
    EXPECT_EQ(BeschreibeRechenwegKombination(gitter, Rechenart::Produkt, 1),
              "Größe = G₁ · G₂ = 12.5 · 3 = 37.5\n"
              "Zuverlässige Stellen: 37.5 ± 6.4 → 38 ± 7; 31 ≤ x ≤ 45");
    EXPECT_EQ(BeschreibeRechenwegKombination(gitter, Rechenart::Produkt, 4),
              "Obere Grenze = O₁ · O₂ = 12.55 · 3.5 = 43.925");
}

} // namespace
