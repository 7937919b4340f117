/*
 * Checks how SkaliereStrahl turns bars into shares between 0 and 1 of a common scale, together
 * with the round marks and their labels. Pixels play no part here. Each case sets the separator
 * first, because the labels are made as text during the scaling.
 */
#include "core/number_line_scale.h"
#include "decimal_comma_test.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the three numbers are set; the expected shares and marks follow from them alone.
Strahlbalken Balken(Extended untere, Extended wert, Extended obere) {
    Strahlbalken b;
    b.untere = untere;
    b.wert = wert;
    b.obere = obere;
    return b;
}

class NumberLineScale : public DecimalCommaTest {};

// Shares of the scale from the smallest lower bound to the largest upper bound; the marks with
// the separator in force.
TEST_F(NumberLineScale, BarsAndMarksAsSharesOfTheScale) {
    struct Fall {
        const char* name;
        char trenner;
        std::vector<Strahlbalken> balken;
        std::vector<Balkenlage> anteile;
        std::vector<std::pair<double, std::string>> striche;
    };
    // The scale of the worked example runs from 2,5, the lower bound of the second bar, to 43,925,
    // the upper bound of the third. The mark 10 is therefore at 7.5 / 41.425, about 0.181.
    const double spanne = 43.925 - 2.5;
    // A single point has no extent to divide by, so its scale reaches half a unit to either side:
    // 4.5 to 5.5 around 5, with 4.6 at 0.1.
    const Fall faelle[] = {
        {"worked example, product",
         ',',
         {Balken(12.45L, 12.5L, 12.55L), Balken(2.5L, 3, 3.5L), Balken(31.125L, 37.5L, 43.925L)},
         {{9.95 / spanne, 10 / spanne, 10.05 / spanne},
          {0, 0.5 / spanne, 1 / spanne},
          {28.625 / spanne, 35 / spanne, 1}},
         {{7.5 / spanne, "10"},
          {17.5 / spanne, "20"},
          {27.5 / spanne, "30"},
          {37.5 / spanne, "40"}}},
        {"no spread, under \".\"",
         '.',
         {Balken(5, 5, 5)},
         {{0.5, 0.5, 0.5}},
         {{0.1, "4.6"}, {0.3, "4.8"}, {0.5, "5"}, {0.7, "5.2"}, {0.9, "5.4"}}},
        {"a value beyond its bounds widens the scale",
         ',',
         {Balken(1, 4, 2)},
         {{0, 1, 1.0 / 3}},
         {{0, "1"}, {1.0 / 3, "2"}, {2.0 / 3, "3"}, {1, "4"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetzeDezimaltrenner(fall.trenner);
        const Strahlskala skala = SkaliereStrahl(fall.balken);
        // The sizes are asserted before the loops, which index both lists with the same counter.
        ASSERT_EQ(skala.balken.size(), fall.anteile.size());
        for (std::size_t i = 0; i < fall.anteile.size(); ++i) {
            EXPECT_NEAR(skala.balken[i].untere, fall.anteile[i].untere, 1e-12) << i;
            EXPECT_NEAR(skala.balken[i].wert, fall.anteile[i].wert, 1e-12) << i;
            EXPECT_NEAR(skala.balken[i].obere, fall.anteile[i].obere, 1e-12) << i;
        }
        ASSERT_EQ(skala.striche.size(), fall.striche.size());
        for (std::size_t j = 0; j < fall.striche.size(); ++j) {
            EXPECT_NEAR(skala.striche[j].anteil, fall.striche[j].first, 1e-12) << j;
            EXPECT_EQ(skala.striche[j].text, fall.striche[j].second) << j;
        }
    }
    EXPECT_TRUE(SkaliereStrahl({}).balken.empty());
    EXPECT_TRUE(SkaliereStrahl({}).striche.empty());
}

} // namespace
