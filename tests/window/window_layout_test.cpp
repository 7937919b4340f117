#include "form1.h"
#include "illustrations/icon.h"
#include "shown_window_test.h"
#include "startup.h"
#include "status_bar.h"
#include "string_grid.h"
#include "window_position.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The main window driven by keys, as a user would.
class MainWindow : public ShownWindowTest {
protected:
    // The control that has the keyboard focus, seen through focus proxies (the tab bar stands
    // for the page control).
    QString focused() const {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return "<none>";
        if (qobject_cast<QTabBar*>(w))
            w = w->parentWidget();
        return w->objectName();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // The focus walk of `steps` presses of Tab (or Shift+Tab) from the present focus.
    std::vector<QString> walk(int steps, bool backwards = false) {
        std::vector<QString> seen;
        for (int i = 0; i < steps; ++i) {
            press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
            seen.push_back(focused());
        }
        return seen;
    }
};

struct Control {
    const char* name;
    const char* kind;
    const char* parent;
    QRect geometry;
    const char* text;
    int fontPixels;
    bool hidden;
};

// The layout after FormCreate, in creation order.
const Control Controls[] = {
    {"StatusBar1", "TStatusBar", "Form1", {0, 434, 689, 19}, nullptr, 0, false},
    {"Panel2", "QFrame", "Klientenbereich", {0, 48, 689, 386}, nullptr, 11, false},
    {"PageControl1", "QTabWidget", "Panel2", {2, 2, 685, 385}, nullptr, 13, false},
    {"imEinzeln", "QLabel", "tsEinzeln", {8, 232, 657, 121}, nullptr, 13, false},
    {"sgEinzeln", "TStringGrid", "tsEinzeln", {182, 25, 320, 203}, nullptr, 13, false},
    {"imSumme", "QLabel", "tsSumme", {8, 232, 657, 121}, nullptr, 13, false},
    {"sgSumme", "TStringGrid", "tsSumme", {22, 25, 640, 201}, nullptr, 13, false},
    {"imDifferenz", "QLabel", "tsDifferenz", {8, 232, 657, 121}, nullptr, 13, false},
    {"sgDifferenz", "TStringGrid", "tsDifferenz", {22, 25, 640, 201}, nullptr, 13, false},
    {"imProdukt", "QLabel", "tsProdukt", {8, 232, 657, 121}, nullptr, 13, false},
    {"sgProdukt", "TStringGrid", "tsProdukt", {22, 25, 640, 201}, nullptr, 13, false},
    {"imQuotient", "QLabel", "tsQuotient", {8, 232, 657, 121}, nullptr, 13, false},
    {"sgQuotient", "TStringGrid", "tsQuotient", {22, 25, 640, 201}, nullptr, 13, false},
    {"GroupBox1", "TGroupBox", "Klientenbereich", {0, 0, 337, 49}, "1. Größe:", 11, false},
    {"Label1", "QLabel", "GroupBox1", {318, 16, 14, 20}, "%", 16, true},
    {"Label3", "QLabel", "GroupBox1", {72, 16, 49, 20}, "Fehler:", 16, false},
    {"eGroesse1", "QLineEdit", "GroupBox1", {8, 16, 57, 21}, "", 11, false},
    {"rbAbs1", "QRadioButton", "GroupBox1", {192, 10, 113, 17}, "absolut", 11, true},
    {"rbRel1", "QRadioButton", "GroupBox1", {192, 26, 113, 17}, "  relativ", 11, true},
    {"eFehler1", "QLineEdit", "GroupBox1", {256, 16, 57, 21}, "0", 11, true},
    {"Panel1", "QFrame", "GroupBox1", {120, 8, 65, 33}, nullptr, 11, false},
    {"rbAuto1", "QRadioButton", "Panel1", {8, 2, 113, 17}, "autom.", 11, false},
    {"rbMan1", "QRadioButton", "Panel1", {8, 18, 113, 17}, "manuell", 11, false},
    {"GroupBox2", "TGroupBox", "Klientenbereich", {344, 0, 337, 49}, "2. Größe:", 11, false},
    {"Label2", "QLabel", "GroupBox2", {318, 16, 14, 20}, "%", 16, true},
    {"Label4", "QLabel", "GroupBox2", {72, 16, 49, 20}, "Fehler:", 16, false},
    {"eGroesse2", "QLineEdit", "GroupBox2", {8, 16, 57, 21}, "", 11, false},
    {"rbAbs2", "QRadioButton", "GroupBox2", {192, 10, 113, 17}, "absolut", 11, true},
    {"rbRel2", "QRadioButton", "GroupBox2", {192, 26, 113, 17}, "  relativ", 11, true},
    {"eFehler2", "QLineEdit", "GroupBox2", {256, 16, 57, 21}, "0", 11, true},
    {"Panel3", "QFrame", "GroupBox2", {120, 8, 70, 38}, nullptr, 11, false},
    {"rbAuto2", "QRadioButton", "Panel3", {8, 2, 55, 17}, "autom.", 11, false},
    {"rbMan2", "QRadioButton", "Panel3", {8, 18, 55, 17}, "manuell", 11, false},
};

QString textOf(const QWidget& w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(&w))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(&w))
        return box->title();
    return {};
}

TEST_F(MainWindow, EveryControlHasItsKindParentPlaceTextFontAndStartState) {
    for (const Control& c : Controls) {
        SCOPED_TRACE(c.name);
        QWidget* w = control(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(c.kind)) << w->metaObject()->className();
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(w->geometry(), c.geometry);
        if (c.text) {
            EXPECT_EQ(textOf(*w), QString::fromUtf8(c.text));
        }
        if (c.fontPixels) {
            EXPECT_EQ(w->font().pixelSize(), c.fontPixels);
            EXPECT_EQ(w->font().families().value(0), "MS Sans Serif");
            EXPECT_EQ(w->font().styleHint(), QFont::SansSerif);
            EXPECT_FALSE(w->font().bold() || w->font().italic());
        }
        EXPECT_EQ(w->isHidden(), c.hidden);
    }
    EXPECT_EQ(form->font().pixelSize(), 11);
}

TEST_F(MainWindow, WindowHasItsCaptionClientSizeAndIcon) {
    EXPECT_EQ(form->windowTitle(), "Tovalin");
    EXPECT_EQ(form->size(), QSize(689, 453));
    EXPECT_EQ(form->centralWidget()->geometry(), QRect(0, 0, 689, 434));
    EXPECT_EQ(form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              Programmsymbol());
    auto* page = control<QTabWidget>("PageControl1");
    EXPECT_EQ(page->currentWidget(), control("tsEinzeln"));
    const QStringList captions = {"Einzelne Größe", "Summe", "Differenz", "Produkt", "Quotient"};
    const QStringList sheets = {"tsEinzeln", "tsSumme", "tsDifferenz", "tsProdukt", "tsQuotient"};
    ASSERT_EQ(page->count(), captions.size());
    for (int i = 0; i < page->count(); ++i) {
        EXPECT_EQ(page->tabText(i), captions[i]);
        EXPECT_EQ(page->widget(i)->objectName(), sheets[i]);
        EXPECT_EQ(page->widget(i)->font().pixelSize(), 13);
    }
}

TEST_F(MainWindow, PicturesFillTheirImagesExceptTheQuotient) {
    for (const char* name : {"imEinzeln", "imSumme", "imDifferenz", "imProdukt"}) {
        auto* image = control<QLabel>(name);
        EXPECT_EQ(image->pixmap().size(), QSize(657, 121)) << name;
    }
    EXPECT_TRUE(control<QLabel>("imQuotient")->pixmap().isNull());
}

// Every page, once shown, holds its grid and picture uncut.
TEST_F(MainWindow, PagesHoldTheirGridsAndPictures) {
    auto* page = control<QTabWidget>("PageControl1");
    for (int i = 0; i < page->count(); ++i) {
        page->setCurrentIndex(i);
        const QWidget* sheet = page->currentWidget();
        EXPECT_GE(sheet->height(), 232 + 121) << i;
        EXPECT_GE(sheet->width(), 22 + 640) << i;
    }
}

struct GridCase {
    const char* name;
    const char* combination; // heading of column 3; nullptr for the two-column grid
    std::vector<int> rowHeights;
};

const GridCase Grids[] = {
    {"sgEinzeln", nullptr, {24, 24, 24, 24, 25, 24, 24, 26, 24}},
    {"sgSumme", "Summe:", {24, 24, 24, 24, 24, 24, 24, 24, 24}},
    {"sgDifferenz", "Differenz:", {24, 24, 24, 24, 24, 24, 24, 24, 24}},
    {"sgProdukt", "Produkt:", {24, 23, 24, 24, 24, 24, 24, 24, 24}},
    {"sgQuotient", "Quotient:", {24, 24, 24, 24, 24, 24, 24, 24, 24}},
};

TEST_F(MainWindow, GridsHaveTheirHeadingsSizesAndParkedCurrentCell) {
    const QStringList labels = {"",
                                "Größe:",
                                "Absoluter Fehler:",
                                "Relativer Fehler in %:",
                                "Obere Grenze:",
                                "Untere Grenze:",
                                "Schwankungsbreite:",
                                "Schwankungsbreite in %:",
                                ""};
    for (const GridCase& g : Grids) {
        SCOPED_TRACE(g.name);
        auto* grid = control<TStringGrid>(g.name);
        ASSERT_NE(grid, nullptr);
        const int cols = g.combination ? 4 : 2;
        ASSERT_EQ(grid->colCount(), cols);
        ASSERT_EQ(grid->rowCount(), 9);
        for (int row = 0; row < 9; ++row) {
            EXPECT_EQ(grid->cell(0, row), labels[row]) << row;
            EXPECT_EQ(grid->rowHeight(row), g.rowHeights[std::size_t(row)]) << row;
        }
        EXPECT_EQ(grid->cell(1, 0), "Größe 1:");
        if (g.combination) {
            EXPECT_EQ(grid->cell(2, 0), "Größe 2:");
            EXPECT_EQ(grid->cell(3, 0), QString::fromUtf8(g.combination));
        }
        for (int col = 1; col < cols; ++col)
            for (int row = 1; row < 9; ++row)
                EXPECT_EQ(grid->cell(col, row), "") << col << "," << row;
        for (int col = 0; col < cols; ++col)
            EXPECT_EQ(grid->colWidth(col), 160);
        EXPECT_EQ(grid->width(), 160 * cols);
        EXPECT_EQ(grid->x(), 342 - 80 * cols);
        EXPECT_EQ(grid->y(), 25);
        EXPECT_EQ(grid->col(), 1);
        EXPECT_EQ(grid->row(), 8);
        EXPECT_EQ(grid->selection(), QRect(1, 8, 1, 1));
        EXPECT_TRUE(grid->focusPolicy() & Qt::TabFocus);
        // Row 8 is parked out of sight; row 7 is cut at the bottom edge.
        const QRect inside = grid->contentsRect();
        EXPECT_GT(grid->cellRect(1, 8).top(), inside.bottom());
        EXPECT_GT(grid->cellRect(1, 7).bottom(), inside.bottom());
        EXPECT_LE(grid->cellRect(1, 7).top(), inside.bottom());
    }
}

TEST_F(MainWindow, InitialFocusIsOnThePageControl) {
    EXPECT_EQ(focused(), "PageControl1");
}

TEST_F(MainWindow, TabCyclesThroughTheVisibleControlsOfTheStartState) {
    const std::vector<QString> cycle = {"sgEinzeln", "eGroesse1", "rbAuto1",
                                        "eGroesse2", "rbAuto2",   "PageControl1"};
    EXPECT_EQ(walk(6), cycle);
    EXPECT_EQ(walk(6), cycle);
}

TEST_F(MainWindow, TwoTabsFromTheStartReachTheFirstValueField) {
    walk(2);
    EXPECT_EQ(focused(), "eGroesse1");
}

TEST_F(MainWindow, ShiftTabRunsTheCycleBackwards) {
    const std::vector<QString> cycle = {"rbAuto2",   "eGroesse2", "rbAuto1",
                                        "eGroesse1", "sgEinzeln", "PageControl1"};
    EXPECT_EQ(walk(6, true), cycle);
}

TEST_F(MainWindow, TabReachesOnlyTheGridOfTheActivePage) {
    control<QTabWidget>("PageControl1")->setCurrentWidget(control("tsProdukt"));
    EXPECT_EQ(walk(2), (std::vector<QString>{"sgProdukt", "eGroesse1"}));
}

// In manual mode the checked kind button and the error field follow the value field; Tab stops
// at the checked button of each group only, also after the selection changed.
TEST_F(MainWindow, TabStopsAtTheCheckedButtonOfEachGroup) {
    // Both quantities manual, quantity 1 relative, as the radio buttons leave them.
    for (const char* name : {"rbAbs1", "rbRel1", "eFehler1", "rbAbs2", "rbRel2", "eFehler2"})
        control(name)->show();
    control<QRadioButton>("rbMan1")->setChecked(true);
    control<QRadioButton>("rbRel1")->setChecked(true);
    control<QRadioButton>("rbMan2")->setChecked(true);
    const std::vector<QString> cycle = {"sgEinzeln", "eGroesse1",   "rbRel1", "eFehler1",
                                        "rbMan1",    "eGroesse2",   "rbAbs2", "eFehler2",
                                        "rbMan2",    "PageControl1"};
    EXPECT_EQ(walk(10), cycle);
    const std::vector<QString> backwards(cycle.rbegin() + 1, cycle.rend());
    EXPECT_EQ(walk(9, true), backwards);
}

TEST_F(MainWindow, HiddenControlsAreNeverReachedByTab) {
    const QStringList hidden = {"eFehler1", "eFehler2", "rbAbs1", "rbRel1", "rbAbs2", "rbRel2"};
    for (const QString& name : walk(24))
        EXPECT_FALSE(hidden.contains(name)) << name.toStdString();
    for (const QString& name : walk(24, true))
        EXPECT_FALSE(hidden.contains(name)) << name.toStdString();
}

TEST_F(MainWindow, StatusBarHasThreeEmptyPanels) {
    auto* bar = control<TStatusBar>("StatusBar1");
    ASSERT_EQ(bar->panelCount(), 3);
    EXPECT_EQ(bar->panelRect(0), QRect(0, 0, 50, 19));
    EXPECT_EQ(bar->panelRect(1), QRect(50, 0, 50, 19));
    EXPECT_EQ(bar->panelRect(2), QRect(100, 0, 589, 19));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar->panelText(i), "");
    EXPECT_TRUE(bar->isSizeGripEnabled());
    EXPECT_EQ(form->statusBar(), bar);
}

// The window's font settings (family list, style hint) must not reach the status bar's.
TEST_F(MainWindow, StatusBarKeepsTheSystemFontAsItIs) {
    EXPECT_EQ(control<TStatusBar>("StatusBar1")->font(), QApplication::font("QStatusBar"));
}

TEST_F(MainWindow, NarrowWindowKeepsControlsAndShrinksTheLastPanel) {
    form->resize(300, 200);
    QApplication::processEvents();
    auto* bar = control<TStatusBar>("StatusBar1");
    EXPECT_EQ(bar->geometry(), QRect(0, 200 - 19, 300, 19));
    EXPECT_EQ(bar->panelRect(0), QRect(0, 0, 50, 19));
    EXPECT_EQ(bar->panelRect(1), QRect(50, 0, 50, 19));
    EXPECT_EQ(bar->panelRect(2), QRect(100, 0, 200, 19));
    auto* scroll = control<QScrollArea>("Rollbereich");
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(control("Klientenbereich")->size(), QSize(689, 434));
    for (const Control& c : Controls)
        if (QByteArray(c.name) != "StatusBar1") {
            EXPECT_EQ(control(c.name)->geometry(), c.geometry) << c.name;
        }
}

TEST_F(MainWindow, FullSizeWindowShowsNoScrollBars) {
    auto* scroll = control<QScrollArea>("Rollbereich");
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

TEST_F(MainWindow, PanelRidgeAndEtchedGroupBoxes) {
    QWidget* panel = control("Panel2");
    const QImage ridge = panel->grab().toImage();
    const QPalette& pal = panel->palette();
    const int y = 100;
    EXPECT_EQ(ridge.pixel(0, y), pal.color(QPalette::Light).rgb()) << "raised outer bevel";
    EXPECT_EQ(ridge.pixel(1, y), pal.color(QPalette::Dark).rgb()) << "lowered inner bevel";
    EXPECT_EQ(ridge.pixel(688, y), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(ridge.pixel(687, y), pal.color(QPalette::Light).rgb());

    for (const char* name : {"GroupBox1", "GroupBox2"}) {
        QWidget* box = control(name);
        const QImage etched = box->grab().toImage();
        EXPECT_EQ(etched.pixel(0, 30), pal.color(QPalette::Dark).rgb()) << name;
        EXPECT_EQ(etched.pixel(1, 30), pal.color(QPalette::Light).rgb()) << name;
        EXPECT_EQ(etched.pixel(335, 30), pal.color(QPalette::Dark).rgb()) << name;
        EXPECT_EQ(etched.pixel(336, 30), pal.color(QPalette::Light).rgb()) << name;
        const int frameTop = box->fontMetrics().height() / 2;
        EXPECT_EQ(etched.pixel(300, frameTop), pal.color(QPalette::Dark).rgb()) << name;
        EXPECT_EQ(etched.pixel(300, frameTop - 1), pal.color(QPalette::Window).rgb()) << name;
    }
}

// A caption starts 17 pixels in, after a 13-pixel indicator and 4 pixels of space, and must
// fit the part of its button that shows: all of rbAuto2/rbMan2, but of rbAuto1/rbMan1 (113 wide)
// only the 57 pixels left of Panel1's right edge.
TEST_F(MainWindow, EveryRadioCaptionFitsWhereItsButtonShows) {
    for (const char* name : {"rbAuto1", "rbMan1", "rbAuto2", "rbMan2"}) {
        auto* button = control<QRadioButton>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        const int start =
            button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).left();
        EXPECT_EQ(start, 17) << name;

        // Where the drawing puts it: the first ink after the indicator and the gap behind it.
        const QImage image = button->grab().toImage();
        const QColor background = image.pixelColor(image.width() - 1, 0);
        auto inked = [&](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != background)
                    return true;
            return false;
        };
        int x = 0;
        while (x < image.width() && !inked(x))
            ++x;
        while (x < image.width() && inked(x))
            ++x;
        while (x < image.width() && !inked(x))
            ++x;
        EXPECT_NEAR(x, start, 1) << name;

        const int shown = std::min(button->width(), button->parentWidget()->width() - button->x());
        EXPECT_LE(start + button->fontMetrics().horizontalAdvance(button->text()), shown) << name;
    }
}

TEST_F(MainWindow, NoFigureRowIsHighlightedAtStartOnAnyPage) {
    auto* page = control<QTabWidget>("PageControl1");
    for (const GridCase& g : Grids) {
        page->setCurrentWidget(control(g.name)->parentWidget());
        auto* grid = control<TStringGrid>(g.name);
        const QImage image = grid->grab().toImage();
        const QColor highlight = grid->palette().color(QPalette::Highlight);
        for (int col = 1; col < grid->colCount(); ++col)
            for (int row = 1; row <= 7; ++row) {
                const QRect r = grid->cellRect(col, row);
                EXPECT_NE(image.pixelColor(r.left() + 1, r.top() + 1), highlight)
                    << g.name << " " << col << "," << row;
            }
    }
}

TEST_F(MainWindow, ClickingATabFocusesThePageControl) {
    QWidget* field = control("eGroesse1");
    field->setFocus(Qt::MouseFocusReason);
    QTabBar* tabs = control<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(focused(), "PageControl1");
    EXPECT_EQ(control<QTabWidget>("PageControl1")->currentIndex(), 1);
}

// Destroying the window destroys its controls while one of them has the focus: the page control
// at start, or whichever control took it. Closing it right after showing lets the activation
// arrive afterwards, which focuses the hidden window's page control.
TEST(MainWindowLifetime, DestroyingTheWindowIsSafeWhereverTheFocusIs) {
    for (const char* name : {"", "rbAuto1", "eGroesse2", "sgSumme"}) {
        auto form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        if (*name)
            form->findChild<QWidget*>(name)->setFocus(Qt::TabFocusReason);
        ASSERT_NE(QApplication::focusWidget(), nullptr) << name;
        form.reset();
        EXPECT_EQ(QApplication::focusWidget(), nullptr) << name;
    }
    auto form = std::make_unique<TForm1>();
    form->show();
    form->close();
    QTest::qWait(100);
    form.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// One result grid on its own, as FormCreate leaves it.
class Grid : public ::testing::Test {
protected:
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

    QPoint centre(int col, int row) const { return grid.cellRect(col, row).center(); }

    QColor colourAt(int x, int y) { return grid.grab().toImage().pixelColor(x, y); }

    // A pixel inside an empty cell, off its edges.
    QColor cellColour(int col, int row) {
        const QRect r = grid.cellRect(col, row);
        return colourAt(r.left() + 5, r.bottom() - 3);
    }

    TStringGrid grid;
};

TEST_F(Grid, CellsLieBesideEachOtherWithOnePixelLinesInsideTheBorder) {
    EXPECT_EQ(grid.cellRect(0, 0), QRect(2, 2, 160, 24));
    EXPECT_EQ(grid.cellRect(1, 1), QRect(163, 27, 160, 24));
    EXPECT_EQ(grid.cellRect(3, 8), QRect(2 + 3 * 161, 2 + 8 * 25, 160, 24));
    EXPECT_TRUE(grid.cellRect(4, 0).isNull());
    EXPECT_EQ(grid.contentsRect(), QRect(2, 2, 636, 197));
}

TEST_F(Grid, ClickSelectsAFreeCellAndDragSelectsABlock) {
    QSignalSpy moved(&grid, &TStringGrid::currentCellChanged);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(2, 3));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(2, 3));
    EXPECT_EQ(grid.selection(), QRect(2, 3, 1, 1));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0), (QVariantList{2, 3}));

    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseMove(&grid, centre(3, 2));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre(3, 2));
    EXPECT_EQ(grid.selection(), QRect(1, 1, 3, 2));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(3, 2));

    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(0, 4));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(2, 0));
    EXPECT_EQ(grid.selection(), QRect(1, 1, 3, 2)) << "headings and labels select nothing";
}

TEST_F(Grid, ArrowKeysMoveWithinTheFreeCellsAndShiftExtends) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint current;
        QRect selection;
    };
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
TEST_F(Grid, UserMovesBringTheCurrentRowIntoViewTheFixedRowAndTheColumnsStay) {
    EXPECT_EQ(grid.topRow(), 1) << "setting the row from code does not scroll";
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint current;
        int topRow;
    };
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
    auto inked = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) != pal.color(QPalette::Base))
                    return true;
        return false;
    };
    const QRect acht = grid.cellRect(2, 8);
    EXPECT_TRUE(inked(acht.intersected(inside)));
    EXPECT_FALSE(inked(grid.cellRect(2, 7))) << "row 7 is not drawn where row 8 now is";
    EXPECT_EQ(image.pixelColor(330, 20), pal.color(QPalette::Button)) << "row 1 not over row 0";
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(2, 5));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(2, 5));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(2, 5)) << "a press on a heading";
    EXPECT_EQ(grid.topRow(), 2);
}

TEST_F(Grid, DraggingPastAnEdgeScrollsAPressOnTheCutRowDoesNot) {
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(200, grid.contentsRect().bottom()));
    EXPECT_EQ(QPoint(grid.col(), grid.row()), QPoint(1, 7));
    EXPECT_EQ(grid.topRow(), 1);

    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(1, 3));
    QTest::mouseMove(&grid, QPoint(200, grid.height() + 5));
    EXPECT_EQ(grid.selection(), QRect(1, 3, 1, 6));
    EXPECT_EQ(grid.topRow(), 2);
    QTest::mouseMove(&grid, QPoint(200, 10)); // over the headings: one row further up
    EXPECT_EQ(grid.selection(), QRect(1, 1, 1, 3));
    EXPECT_EQ(grid.topRow(), 1);
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(200, 10));
}

TEST_F(Grid, TypingChangesNoCell) {
    QSignalSpy changed(&grid, &TStringGrid::cellChanged);
    QTest::keyClicks(&grid, "12,5");
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, centre(1, 1));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(grid.cell(1, 1), "");
}

TEST_F(Grid, CellTextsAsQStringsAndAsUtf8) {
    QSignalSpy changed(&grid, &TStringGrid::cellChanged);
    grid.Schreibe(3, 4, "Größe 1,5");
    EXPECT_EQ(grid.cell(3, 4), "Größe 1,5");
    EXPECT_EQ(grid.Lies(3, 4), "Größe 1,5");
    grid.setCell(3, 4, "Größe 1,5");
    EXPECT_EQ(changed.count(), 1) << "the same text again is no change";
    grid.setCell(4, 0, "x");
    grid.setCell(0, 9, "x");
    grid.setCell(-1, 0, "x");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid.Lies(4, 0), "");
    EXPECT_EQ(grid.Lies(-1, -1), "");
}

TEST_F(Grid, SelectionColoursAndTheFocusedCurrentCell) {
    const QPalette& pal = grid.palette();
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

TEST_F(Grid, BlackLinesAlongTheFixedCellsSilverBetweenTheOthers) {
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

TEST_F(Grid, TextStartsTwoPixelsInAndStaysInsideItsCell) {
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
    for (int x = cell.left() + 2; x < cell.left() + 12; ++x)
        inked = inked || inkInColumn(x, cell);
    EXPECT_TRUE(inked);
    for (int x = next.left(); x <= next.right(); ++x)
        ASSERT_FALSE(inkInColumn(x, next)) << "text spilled into the next cell at " << x;
    for (int y = cell.top(); y < cell.top() + 2; ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), base) << x << "," << y;
}

TEST(StatusBar, PanelTextsChangeOnlyWithinTheThreePanels) {
    TStatusBar bar;
    QSignalSpy changed(&bar, &TStatusBar::panelTextChanged);
    bar.setPanelText(2, "Gültige Zahlen eingeben!");
    bar.setPanelText(2, "Gültige Zahlen eingeben!");
    bar.setPanelText(3, "x");
    bar.setPanelText(-1, "x");
    EXPECT_EQ(bar.panelText(2), "Gültige Zahlen eingeben!");
    EXPECT_EQ(bar.panelText(3), "");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0), QVariantList{2});
    EXPECT_TRUE(bar.panelRect(3).isNull());
}

TEST(StartUp, WithoutADisplayExplainsInOneLineAndFails) {
    struct Unset {
        const char* name;
        QByteArray value;
        bool was;
    } saved[] = {
        {"DISPLAY", {}, false}, {"WAYLAND_DISPLAY", {}, false}, {"QT_QPA_PLATFORM", {}, false}};
    for (Unset& u : saved) {
        u.was = qEnvironmentVariableIsSet(u.name);
        u.value = qgetenv(u.name);
        qunsetenv(u.name);
    }
    char name[] = "tovalin";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStderr();
    const int code = StarteProgramm(1, argv);
    const std::string message = testing::internal::GetCapturedStderr();
    for (const Unset& u : saved)
        if (u.was)
            qputenv(u.name, u.value);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("DISPLAY"), std::string::npos) << message;
}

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
