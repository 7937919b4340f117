/*
 * Drives a string grid with simulated mouse, keyboard, wheel and tooltip events and checks its
 * current cell, selection, top row and painted pixels. Row 0 and column 0 are fixed: they hold
 * headings and labels, cannot be selected and stay in place when the other rows scroll. The
 * fixture makes the grid slightly too small for its cells, and most expected coordinates follow
 * from that size. Within a test the steps build on each other, as the current cell and the top row
 * carry over from one event to the next.
 */
#include "controls/string_grid.h"

#include <QApplication>

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// One result grid on its own, as FormCreate leaves it.
class StringGrid : public ::testing::Test {
protected:
    // Four columns with their lines need 643 pixels and nine rows 225, but only 636 by 197 lie
    // inside the border. Column 3 is therefore cut, and row 8 is out of sight until the grid
    // scrolls. The tests start at column 1, row 8.
    void SetUp() override {
        grid.setColCount(4);
        grid.setRowCount(9);
        for (int col = 0; col < 4; ++col)
            grid.setColWidth(col, 160);
        grid.resize(640, 201);
        grid.setRow(8);
        grid.show();
        grid.activateWindow();
        grid.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    // Follows the scrolling, as cellRect does, so it must be asked again after the top row has
    // changed.
    QPoint centre(int col, int row) const { return grid.cellRect(col, row).center(); }

    // Renders the grid anew on each call, so it shows the current state; a test that reads many
    // pixels takes one image instead.
    QColor colourAt(int x, int y) { return grid.grab().toImage().pixelColor(x, y); }

    // A pixel inside an empty cell, off its edges.
    QColor cellColour(int col, int row) {
        const QRect r = grid.cellRect(col, row);
        return colourAt(r.left() + 5, r.bottom() - 3);
    }

    TStringGrid grid;
};

TEST_F(StringGrid, CellsLieBesideEachOtherWithOnePixelLinesInsideTheBorder) {
    // The border takes 2 pixels, and each cell is followed by a line of 1. Column 1 thus starts at
    // 2 + 161 = 163 and row 1 at 2 + 25 = 27.
    EXPECT_EQ(grid.cellRect(0, 0), QRect(2, 2, 160, 24));
    EXPECT_EQ(grid.cellRect(1, 1), QRect(163, 27, 160, 24));
    EXPECT_EQ(grid.cellRect(3, 8), QRect(2 + 3 * 161, 2 + 8 * 25, 160, 24));
    EXPECT_TRUE(grid.cellRect(4, 0).isNull());
    EXPECT_EQ(grid.contentsRect(), QRect(2, 2, 636, 197));
}

TEST_F(StringGrid, ClickSelectsAFreeCellAndDragSelectsABlock) {
    QSignalSpy moved(&grid, &TStringGrid::currentCellChanged);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(2, 3));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(2, 3));
    EXPECT_EQ(grid.selection(), QRect(2, 3, 1, 1));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0), (QVariantList{2, 3}));

    // The press sets the anchor and the move takes the current cell along. The selection counts
    // cells, not pixels: columns 1 to 3 and rows 1 to 2 give a width of 3 and a height of 2.
    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseMove(&grid, centre(3, 2));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre(3, 2));
    EXPECT_EQ(grid.selection(), QRect(1, 1, 3, 2));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(3, 2));

    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(0, 4));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(2, 0));
    EXPECT_EQ(grid.selection(), QRect(1, 1, 3, 2)) << "headings and labels select nothing";
}

// A right press makes its cell current, as a left one does but never extending, so that the
// context menu that follows acts on it; on a heading or label it changes nothing.
TEST_F(StringGrid, ARightPressMakesItsCellCurrent) {
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(3, 4));
    // Extends from the anchor (3, 4) to the left and down; the block is still given from its top
    // left cell, (2, 4).
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::ShiftModifier, centre(2, 5));
    ASSERT_EQ(grid.selection(), QRect(2, 4, 2, 2));
    QTest::mouseClick(&grid, Qt::RightButton, Qt::ShiftModifier, centre(1, 2));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(1, 2));
    EXPECT_EQ(grid.selection(), QRect(1, 2, 1, 1));
    QTest::mouseClick(&grid, Qt::RightButton, {}, centre(0, 6));
    QTest::mouseClick(&grid, Qt::RightButton, {}, centre(3, 0));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(1, 2));
}

TEST_F(StringGrid, ArrowKeysMoveWithinTheFreeCellsAndShiftExtends) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint current;
        QRect selection;
    };
    // Each step starts where the one before ended, the first at (1, 8). Shift keeps the anchor at
    // (2, 7), so Right and then Up give columns 2 to 3 and rows 6 to 7. The plain Right after that
    // cannot move past column 3, but it still shrinks the selection to the current cell. Home
    // stops at column 1 because column 0 is fixed.
    const Step steps[] = {
        {Qt::Key_Down, {}, {1, 8}, {1, 8, 1, 1}},
        {Qt::Key_Left, {}, {1, 8}, {1, 8, 1, 1}},
        {Qt::Key_Up, {}, {1, 7}, {1, 7, 1, 1}},
        {Qt::Key_Right, {}, {2, 7}, {2, 7, 1, 1}},
        {Qt::Key_Right, Qt::ShiftModifier, {3, 7}, {2, 7, 2, 1}},
        {Qt::Key_Up, Qt::ShiftModifier, {3, 6}, {2, 6, 2, 2}},
        {Qt::Key_Right, {}, {3, 6}, {3, 6, 1, 1}},
        {Qt::Key_Home, {}, {1, 6}, {1, 6, 1, 1}},
        {Qt::Key_End, Qt::ControlModifier, {3, 8}, {3, 8, 1, 1}},
        {Qt::Key_Home, Qt::ControlModifier, {1, 1}, {1, 1, 1, 1}},
        {Qt::Key_Up, {}, {1, 1}, {1, 1, 1, 1}},
    };
    for (const Step& s : steps) {
        QTest::keyClick(&grid, s.key, s.modifiers);
        EXPECT_EQ(QPoint(grid.col(), grid.row()), s.current) << s.key;
        EXPECT_EQ(grid.selection(), s.selection) << s.key;
    }
}

// Rows 1 to 7 are in view at the top row 1, row 7 cut by 2 pixels; row 8 is out of sight until
// the user moves to it, which scrolls by one row.
TEST_F(StringGrid, UserMovesBringTheCurrentRowIntoViewTheFixedRowAndTheColumnsStay) {
    EXPECT_EQ(grid.topRow(), 1) << "setting the row from code does not scroll";
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint current;
        int topRow;
    };
    // The top row changes only when the current row would be out of view. With top row 2, row 8
    // starts at 27 + 6 * 25 = 177, where row 7 was before, and going up to row 7 leaves the view
    // as it is. Only a move to row 1 brings the top row back to 1.
    const Step steps[] = {
        {Qt::Key_Left, {}, {1, 8}, 2}, // no move, but the current cell comes into view
        {Qt::Key_Up, {}, {1, 7}, 2},
        {Qt::Key_PageUp, {}, {1, 1}, 1},
        {Qt::Key_Down, Qt::ShiftModifier, {1, 2}, 1},
        {Qt::Key_End, {}, {3, 2}, 1},
        {Qt::Key_PageDown, {}, {3, 8}, 2},
        {Qt::Key_Up, {}, {3, 7}, 2},
        {Qt::Key_Home, Qt::ControlModifier, {1, 1}, 1},
        {Qt::Key_Up, {}, {1, 1}, 1},
        {Qt::Key_Down, {}, {1, 2}, 1},
        {Qt::Key_End, Qt::ControlModifier, {3, 8}, 2},
        {Qt::Key_Up, {}, {3, 7}, 2},
        {Qt::Key_PageDown, {}, {3, 8}, 2},
    };
    for (const Step& s : steps) {
        QTest::keyClick(&grid, s.key, s.modifiers);
        EXPECT_EQ(QPoint(grid.col(), grid.row()), s.current) << s.key;
        EXPECT_EQ(grid.topRow(), s.topRow) << s.key;
    }
    const QRect inside = grid.contentsRect();
    EXPECT_EQ(grid.cellRect(2, 0), QRect(324, 2, 160, 24)) << "the fixed row stays";
    EXPECT_EQ(grid.cellRect(0, 2), QRect(2, 27, 160, 24)) << "the top row right below it";
    EXPECT_EQ(grid.cellRect(3, 8), QRect(485, 177, 160, 24)) << "cut by 2 pixels, like row 7";
    EXPECT_LT(grid.cellRect(3, 1).bottom(), 27) << "behind the fixed row";
    EXPECT_GT(grid.cellRect(3, 8).right(), inside.right()) << "column 3 stays cut";

    // Painting and the mouse follow the top row.
    grid.setCell(2, 1, "eins");
    grid.setCell(2, 8, "acht");
    grid.clearFocus();
    const QImage image = grid.grab().toImage();
    const QPalette& pal = grid.palette();
    // Tells whether any pixel in the rectangle differs from the plain cell background.
    auto inked = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) != pal.color(QPalette::Base))
                    return true;
        return false;
    };
    const QRect acht = grid.cellRect(2, 8);
    // Without the cut to the inside, the last 2 pixel rows of the cell would lie on the border and
    // could pass for text.
    EXPECT_TRUE(inked(acht.intersected(inside)));
    EXPECT_FALSE(inked(grid.cellRect(2, 7))) << "row 7 is not drawn where row 8 now is";
    // Counted up from row 2 at 27, row 1 would lie at 2 to 25, exactly where the headings are, so
    // it must not be painted there.
    EXPECT_EQ(image.pixelColor(330, 20), pal.color(QPalette::Button)) << "row 1 not over row 0";
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(2, 5));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(2, 5));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(2, 5)) << "a press on a heading";
    EXPECT_EQ(grid.topRow(), 2);
}

TEST_F(StringGrid, DraggingPastAnEdgeScrollsAPressOnTheCutRowDoesNot) {
    // The last inner pixel row belongs to row 7, which is cut but counts as in view, so the press
    // selects it without moving the cells under the mouse.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(200, grid.contentsRect().bottom()));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(1, 7));
    EXPECT_EQ(grid.topRow(), 1);

    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(1, 3));
    // Below the grid the drag reaches row 8 and scrolls to it. The anchor stays at row 3, so rows
    // 3 to 8 make six.
    QTest::mouseMove(&grid, QPoint(200, grid.height() + 5));
    EXPECT_EQ(grid.selection(), QRect(1, 3, 1, 6));
    EXPECT_EQ(grid.topRow(), 2);
    QTest::mouseMove(&grid, QPoint(200, 10)); // over the headings: one row further up
    EXPECT_EQ(grid.selection(), QRect(1, 1, 1, 3));
    EXPECT_EQ(grid.topRow(), 1);
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(200, 10));
}

// One notch of the wheel is one arrow key: it moves the current row and scrolls it into view;
// a touchpad's half notches add up.
TEST_F(StringGrid, TheWheelMovesTheCurrentRowAsTheArrowKeysDo) {
    grid.setRow(1);
    // Gives back whether the grid took the event. A negative angle turns towards the user and
    // moves down.
    const auto drehe = [&](int winkel) {
        const QPoint pos = centre(2, 3);
        QWheelEvent rad(pos, grid.mapToGlobal(pos), {}, {0, winkel}, Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid, &rad);
        return rad.isAccepted();
    };
    // A notch is 120. From row 2, -720 makes six steps down to row 8. The first 60 moves nothing
    // but is kept, and the second completes a notch and leads to row 7. At the top, 240 from row 2
    // stops at row 1 instead of entering the headings.
    const struct {
        int winkel;
        int zeile;
        int topRow;
    } schritte[] = {
        {-120, 2, 1}, {-720, 8, 2}, {60, 8, 2},  {60, 7, 2},
        {240, 5, 2},  {360, 2, 2},  {240, 1, 1}, {120, 1, 1},
    };
    for (const auto& s : schritte) {
        EXPECT_TRUE(drehe(s.winkel));
        EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(1, s.zeile)) << s.winkel;
        EXPECT_EQ(grid.topRow(), s.topRow) << s.winkel;
    }
    EXPECT_EQ(grid.selection(), QRect(1, 1, 1, 1));

    // Once every row fits, the wheel is left to the parent.
    grid.resize(640, 300);
    // The inner height is now 296 and the rows need 225, so there is nothing to scroll; the event
    // stays unaccepted and the current row does not move.
    EXPECT_FALSE(drehe(-120));
    EXPECT_EQ(grid.row(), 1);
}

// The describer gives each drawn cell under the mouse its tooltip, following the scrolled rows.
TEST_F(StringGrid, TheDescriptionOfTheCellUnderTheMouseIsItsTooltip) {
    EXPECT_EQ(grid.description(2, 3), "") << "no describer";
    grid.setDescriber([](int col, int row) {
        return col > 0 && row > 0 ? QString("Zelle %1/%2").arg(col).arg(row) : QString();
    });
    EXPECT_EQ(grid.description(2, 3), "Zelle 2/3");
    // The describer would answer "Zelle 4/3" here, so the empty text shows that the grid checks
    // the range before asking it.
    EXPECT_EQ(grid.description(4, 3), "") << "outside the grid";
    EXPECT_EQ(grid.description(0, 3), "");

    const auto tipp = [&](QPoint pos) {
        QHelpEvent hilfe(QEvent::ToolTip, pos, grid.mapToGlobal(pos));
        QApplication::sendEvent(&grid, &hilfe);
        // A tip that is not visible counts as none, whatever text it may still hold.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipp(centre(2, 3)), "Zelle 2/3");
    EXPECT_EQ(tipp(centre(3, 1)), "Zelle 3/1");

    // The current row is already the last one, so the key only scrolls it into view.
    QTest::keyClick(&grid, Qt::Key_PageDown);
    ASSERT_EQ(grid.topRow(), 2);
    EXPECT_EQ(tipp(QPoint(200, grid.cellRect(1, 2).center().y())), "Zelle 1/2")
        << "row 2 right below the fixed row";
    EXPECT_EQ(tipp(centre(1, 8)), "Zelle 1/8");

    // All points are taken at top row 2. Column 1 covers x from 163 to 322, so 323 is the line
    // before column 2, and y = 197 falls in row 8, which starts at 177. A point on no cell gives
    // (-1, -1).
    const struct {
        QPoint pos;
        QPoint zelle;
    } punkte[] = {
        {{1, 1}, {-1, -1}},          // on the border
        {{10, 10}, {0, 0}},          // the fixed corner
        {{200, 10}, {1, 0}},         // a heading, over row 1 scrolled away
        {{200, 30}, {1, 2}},         // the top row
        {{163 + 160, 30}, {-1, -1}}, // the grid line between two columns
        {{200, 197}, {1, 8}},        // the row cut at the bottom
    };
    for (const auto& p : punkte) {
        EXPECT_EQ(grid.cellAt(p.pos), p.zelle) << p.pos.x() << ", " << p.pos.y();
    }
}

// Tries the usual ways of opening or filling a cell editor: typing, F2, Return and a double click.
TEST_F(StringGrid, TypingChangesNoCell) {
    QSignalSpy changed(&grid, &TStringGrid::cellChanged);
    QTest::keyClicks(&grid, "12,5");
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, centre(1, 1));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(grid.cell(1, 1), "");
}

TEST_F(StringGrid, CellTextsChangeOnlyWithinTheGrid) {
    QSignalSpy changed(&grid, &TStringGrid::cellChanged);
    grid.setCell(3, 4, "Größe 1,5");
    EXPECT_EQ(grid.cell(3, 4), "Größe 1,5");
    grid.setCell(3, 4, "Größe 1,5");
    EXPECT_EQ(changed.count(), 1) << "the same text again is no change";
    // These indices lie just past the last column, just past the last row and before the first
    // column; writing there is ignored, and reading outside gives an empty text.
    grid.setCell(4, 0, "x");
    grid.setCell(0, 9, "x");
    grid.setCell(-1, 0, "x");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid.cell(4, 0), "");
    EXPECT_EQ(grid.cell(-1, -1), "");
}

TEST_F(StringGrid, SelectionColoursAndTheFocusedCurrentCell) {
    const QPalette& pal = grid.palette();
    // The second click makes (2, 2) the current cell of a block of four. With the focus it is
    // painted like an unselected cell, which sets it apart from the rest of the selection; without
    // the focus it looks like the others.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::ShiftModifier, centre(2, 2));
    ASSERT_EQ(grid.selection(), QRect(1, 1, 2, 2));
    EXPECT_EQ(cellColour(2, 2), pal.color(QPalette::Base)) << "current cell with focus";
    EXPECT_EQ(cellColour(1, 1), pal.color(QPalette::Highlight));
    EXPECT_EQ(cellColour(2, 1), pal.color(QPalette::Highlight));
    EXPECT_EQ(cellColour(3, 3), pal.color(QPalette::Base));
    EXPECT_EQ(cellColour(0, 1), pal.color(QPalette::Button));
    EXPECT_EQ(cellColour(1, 0), pal.color(QPalette::Button));

    grid.clearFocus();
    EXPECT_EQ(cellColour(2, 2), pal.color(QPalette::Highlight)) << "current cell without focus";
}

// The last pixel of a cell is right() or bottom(), so one further lies its line. A line takes its
// colour from the cell to its left or above it: black after a label or heading, silver after a
// free cell.
TEST_F(StringGrid, BlackLinesAlongTheFixedCellsSilverBetweenTheOthers) {
    const QImage image = grid.grab().toImage();
    const QColor black(0, 0, 0), silver(192, 192, 192);
    const QRect label = grid.cellRect(0, 3), heading = grid.cellRect(2, 0);
    const QRect free = grid.cellRect(2, 3);
    EXPECT_EQ(image.pixelColor(label.right() + 1, label.center().y()), black);
    EXPECT_EQ(image.pixelColor(label.center().x(), label.bottom() + 1), black);
    EXPECT_EQ(image.pixelColor(heading.center().x(), heading.bottom() + 1), black);
    EXPECT_EQ(image.pixelColor(heading.right() + 1, heading.center().y()), black);
    EXPECT_EQ(image.pixelColor(free.right() + 1, free.center().y()), silver);
    EXPECT_EQ(image.pixelColor(free.center().x(), free.bottom() + 1), silver);
}

TEST_F(StringGrid, TextStartsTwoPixelsInAndStaysInsideItsCell) {
    // Sixty wide letters overrun the 160 pixels of the column, so the text has to be clipped. The
    // cell is neither current nor selected, which leaves its background in the base colour.
    grid.setCell(1, 2, QString(60, QChar('W')));
    const QImage image = grid.grab().toImage();
    const QRect cell = grid.cellRect(1, 2), next = grid.cellRect(2, 2);
    const QColor base = grid.palette().color(QPalette::Base);
    auto inkInColumn = [&](int x, const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (image.pixelColor(x, y) != base)
                return true;
        return false;
    };
    EXPECT_FALSE(inkInColumn(cell.left(), cell));
    EXPECT_FALSE(inkInColumn(cell.left() + 1, cell));
    bool inked = false;
    // Looks at ten pixel columns rather than the first one alone, since a letter may leave a
    // little space before its ink.
    for (int x = cell.left() + 2; x < cell.left() + 12; ++x)
        inked = inked || inkInColumn(x, cell);
    EXPECT_TRUE(inked);
    // A fatal check ends the test at the first wrong pixel instead of reporting every one.
    for (int x = next.left(); x <= next.right(); ++x)
        ASSERT_FALSE(inkInColumn(x, next)) << "text spilled into the next cell at " << x;
    for (int y = cell.top(); y < cell.top() + 2; ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), base) << x << "," << y;
}

} // namespace
