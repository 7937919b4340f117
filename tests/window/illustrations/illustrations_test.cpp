/*
 * Checks the four pictures and the program icon pixel by pixel. Each picture is tested twice:
 * against a whole image that Expected paints from a list of coloured blocks, and at single
 * landmarks whose coordinates are written out by hand. The bar helpers turn one outer corner into
 * such a list, and Join strings several lists together for pictures with more than one bar. Blocks
 * are painted in list order, so the order within a list is part of the expected result. The icon
 * is compared with a character map instead.
 */
#include "illustrations/icon.h"
#include "illustrations/pictures.h"

#include <QImage>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

// The colours carry no alpha byte. QImage::pixel returns an RGB32 pixel as 0xFFrrggbb, so Expected
// adds the 0xFF before it writes and At masks it off after it reads; comparing pixel() directly
// with one of these constants would fail even for the right colour.
constexpr QRgb kBackground = 0xD4D0C8;
constexpr QRgb kYellow = 0xFFCC33;
constexpr QRgb kRed = 0xFF0033;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kBoundaryOrange = 0xFF6633;
constexpr QRgb kProductOrange = 0xFF6600;
constexpr QRgb kBandEdge = 0xF08A46;

struct EdgeSet {
    // pale lies under the whole bar and stays visible along its outer pixels; error replaces it on
    // the top row and the outer side of the red block; line and boundary are single pixels in the
    // top row, above the value line and the boundary line. The single bar does not use boundary,
    // and the product uses only pale and line.
    QRgb pale, error, line, boundary;
};
constexpr EdgeSet kSet1{0xDFCE9F, 0xF04867, 0x6A6864, 0xDFB29F};
constexpr EdgeSet kSet2{0xD5D0C5, 0xE48A98, 0xA09D98, 0xD5CDC5};

// An inclusive block of pixels expected in one colour.
struct Block {
    // Both corners belong to the block, so {X, Y, X + 465, Y + 25} is 466 pixels wide and 26 high,
    // and x0 = x1 with y0 = y1 is one pixel.
    int x0, y0, x1, y1;
    QRgb colour;
};

// Expected picture: background, then the blocks in order, the later on top; every pixel of the
// picture is compared, so a pixel painted where none belongs fails too.
QImage Expected(const std::vector<Block>& blocks) {
    QImage image(657, 121, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kBackground));
    for (const Block& b : blocks)
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                image.setPixel(x, y, 0xFF000000 | b.colour);
    return image;
}

void ExpectSamePixels(const QImage& actual, const QImage& expected) {
    // A failed ASSERT leaves only this helper, so the calling test goes on to its next picture.
    // The size has to be settled first because the loops read 657 by 121 pixels without a further
    // bounds check.
    ASSERT_EQ(actual.size(), QSize(657, 121));
    ASSERT_EQ(actual.format(), QImage::Format_RGB32);
    // Counts every mismatch, since ++wrong runs only where the colours differ, but just the first
    // five are printed; the last check gives the total, so a shifted picture does not flood the
    // log.
    int wrong = 0;
    for (int y = 0; y < 121; ++y)
        for (int x = 0; x < 657; ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << actual.pixel(x, y)
                              << " instead of " << expected.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// The bars, written out in absolute coordinates from their outer corners.
std::vector<Block> SingleBar(int X, int Y, const EdgeSet& e) {
    // At X = 103 the yellow runs from 104 to 532, the red from 533 to 567, and the value line
    // stands at 551. The inner blocks stop at Y + 24 and the red stops one column before the error
    // block, which leaves the pale bottom row and the right-hand error edge uncovered.
    return {{X, Y, X + 465, Y + 25, e.pale},         {X + 430, Y, X + 465, Y + 24, e.error},
            {X + 448, Y, X + 448, Y, e.line},        {X + 1, Y + 1, X + 429, Y + 24, kYellow},
            {X + 430, Y + 1, X + 464, Y + 24, kRed}, {X + 448, Y + 1, X + 448, Y + 24, kBlack}};
}

// A bar of 266 columns with its red block on the right. The boundary line takes a column of its
// own between yellow and red: at X = 103 the yellow ends at 347, the boundary is 348, the red
// begins at 349 and the value line is 358.
std::vector<Block> BarA(int X, int Y, const EdgeSet& e) {
    return {{X, Y, X + 265, Y + 25, e.pale},
            {X + 246, Y, X + 265, Y + 24, e.error},
            {X + 245, Y, X + 245, Y, e.boundary},
            {X + 255, Y, X + 255, Y, e.line},
            {X + 1, Y + 1, X + 244, Y + 24, kYellow},
            {X + 245, Y + 1, X + 245, Y + 24, kBoundaryOrange},
            {X + 246, Y + 1, X + 264, Y + 24, kRed},
            {X + 255, Y + 1, X + 255, Y + 24, kBlack}};
}

// The mirror arrangement, 200 columns wide with the red block on the left. Here the left column X
// keeps the error edge, because the red starts at X + 1. At X = 332 the boundary is 347 and the
// yellow starts at 348.
std::vector<Block> BarB(int X, int Y, const EdgeSet& e) {
    return {{X, Y, X + 199, Y + 25, e.pale},
            {X, Y, X + 14, Y + 24, e.error},
            {X + 7, Y, X + 7, Y, e.line},
            {X + 15, Y, X + 15, Y, e.boundary},
            {X + 1, Y + 1, X + 14, Y + 24, kRed},
            {X + 7, Y + 1, X + 7, Y + 24, kBlack},
            {X + 15, Y + 1, X + 15, Y + 24, kBoundaryOrange},
            {X + 16, Y + 1, X + 198, Y + 24, kYellow}};
}

// As wide as BarB but with the red block on the right again: at X = 230 the boundary is 414 and
// the error edge closes the bar at 429.
std::vector<Block> BarC(int X, int Y, const EdgeSet& e) {
    return {{X, Y, X + 199, Y + 25, e.pale},
            {X + 185, Y, X + 199, Y + 24, e.error},
            {X + 184, Y, X + 184, Y, e.boundary},
            {X + 192, Y, X + 192, Y, e.line},
            {X + 1, Y + 1, X + 183, Y + 24, kYellow},
            {X + 184, Y + 1, X + 184, Y + 24, kBoundaryOrange},
            {X + 185, Y + 1, X + 198, Y + 24, kRed},
            {X + 192, Y + 1, X + 192, Y + 24, kBlack}};
}

std::vector<Block> Join(std::initializer_list<std::vector<Block>> parts) {
    // Keeps the order of the parts and of the blocks within each, so a later part would paint over
    // an earlier one where they overlap.
    std::vector<Block> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(Pictures, EveryPixelOfEachPictureFollowsItsList) {
    ExpectSamePixels(BildEinzeln(), Expected(SingleBar(103, 47, kSet1)));
    // In the upper pair the second bar starts in the column after the first one ends, 103 + 265 =
    // 368 and then 369. In the lower pair it starts at 332, so that its yellow begins at 348, the
    // column of the first bar's boundary line.
    ExpectSamePixels(BildSumme(), Expected(Join({BarA(103, 2, kSet2), BarB(369, 29, kSet2),
                                                 BarA(103, 66, kSet2), BarB(332, 93, kSet2)})));
    ExpectSamePixels(BildDifferenz(), Expected(Join({BarA(185, 2, kSet1), BarC(230, 29, kSet1),
                                                     BarA(185, 66, kSet1), BarC(268, 93, kSet1)})));
    // The large fills come before the lines. The orange covers all but a one-pixel frame of the
    // band, and the yellow does the same to the pale block, which therefore shows only on top and
    // at the left. The black lines stop at row 102 and column 441, so pixel 442, 103 stays orange.
    ExpectSamePixels(BildProdukt(), Expected({{186, 5, 457, 115, kBandEdge},
                                              {186, 5, 427, 90, kSet1.pale},
                                              {442, 5, 442, 5, kSet1.line},
                                              {186, 103, 186, 103, kSet1.line},
                                              {187, 6, 456, 114, kProductOrange},
                                              {187, 6, 427, 90, kYellow},
                                              {442, 6, 442, 102, kBlack},
                                              {187, 103, 441, 103, kBlack}}));
}

struct Pixel {
    int x, y;
    QRgb colour;
    const char* what;
};

// Each landmark is checked on its own, so a failure names every pixel that is off.
void ExpectPixels(const QImage& image, std::span<const Pixel> pixels, const char* picture) {
    for (const Pixel& p : pixels)
        EXPECT_EQ(At(image, p.x, p.y), p.colour) << picture << ": " << p.what;
}

// The landmarks the pictures are drawn to show, checked one by one.
TEST(Pictures, SingleQuantityShowsItsBoundsAndValue) {
    const QImage image = BildEinzeln();
    // These coordinates are typed in separately from the offsets in SingleBar, so a wrong offset
    // there shows up as a disagreement: 103 + 430 must be the 533 given here.
    const Pixel pixels[] = {
        {103, 47, kSet1.pale, "outer corner: pale edge"},
        {532, 60, kYellow, "yellow up to the lower bound"},
        {533, 60, kRed, "lower bound at 533"},
        {551, 60, kBlack, "value line at 551"},
        {551, 47, kSet1.line, "line edge above the value"},
        {540, 47, kSet1.error, "error edge above the block"},
        {568, 60, kSet1.error, "upper bound: error edge at 568"},
        {540, 72, kSet1.pale, "bottom row pale under the error block"},
        {551, 72, kSet1.pale, "bottom row pale under the value line"},
        {102, 60, kBackground, "left of the bar"},
        {569, 60, kBackground, "right of the bar"},
        {300, 46, kBackground, "above the bar"},
        {300, 73, kBackground, "below the bar"},
    };
    ExpectPixels(image, pixels, "single quantity");
}

TEST(Pictures, SumAndDifferenceShowBoundaryLinesAndTheirEdges) {
    const QImage sum = BildSumme();
    const Pixel sumPixels[] = {
        {348, 10, kBoundaryOrange, "quantity 1's boundary line at 348"},
        {348, 2, kSet2.boundary, "boundary edge above it"},
        {358, 2, kSet2.line, "line edge above the value"},
        {358, 10, kBlack, "value of quantity 1"},
        {568, 40, kSet2.pale, "upper pair ends at 568"},
        {569, 40, kBackground, "nothing right of the upper pair"},
        {531, 100, kSet2.pale, "lower pair ends at 531"},
        {532, 100, kBackground, "nothing right of the lower pair"},
        {348, 100, kYellow, "lower pair: quantity 2's yellow begins at 348"},
        {340, 118, kSet2.pale, "bottom row under quantity 2's error block"},
    };
    ExpectPixels(sum, sumPixels, "sum");

    const QImage difference = BildDifferenz();
    // The bars are 185 + 265 = 450 and 230 + 199 = 429 at their right ends, so the pixels at 451
    // and 430 test the first column outside each.
    const Pixel differencePixels[] = {
        {430, 10, kBoundaryOrange, "quantity 1's boundary line at 430"},
        {430, 54, kBackground, "nothing right of quantity 2 in the upper pair"},
        {451, 70, kBackground, "nothing right of quantity 1 in the lower row"},
        {429, 40, kSet1.error, "upper pair: quantity 2 ends at 429"},
        {414, 40, kBoundaryOrange, "quantity 2's boundary line"},
        {414, 29, kSet1.boundary, "boundary edge above it"},
        {450, 70, kSet1.error, "quantity 1's bar ends at 450"},
        {451, 100, kYellow, "lower pair: quantity 2's yellow ends at 451"},
        {229, 40, kBackground, "left of quantity 2 in the upper pair"},
        {230, 40, kSet1.pale, "quantity 2 begins at 230"},
        {460, 118, kSet1.pale, "bottom row under quantity 2's error block"},
    };
    ExpectPixels(difference, differencePixels, "difference");
}

TEST(Pictures, ProductShowsItsValueLinesAndBand) {
    const QImage image = BildProdukt();
    const Pixel pixels[] = {
        {442, 50, kBlack, "vertical value line at 442"},
        {442, 5, kSet1.line, "line edge above it"},
        {300, 103, kBlack, "horizontal value line at 103"},
        {186, 103, kSet1.line, "line edge left of it"},
        {442, 103, kProductOrange, "the lines do not meet"},
        {456, 114, kProductOrange, "band reaches 456, 114"},
        {457, 60, kBandEdge, "band edge at the right"},
        {300, 115, kBandEdge, "band edge at the bottom"},
        {300, 5, kSet1.pale, "pale edge above the yellow"},
        {427, 90, kYellow, "yellow rectangle's corner"},
        {428, 60, kProductOrange, "band right of the yellow"},
        {458, 60, kBackground, "right of the band"},
        {300, 116, kBackground, "below the band"},
    };
    ExpectPixels(image, pixels, "product");
}

TEST(Pictures, AreTheSameAtEveryCall) {
    // QImage's == compares size and pixel contents, not whether two images share their data, so
    // equality here means that a second call draws the same picture.
    EXPECT_EQ(BildSumme(), BildSumme());
    EXPECT_EQ(BildProdukt(), BildProdukt());
}

TEST(Icon, EveryPixelFollowsItsMap) {
    // One string for each row from the top, one character for each column. K is black, r red and b
    // blue; any other character, here the dot, stands for the green ground.
    const std::vector<std::string> map = {
        "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "K..............................K",
        "K..............................K", "K..............................K",
        "K..............................K", "K.....r........rrrr............K",
        "K....rr.......r....r...........K", "K...r.r............r...........K",
        "K.....r............r...........K", "K.....r............r...........K",
        "K.....r...........r............K", "K.....r..........r.............K",
        "K.....r.........r..............K", "K.....r........r...............K",
        "K.....r.....r.rrrrrr...........K", "K...........r..................K",
        "K...........r..................K", "K..............................K",
        "K..............................K", "K............b.................K",
        "K............b.................K", "K............b.................K",
        "K............b.bb...b.bb..bb...K", "K............bb..b..bb..bb..b..K",
        "K............b...b..b...b...b..K", "K............b...b..b...b...b..K",
        "K............b...b..b...b...b..K", "K............b...b..b...b...b..K",
        "K............b...b..b...b...b..K", "K..............................K",
        "K..............................K", "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    };
    const QImage icon = Programmsymbol();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_FALSE(icon.hasAlphaChannel());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The row comes first, so y picks the string and x the character. The size check above
            // keeps both in step with the icon's 32 by 32 pixels.
            const char c = map[std::size_t(y)][std::size_t(x)];
            const QRgb colour = c == 'K'   ? 0x000000
                                : c == 'r' ? 0xFF0000
                                : c == 'b' ? 0x0000FF
                                           : 0x00FF00;
            EXPECT_EQ(icon.pixel(x, y), 0xFF000000 | colour) << x << "," << y;
        }
}

} // namespace
