/*
 * Tests the number line at three levels: the scale that TeileStrahl computes, the layout that
 * LegeStrahlAus derives for labels and dotted lines, and the Zahlenstrahl widget, rendered into an
 * image or asked for its accessible texts. Balken builds the input for all of them. The fixture
 * sets the decimal comma around each test, because the expected mark texts are written with it.
 */
#include "decimal_separator.h"
#include "number_line.h"
#include "number_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Bars from the bounds and values alone, their texts as a grid writes them.
Strahlbalken Balken(Extended untere, Extended wert, Extended obere) {
    // beschreibung is left at its default; the test of the accessible texts fills it in itself.
    Strahlbalken b;
    b.name = "Größe";
    b.untereText = ZahlZuText(untere);
    b.wertText = ZahlZuText(wert);
    b.obereText = ZahlZuText(obere);
    b.untere = untere;
    b.wert = wert;
    b.obere = obere;
    return b;
}

class NumberLine : public ::testing::Test {
protected:
    // The bars are built inside the test bodies, after this call, so their texts are made with the
    // comma already set.
    void SetUp() override { SetzeDezimaltrenner(','); }
    void TearDown() override { SetzeDezimaltrenner('.'); }
};

TEST_F(NumberLine, BarsLieOnOneScaleBetweenTheOuterBounds) {
    struct Fall {
        const char* name;
        std::vector<Strahlbalken> balken;
        std::vector<Balkenlage> lagen; // for links 0, rechts 1000
        std::vector<QString> teilstriche;
    };
    // Positions are (number - smallest bound) / (largest bound - smallest bound) * 1000. In the
    // first case that is (12.45 - 2.5) / (43.925 - 2.5) * 1000 = 240.19. Without any spread the
    // divisor would be 0, hence the widened scale with the bar at 500. The last two cases need a
    // long double with a wider exponent than double; in the very last, the span of 2E4932 exceeds
    // even the 80-bit maximum of about 1.19E4932, so a plain subtraction would give infinity.
    const Fall faelle[] = {
        {"worked example, product",
         {Balken(12.45L, 12.5L, 12.55L), Balken(2.5L, 3, 3.5L), Balken(31.125L, 37.5L, 43.925L)},
         {{240.19, 241.40, 242.61}, {0, 12.07, 24.14}, {691.01, 844.90, 1000}},
         {"10", "20", "30", "40"}},
        {"negative difference: marks through 0",
         {Balken(2.5L, 3, 3.5L), Balken(12.45L, 12.5L, 12.55L), Balken(-10.05L, -9.5L, -8.95L)},
         {{555.31, 577.43, 599.56}, {995.58, 997.79, 1000}, {0, 24.34, 48.67}},
         {"-10", "-5", "0", "5", "10"}},
        {"no spread: widened evenly about the value",
         {Balken(5, 5, 5)},
         {{500, 500, 500}},
         {"4,6", "4,8", "5", "5,2", "5,4"}},
        {"all zero", {Balken(0, 0, 0)}, {{500, 500, 500}}, {"-1", "-0,5", "0", "0,5", "1"}},
        {"beyond the double range",
         {Balken(1e600L, 2e600L, 3e600L)},
         {{0, 500, 1000}},
         {"1E600", "1,5E600", "2E600", "2,5E600", "3E600"}},
        {"ends of the extended range",
         {Balken(-1e4932L, 0, 1e4932L)},
         {{0, 500, 1000}},
         {"-1E4932", "-5E4931", "0", "5E4931", "1E4932"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Strahlteilung teilung = TeileStrahl(fall.balken, 0, 1000);
        // The counts must agree before both lists are indexed together. The tolerance of 0.01
        // below matches expected positions rounded to two decimals.
        ASSERT_EQ(teilung.balken.size(), fall.lagen.size());
        for (std::size_t i = 0; i < fall.lagen.size(); ++i) {
            EXPECT_NEAR(teilung.balken[i].untere, fall.lagen[i].untere, 0.01) << i;
            EXPECT_NEAR(teilung.balken[i].wert, fall.lagen[i].wert, 0.01) << i;
            EXPECT_NEAR(teilung.balken[i].obere, fall.lagen[i].obere, 0.01) << i;
        }
        std::vector<QString> texte;
        for (const Teilstrich& strich : teilung.teilstriche) {
            texte.push_back(strich.text);
            EXPECT_TRUE(strich.x >= 0 && strich.x <= 1000) << strich.text.toStdString();
        }
        EXPECT_EQ(texte, fall.teilstriche);
    }
    EXPECT_TRUE(TeileStrahl({}, 0, 1000).balken.empty());
}

// The marks stand where their numbers lie on the scale, also off the pixel origin.
TEST_F(NumberLine, MarksFollowTheScale) {
    // The scale runs from 0 to 7.5 over 750 pixels starting at 100, so the mark 6 belongs at 100 +
    // 600 = 700 and the upper bound 7.5 at 850.
    const Strahlteilung teilung =
        TeileStrahl({Balken(2.5L, 3, 3.5L), Balken(0, 1, 7.5L)}, 100, 850);
    ASSERT_EQ(teilung.teilstriche.size(), 4u);
    EXPECT_EQ(teilung.teilstriche[0].text, "0");
    EXPECT_NEAR(teilung.teilstriche[0].x, 100, 1e-9);
    EXPECT_EQ(teilung.teilstriche[3].text, "6");
    EXPECT_NEAR(teilung.teilstriche[3].x, 100 + 6 / 7.5 * 750, 1e-9);
    EXPECT_NEAR(teilung.balken[1].obere, 850, 1e-9);
}

// The horizontal extent of a colour in the image: its first and last column.
std::pair<int, int> Ausdehnung(const QImage& bild, QColor farbe) {
    // Stays -1 for both ends if the colour does not occur. Only exact matches count, so blended
    // edge pixels are left out, and the columns are device pixels whatever the image's pixel
    // ratio.
    int erste = -1;
    int letzte = -1;
    for (int x = 0; x < bild.width(); ++x) {
        for (int y = 0; y < bild.height(); ++y) {
            if (bild.pixelColor(x, y) == farbe) {
                erste = erste < 0 ? x : erste;
                letzte = x;
                break;
            }
        }
    }
    return {erste, letzte};
}

// Painted from the figures: the bars' lengths keep their ratio on the scale, in their order, and
// at twice the pixel ratio twice as many pixels draw the same bars.
TEST_F(NumberLine, PaintsTheBarsToScaleAtAnyPixelRatio) {
    Zahlenstrahl strahl;
    strahl.setBalken({Balken(2.5L, 3, 3.5L), Balken(10, 12, 14), Balken(31.125L, 37.5L, 43.925L)});
    strahl.resize(600, strahl.sizeHint().height());
    EXPECT_GE(strahl.sizeHint().height(), 3 * strahl.fontMetrics().height());
    std::vector<std::pair<int, int>> blau;
    for (int verhaeltnis : {1, 2}) {
        SCOPED_TRACE(verhaeltnis);
        // The pixel count grows with the ratio while the logical size stays that of the widget, so
        // both passes draw the same layout.
        QImage bild(strahl.size() * verhaeltnis, QImage::Format_RGB32);
        bild.setDevicePixelRatio(verhaeltnis);
        bild.fill(Qt::white);
        strahl.render(&bild);
        const auto b = Ausdehnung(bild, QColor(70, 130, 180));
        const auto g = Ausdehnung(bild, QColor(60, 160, 90));
        const auto o = Ausdehnung(bild, QColor(220, 120, 40));
        // A missing colour would come back as -1 and make the comparisons below meaningless.
        ASSERT_GE(b.first, 0);
        ASSERT_GE(g.first, 0);
        ASSERT_GE(o.first, 0);
        EXPECT_LT(b.second, g.first);
        EXPECT_LT(g.second, o.first);
        // Lengths 1, 4 and 12,8; the outline, a pixel wide at ratio 1, takes its width off
        // each end of a fill.
        const int rand = 2 * verhaeltnis;
        // Pixels per unit of the scale, taken from the longest bar to keep the rounding error
        // small. If its fill went from column 300 to 426 at ratio 1, this would be (126 + 2) /
        // 12.8 = 10, and the second bar should measure about 40.
        const double einheit = (o.second - o.first + rand) / 12.8;
        EXPECT_NEAR(b.second - b.first + rand, einheit, rand);
        EXPECT_NEAR(g.second - g.first + rand, 4 * einheit, rand);
        // No outline correction is needed here, since it shifts both left ends by the same amount.
        EXPECT_NEAR(g.first - b.first, (10 - 2.5) * einheit, rand) << "one scale for all bars";
        blau.push_back(b);
    }
    // Column x at ratio 1 becomes columns 2x and 2x + 1 at ratio 2, so the last column may lie one
    // further right and gets the wider tolerance.
    EXPECT_NEAR(blau[1].first, 2 * blau[0].first, 2);
    EXPECT_NEAR(blau[1].second, 2 * blau[0].second, 3);
}

// The dotted lines from the top down to the marks keep clear of every label of the bars, and
// are still there between them.
TEST_F(NumberLine, LabelsDoNotTouchTheDottedLines) {
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(12);
    const QFontMetricsF masse(schrift);
    const std::vector<std::vector<Strahlbalken>> faelle = {
        {Balken(12.45L, 12.5L, 12.55L), Balken(2.5L, 3, 3.5L), Balken(31.125L, 37.5L, 43.925L)},
        {Balken(9.95L, 10, 10.05L), Balken(19.5L, 20, 20.5L), Balken(29.45L, 30, 30.55L)},
        {Balken(0, 5, 10)},
    };
    // Counts the cases in which some dotted line was interrupted.
    int gebrochen = 0;
    for (const auto& balken : faelle) {
        SCOPED_TRACE(balken.front().wertText);
        const QRectF rahmen(10, 20, 500, ZahlenstrahlHoehe(schrift, nullptr, balken.size()));
        const Strahlaufriss aufriss = LegeStrahlAus(masse, rahmen, balken);
        ASSERT_FALSE(aufriss.teilung.teilstriche.empty());
        double laenge = 0;
        for (const QLineF& linie : aufriss.hilfslinien) {
            laenge += linie.length();
            EXPECT_GE(linie.y1(), rahmen.top());
            EXPECT_LE(linie.y2(), aufriss.achse);
            // Takes the first four texts per bar as its labels; entries of texte after those are
            // not checked.
            for (std::size_t i = 0; i < 4 * balken.size(); ++i) {
                const QRectF& text = aufriss.texte[i].rahmen;
                // The label grown by a quarter of a line on each side, less 0.01 so that a line
                // ending exactly at that distance does not fail through rounding.
                const QRectF umgebung =
                    text.adjusted(-aufriss.zeile / 4 + 0.01, -aufriss.zeile / 4 + 0.01,
                                  aufriss.zeile / 4 - 0.01, aufriss.zeile / 4 - 0.01);
                const bool beruehrt = umgebung.left() <= linie.x1() &&
                                      linie.x1() <= umgebung.right() &&
                                      linie.y1() < umgebung.bottom() && linie.y2() > umgebung.top();
                EXPECT_FALSE(beruehrt)
                    << aufriss.texte[i].text.toStdString() << " at x " << linie.x1();
            }
        }
        // The length all dotted lines would have together if none were interrupted.
        const double ganz =
            double(aufriss.teilung.teilstriche.size()) * (aufriss.achse - rahmen.top());
        EXPECT_GT(laenge, ganz / 2) << "the lines are there";
        gebrochen += laenge < ganz - 1 ? 1 : 0;
    }
    // Without this the test could pass on cases where no label ever lies in a line's way.
    EXPECT_GE(gebrochen, 2) << "the cases put labels on the lines";
}

TEST_F(NumberLine, DescribesItsBarsForAssistiveTechnology) {
    Zahlenstrahl strahl;
    Strahlbalken eins = Balken(12.45L, 12.5L, 12.55L);
    eins.beschreibung = "Größe 1: 12,5, von 12,45 bis 12,55";
    Strahlbalken zwei = Balken(2.5L, 3, 3.5L);
    zwei.beschreibung = "Größe 2: 3, von 2,5 bis 3,5";
    // The list holds copies of the bars, so their descriptions have to be set before this call.
    strahl.setBalken({eins, zwei});
    EXPECT_EQ(strahl.accessibleName(), "Zahlenstrahl");
    EXPECT_EQ(strahl.accessibleDescription(),
              "Größe 1: 12,5, von 12,45 bis 12,55; Größe 2: 3, von 2,5 bis 3,5");
}

} // namespace
