/*
 * Checks the main window against tables of expected values and by sending it keys and clicks. The
 * MainWindow tests work on the form and the control lookup that come with ShownWindowTest.
 * kControls and kGrids hold the expected start state, and later tests go through the same tables
 * again after resizing the window or changing pages. The Tab tests send keys to whatever widget
 * has the focus, so their results depend on where the focus was before. The last two tests do
 * without the fixture: one builds and destroys its own windows, the other calls the start function
 * with the display variables removed.
 */
#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "core/window_texts.h"
#include "form1.h"
#include "illustrations/icon.h"
#include "shown_window_test.h"
#include "startup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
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
        // No focus gives a name that no control has, so a lost focus shows up as a readable
        // mismatch instead of a null dereference.
        if (!w)
            return "<none>";
        // The tab bar is a child of its QTabWidget, so one step up gives the name the tests
        // compare with, PageControl1.
        if (qobject_cast<QTabBar*>(w))
            w = w->parentWidget();
        return w->objectName();
    }

    // The target is looked up at every press, so each key goes on from where the last one left the
    // focus. A failed ASSERT returns only from this function: the caller runs on, and the test is
    // still marked as failed.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // The focus walk of `steps` presses of Tab (or Shift+Tab) from the present focus.
    std::vector<QString> walk(int steps, bool backwards = false) {
        // Holds the focus after each press but not the starting point. A walk of one full cycle
        // therefore ends with the control it started from.
        std::vector<QString> seen;
        for (int i = 0; i < steps; ++i) {
            // Qt reports Shift+Tab as Key_Backtab together with the shift modifier, so the
            // backward walk sends that pair.
            press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
            seen.push_back(focused());
        }
        return seen;
    }
};

// One row of the expected start state. Geometry is relative to the parent, so a row stays valid
// wherever the parent itself lies.
struct Control {
    const char* name;
    // Compared through inherits(), so a class derived from the named one passes as well.
    const char* kind;
    const char* parent;
    QRect geometry;
    // nullptr means the text is not checked, while "" demands that the control is empty.
    const char* text;
    // 0 leaves the whole font unchecked: size, family, style hint, and bold or italic.
    int fontPixels;
    bool hidden;
};

// The layout after FormCreate, in creation order.
const Control kControls[] = {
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

// Finds the caption by trying the widget classes in turn, as they share no common text accessor.
// Radio buttons are served by the QAbstractButton branch. Other kinds give a null string, so a new
// row with a text needs its class handled here.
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
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* w = control(c.name);
        // ASSERT rather than EXPECT, since the lines below dereference the pointer; the first
        // missing control ends the test.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(c.kind)) << w->metaObject()->className();
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(w->geometry(), c.geometry);
        if (c.text) {
            EXPECT_EQ(textOf(*w), QString::fromUtf8(c.text));
        }
        if (c.fontPixels) {
            EXPECT_EQ(w->font().pixelSize(), c.fontPixels);
            // value(0) yields an empty string when the family list is empty, where indexing with
            // [0] would be out of range.
            EXPECT_EQ(w->font().families().value(0), "MS Sans Serif");
            // The style hint guides Qt to a similar font where the named family is not installed.
            EXPECT_EQ(w->font().styleHint(), QFont::SansSerif);
            EXPECT_FALSE(w->font().bold() || w->font().italic());
        }
        // isHidden() reports the control's own state. isVisible() would be false for the grids on
        // the pages that are not current, although nobody has hidden them.
        EXPECT_EQ(w->isHidden(), c.hidden);
    }
    EXPECT_EQ(form->font().pixelSize(), 11);
}

// The window takes its texts, names, start selection and tab order from the core by each
// control's name: a control that the form calls otherwise would be left without them.
TEST_F(MainWindow, EveryControlTheCoreNamesIsOneOfTheForm) {
    const Fenstertexte& f = Fenster();
    // Gathers the names from the tab order, the texts, the sheets and the quantity controls in one
    // list, so that a single loop can look them all up. Duplicates do no harm.
    std::vector<std::string> namen = f.tabfolge;
    namen.insert(namen.end(), {kSeitenname, kStatusleistenname});
    for (const Steuertext& texte : f.steuertexte)
        namen.push_back(texte.name);
    for (const Blattnamen& blatt : kBlattnamen)
        namen.insert(namen.end(), {blatt.blatt, blatt.gitter, blatt.bild});
    for (const Groessenbedienung& g : kGroessenbedienung) {
        namen.insert(namen.end(), {g.gruppe, g.wert, g.fehler, g.prozent, g.fehlerwort, g.quelle});
        namen.insert(namen.end(), g.knoepfe.begin(), g.knoepfe.end());
    }
    EXPECT_EQ(form->objectName().toStdString(), kFenstername);
    for (const std::string& name : namen) {
        // findChild() searches the descendants only and would not find the form itself, so the
        // window's own name is compared with objectName() above.
        if (name != kFenstername) {
            EXPECT_NE(form->findChild<QWidget*>(QString::fromStdString(name)), nullptr) << name;
        }
    }
    // Both quantities start with automatic error and the absolute kind selected, though the kind
    // buttons are hidden at that time.
    for (const char* knopf : {"rbAuto1", "rbAbs1", "rbAuto2", "rbAbs2"})
        EXPECT_TRUE(control<QRadioButton>(knopf)->isChecked()) << knopf;
    for (const char* knopf : {"rbMan1", "rbRel1", "rbMan2", "rbRel2"})
        EXPECT_FALSE(control<QRadioButton>(knopf)->isChecked()) << knopf;
}

TEST_F(MainWindow, WindowHasItsCaptionClientSizeAndIcon) {
    EXPECT_EQ(form->windowTitle(), "Tovalin");
    EXPECT_EQ(form->size(), QSize(689, 453));
    // The status bar takes the lowest 19 pixels of the window: 453 - 19 = 434.
    EXPECT_EQ(form->centralWidget()->geometry(), QRect(0, 0, 689, 434));
    // QImage's comparison also takes the pixel format into account, so the icon is converted to
    // RGB32 before it is compared.
    EXPECT_EQ(form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              Programmsymbol());
    auto* page = control<QTabWidget>("PageControl1");
    EXPECT_EQ(page->currentWidget(), control("tsEinzeln"));
    const QStringList captions = {"Einzelne Größe", "Summe", "Differenz", "Produkt", "Quotient"};
    const QStringList sheets = {"tsEinzeln", "tsSumme", "tsDifferenz", "tsProdukt", "tsQuotient"};
    // Must hold before the loop, which uses the page index for both lists of expected names.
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
        // The same size as the picture labels have in kControls, so the picture is neither cut nor
        // surrounded by a margin.
        EXPECT_EQ(image->pixmap().size(), QSize(657, 121)) << name;
    }
    // The label exists but carries no picture in the start state.
    EXPECT_TRUE(control<QLabel>("imQuotient")->pixmap().isNull());
}

// Every page, once shown, holds its grid and picture uncut.
TEST_F(MainWindow, PagesHoldTheirGridsAndPictures) {
    auto* page = control<QTabWidget>("PageControl1");
    for (int i = 0; i < page->count(); ++i) {
        page->setCurrentIndex(i);
        const QWidget* sheet = page->currentWidget();
        // The limits come from kControls: the pictures start at 232 and are 121 high, so a page
        // needs 353 pixels; the wide grids start at 22 and are 640 wide, so it needs 662.
        EXPECT_GE(sheet->height(), 232 + 121) << i;
        EXPECT_GE(sheet->width(), 22 + 640) << i;
    }
}

// What differs from grid to grid; the row labels and column widths are the same for all and stand
// in the test.
struct GridCase {
    const char* name;
    const char* combination; // heading of column 3; nullptr for the two-column grid
    // One height for each of the nine rows, starting with the heading row.
    std::vector<int> rowHeights;
};

const GridCase kGrids[] = {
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
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE(g.name);
        auto* grid = control<TStringGrid>(g.name);
        ASSERT_NE(grid, nullptr);
        // The label column and one quantity make two columns; grids that combine quantities add a
        // second quantity and the result.
        const int cols = g.combination ? 4 : 2;
        ASSERT_EQ(grid->colCount(), cols);
        // The loops below rely on nine rows, which is also the length of labels and of each
        // rowHeights list.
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
        // Outside the heading row and the label column, each cell must be empty at start.
        for (int col = 1; col < cols; ++col)
            for (int row = 1; row < 9; ++row)
                EXPECT_EQ(grid->cell(col, row), "") << col << "," << row;
        for (int col = 0; col < cols; ++col)
            EXPECT_EQ(grid->colWidth(col), 160);
        EXPECT_EQ(grid->width(), 160 * cols);
        // Keeps every grid centred on x = 342: two columns are 320 wide and start at 182, four are
        // 640 wide and start at 22.
        EXPECT_EQ(grid->x(), 342 - 80 * cols);
        EXPECT_EQ(grid->y(), 25);
        EXPECT_EQ(grid->col(), 1);
        EXPECT_EQ(grid->row(), 8);
        // The rectangle counts cells, not pixels: column 1, row 8, one cell wide and one high.
        EXPECT_EQ(grid->selection(), QRect(1, 8, 1, 1));
        EXPECT_TRUE(grid->focusPolicy() & Qt::TabFocus);
        // Row 8 is parked out of sight; row 7 is cut at the bottom edge.
        const QRect inside = grid->contentsRect();
        // Three conditions fix the lower edge: row 8 begins below it, while row 7 begins above or
        // on it and ends below it. A change to a row height or to the grid's height can break any
        // of them.
        EXPECT_GT(grid->cellRect(1, 8).top(), inside.bottom());
        EXPECT_GT(grid->cellRect(1, 7).bottom(), inside.bottom());
        EXPECT_LE(grid->cellRect(1, 7).top(), inside.bottom());
    }
}

TEST_F(MainWindow, InitialFocusIsOnThePageControl) {
    EXPECT_EQ(focused(), "PageControl1");
}

TEST_F(MainWindow, TabCyclesThroughTheVisibleControlsOfTheStartState) {
    // The walk starts on PageControl1, which therefore comes last. rbMan1 and rbMan2 are absent
    // because Tab enters a radio group at its checked button.
    const std::vector<QString> cycle = {"sgEinzeln", "eGroesse1", "rbAuto1",
                                        "eGroesse2", "rbAuto2",   "PageControl1"};
    EXPECT_EQ(walk(6), cycle);
    // The second round shows that the cycle closes and that walking it once has not changed the
    // order.
    EXPECT_EQ(walk(6), cycle);
}

TEST_F(MainWindow, TwoTabsFromTheStartReachTheFirstValueField) {
    // Only the final focus matters here, so the list of stops is dropped.
    walk(2);
    EXPECT_EQ(focused(), "eGroesse1");
}

TEST_F(MainWindow, ShiftTabRunsTheCycleBackwards) {
    // The forward cycle reversed, again with the starting point last.
    const std::vector<QString> cycle = {"rbAuto2",   "eGroesse2", "rbAuto1",
                                        "eGroesse1", "sgEinzeln", "PageControl1"};
    EXPECT_EQ(walk(6, true), cycle);
}

TEST_F(MainWindow, TabReachesOnlyTheGridOfTheActivePage) {
    // Changing the page from code leaves the focus on the page control, so the first Tab must
    // enter the new page's grid and the second must leave the page.
    control<QTabWidget>("PageControl1")->setCurrentWidget(control("tsProdukt"));
    EXPECT_EQ(walk(2), (std::vector<QString>{"sgProdukt", "eGroesse1"}));
}

// In manual mode the checked kind button and the error field follow the value field; Tab stops
// at the checked button of each group only, also after the selection changed.
TEST_F(MainWindow, TabStopsAtTheCheckedButtonOfEachGroup) {
    // Both quantities manual, quantity 1 relative, as the radio buttons leave them.
    for (const char* name : {"rbAbs1", "rbRel1", "eFehler1", "rbAbs2", "rbRel2", "eFehler2"})
        control(name)->show();
    // setChecked() changes the selection without moving the focus, so the walk still starts at
    // PageControl1.
    control<QRadioButton>("rbMan1")->setChecked(true);
    control<QRadioButton>("rbRel1")->setChecked(true);
    control<QRadioButton>("rbMan2")->setChecked(true);
    // Quantity 2 keeps its start selection, so its stop is rbAbs2, while quantity 1 stops at
    // rbRel1.
    const std::vector<QString> cycle = {"sgEinzeln", "eGroesse1",   "rbRel1", "eFehler1",
                                        "rbMan1",    "eGroesse2",   "rbAbs2", "eFehler2",
                                        "rbMan2",    "PageControl1"};
    EXPECT_EQ(walk(10), cycle);
    // The forward walk ended on PageControl1, the last entry. Going back from there, the first
    // stop is rbMan2, so the reversed list skips that entry and has nine names instead of ten.
    const std::vector<QString> backwards(cycle.rbegin() + 1, cycle.rend());
    EXPECT_EQ(walk(9, true), backwards);
}

TEST_F(MainWindow, HiddenControlsAreNeverReachedByTab) {
    const QStringList hidden = {"eFehler1", "eFehler2", "rbAbs1", "rbRel1", "rbAbs2", "rbRel2"};
    // Four rounds of the six-stop cycle, so a control that turned up only in a later round would
    // be noticed too.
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
    // The last panel takes whatever width the first two leave: 689 - 100 = 589.
    EXPECT_EQ(bar->panelRect(2), QRect(100, 0, 589, 19));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar->panelText(i), "");
    EXPECT_TRUE(bar->isSizeGripEnabled());
    EXPECT_EQ(form->statusBar(), bar);
}

// The window's font settings (family list, style hint) must not reach the status bar's.
TEST_F(MainWindow, StatusBarKeepsTheSystemFontAsItIs) {
    // This is the font the application holds for the class QStatusBar, which a font inherited from
    // the form would replace.
    EXPECT_EQ(control<TStatusBar>("StatusBar1")->font(), QApplication::font("QStatusBar"));
}

TEST_F(MainWindow, NarrowWindowKeepsControlsAndShrinksTheLastPanel) {
    form->resize(300, 200);
    // Lets pending layout and resize events run before any geometry is read.
    QApplication::processEvents();
    auto* bar = control<TStatusBar>("StatusBar1");
    EXPECT_EQ(bar->geometry(), QRect(0, 200 - 19, 300, 19));
    EXPECT_EQ(bar->panelRect(0), QRect(0, 0, 50, 19));
    EXPECT_EQ(bar->panelRect(1), QRect(50, 0, 50, 19));
    // Only the last panel gives way: 300 - 100 = 200, while the first two keep their 50 pixels.
    EXPECT_EQ(bar->panelRect(2), QRect(100, 0, 200, 19));
    auto* scroll = control<QScrollArea>("Rollbereich");
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    // The client area keeps its full size and is scrolled instead of squeezed, which is why both
    // scroll bars must show.
    EXPECT_EQ(control("Klientenbereich")->size(), QSize(689, 434));
    // Positions are relative to the parent, so the table still holds in the small window. Only the
    // status bar is left out, as it follows the window's size.
    for (const Control& c : kControls)
        if (QByteArray(c.name) != "StatusBar1") {
            EXPECT_EQ(control(c.name)->geometry(), c.geometry) << c.name;
        }
}

TEST_F(MainWindow, FullSizeWindowShowsNoScrollBars) {
    auto* scroll = control<QScrollArea>("Rollbereich");
    // The client area of 689 x 434 is exactly as large as the space above the status bar, so a
    // frame around the scroll area or one more pixel of content could bring the bars up.
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

TEST_F(MainWindow, PanelRidgeAndEtchedGroupBoxes) {
    QWidget* panel = control("Panel2");
    // Panel2 is 689 wide, so columns 688 and 687 are its right edge. The page control covers
    // columns 2 to 686 and leaves the two bevel lines on each side free.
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
        // Dark followed by light on both sides makes the line look engraved. The boxes are 337
        // wide, so their right edge is columns 335 and 336.
        EXPECT_EQ(etched.pixel(0, 30), pal.color(QPalette::Dark).rgb()) << name;
        EXPECT_EQ(etched.pixel(1, 30), pal.color(QPalette::Light).rgb()) << name;
        EXPECT_EQ(etched.pixel(335, 30), pal.color(QPalette::Dark).rgb()) << name;
        EXPECT_EQ(etched.pixel(336, 30), pal.color(QPalette::Light).rgb()) << name;
        // The top line of the frame runs through the middle of the caption's height. Column 300
        // lies well to the right of the short caption, and the pixel above the line must show
        // plain window colour.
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
        // Copies the button's size, state and font into the option, which the style needs to work
        // out where the caption goes.
        option.initFrom(button);
        const int start =
            button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).left();
        EXPECT_EQ(start, 17) << name;

        // Where the drawing puts it: the first ink after the indicator and the gap behind it.
        const QImage image = button->grab().toImage();
        // The top right corner, away from both indicator and caption, supplies the background
        // colour.
        const QColor background = image.pixelColor(image.width() - 1, 0);
        // True if any pixel in column x differs from the background.
        auto inked = [&](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != background)
                    return true;
            return false;
        };
        // Three scans from the left: over the margin before the indicator, over the indicator,
        // then over the gap. With the indicator in columns 0 to 12 and a gap from 13 to 16, x ends
        // at 17. Each scan stops at the image's edge, so a missing caption leaves x at the full
        // width and fails the check.
        int x = 0;
        while (x < image.width() && !inked(x))
            ++x;
        while (x < image.width() && inked(x))
            ++x;
        while (x < image.width() && !inked(x))
            ++x;
        // One pixel of tolerance, because a letter's first ink need not fall exactly on the start
        // of its text area.
        EXPECT_NEAR(x, start, 1) << name;

        // For rbAuto1 this is min(113, 65 - 8) = 57, the part inside Panel1; for rbAuto2 it is
        // min(55, 70 - 8) = 55, the whole button.
        const int shown = std::min(button->width(), button->parentWidget()->width() - button->x());
        EXPECT_LE(start + button->fontMetrics().horizontalAdvance(button->text()), shown) << name;
    }
}

TEST_F(MainWindow, NoFigureRowIsHighlightedAtStartOnAnyPage) {
    auto* page = control<QTabWidget>("PageControl1");
    for (const GridCase& g : kGrids) {
        // The grid's parent is its sheet, which is made current so that the grid is on show when
        // it is grabbed.
        page->setCurrentWidget(control(g.name)->parentWidget());
        auto* grid = control<TStringGrid>(g.name);
        const QImage image = grid->grab().toImage();
        const QColor highlight = grid->palette().color(QPalette::Highlight);
        // Row 8 is left out because the current cell is parked there.
        for (int col = 1; col < grid->colCount(); ++col)
            for (int row = 1; row <= 7; ++row) {
                const QRect r = grid->cellRect(col, row);
                // One pixel in from the corner avoids the cell's border, and as the cells are
                // empty there is no text to hit.
                EXPECT_NE(image.pixelColor(r.left() + 1, r.top() + 1), highlight)
                    << g.name << " " << col << "," << row;
            }
    }
}

TEST_F(MainWindow, ClickingATabFocusesThePageControl) {
    QWidget* field = control("eGroesse1");
    // Moves the focus away first; it starts on the page control, so the click would otherwise
    // prove nothing.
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
    // The empty name leaves the focus where the start puts it. sgSumme lies on a page that is not
    // current at start.
    for (const char* name : {"", "rbAuto1", "eGroesse2", "sgSumme"}) {
        auto form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        // Activation arrives through the event loop, and focusWidget() stays null until the window
        // is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        if (*name)
            form->findChild<QWidget*>(name)->setFocus(Qt::TabFocusReason);
        // Asks only that some control has the focus, not which one; without any, the destruction
        // below would not test the case.
        ASSERT_NE(QApplication::focusWidget(), nullptr) << name;
        form.reset();
        // The application must not go on pointing to a widget that was destroyed along with its
        // window.
        EXPECT_EQ(QApplication::focusWidget(), nullptr) << name;
    }
    auto form = std::make_unique<TForm1>();
    form->show();
    form->close();
    // Runs the event loop for a moment so that a late activation reaches the closed window while
    // the object still exists.
    QTest::qWait(100);
    form.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(StartUp, WithoutADisplayExplainsInOneLineAndFails) {
    // Remembers one environment variable. The flag keeps a variable that was set to nothing apart
    // from one that was not set at all, so that restoring does not create new ones.
    struct Unset {
        const char* name;
        QByteArray value;
        bool was;
    } saved[] = {
        {"DISPLAY", {}, false}, {"WAYLAND_DISPLAY", {}, false}, {"QT_QPA_PLATFORM", {}, false}};
    // The start function runs inside the test process, so these changes would otherwise carry over
    // to later tests.
    for (Unset& u : saved) {
        u.was = qEnvironmentVariableIsSet(u.name);
        u.value = qgetenv(u.name);
        qunsetenv(u.name);
    }
    // argv needs writable strings and, as in main(), a closing null pointer that the count does
    // not include.
    char name[] = "tovalin";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStderr();
    const int code = StarteProgramm(1, argv);
    const std::string message = testing::internal::GetCapturedStderr();
    // Restored before the checks, so the environment is back in place whatever they find.
    for (const Unset& u : saved)
        if (u.was)
            qputenv(u.name, u.value);
    EXPECT_EQ(code, 1);
    // Exactly one newline means one line of output, so any additional message from Qt would fail
    // here.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("DISPLAY"), std::string::npos) << message;
}

} // namespace
