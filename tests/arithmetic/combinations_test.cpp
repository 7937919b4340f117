#include "cell_fixtures.h"
#include "combinations.h"
#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "entry_reader.h"
#include "extended.h"
#include "floating_point_fault.h"
#include "grid_rows.h"
#include "memory_cells.h"
#include "number_text.h"
#include "quantity.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Combinations = DecimalCommaTest;

using Berechnung = std::optional<EMathError> (*)(const std::optional<TGroesse>&,
                                                 const std::optional<TGroesse>&, Zellen&);

struct Kombination {
    const char* name;
    Berechnung berechne;
    Spaltentexte erwartet;
};

void ErwarteSpalten(const std::optional<TGroesse>& g1, const std::optional<TGroesse>& g2,
                    const std::vector<Kombination>& kombinationen) {
    for (const Kombination& k : kombinationen) {
        SCOPED_TRACE(k.name);
        Zellenspeicher gitter;
        EXPECT_FALSE(k.berechne(g1, g2, gitter));
        EXPECT_EQ(Spalte3(gitter), k.erwartet);
    }
}

const Spaltentexte kKreuze = {"x", "x", "x", "x", "x", "x", "x"};

TEST_F(Combinations, WorkedExample) {
    ErwarteSpalten(Automatisch(kBeispielEingabe1), Automatisch(kBeispielEingabe2),
                   {
                       {"Summe", BerechneSumme, kBeispielSumme},
                       {"Differenz", BerechneDifferenz, kBeispielDifferenz},
                       {"Produkt", BerechneProdukt, kBeispielProdukt},
                       {"Quotient", BerechneQuotient, kBeispielQuotient},
                   });
}

// A quantity not given yet counts as 0 in sum and difference; product and quotient need both.
TEST_F(Combinations, QuantityTwoNeverSet) {
    ErwarteSpalten(Automatisch(kBeispielEingabe1), std::nullopt,
                   {
                       {"Summe", BerechneSumme, kBeispielGroesse1},
                       {"Differenz", BerechneDifferenz, kBeispielGroesse1},
                       {"Produkt", BerechneProdukt, kKreuze},
                       {"Quotient", BerechneQuotient, kKreuze},
                   });
}

// The difference comes out negative, its relative error and spread in percent do not: they are
// taken of the value's magnitude.
TEST_F(Combinations, QuantityOneNeverSet) {
    ErwarteSpalten(std::nullopt, Automatisch(kBeispielEingabe2),
                   {
                       {"Summe", BerechneSumme, kBeispielGroesse2},
                       {"Differenz",
                        BerechneDifferenz,
                        {"-3", "0,5", "16,6666666666667", "-2,5", "-3,5", "1", "33,3333333333333"}},
                       {"Produkt", BerechneProdukt, kKreuze},
                       {"Quotient", BerechneQuotient, kKreuze},
                   });
}

// The bounds come from the four corners, so the product needs no guard: a lower bound of 0 on
// either side is computed, in either order. A divisor whose lower bound is 0 has no quotient, a
// dividend whose lower bound is 0 has one.
TEST_F(Combinations, LowerBoundZeroStopsOnlyTheQuotientByIt) {
    const TGroesse g1 = Automatisch(kBeispielEingabe1);
    const TGroesse halbUmHalb = Manuell(0.5, 0.5, Fehlerart::Absolut);  // 0 to 1
    const TGroesse einsUmEins = Manuell(1, 1, Fehlerart::Absolut);      // 0 to 2
    const TGroesse vierUmHundert = Manuell(4, 100, Fehlerart::Relativ); // 0 to 8
    const TGroesse nullBisZehn = Manuell(5, 5, Fehlerart::Absolut);     // 0 to 10
    const TGroesse drei = Automatisch(kBeispielEingabe2);               // 2,5 to 3,5
    for (const TGroesse* g : {&halbUmHalb, &einsUmEins, &vierUmHundert, &nullBisZehn}) {
        ASSERT_EQ(g->UntereGrenze, 0);
    }
    const Spaltentexte dreiMalNullBisZehn = {"15", "17,5", "116,666666666667", "35",
                                             "0",  "35",   "233,333333333333"};
    const struct {
        const char* name;
        TGroesse g1;
        TGroesse g2;
        Spaltentexte produkt;
    } faelle[] = {
        {"12,5 times 0,5 +- 0,5",
         g1,
         halbUmHalb,
         {"6,25", "6,275", "100,4", "12,55", "0", "12,55", "200,8"}},
        {"12,5 times 1 +- 1",
         g1,
         einsUmEins,
         {"12,5", "12,55", "100,4", "25,1", "0", "25,1", "200,8"}},
        {"12,5 times 4 +- 100 %",
         g1,
         vierUmHundert,
         {"50", "50,2", "100,4", "100,4", "0", "100,4", "200,8"}},
        {"3 times 0 to 10", drei, nullBisZehn, dreiMalNullBisZehn},
        {"0 to 10 times 3", nullBisZehn, drei, dreiMalNullBisZehn},
    };
    for (const auto& fall : faelle) {
        ErwarteSpalten(fall.g1, fall.g2, {{fall.name, BerechneProdukt, fall.produkt}});
    }
    for (const TGroesse& teiler : {halbUmHalb, einsUmEins, vierUmHundert, nullBisZehn}) {
        ErwarteSpalten(g1, teiler, {{"divisor from 0", BerechneQuotient, kKreuze}});
    }
    Zellenspeicher gitter;
    EXPECT_FALSE(BerechneQuotient(nullBisZehn, drei, gitter));
    EXPECT_EQ(gitter.Lies(3, kZeileWert), "1,66666666666667");
    EXPECT_EQ(gitter.Lies(3, kZeileObereGrenze), "4");
    EXPECT_EQ(gitter.Lies(3, kZeileUntereGrenze), "0");
}

// A negative difference relates its errors to the value's magnitude.
TEST_F(Combinations, NegativeDifferenceHasPositivePercentages) {
    ErwarteSpalten(
        Automatisch("0,87"), Automatisch("2,3"),
        {{"Differenz",
          BerechneDifferenz,
          {"-1,43", "0,055", "3,84615384615385", "-1,375", "-1,485", "0,11", "7,69230769230769"}}});
}

// Row 2 is half the spread as row 6 reads back, not half the unrounded difference of the bounds
// (which would give 5,18108349999989 and 0,0999999999985448).
TEST_F(Combinations, AbsoluteErrorIsHalfTheSpreadText) {
    ErwarteSpalten(
        Automatisch("5600,48"), Automatisch("980,2119"),
        {{"Produkt",
          BerechneProdukt,
          {"5489657,141712", "5,1810834999999", "9,43789997490468E-5", "5489662,32279575",
           "5489651,96062875", "10,3621669999998", "0,000188757999498094"}}});
    ErwarteSpalten(Automatisch("314,2"), Automatisch("89814364,6"),
                   {{"Differenz",
                     BerechneDifferenz,
                     {"-89814050,4", "0,099999999998545", "1,11341153809655E-7", "-89814050,3",
                      "-89814050,5", "0,19999999999709", "2,2268230761931E-7"}}});
}

struct Zellfall {
    const char* eingabe1;
    const char* eingabe2;
    Berechnung berechne;
    int zeile;
    const char* text;
};

// Value and bounds are computed in extended from the stored doubles, and the percent rows
// divide before they scale. Beside each line, what a plausible mistake writes instead.
TEST_F(Combinations, EachCellIsComputedInExtended) {
    const Zellfall faelle[] = {
        // Added in double: 178182,504193881.
        {"262,0041938815", "177920,5", BerechneSumme, kZeileWert, "178182,504193882"},
        // (a x 100) / W: 0,000846796108433012.
        {"1,5", "6493,57", BerechneSumme, kZeileRelativerFehler, "0,000846796108433011"},
    };
    for (const Zellfall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.eingabe1) + " and " + fall.eingabe2);
        Zellenspeicher gitter;
        fall.berechne(Automatisch(fall.eingabe1), Automatisch(fall.eingabe2), gitter);
        EXPECT_EQ(gitter.Lies(3, fall.zeile), fall.text);
    }
}

// With a lower bound below 0 the bounds of a product or a quotient are the largest and the
// smallest of the four combinations of the bounds; a divisor range that reaches 0 has no quotient.
TEST_F(Combinations, BoundsAcrossZeroAreTheExtremesOfTheFourCombinations) {
    const TGroesse einsUmZwei = Manuell(1, 2, Fehlerart::Absolut);   // -1 to 3
    const TGroesse zweiUmDrei = Manuell(2, 3, Fehlerart::Absolut);   // -1 to 5
    const TGroesse zweiUmHalb = Manuell(2, 0.5, Fehlerart::Absolut); // 1,5 to 2,5
    const TGroesse drei = Automatisch(kBeispielEingabe2);            // 2,5 to 3,5
    const Spaltentexte dreiMalEinsUmZwei = {"3",    "7",  "233,333333333333", "10,5",
                                            "-3,5", "14", "466,666666666667"};
    const struct {
        const char* name;
        TGroesse g1;
        TGroesse g2;
        Berechnung berechne;
        Spaltentexte erwartet;
    } faelle[] = {
        // The rules for positive ranges would give 15 and 1.
        {"product, both across 0",
         einsUmZwei,
         zweiUmDrei,
         BerechneProdukt,
         {"2", "10", "500", "15", "-5", "20", "1000"}},
        {"product, the first across 0", einsUmZwei, drei, BerechneProdukt, dreiMalEinsUmZwei},
        {"product, the second across 0", drei, einsUmZwei, BerechneProdukt, dreiMalEinsUmZwei},
        // The rules for positive ranges would give the lower bound -0,4.
        {"quotient, the dividend across 0",
         einsUmZwei,
         zweiUmHalb,
         BerechneQuotient,
         {"0,5", "1,33333333333334", "266,666666666668", "2", "-0,666666666666667",
          "2,66666666666667", "533,333333333334"}},
        {"quotient, both across 0", einsUmZwei, zweiUmDrei, BerechneQuotient, kKreuze},
        {"quotient, the divisor across 0", Automatisch(kBeispielEingabe1), einsUmZwei,
         BerechneQuotient, kKreuze},
    };
    for (const auto& fall : faelle) {
        ErwarteSpalten(fall.g1, fall.g2, {{fall.name, fall.berechne, fall.erwartet}});
    }
}

// A value text of up to 7 digits before and after the comma, not 0.
std::string ZufallsWert(std::mt19937_64& zufall) {
    std::uniform_int_distribution<int> stellen(0, 7);
    std::uniform_int_distribution<int> ziffer(0, 9);
    for (;;) {
        std::string text;
        for (int i = stellen(zufall); i > 0; --i) {
            text += char('0' + ziffer(zufall));
        }
        const int nachKomma = stellen(zufall);
        if (nachKomma > 0) {
            text += ',';
        }
        for (int i = nachKomma; i > 0; --i) {
            text += char('0' + ziffer(zufall));
        }
        if (text.find_first_not_of("0,") != std::string::npos) {
            return text;
        }
    }
}

// A quantity as the window sets it from a random value text, with its automatic error or a random
// manual error below its value, absolute or relative; drawn again until its lower bound is above 0.
TGroesse ZufallsGroesse(std::mt19937_64& zufall) {
    std::uniform_real_distribution<double> anteil(0, 1);
    for (;;) {
        const std::string text = ZufallsWert(zufall);
        double wert = 0;
        double autoFehler = 0;
        EXPECT_EQ(LiesZahl(text, wert, autoFehler), 0) << text;
        TGroesse g;
        switch (zufall() % 3) {
        case 0:
            SetzeGroesse(g, wert, autoFehler, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut);
            break;
        case 1:
            g = Manuell(wert, wert * anteil(zufall), Fehlerart::Absolut);
            break;
        default:
            g = Manuell(wert, 100 * anteil(zufall), Fehlerart::Relativ);
            break;
        }
        if (g.UntereGrenze > 0) {
            return g;
        }
    }
}

// Whenever every lower bound is above 0 the extremes are what the rules for positive ranges give:
// O1 x O2 and U1 x U2, O1 / U2 and U1 / O2, each computed in extended from the stored doubles.
// Rows 2, 3, 6 and 7 follow from the texts of rows 1, 4 and 5, so the whole column is the same.
TEST_F(Combinations, PositiveBoundsGiveExactlyTheRulesForPositiveRanges) {
    std::mt19937_64 zufall(20261230);
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        const TGroesse g1 = ZufallsGroesse(zufall);
        const TGroesse g2 = ZufallsGroesse(zufall);
        SCOPED_TRACE(ZahlZuText(g1.Wert) + " +- " + ZahlZuText(g1.AbsoluterFehler) + " and " +
                     ZahlZuText(g2.Wert) + " +- " + ZahlZuText(g2.AbsoluterFehler));
        const Extended o1 = g1.ObereGrenze, u1 = g1.UntereGrenze;
        Zellenspeicher produkt, quotient;
        BerechneProdukt(g1, g2, produkt);
        BerechneQuotient(g1, g2, quotient);
        EXPECT_EQ(produkt.Lies(3, kZeileObereGrenze), ZahlZuText(o1 * g2.ObereGrenze));
        EXPECT_EQ(produkt.Lies(3, kZeileUntereGrenze), ZahlZuText(u1 * g2.UntereGrenze));
        EXPECT_EQ(quotient.Lies(3, kZeileObereGrenze), ZahlZuText(o1 / g2.UntereGrenze));
        EXPECT_EQ(quotient.Lies(3, kZeileUntereGrenze), ZahlZuText(u1 / g2.ObereGrenze));
    }
}

struct Fehlerfall {
    const char* name;
    TGroesse g1;
    TGroesse g2;
    Berechnung berechne;
    Gleitkommafehler fehler;
};

// A value text that reads back as 0 faults at the relative error: rows 1, 4, 5, 6 and 2 hold
// their new texts, rows 3 and 7 "x", not what they held before.
TEST_F(Combinations, ValueZeroFaultsAtTheRelativeError) {
    const TGroesse null = Automatisch("0,0"); // -0,05 to 0,05
    const TGroesse nullOhneFehler = Manuell(0, 0, Fehlerart::Absolut);
    const Fehlerfall faelle[] = {
        {"equal values", Automatisch("5"), Automatisch("5"), BerechneDifferenz,
         Gleitkommafehler::DivisionDurchNull},
        {"equal values without error", Manuell(5, 0, Fehlerart::Absolut),
         Manuell(5, 0, Fehlerart::Relativ), BerechneDifferenz,
         Gleitkommafehler::UngueltigeOperation},
        {"two values 0", null, Automatisch("0"), BerechneSumme,
         Gleitkommafehler::DivisionDurchNull},
        {"a factor 0", Automatisch(kBeispielEingabe1), null, BerechneProdukt,
         Gleitkommafehler::DivisionDurchNull},
        {"a factor 0 without error", Automatisch(kBeispielEingabe1), nullOhneFehler,
         BerechneProdukt, Gleitkommafehler::UngueltigeOperation},
        {"a dividend 0", null, Automatisch(kBeispielEingabe2), BerechneQuotient,
         Gleitkommafehler::DivisionDurchNull},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zellenspeicher gitter;
        FuelleSpalte3(gitter, "alt");
        const std::optional<EMathError> fehler = fall.berechne(fall.g1, fall.g2, gitter);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->Art(), fall.fehler);
        const Spaltentexte texte = Spalte3(gitter);
        EXPECT_EQ(texte[0], "0");
        for (int zeile : {2, 4, 5, 6}) {
            EXPECT_NE(texte[zeile - 1], "alt") << "row " << zeile;
            EXPECT_NE(texte[zeile - 1], "x") << "row " << zeile;
        }
        EXPECT_EQ(texte[2], "x");
        EXPECT_EQ(texte[6], "x");
    }
}

// The equal values of the worked case: bounds and spread from 5 +- 0,5 on both sides.
TEST_F(Combinations, EqualValuesShowBoundsBeforeTheFault) {
    Zellenspeicher gitter;
    EXPECT_TRUE(BerechneDifferenz(Automatisch("5"), Automatisch("5"), gitter));
    EXPECT_EQ(Spalte3(gitter), (Spaltentexte{"0", "1", "x", "1", "-1", "2", "x"}));
}

// A column showing "x" that then faults keeps "x" in rows 3 and 7 beside the new figures.
TEST_F(Combinations, XThenFault) {
    const TGroesse g1 = Automatisch(kBeispielEingabe1);
    Zellenspeicher gitter;
    EXPECT_FALSE(BerechneProdukt(g1, std::nullopt, gitter));
    ASSERT_EQ(Spalte3(gitter), kKreuze);

    EXPECT_TRUE(BerechneProdukt(g1, Automatisch("0,0"), gitter));
    EXPECT_EQ(Spalte3(gitter),
              (Spaltentexte{"0", "0,6275", "x", "0,6275", "-0,6275", "1,255", "x"}));
}

TEST_F(Combinations, OrderOfWritesAndReads) {
    const TGroesse g1 = Automatisch(kBeispielEingabe1);
    const TGroesse g2 = Automatisch(kBeispielEingabe2);
    for (Berechnung berechne :
         {BerechneSumme, BerechneDifferenz, BerechneProdukt, BerechneQuotient}) {
        Protokoll gitter;
        berechne(g1, g2, gitter);
        EXPECT_EQ(gitter.zugriffe,
                  (std::vector<std::string>{"S31", "S34", "S35", "L34", "L35", "S36", "L36", "S32",
                                            "L32", "L31", "S33", "L36", "L31", "S37"}));
    }
    for (Berechnung berechne : {BerechneProdukt, BerechneQuotient}) {
        Protokoll gitter;
        berechne(g1, std::nullopt, gitter);
        EXPECT_EQ(gitter.zugriffe,
                  (std::vector<std::string>{"S31", "S34", "S35", "S36", "S32", "S33", "S37"}));
    }
}

// Only the divisor guards its combination: a lower bound at or below 0 gives "x", and so does an
// upper bound or a value of 0, which no entry gives beside a lower bound above 0. The product
// takes what the corners give, and a value of 0, of a factor or of the dividend, is computed.
TEST_F(Combinations, OnlyTheDivisorGuardsItsCombination) {
    const TGroesse g1 = Automatisch(kBeispielEingabe1);
    const TGroesse drei = Automatisch(kBeispielEingabe2);
    TGroesse obereNull = drei;
    obereNull.ObereGrenze = 0;
    TGroesse wertNull = drei;
    wertNull.Wert = 0;

    Zellenspeicher gitter;
    BerechneProdukt(g1, obereNull, gitter);
    EXPECT_EQ(gitter.Lies(3, 1), "37,5");
    // The largest corner, 12,55 x 2,5, not the upper bounds' product 0.
    EXPECT_EQ(gitter.Lies(3, 4), "31,375");
    for (const TGroesse& g2 : {obereNull, wertNull}) {
        BerechneQuotient(g1, g2, gitter);
        EXPECT_EQ(Spalte3(gitter), kKreuze);
    }

    ErwarteSpalten(Manuell(1, 1, Fehlerart::Absolut), drei,
                   {{"Produkt",
                     BerechneProdukt,
                     {"3", "3,5", "116,666666666667", "7", "0", "7", "233,333333333333"}}});

    const TGroesse null = Automatisch("0,0"); // -0,05 to 0,05
    const struct {
        const char* name;
        Berechnung berechne;
        TGroesse g1;
        TGroesse g2;
        Spaltentexte erwartet;
    } faelle[] = {
        {"0 times 3",
         BerechneProdukt,
         null,
         drei,
         {"0", "0,175", "x", "0,175", "-0,175", "0,35", "x"}},
        {"3 times 0",
         BerechneProdukt,
         drei,
         null,
         {"0", "0,175", "x", "0,175", "-0,175", "0,35", "x"}},
        {"0 divided by 3",
         BerechneQuotient,
         null,
         drei,
         {"0", "0,02", "x", "0,02", "-0,02", "0,04", "x"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zellenspeicher spalte;
        EXPECT_TRUE(fall.berechne(fall.g1, fall.g2, spalte));
        EXPECT_EQ(Spalte3(spalte), fall.erwartet);
    }
    ErwarteSpalten(drei, null, {{"3 divided by 0", BerechneQuotient, kKreuze}});
}

} // namespace
