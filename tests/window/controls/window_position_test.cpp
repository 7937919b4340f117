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

} // namespace
