/*
 * Checks where the drawing of the number line puts its parts, using plain numbers instead of a
 * window. Strahltexte lists the texts to be measured, the caller supplies their widths in that
 * same order, and PlaneStrahl turns bars, frame, line height and widths into rectangles, lines and
 * labels. Hilfslinie, tested on its own first, cuts a dotted line where labels are in its way. The
 * sizes are small round numbers, so most positions can be compared exactly.
 */
#include "core/number_line_layout.h"
#include "decimal_comma_test.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts are made from the numbers with the separator in force, so label and position of a bar
// cannot disagree.
Strahlbalken Balken(const char* name, Extended untere, Extended wert, Extended obere) {
    Strahlbalken b;
    b.name = name;
    b.untereText = ZahlZuText(untere);
    b.wertText = ZahlZuText(wert);
    b.obereText = ZahlZuText(obere);
    b.untere = untere;
    b.wert = wert;
    b.obere = obere;
    b.beschreibung = std::string(name) + ": " + b.wertText;
    return b;
}

class NumberLineLayout : public DecimalCommaTest {};

// A rectangle is given as x, y, width and height. One from y 10 to 20 takes out 8 to 22, the
// distance 2 being added at both ends. Sideways, a rectangle starting at x 53 is 3 away and leaves
// the line whole, while one at 51 cuts it. The overlapping gaps 8 to 22 and 13 to 27 become one
// from 8 to 27, whatever the order of the rectangles.
TEST_F(NumberLineLayout, ADottedLineIsBrokenAroundWhatItWouldTouch) {
    struct Fall {
        const char* name;
        std::vector<Rechteck> frei;
        std::vector<Strecke> stuecke; // the line at x 50 from 0 to 100, 2 away from each
    };
    const Fall faelle[] = {
        {"nothing in the way", {}, {{50, 0, 50, 100}}},
        {"beside it, far enough", {{53, 10, 20, 10}}, {{50, 0, 50, 100}}},
        {"across it", {{40, 10, 20, 10}}, {{50, 0, 50, 8}, {50, 22, 50, 100}}},
        {"beside it, too near", {{51, 10, 20, 10}}, {{50, 0, 50, 8}, {50, 22, 50, 100}}},
        {"two, overlapping, given bottom first",
         {{45, 60, 10, 10}, {45, 10, 10, 10}, {49, 15, 2, 10}},
         {{50, 0, 50, 8}, {50, 27, 50, 58}, {50, 72, 50, 100}}},
        {"at the top and the bottom", {{45, -5, 10, 6}, {45, 99, 10, 6}}, {{50, 3, 50, 97}}},
        {"over all of it", {{0, -10, 100, 120}}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Hilfslinie(50, 0, 100, fall.frei, 2), fall.stuecke);
    }
}

// One bar from 1 to 3 in a frame at (10, 20), 200 wide, lines 12 high, the name 10 wide and
// every number 6: the scale runs from 38 (name, lower bound and two gaps of half a line) to 198
// (the upper bound and a gap), the marks 1, 1,5, ..., 3 every 40.
TEST_F(NumberLineLayout, LaysOutBarLabelsMarksAndDottedLinesFromTheWidthsGiven) {
    const std::vector<Strahlbalken> balken = {Balken("A", 1, 2, 3)};
    // Widths are matched to texts by position: name, lower bound, upper bound, value, then the
    // marks. A change of this order has to be made in PlaneStrahl as well.
    EXPECT_EQ(Strahltexte(balken),
              (std::vector<std::string>{"A", "1", "3", "2", "1", "1,5", "2", "2,5", "3"}));
    const std::vector<double> breiten = {10, 6, 6, 6, 6, 6, 6, 6, 6};
    const Strahlplan plan = PlaneStrahl(balken, {10, 20, 200, 54}, 12, breiten);

    EXPECT_EQ(plan.zeile, 12);
    EXPECT_EQ(plan.hoehe, 12 * 4.5);
    EXPECT_EQ(plan.links, 38);
    EXPECT_EQ(plan.rechts, 198);
    EXPECT_EQ(plan.achse, 56);
    EXPECT_EQ(plan.achsenlinie, (Strecke{38, 56, 198, 56}));
    ASSERT_EQ(plan.balken.size(), 1u);
    // The bar is half a line high and centred on its text row, which runs from 32 to 44: 35 to 41
    // has the same middle, 38.
    EXPECT_EQ(plan.balken[0].rahmen, (Rechteck{38, 35, 160, 6}));
    EXPECT_EQ(plan.balken[0].farbe, kBalkenfarben[0]);
    // The value 2 lies halfway between 1 and 3, so its stroke is at 38 + 160 : 2 = 118. It extends
    // a fifth of a line, 2.4, beyond the bar at both ends.
    EXPECT_DOUBLE_EQ(plan.balken[0].wertstrich.x1, 118);
    EXPECT_DOUBLE_EQ(plan.balken[0].wertstrich.y1, 35 - 2.4);
    EXPECT_DOUBLE_EQ(plan.balken[0].wertstrich.y2, 41 + 2.4);
    EXPECT_DOUBLE_EQ(plan.wertstrichstaerke, 1.5);
    EXPECT_DOUBLE_EQ(plan.punktstaerke, 0.75);

    struct Text {
        Rechteck rahmen;
        const char* text;
        Textausrichtung ausrichtung;
    };
    // The labels of the bounds keep a quarter line, 3, from the ends of the scale: the lower one
    // ends at 35, the upper one starts at 201. Value and marks are centred on their positions, so
    // a label 6 wide at 118 starts at 115.
    const Text texte[] = {
        {{10, 32, 16, 12}, "A", Textausrichtung::Links},
        {{29, 32, 6, 12}, "1", Textausrichtung::Rechts},
        {{201, 32, 6, 12}, "3", Textausrichtung::Links},
        {{115, 20, 6, 12}, "2", Textausrichtung::Mitte},
        {{35, 59, 6, 12}, "1", Textausrichtung::Mitte},
        {{75, 59, 6, 12}, "1,5", Textausrichtung::Mitte},
        {{115, 59, 6, 12}, "2", Textausrichtung::Mitte},
        {{155, 59, 6, 12}, "2,5", Textausrichtung::Mitte},
        {{195, 59, 6, 12}, "3", Textausrichtung::Mitte},
    };
    ASSERT_EQ(plan.texte.size(), std::size(texte));
    for (std::size_t i = 0; i < plan.texte.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan.texte[i].rahmen, texte[i].rahmen);
        EXPECT_EQ(plan.texte[i].text, texte[i].text);
        EXPECT_EQ(plan.texte[i].ausrichtung, texte[i].ausrichtung);
    }
    const std::vector<Strecke> striche = {{38, 56, 38, 59},
                                          {78, 56, 78, 59},
                                          {118, 56, 118, 59},
                                          {158, 56, 158, 59},
                                          {198, 56, 198, 59}};
    EXPECT_EQ(plan.teilstriche, striche);
    // Broken a quarter line around the lower bound's label at 38, the value's at 118 and the
    // upper bound's at 198.
    const std::vector<Strecke> hilfslinien = {
        {38, 20, 38, 29},   {38, 47, 38, 56},   {78, 20, 78, 56},  {118, 35, 118, 56},
        {158, 20, 158, 56}, {198, 20, 198, 29}, {198, 47, 198, 56}};
    // A label exactly 3 away still breaks the line. The lines at 78 and 158 meet no label and stay
    // whole.
    EXPECT_EQ(plan.hilfslinien, hilfslinien);
}

// The value's label stays within the frame; a frame narrower than the labels keeps a scale of
// one unit; widths not given count as 0; no bars, no plan.
TEST_F(NumberLineLayout, KeepsWithinNarrowFramesAndMissingWidths) {
    const std::vector<Strahlbalken> balken = {Balken("A", 1, 3, 3)};
    // The value equals the upper bound, so its label is centred on the right end, 200 − 6 − 6 =
    // 188. At a width of 40 it would reach 208 and is moved back to end at 200.
    const Strahlplan rechts = PlaneStrahl(balken, {0, 0, 200, 54}, 12, {10, 6, 6, 40});
    EXPECT_EQ(rechts.texte[3].rahmen.rechts(), 200) << "the value's label pulled into the frame";

    // The left end would be at 28 and the right one at 8; the right end is put one unit after the
    // left, so the scale never has a width of 0 or less.
    const Strahlplan eng = PlaneStrahl(balken, {0, 0, 20, 54}, 12, {10, 6, 6, 6});
    EXPECT_EQ(eng.rechts, eng.links + 1);

    const Strahlplan ohne = PlaneStrahl(balken, {0, 0, 200, 54}, 12, {});
    EXPECT_EQ(ohne.links, 12);
    EXPECT_EQ(ohne.rechts, 194);
    EXPECT_EQ(ohne.texte.size(), Strahltexte(balken).size());

    EXPECT_TRUE(PlaneStrahl({}, {0, 0, 200, 54}, 12, {}).texte.empty());
    EXPECT_TRUE(Strahltexte({}).empty());
}

TEST_F(NumberLineLayout, EachBarHasItsColourAndTheLineItsDescription) {
    const std::vector<Strahlbalken> balken = {Balken("Größe 1", 1, 2, 3),
                                              Balken("Größe 2", 1, 2, 3),
                                              Balken("Produkt", 1, 4, 9), Balken("D", 1, 2, 3)};
    const Strahlplan plan = PlaneStrahl(balken, {0, 0, 300, 120}, 10, {});
    ASSERT_EQ(plan.balken.size(), 4u);
    EXPECT_EQ(plan.balken[0].farbe, 0x4682b4u);
    EXPECT_EQ(plan.balken[1].farbe, 0x3ca05au);
    EXPECT_EQ(plan.balken[2].farbe, 0xdc7828u);
    // The fourth bar takes the colour of the third again.
    EXPECT_EQ(plan.balken[3].farbe, 0xdc7828u);
    EXPECT_EQ(plan.hoehe, 10 * StrahlhoeheInZeilen(4));
    EXPECT_EQ(StrahlhoeheInZeilen(4), 12);
    EXPECT_EQ(BeschreibeStrahl({balken[0], balken[2]}), "Größe 1: 2; Produkt: 4");
    EXPECT_EQ(BeschreibeStrahl({}), "");
}

} // namespace
