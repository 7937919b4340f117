#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "floating_point_fault.h"
#include "number_text.h"
#include "quantity.h"
#include "stored_figures.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <optional>
#include <string>

namespace {

using QuantityFigures = DecimalCommaTest;

constexpr const char* kNamen[7] = {"Wert",
                                   "ObereGrenze",
                                   "UntereGrenze",
                                   "Schwankungsbreite",
                                   "SchwankungsbreiteProzent",
                                   "AbsoluterFehler",
                                   "RelativerFehler"};

// A figure as a grid cell shows it: its number text, "x" for none.
std::string Text(std::optional<double> figur) {
    return figur ? ZahlZuText(*figur) : "x";
}

// Figures in grid order, as a column of the result grids shows them.
Spaltentexte AlsTexteInGitterfolge(const TGroesse& g) {
    return {Text(g.Wert),
            Text(g.AbsoluterFehler),
            Text(g.RelativerFehler),
            Text(g.ObereGrenze),
            Text(g.UntereGrenze),
            Text(g.Schwankungsbreite),
            Text(g.SchwankungsbreiteProzent)};
}

struct Beispiel {
    double wert;
    double autoFehler;
    double eingegebenerFehler;
    Fehlerquelle quelle;
    Fehlerart art;
    Spaltentexte figuren;
};

TEST_F(QuantityFigures, WorkedExamples) {
    const Beispiel faelle[] = {
        {12.5, 0.05, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut, kBeispielGroesse1},
        {3, 0.5, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut, kBeispielGroesse2},
        {200,
         0.5,
         5,
         Fehlerquelle::Manuell,
         Fehlerart::Relativ,
         {"200", "10", "5", "210", "190", "20", "10"}},
        // Neither the entered error nor the kind counts with the automatic source.
        {12.5, 0.05, 7, Fehlerquelle::Automatisch, Fehlerart::Relativ, kBeispielGroesse1},
        {12.5, 0.5, 0.05, Fehlerquelle::Manuell, Fehlerart::Absolut, kBeispielGroesse1},
        // A given error of 0 leaves both bounds on the value.
        {4, 0.5, 0, Fehlerquelle::Manuell, Fehlerart::Absolut, {"4", "0", "0", "4", "4", "0", "0"}},
        {4, 0.5, 0, Fehlerquelle::Manuell, Fehlerart::Relativ, {"4", "0", "0", "4", "4", "0", "0"}},
        // An error of the whole value puts the lower bound on 0, a larger one below it.
        {7,
         0.5,
         100,
         Fehlerquelle::Manuell,
         Fehlerart::Relativ,
         {"7", "7", "100", "14", "0", "14", "200"}},
        {2,
         0.5,
         3,
         Fehlerquelle::Manuell,
         Fehlerart::Absolut,
         {"2", "3", "150", "5", "-1", "6", "300"}},
        {2,
         0.5,
         250,
         Fehlerquelle::Manuell,
         Fehlerart::Relativ,
         {"2", "5", "250", "7", "-3", "10", "500"}},
        // No entry is negative, but the percentages are of the magnitude all the same.
        {-4,
         0.5,
         0,
         Fehlerquelle::Automatisch,
         Fehlerart::Absolut,
         {"-4", "0,5", "12,5", "-3,5", "-4,5", "1", "25"}},
    };
    for (const Beispiel& fall : faelle) {
        SCOPED_TRACE(ZahlZuText(fall.wert));
        TGroesse g;
        EXPECT_FALSE(SetzeGroesse(g, fall.wert, fall.autoFehler, fall.eingegebenerFehler,
                                  fall.quelle, fall.art));
        EXPECT_EQ(AlsTexteInGitterfolge(g), fall.figuren);
    }
}

TEST_F(QuantityFigures, RelativeErrorOfHundredGivesLowerBoundZeroExactly) {
    TGroesse g;
    SetzeGroesse(g, 0.1, 0, 100, Fehlerquelle::Manuell, Fehlerart::Relativ);
    EXPECT_EQ(g.AbsoluterFehler, 0.1);
    EXPECT_EQ(g.UntereGrenze, 0.0);
}

struct Figurfall {
    double wert;
    double fehler; // entered by hand
    Fehlerart art;
    const char* figur; // its name in kNamen
    double erwartet;
};

std::optional<double> Figur(const TGroesse& g, const std::string& name) {
    for (int i = 0; i < 7; ++i) {
        if (name == kNamen[i]) {
            return InSpeicherfolge(g)[std::size_t(i)];
        }
    }
    ADD_FAILURE() << "no figure " << name;
    return std::nullopt;
}

// Each figure as exact rational arithmetic gives it: every rule evaluated in extended from the
// stored figures and rounded to double once, when stored. Beside each line, what a plausible
// mistake gives instead.
TEST_F(QuantityFigures, EachFigureRoundsOnceFromStoredFigures) {
    using enum Fehlerart;
    const Figurfall faelle[] = {
        {83.388, 3.12, Absolut, "Wert", 0x1.4d8d4fdf3b646p+6},
        // In double: 0x1.deeaf6e68b2e4p+1.
        {83.388, 3.12, Absolut, "RelativerFehler", 0x1.deeaf6e68b2e5p+1},
        // Exactly rounded in one step: 0x1.48e2068a702d5p+3.
        {93.699, 9.63, Absolut, "RelativerFehler", 0x1.48e2068a702d4p+3},
        // (A x 100) / W: ...199p+2.
        {876.31, 64, Absolut, "RelativerFehler", 0x1.d36a1ca28e19ap+2},
        // W x (R / 100): ...851p+10.
        {1490.1, 105, Relativ, "AbsoluterFehler", 0x1.8726b851eb852p+10},
        // W + the unrounded absolute error: ...27bp+6.
        {99.167, 8.5, Relativ, "ObereGrenze", 0x1.ae6280f12c27ap+6},
        // W + A in double, 1 + 2^-53 + 2^-105: 0x1.0000000000001p+0.
        {1, 0x1.0000000000001p-53, Absolut, "ObereGrenze", 0x1p+0},
        // W - the unrounded absolute error: ...f8dp+5.
        {62.29, 6.55, Relativ, "UntereGrenze", 0x1.d1ae1719f7f8cp+5},
        // ObereGrenze - UntereGrenze: ...6a0p+4.
        {99.167, 8.5, Relativ, "Schwankungsbreite", 0x1.0dbbf727136a4p+4},
        // (S x 100) / W: ...f41p-14.
        {154.4566, 0.00005, Absolut, "SchwankungsbreiteProzent", 0x1.0f8d616b71f42p-14},
    };
    for (const Figurfall& fall : faelle) {
        SCOPED_TRACE(ZahlZuText(fall.wert) + ", " + ZahlZuText(fall.fehler));
        TGroesse g;
        SetzeGroesse(g, fall.wert, 0, fall.fehler, Fehlerquelle::Manuell, fall.art);
        EXPECT_EQ(Figur(g, fall.figur), fall.erwartet);
    }
}

// A record whose every figure is distinct, to see after a fault which figures were written.
TGroesse Vorbelegt() {
    TGroesse g;
    g.Wert = 101;
    g.ObereGrenze = 102;
    g.UntereGrenze = 103;
    g.Schwankungsbreite = 104;
    g.SchwankungsbreiteProzent = 105;
    g.AbsoluterFehler = 106;
    g.RelativerFehler = 107;
    return g;
}

struct Fehlerfall {
    const char* name;
    double wert;
    double autoFehler;
    double eingegebenerFehler;
    Fehlerquelle quelle;
    Fehlerart art;
    Gleitkommafehler fehler;
    // Stored order: Wert, ObereGrenze, UntereGrenze, Schwankungsbreite,
    // SchwankungsbreiteProzent, AbsoluterFehler, RelativerFehler. The new value of each figure
    // written before the fault, kAlt for one that keeps its previous value.
    std::array<std::optional<double>, 7> neu;
};

constexpr std::nullopt_t kAlt = std::nullopt;

void ErwarteFehler(const Fehlerfall& fall) {
    SCOPED_TRACE(fall.name);
    const TGroesse vorher = Vorbelegt();
    TGroesse g = vorher;
    try {
        SetzeGroesse(g, fall.wert, fall.autoFehler, fall.eingegebenerFehler, fall.quelle, fall.art);
        ADD_FAILURE() << "no fault";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Art(), fall.fehler);
    }
    const Figuren alt = InSpeicherfolge(vorher);
    const Figuren jetzt = InSpeicherfolge(g);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(jetzt[i] != alt[i], fall.neu[i].has_value()) << kNamen[i];
        if (fall.neu[i]) {
            EXPECT_EQ(jetzt[i], *fall.neu[i]) << kNamen[i];
        }
    }
}

// The value 0 is a quantity like any other, only its percentages cannot be computed: every figure
// of the record is new, the two percentages none where they would divide by 0, and the first
// division's fault comes back.
TEST_F(QuantityFigures, ValueZeroHasNoPercentages) {
    using enum Fehlerquelle;
    using enum Fehlerart;
    const struct {
        const char* name;
        double autoFehler;
        double eingegebenerFehler;
        Fehlerquelle quelle;
        Fehlerart art;
        Gleitkommafehler fehler;
        Spaltentexte figuren;
    } faelle[] = {
        {"automatic",
         0.5,
         3,
         Automatisch,
         Relativ,
         Gleitkommafehler::DivisionDurchNull,
         {"0", "0,5", "x", "0,5", "-0,5", "1", "x"}},
        {"automatic, error 0",
         0,
         3,
         Automatisch,
         Absolut,
         Gleitkommafehler::UngueltigeOperation,
         {"0", "0", "x", "0", "0", "0", "x"}},
        {"absolute",
         0.5,
         2,
         Manuell,
         Absolut,
         Gleitkommafehler::DivisionDurchNull,
         {"0", "2", "x", "2", "-2", "4", "x"}},
        {"absolute, error 0",
         0.5,
         0,
         Manuell,
         Absolut,
         Gleitkommafehler::UngueltigeOperation,
         {"0", "0", "x", "0", "0", "0", "x"}},
        // The relative error is the one typed; only the spread in percent divides by the value.
        {"relative",
         0.5,
         5,
         Manuell,
         Relativ,
         Gleitkommafehler::UngueltigeOperation,
         {"0", "0", "5", "0", "0", "0", "x"}},
        {"relative, error 0",
         0.5,
         0,
         Manuell,
         Relativ,
         Gleitkommafehler::UngueltigeOperation,
         {"0", "0", "0", "0", "0", "0", "x"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TGroesse g = Vorbelegt();
        const std::optional<EMathError> fehler =
            SetzeGroesse(g, 0, fall.autoFehler, fall.eingegebenerFehler, fall.quelle, fall.art);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->Art(), fall.fehler);
        EXPECT_EQ(AlsTexteInGitterfolge(g), fall.figuren);
    }
}

// The overflowing figure and all later ones keep their previous values.
TEST_F(QuantityFigures, OverflowStopsAtTheFigureThatLeavesTheDoubleRange) {
    using enum Fehlerquelle;
    using enum Fehlerart;
    const Fehlerfall faelle[] = {
        {"RelativerFehler",
         1e-300,
         0,
         1e10,
         Manuell,
         Absolut,
         Gleitkommafehler::Ueberlauf,
         {1e-300, kAlt, kAlt, kAlt, kAlt, 1e10, kAlt}},
        {"ObereGrenze",
         DBL_MAX,
         0,
         DBL_MAX,
         Manuell,
         Absolut,
         Gleitkommafehler::Ueberlauf,
         {DBL_MAX, kAlt, kAlt, kAlt, kAlt, DBL_MAX, 100.0}},
        {"Schwankungsbreite",
         1e307,
         0,
         1e308,
         Manuell,
         Absolut,
         Gleitkommafehler::Ueberlauf,
         {1e307, 1.1e308, -9e307, kAlt, kAlt, 1e308, 1000.0}},
        {"SchwankungsbreiteProzent",
         1e-306,
         0,
         1,
         Manuell,
         Absolut,
         Gleitkommafehler::Ueberlauf,
         {1e-306, 1.0, -1.0, 2.0, kAlt, 1.0, 1e308}},
        {"AbsoluterFehler",
         1e300,
         0,
         1e300,
         Manuell,
         Relativ,
         Gleitkommafehler::Ueberlauf,
         {1e300, kAlt, kAlt, kAlt, kAlt, kAlt, 1e300}},
    };
    for (const Fehlerfall& fall : faelle) {
        ErwarteFehler(fall);
    }
}

// Nothing of the earlier quantity stays.
TEST_F(QuantityFigures, ValueZeroAfterAnEarlierQuantity) {
    TGroesse g;
    EXPECT_FALSE(SetzeGroesse(g, 5, 0.5, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut));
    EXPECT_TRUE(SetzeGroesse(g, 0, 0.05, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut));
    EXPECT_EQ(AlsTexteInGitterfolge(g),
              (Spaltentexte{"0", "0,05", "x", "0,05", "-0,05", "0,1", "x"}));
}

TEST_F(QuantityFigures, FaultMessages) {
    EXPECT_STREQ(EMathError(Gleitkommafehler::DivisionDurchNull).what(),
                 "Gleitkommadivision durch Null");
    EXPECT_STREQ(EMathError(Gleitkommafehler::UngueltigeOperation).what(),
                 "Ungültige Gleitkommaoperation");
    EXPECT_STREQ(EMathError(Gleitkommafehler::Ueberlauf).what(), "Gleitkommaüberlauf");
}

// Results below the double range round to a subnormal or to 0 and are no fault; the largest
// double itself is stored, and so is a result above it that rounds down to it. The last unit of
// DBL_MAX is 2^971: a result is refused only from DBL_MAX + 2^970 on, where the tie goes to the
// even neighbour, 2^1024.
TEST_F(QuantityFigures, UnderflowAndTheLargestDoubleAreNoFault) {
    TGroesse g;
    EXPECT_NO_THROW(SetzeGroesse(g, 1e308, 0, 1e-320, Fehlerquelle::Manuell, Fehlerart::Absolut));
    EXPECT_EQ(g.RelativerFehler, 0.0);
    EXPECT_EQ(g.Schwankungsbreite, 2e-320);
    EXPECT_NO_THROW(SetzeGroesse(g, DBL_MAX, 0, 1e290, Fehlerquelle::Manuell, Fehlerart::Absolut));
    EXPECT_EQ(g.ObereGrenze, DBL_MAX);
    EXPECT_EQ(g.Schwankungsbreite, 2e290);

    EXPECT_EQ(SpeichereDouble(DBL_MAX), DBL_MAX);
    EXPECT_EQ(SpeichereDouble(Extended(DBL_MAX) * 2 / 2), DBL_MAX);
    EXPECT_EQ(SpeichereDouble(Extended(DBL_MAX) + 0x1p969L), DBL_MAX);
    EXPECT_EQ(SpeichereDouble(Extended(DBL_MAX) + (0x1p970L - 0x1p960L)), DBL_MAX);
    EXPECT_THROW(SpeichereDouble(Extended(DBL_MAX) + 0x1p970L), EMathError);
    EXPECT_EQ(SpeichereDouble(Extended(DBL_MIN) / 4), DBL_MIN / 4);
    EXPECT_THROW(SpeichereDouble(Extended(DBL_MAX) * 2), EMathError);
    EXPECT_THROW(SpeichereDouble(-Extended(DBL_MAX) * 2), EMathError);
}

} // namespace
