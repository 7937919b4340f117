#include "controls/window_position.h"

#include <gtest/gtest.h>

namespace {

struct CentreCase {
    QSize screen;
    QPoint corner;
};

TEST(WindowPosition, CentresTheOuterFrameAndStopsAtTheScreenCorner) {
    const CentreCase cases[] = {
        {{1920, 1080}, {611, 300}}, {{1024, 768}, {163, 144}}, {{698, 481}, {0, 0}},
        {{699, 483}, {1, 1}},       {{697, 480}, {0, 0}},      {{640, 400}, {0, 0}},
        {{800, 300}, {51, 0}},
    };
    for (const CentreCase& c : cases)
        EXPECT_EQ(MitteFuer(c.screen), c.corner) << c.screen.width() << "x" << c.screen.height();
}

struct PlaceCase {
    const char* why;
    QRect screen;
    QRect free; // without panels and task bars
    QRect window;
};

// Where the outer size fits the free part, the window is centred on the whole screen as before;
// where it does not, it shrinks to the free part in that direction and is centred in the free
// part, in desktop coordinates.
TEST(WindowPosition, AWindowLargerThanTheFreePartOfTheScreenShrinksIntoIt) {
    const PlaceCase cases[] = {
        {"fits", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {163, 144, 697, 480}},
        {"fits beside a panel, centred on the whole screen",
         {0, 0, 1024, 768},
         {0, 32, 1024, 736},
         {163, 144, 697, 480}},
        {"fits exactly", {0, 0, 697, 480}, {0, 0, 697, 480}, {0, 0, 697, 480}},
        {"a second screen", {1920, 0, 1024, 768}, {1920, 0, 1024, 768}, {2083, 144, 697, 480}},
        {"800 x 600 at 1,25", {0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {"1280 x 1024 at 2", {0, 0, 640, 512}, {0, 0, 640, 512}, {0, 16, 640, 480}},
        {"800 x 600 at 1,25 with a task bar", {0, 0, 640, 480}, {0, 0, 640, 450}, {0, 0, 640, 450}},
        {"a panel on top takes the height the window needs",
         {0, 0, 1024, 500},
         {0, 40, 1024, 460},
         {163, 40, 697, 460}},
        {"one pixel short", {0, 0, 697, 479}, {0, 0, 697, 479}, {0, 0, 697, 479}},
        {"a second screen too small",
         {1024, 0, 640, 480},
         {1024, 0, 640, 480},
         {1024, 0, 640, 480}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(FensterFuer(c.screen, c.free), c.window) << c.why;
}

} // namespace
