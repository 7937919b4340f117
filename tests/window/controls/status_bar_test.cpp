/*
 * Sets panel texts and counts the signals, which come only for a new text at a valid index.
 */
#include "controls/status_bar.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(StatusBar, PanelTextsChangeOnlyWithinTheThreePanels) {
    TStatusBar bar;
    QSignalSpy changed(&bar, &TStatusBar::panelTextChanged);
    bar.setPanelText(2, "Gültige Zahlen eingeben!");
    bar.setPanelText(2, "Gültige Zahlen eingeben!");
    // Valid indices are 0 to 2, so these two calls miss on either side.
    bar.setPanelText(3, "x");
    bar.setPanelText(-1, "x");
    EXPECT_EQ(bar.panelText(2), "Gültige Zahlen eingeben!");
    EXPECT_EQ(bar.panelText(3), "");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0), QVariantList{2});
    EXPECT_TRUE(bar.panelRect(3).isNull());
}

} // namespace
