#include "core/refresh.h"

#include "cell_fixtures.h"
#include "decimal_comma_test.h"
#include "floating_point_fault.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Refresh = DecimalCommaTest;

// The figures of a record go into rows 1 to 7 of the one column given, in row order.
TEST_F(Refresh, SchreibeGroesseWritesTheWorkedExamplesIntoOneColumn) {
    const struct {
        TGroesse groesse;
        Spaltentexte texte;
    } faelle[] = {
        {Automatisch(kBeispielEingabe1), kBeispielGroesse1},
        {Automatisch(kBeispielEingabe2), kBeispielGroesse2},
        {Manuell(200, 5, Fehlerart::Relativ), {"200", "10", "5", "210", "190", "20", "10"}},
        // A percentage of the value 0 is none, and its cell says so.
        {Automatisch("0"), {"0", "0,5", "x", "0,5", "-0,5", "1", "x"}},
        {Manuell(0, 5, Fehlerart::Relativ), {"0", "0", "5", "0", "0", "0", "x"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.texte[0]);
        Protokoll gitter;
        SchreibeGroesse(gitter, 2, fall.groesse);
        EXPECT_EQ(gitter.zugriffe,
                  (std::vector<std::string>{"S21", "S22", "S23", "S24", "S25", "S26", "S27"}));
        EXPECT_EQ(LiesSpalte(gitter, 2), fall.texte);
    }
}

// A fault ends only its own combination: the grids after it are computed all the same, and the
// first fault comes back.
TEST_F(Refresh, BerechneKombinationenGoesOnPastAFault) {
    Zellenspeicher summe, differenz, produkt, quotient;
    for (Zellen* gitter : {&summe, &differenz, &produkt, &quotient}) {
        FuelleSpalte3(*gitter, "alt");
    }
    const std::optional<EMathError> fehler = BerechneKombinationen(
        Automatisch("5"), Automatisch("5"), summe, differenz, produkt, quotient);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Art(), Gleitkommafehler::DivisionDurchNull);
    EXPECT_EQ(Spalte3(summe), (Spaltentexte{"10", "1", "10", "11", "9", "2", "20"}));
    EXPECT_EQ(Spalte3(differenz), (Spaltentexte{"0", "1", "x", "1", "-1", "2", "x"}));
    EXPECT_EQ(Spalte3(produkt), (Spaltentexte{"25", "5", "20", "30,25", "20,25", "10", "40"}));
    EXPECT_EQ(Spalte3(quotient)[0], "1");

    EXPECT_FALSE(BerechneKombinationen(Automatisch("5"), Automatisch("3"), summe, differenz,
                                       produkt, quotient));
    EXPECT_EQ(Spalte3(differenz)[2], "50");
}

} // namespace
