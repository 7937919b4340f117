/*
 * Checks what assistive technology gets from the shown window through Qt's accessibility
 * interfaces: names, roles, descriptions, cell states, hit tests and update events. A test fetches
 * a control's interface by object name and walks from there to table cells, headers or status
 * panels. Where events matter, it first switches on an update handler that copies them into one
 * static list, and clears that list just before the step under test. Grids appear in two
 * coordinate systems: table coordinates count figure cells from 0, while grid coordinates include
 * the heading row and the label column, so table cell (row 3, column 2) is grid cell (column 3,
 * row 4).
 */
#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "decimal_separator.h"
#include "form1.h"
#include "shown_window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Qt hands accessibility events on only while assistive technology is active, and the headless
// platform has no public switch for that: Qt's own accessibility tests use this one.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// What an update handler saw of one event; the event itself lives only during the call.
struct Ereignis {
    QAccessible::Event art;
    // Not owned and used only for comparing addresses, so it may outlast the object it points to.
    QObject* objekt;
    // Child index of the event, to be handed to child() of the object's interface. Qt uses -1 when
    // the event concerns the object itself and not one of its children.
    int kind;
    QString name; // name of the interface the event is about
};

// The update handler is a plain function pointer and cannot capture a test object, so the list has
// to be reachable without one. As a static it outlives the single test, which is why
// SchalteZugangstechnik empties it.
std::vector<Ereignis>& Ereignisse() {
    static std::vector<Ereignis> liste;
    return liste;
}

// Reads the name while the event is being delivered, so a record keeps the text of that moment
// even if the cell or panel changes again before the test looks at it.
void Sammle(QAccessibleEvent* ereignis) {
    QAccessibleInterface* iface = ereignis->accessibleInterface();
    Ereignisse().push_back({ereignis->type(), ereignis->object(), ereignis->child(),
                            iface ? iface->text(QAccessible::Name) : QString()});
}

// Clearing comes last, so that neither leftovers of an earlier test nor events raised by the
// switch itself are counted. Tests that expect an exact number of events rely on the empty list
// after this call.
void SchalteZugangstechnik(bool an) {
    QAccessible::installUpdateHandler(an ? Sammle : nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(an);
    Ereignisse().clear();
}

QString Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

class Accessibility : public ShownWindowTest {
protected:
    void SetUp() override {
        // Set before the base class does its part, so that text formatted during set-up already
        // uses the comma. The tests type "12,5" and expect figures such as "0,05".
        SetzeDezimaltrenner(',');
        ShownWindowTest::SetUp();
    }

    void TearDown() override {
        // The handler goes first, so that events from the window's destruction are not recorded.
        // The separator is put back last, when the window that was set up with the comma is gone,
        // and later tests start with the point again.
        SchalteZugangstechnik(false);
        form.reset();
        SetzeDezimaltrenner('.');
    }

    // Qt keeps one interface per object and hands out the same pointer on each query. The tests
    // depend on this when they compare a cell's table() or parent() with the interface fetched
    // here.
    QAccessibleInterface* Schnittstelle(const char* name) const {
        return QAccessible::queryAccessibleInterface(control(name));
    }

    // Gives null both for a control without an interface and for one that is not a table. Callers
    // that use the result at once must therefore name a grid.
    QAccessibleTableInterface* Tabelle(const char* name) const {
        QAccessibleInterface* iface = Schnittstelle(name);
        return iface ? iface->tableInterface() : nullptr;
    }
};

// One expected control: its object name, its role and its accessible name. The strings hold UTF-8
// and go through QString::fromUtf8 before they are compared.
struct Benennung {
    const char* objekt;
    QAccessible::Role rolle;
    const char* name;
};

// The expected names follow from the captions by dropping the closing colon and outer blanks and
// by putting the group in front. The box titled "1. Größe:" is named "1. Größe", and its button "
// relativ" becomes "1. Größe: relativ". Without the group, the controls of both quantities would
// sound alike.
TEST_F(Accessibility, ControlsHaveGermanNamesFromTheirVisibleTexts) {
    const Benennung faelle[] = {
        {"GroupBox1", QAccessible::Grouping, "1. Größe"},
        {"eGroesse1", QAccessible::EditableText, "1. Größe: Wert"},
        {"eFehler1", QAccessible::EditableText, "1. Größe: Fehler"},
        {"Panel1", QAccessible::Grouping, "1. Größe: Fehlerquelle"},
        {"rbAuto1", QAccessible::RadioButton, "1. Größe: autom."},
        {"rbMan1", QAccessible::RadioButton, "1. Größe: manuell"},
        {"rbAbs1", QAccessible::RadioButton, "1. Größe: absolut"},
        {"rbRel1", QAccessible::RadioButton, "1. Größe: relativ"},
        {"GroupBox2", QAccessible::Grouping, "2. Größe"},
        {"eGroesse2", QAccessible::EditableText, "2. Größe: Wert"},
        {"eFehler2", QAccessible::EditableText, "2. Größe: Fehler"},
        {"Panel3", QAccessible::Grouping, "2. Größe: Fehlerquelle"},
        {"rbAuto2", QAccessible::RadioButton, "2. Größe: autom."},
        {"rbMan2", QAccessible::RadioButton, "2. Größe: manuell"},
        {"rbAbs2", QAccessible::RadioButton, "2. Größe: absolut"},
        {"rbRel2", QAccessible::RadioButton, "2. Größe: relativ"},
        {"Panel2", QAccessible::Grouping, ""},
        {"PageControl1", QAccessible::Client, "Ergebnisse"},
        {"tsEinzeln", QAccessible::Client, "Einzelne Größe"},
        {"tsSumme", QAccessible::Client, "Summe"},
        {"tsDifferenz", QAccessible::Client, "Differenz"},
        {"tsProdukt", QAccessible::Client, "Produkt"},
        {"tsQuotient", QAccessible::Client, "Quotient"},
        {"sgEinzeln", QAccessible::Table, "Einzelne Größe"},
        {"sgSumme", QAccessible::Table, "Summe"},
        {"sgDifferenz", QAccessible::Table, "Differenz"},
        {"sgProdukt", QAccessible::Table, "Produkt"},
        {"sgQuotient", QAccessible::Table, "Quotient"},
        {"StatusBar1", QAccessible::StatusBar, "Statusleiste"},
    };
    for (const Benennung& fall : faelle) {
        QAccessibleInterface* iface = Schnittstelle(fall.objekt);
        // Ends the test here, because the next two checks use the pointer.
        ASSERT_NE(iface, nullptr) << fall.objekt;
        EXPECT_EQ(iface->role(), fall.rolle) << fall.objekt;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(fall.name)) << fall.objekt;
    }
    // Entry fields and buttons also say what they are for.
    for (const char* objekt : {"eGroesse1", "eFehler2", "rbAuto1", "rbMan2", "rbAbs1", "rbRel2"})
        EXPECT_FALSE(Schnittstelle(objekt)->text(QAccessible::Description).isEmpty()) << objekt;
    // The description lists the column headings and then the row labels, each without its colon,
    // so that a listener knows the layout before entering the table.
    EXPECT_EQ(Schnittstelle("sgSumme")->text(QAccessible::Description),
              QString::fromUtf8("Spalten: Größe 1, Größe 2, Summe. Zeilen: Größe, Absoluter "
                                "Fehler, Relativer Fehler in %, Obere Grenze, Untere Grenze, "
                                "Schwankungsbreite, Schwankungsbreite in %."));
}

// Makes sure the spoken names are not bought with changes on screen: colons and leading blanks of
// the captions stay. The tooltips must stay empty too, since Qt falls back on a tooltip when a
// widget has no accessible description, and a description supplied that way would pop up visibly.
TEST_F(Accessibility, VisibleCaptionsStayAsTheyWere) {
    EXPECT_EQ(control<QGroupBox>("GroupBox1")->title(), QString::fromUtf8("1. Größe:"));
    EXPECT_EQ(control<QRadioButton>("rbRel2")->text(), "  relativ");
    EXPECT_EQ(control<QRadioButton>("rbAuto1")->text(), "autom.");
    EXPECT_EQ(control<QLabel>("Label3")->text(), "Fehler:");
    EXPECT_EQ(control<QTabWidget>("PageControl1")->tabText(0), QString::fromUtf8("Einzelne Größe"));
    EXPECT_TRUE(control<QWidget>("rbAbs1")->toolTip().isEmpty());
    EXPECT_TRUE(control<QWidget>("eGroesse1")->toolTip().isEmpty());
}

// One grid with the size and the heading of its last column that the table interface must report.
struct Gitterform {
    const char* gitter;
    int spalten; // table columns: the grid's columns without the label column
    const char* kopf;
};

// Separates the two views of a grid. As a table it has only figure cells, 8 rows by 1 or 3
// columns; as a parent it has a child for each grid cell, headings and labels included.
TEST_F(Accessibility, GridsAreTablesOfTheirFigureCellsWithHeadingsAsHeaders) {
    const Gitterform faelle[] = {{"sgEinzeln", 1, "Größe 1:"},
                                 {"sgSumme", 3, "Summe:"},
                                 {"sgDifferenz", 3, "Differenz:"},
                                 {"sgProdukt", 3, "Produkt:"},
                                 {"sgQuotient", 3, "Quotient:"}};
    for (const Gitterform& fall : faelle) {
        SCOPED_TRACE(fall.gitter);
        QAccessibleInterface* iface = Schnittstelle(fall.gitter);
        QAccessibleTableInterface* tabelle = iface->tableInterface();
        // The later checks all go through this pointer, so the test stops if the grid offers no
        // table.
        ASSERT_NE(tabelle, nullptr);
        // Rows 1 to 8 of the grid, row 8 included: it exists and holds the current cell.
        EXPECT_EQ(tabelle->rowCount(), 8);
        EXPECT_EQ(tabelle->columnCount(), fall.spalten);
        // Nine grid rows, heading row included, times the columns with the label column. The
        // single-quantity grid has 9 * 2 = 18 children for 8 table cells, the others 9 * 4 = 36
        // children for 24.
        EXPECT_EQ(iface->childCount(), 9 * (fall.spalten + 1));
        // One past the last row, one past the last column and a negative row must each give null
        // and not a neighbouring heading or label.
        EXPECT_EQ(tabelle->cellAt(8, 0), nullptr);
        EXPECT_EQ(tabelle->cellAt(0, fall.spalten), nullptr);
        EXPECT_EQ(tabelle->cellAt(-1, 0), nullptr);

        // Table row 3 is grid row 4. Descriptions keep the colon of the visible label, unlike the
        // names of the controls.
        EXPECT_EQ(tabelle->rowDescription(3), "Obere Grenze:");
        EXPECT_EQ(tabelle->columnDescription(fall.spalten - 1), QString::fromUtf8(fall.kopf));

        // The upper bound of the last column: its row label and column heading as headers.
        QAccessibleInterface* zelle = tabelle->cellAt(3, fall.spalten - 1);
        ASSERT_NE(zelle, nullptr);
        EXPECT_EQ(zelle->role(), QAccessible::Cell);
        QAccessibleTableCellInterface* tabellenzelle = zelle->tableCellInterface();
        ASSERT_NE(tabellenzelle, nullptr);
        EXPECT_EQ(tabellenzelle->rowIndex(), 3);
        EXPECT_EQ(tabellenzelle->columnIndex(), fall.spalten - 1);
        // Compares pointers: the cell must lead back to the very interface it was reached from, or
        // a client walking up the tree would end in a different object.
        EXPECT_EQ(tabellenzelle->table(), iface);
        EXPECT_EQ(zelle->parent(), iface);
        const auto zeilenkopf = tabellenzelle->rowHeaderCells();
        const auto spaltenkopf = tabellenzelle->columnHeaderCells();
        // These two sizes are asserted because the elements are read by index below.
        ASSERT_EQ(zeilenkopf.size(), 1);
        ASSERT_EQ(spaltenkopf.size(), 1);
        EXPECT_EQ(Name(zeilenkopf[0]), "Obere Grenze:");
        EXPECT_EQ(zeilenkopf[0]->role(), QAccessible::RowHeader);
        EXPECT_EQ(Name(spaltenkopf[0]), QString::fromUtf8(fall.kopf));
        EXPECT_EQ(spaltenkopf[0]->role(), QAccessible::ColumnHeader);
        // Headers are children of the table but no table cells.
        EXPECT_EQ(zeilenkopf[0]->tableCellInterface(), nullptr);
        // Reached through the cell's header list, yet its parent is the grid's own interface, just
        // as for a figure cell.
        EXPECT_EQ(zeilenkopf[0]->parent(), iface);

        // Children row by row, headings included; each child knows its place.
        for (int index = 0; index < iface->childCount(); ++index)
            ASSERT_EQ(iface->indexOfChild(iface->child(index)), index);
        // Child 0 is the empty corner and child 1 the first column heading. The next row starts at
        // index spalten + 1, the number of grid columns, which is 2 or 4; that child is the label
        // of the first figure row.
        EXPECT_EQ(Name(iface->child(0)), "");
        EXPECT_EQ(Name(iface->child(1)), QString::fromUtf8("Größe 1:"));
        EXPECT_EQ(Name(iface->child(fall.spalten + 1)), QString::fromUtf8("Größe:"));
        // The index one past the last child gives null.
        EXPECT_EQ(iface->child(iface->childCount()), nullptr);
        // The same cell interface every time, so assistive technology can follow it.
        EXPECT_EQ(tabelle->cellAt(3, fall.spalten - 1), zelle);
    }
}

// Traces real entries into the cells. With automatic errors, 12,5 gets half a unit of its last
// digit, 0,05, and 3 gets 0,5. The sum is then 15,5 with the error 0,55, which gives the bounds
// 16,05 and 14,95, and the product is 37,5.
TEST_F(Accessibility, TableCellsShowTheFiguresOfRealEntries) {
    Eingabe("eGroesse1", "12,5");
    Eingabe("eGroesse2", "3");

    // A figure cell and its headers, as a screen reader reads it.
    struct Zelle {
        const char* gitter;
        int zeile, spalte; // table coordinates
        const char* text;
        const char* zeilenkopf;
        const char* spaltenkopf;
    };
    // The last case is grid row 8, which has neither figure nor label but still has its column
    // heading.
    const Zelle faelle[] = {
        {"sgEinzeln", 0, 0, "12,5", "Größe:", "Größe 1:"},
        {"sgEinzeln", 1, 0, "0,05", "Absoluter Fehler:", "Größe 1:"},
        {"sgEinzeln", 3, 0, "12,55", "Obere Grenze:", "Größe 1:"},
        {"sgEinzeln", 4, 0, "12,45", "Untere Grenze:", "Größe 1:"},
        {"sgSumme", 1, 1, "0,5", "Absoluter Fehler:", "Größe 2:"},
        {"sgSumme", 0, 2, "15,5", "Größe:", "Summe:"},
        {"sgSumme", 3, 2, "16,05", "Obere Grenze:", "Summe:"},
        {"sgSumme", 4, 2, "14,95", "Untere Grenze:", "Summe:"},
        {"sgProdukt", 0, 2, "37,5", "Größe:", "Produkt:"},
        {"sgQuotient", 7, 2, "", "", "Quotient:"},
    };
    for (const Zelle& fall : faelle) {
        SCOPED_TRACE(std::string(fall.gitter) + " " + fall.text);
        QAccessibleInterface* zelle = Tabelle(fall.gitter)->cellAt(fall.zeile, fall.spalte);
        ASSERT_NE(zelle, nullptr);
        EXPECT_EQ(Name(zelle), fall.text);
        EXPECT_EQ(Name(zelle->tableCellInterface()->rowHeaderCells().value(0)),
                  QString::fromUtf8(fall.zeilenkopf));
        EXPECT_EQ(Name(zelle->tableCellInterface()->columnHeaderCells().value(0)),
                  QString::fromUtf8(fall.spaltenkopf));
    }
    // Every figure cell says exactly what the grid shows.
    for (const char* name : {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        auto* gitter = control<TStringGrid>(name);
        QAccessibleTableInterface* tabelle = Tabelle(name);
        // Table coordinates name the row first and start at the first figure, while cell() takes
        // the column first and counts headings and labels. Hence table (0, 0) is compared with
        // cell(1, 1).
        for (int row = 0; row < tabelle->rowCount(); ++row)
            for (int col = 0; col < tabelle->columnCount(); ++col)
                EXPECT_EQ(Name(tabelle->cellAt(row, col)), gitter->cell(col + 1, row + 1))
                    << name << " " << row << " " << col;
    }
}

// A screen reader reads the working of a figure cell as its description, "x" cells included.
TEST_F(Accessibility, CellDescriptionsAreTheWorkingOfTheirFigure) {
    // Returns UTF-8, so the result compares directly with literals that hold subscripts and
    // arrows, and a failure prints them readably.
    const auto beschreibung = [&](const char* gitter, int zeile, int spalte) {
        QAccessibleInterface* zelle = Tabelle(gitter)->cellAt(zeile, spalte);
        return zelle ? zelle->text(QAccessible::Description).toStdString() : "<none>";
    };
    Eingabe("eGroesse1", "12,5");
    // With only the first quantity entered, the description names the input that is missing and
    // gives no formula.
    EXPECT_EQ(beschreibung("sgProdukt", 3, 2),
              "Nicht berechenbar: Größe 2 ist noch nicht eingegeben.");
    Eingabe("eGroesse2", "3");
    // The product's upper bound is 12,55 · 3,5 = 43,925 and its lower bound 12,45 · 2,5 = 31,125,
    // so the width is 12,8. In the sum, the error 0,55 is rounded up to 0,6, and the reliable
    // range becomes 15,5 − 0,6 = 14,9 to 15,5 + 0,6 = 16,1.
    const struct {
        const char* gitter;
        int zeile, spalte; // table coordinates
        const char* text;
    } faelle[] = {
        {"sgEinzeln", 1, 0, "Absoluter Fehler = halbe Einheit der letzten Ziffer von 12,5: 0,05"},
        {"sgProdukt", 3, 2, "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925"},
        {"sgProdukt", 5, 2,
         "Schwankungsbreite = Obere Grenze − Untere Grenze = 43,925 − 31,125 = 12,8"},
        {"sgSumme", 0, 2,
         "Größe = G₁ + G₂ = 12,5 + 3 = 15,5\n"
         "Zuverlässige Stellen: 15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1"},
        {"sgQuotient", 1, 1, "Absoluter Fehler = halbe Einheit der letzten Ziffer von 3: 0,5"},
        {"sgQuotient", 7, 2, ""}, // row 8, empty
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(beschreibung(fall.gitter, fall.zeile, fall.spalte), fall.text)
            << fall.gitter << " " << fall.zeile << " " << fall.spalte;
    }
    // Headings and labels have no working.
    EXPECT_EQ(Schnittstelle("sgProdukt")->child(3)->text(QAccessible::Description), "");
    // This grid has four columns, so child 3 is the last heading and child 4 begins the next row
    // as its label.
    EXPECT_EQ(Schnittstelle("sgProdukt")->child(4)->text(QAccessible::Description), "");
}

// Works with ids because an interface pointer would dangle once the window is gone, whereas an id
// can still be looked up and must then give null. Covers a figure cell, a heading cell and a
// status panel.
TEST_F(Accessibility, CellAndPanelInterfacesGoWithTheirWindow) {
    const QAccessible::Id zelle = QAccessible::uniqueId(Tabelle("sgProdukt")->cellAt(3, 2));
    const QAccessible::Id kopf = QAccessible::uniqueId(Schnittstelle("sgProdukt")->child(0));
    const QAccessible::Id feld = QAccessible::uniqueId(Schnittstelle("StatusBar1")->child(2));
    // Shows that the id resolves while the window lives; without that, the null results below
    // would prove nothing.
    ASSERT_NE(QAccessible::accessibleInterface(zelle), nullptr);
    // Destroys the window in the middle of the test. TearDown resets the pointer again, which does
    // nothing when it is already empty.
    form.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(zelle), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(kopf), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(feld), nullptr);
}

// Follows one grid from its parked start cell through focus, key moves and hit tests. Selection
// and focus are separate states: the start cell is selected from the outset but counts as focused
// only once the grid has the focus.
TEST_F(Accessibility, CellStatesFollowSelectionFocusAndVisibleArea) {
    auto* gitter = control<TStringGrid>("sgEinzeln");
    QAccessibleInterface* iface = Schnittstelle("sgEinzeln");
    QAccessibleTableInterface* tabelle = iface->tableInterface();

    // At start the current cell is (1, 8): selected, below the visible part, not focused.
    QAccessibleInterface* geparkt = tabelle->cellAt(7, 0);
    EXPECT_TRUE(geparkt->state().selected);
    EXPECT_TRUE(geparkt->state().offscreen);
    EXPECT_FALSE(geparkt->state().focused);
    EXPECT_FALSE(tabelle->cellAt(6, 0)->state().offscreen); // row 7, cut but drawn
    EXPECT_FALSE(tabelle->cellAt(0, 0)->state().selected);
    EXPECT_EQ(tabelle->selectedCellCount(), 1);
    EXPECT_EQ(tabelle->selectedCells().value(0), geparkt);
    EXPECT_EQ(tabelle->selectedRows(), QList<int>{7});   // the single column is all of it
    EXPECT_EQ(tabelle->selectedColumns(), QList<int>{}); // one of eight rows only
    EXPECT_EQ(iface->focusChild(), nullptr);

    gitter->setFocus(Qt::TabFocusReason);
    // Lets pending events of the focus change run before the states are read.
    QApplication::processEvents();
    EXPECT_EQ(iface->focusChild(), geparkt);
    EXPECT_TRUE(geparkt->state().focused);

    // Page Up takes the current cell from row 8 to row 1, and Shift+Down extends the selection to
    // row 2. Two cells are selected then, with the focus on the second, table row 1.
    QTest::keyClick(gitter, Qt::Key_PageUp);
    QTest::keyClick(gitter, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(iface->focusChild(), tabelle->cellAt(1, 0));
    EXPECT_EQ(tabelle->selectedCellCount(), 2);
    EXPECT_TRUE(tabelle->cellAt(0, 0)->state().selected);
    EXPECT_FALSE(geparkt->state().selected);

    // Hit testing in screen coordinates.
    const QRect r = gitter->cellRect(1, 4);
    EXPECT_EQ(
        iface->childAt(gitter->mapToGlobal(r.center()).x(), gitter->mapToGlobal(r.center()).y()),
        tabelle->cellAt(3, 0));
    EXPECT_EQ(tabelle->cellAt(3, 0)->rect(), QRect(gitter->mapToGlobal(r.topLeft()), r.size()));
    // Row 8 still has a rectangle, but it lies below the visible part, so a hit test there must
    // not find the cell.
    const QPoint unsichtbar = gitter->mapToGlobal(gitter->cellRect(1, 8).center());
    EXPECT_EQ(iface->childAt(unsichtbar.x(), unsichtbar.y()), nullptr);

    // A grid on a hidden page is invisible to assistive technology too.
    EXPECT_TRUE(Tabelle("sgSumme")->cellAt(0, 0)->state().invisible);
}

// Scrolled one row down, row 1 is hidden behind the headings and row 8 is drawn.
TEST_F(Accessibility, CellStatesAndHitTestsFollowTheScrolledRows) {
    auto* gitter = control<TStringGrid>("sgEinzeln");
    QAccessibleInterface* iface = Schnittstelle("sgEinzeln");
    QAccessibleTableInterface* tabelle = iface->tableInterface();
    // Hit test at the centre of a grid cell's rectangle, wherever scrolling has put it. The result
    // need not be that cell, because headings can cover the spot.
    const auto unter = [&](int col, int row) {
        const QPoint p = gitter->mapToGlobal(gitter->cellRect(col, row).center());
        return iface->childAt(p.x(), p.y());
    };
    gitter->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gitter, Qt::Key_End, Qt::ControlModifier);
    // Everything below presumes a scroll of exactly one row, so the test stops if the top row is
    // not 2.
    ASSERT_EQ(gitter->topRow(), 2);
    EXPECT_FALSE(tabelle->cellAt(7, 0)->state().offscreen);
    EXPECT_TRUE(tabelle->cellAt(0, 0)->state().offscreen);
    // With two grid columns, child 2 is column 0 of grid row 1.
    EXPECT_TRUE(iface->child(2)->state().offscreen) << "the label of row 1";
    EXPECT_FALSE(iface->child(1)->state().offscreen) << "the heading stays";
    EXPECT_EQ(unter(1, 0), iface->child(1));
    // Scrolled up by one row, grid row 1 lies where the heading row is drawn. The hit test must
    // return what is seen there, the corner cell, and not the label hidden behind it.
    EXPECT_EQ(unter(0, 1), iface->child(0)) << "behind the headings";
    EXPECT_EQ(unter(1, 8), tabelle->cellAt(7, 0));
    EXPECT_EQ(unter(1, 2), tabelle->cellAt(1, 0));

    QTest::keyClick(gitter, Qt::Key_Home, Qt::ControlModifier);
    // Back at the top the two ends swap: row 1 is drawn again and row 8 is offscreen.
    ASSERT_EQ(gitter->topRow(), 1);
    EXPECT_FALSE(tabelle->cellAt(0, 0)->state().offscreen);
    EXPECT_TRUE(tabelle->cellAt(7, 0)->state().offscreen);
    EXPECT_EQ(unter(1, 1), tabelle->cellAt(0, 0));
}

// Events carry the grid and a child index, so each check turns the index back into an interface
// through child() and compares it with the expected table cell.
TEST_F(Accessibility, GridChangesAreAnnouncedForTheirCell) {
    auto* gitter = control<TStringGrid>("sgSumme");
    QAccessibleInterface* iface = Schnittstelle("sgSumme");
    SchalteZugangstechnik(true);

    // Column 3, row 4 is child 4 * 4 + 3 = 19, table cell (3, 2). The sum page is not the current
    // one at this point, and the change is announced all the same, exactly once.
    gitter->setCell(3, 4, "16,05");
    ASSERT_EQ(Ereignisse().size(), 1u);
    EXPECT_EQ(Ereignisse()[0].art, QAccessible::NameChanged);
    EXPECT_EQ(Ereignisse()[0].objekt, gitter);
    EXPECT_EQ(iface->child(Ereignisse()[0].kind), iface->tableInterface()->cellAt(3, 2));
    EXPECT_EQ(Ereignisse()[0].name, "16,05");

    // Entering the grid announces its current cell last, after the grid itself.
    control<QTabWidget>("PageControl1")->setCurrentWidget(control("tsSumme"));
    // Changing the page may raise events of its own, so the list is emptied before the focus
    // moves.
    Ereignisse().clear();
    gitter->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Only focus events are kept, and only the last is checked: it tells assistive technology
    // where the user ends up.
    std::vector<Ereignis> fokus;
    for (const Ereignis& e : Ereignisse())
        if (e.art == QAccessible::Focus)
            fokus.push_back(e);
    ASSERT_FALSE(fokus.empty());
    EXPECT_EQ(fokus.back().objekt, gitter);
    // The current cell starts in grid column 1, row 8, which is child 8 * 4 + 1 = 33.
    EXPECT_EQ(iface->child(fokus.back().kind), iface->tableInterface()->cellAt(7, 0));

    // Moving within the grid announces the new cell.
    Ereignisse().clear();
    QTest::keyClick(gitter, Qt::Key_Right);
    ASSERT_FALSE(Ereignisse().empty());
    EXPECT_EQ(Ereignisse().back().art, QAccessible::Focus);
    // One column to the right is child 34, table cell (7, 1).
    EXPECT_EQ(iface->child(Ereignisse().back().kind), iface->tableInterface()->cellAt(7, 1));
}

// Looks at the panels at rest first, with empty names and fixed descriptions, and then at the
// events raised when their text changes.
TEST_F(Accessibility, StatusBarHasThreePanelsAndAnnouncesTheHint) {
    auto* leiste = control<TStatusBar>("StatusBar1");
    QAccessibleInterface* iface = Schnittstelle("StatusBar1");
    ASSERT_EQ(iface->childCount(), 3);
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface* feld = iface->child(index);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->role(), QAccessible::StaticText);
        // Children count from 0 but the spoken numbers from 1: child 2 is "Statusfeld 3".
        EXPECT_EQ(feld->text(QAccessible::Description), QString("Statusfeld %1").arg(index + 1));
        EXPECT_EQ(feld->text(QAccessible::Name), "");
        EXPECT_EQ(feld->parent(), iface);
        EXPECT_EQ(iface->indexOfChild(feld), index);
        // The centre of the panel on screen must lead back to the same interface that child()
        // returned.
        const QPoint mitte = leiste->mapToGlobal(leiste->panelRect(index).center());
        EXPECT_EQ(iface->childAt(mitte.x(), mitte.y()), feld);
    }

    SchalteZugangstechnik(true);
    // Entering a field writes the hint into the third panel: assistive technology hears it.
    control("eGroesse1")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    std::vector<Ereignis> panel;
    for (const Ereignis& e : Ereignisse())
        if (e.objekt == leiste)
            panel.push_back(e);
    // Exactly one event from the status bar: a hint announced twice would be read out twice.
    // Events of the entry field are filtered out above.
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].art, QAccessible::NameChanged);
    EXPECT_EQ(panel[0].kind, 2);
    EXPECT_EQ(panel[0].name, "Weiter mit <TAB> - Taste!");
    EXPECT_EQ(iface->child(2)->text(QAccessible::Name), "Weiter mit <TAB> - Taste!");

    // Leaving it empty refuses the entry, and that is announced too.
    Ereignisse().clear();
    QTest::keyClick(control("eGroesse1"), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_FALSE(Ereignisse().empty());
    // Tab also raises other events, so the test looks for the message anywhere in the list and
    // does not fix its position or the number of events.
    bool gemeldet = false;
    for (const Ereignis& e : Ereignisse())
        gemeldet = gemeldet || (e.objekt == leiste && e.kind == 2 &&
                                e.name == QString::fromUtf8("Gültige Zahlen eingeben!"));
    EXPECT_TRUE(gemeldet);
}

// Checks roles and names exactly but only a key phrase of each description, so the rest of the
// wording can change without breaking the test.
TEST_F(Accessibility, PicturesDescribeWhatTheyShow) {
    struct Bild {
        const char* objekt;
        const char* name;
        const char* stichwort; // a phrase the description must hold
    };
    const Bild faelle[] = {
        {"imEinzeln", "Schaubild: Einzelne Größe", "markiert den Wert"},
        {"imSumme", "Schaubild: Summe", "obere und die untere Grenze der Summe"},
        {"imDifferenz", "Schaubild: Differenz", "untere und die obere Grenze der Differenz"},
        {"imProdukt", "Schaubild: Produkt", "Produkt der oberen Grenzen"},
    };
    for (const Bild& fall : faelle) {
        QAccessibleInterface* iface = Schnittstelle(fall.objekt);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Graphic) << fall.objekt;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(fall.name));
        EXPECT_TRUE(
            iface->text(QAccessible::Description).contains(QString::fromUtf8(fall.stichwort)))
            << fall.objekt << ": " << iface->text(QAccessible::Description).toStdString();
    }
    // The quotient page has no picture, so there is nothing to describe.
    EXPECT_TRUE(Schnittstelle("imQuotient")->text(QAccessible::Description).isEmpty());
}

// The box blocks the call that opens it, so it can be examined only from inside its own event
// loop. A timer does that, copies what it finds into local variables and closes the box; the
// checks follow after Eingabe has returned.
TEST_F(Accessibility, FaultBoxIsAStandardAlert) {
    SchalteZugangstechnik(true);
    QAccessible::Role rolle = QAccessible::NoRole;
    QString text;
    bool alarm = false;
    QPointer<QMessageBox> box;
    QTimer abfrage;
    // The lambda captures locals by reference. That holds because the timer is a local too and
    // cannot fire after the test has ended.
    QObject::connect(&abfrage, &QTimer::timeout, [&] {
        // Runs every 10 ms and returns without effect until a message box is the active modal
        // window.
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopping the timer prevents a second look at the box, and it also serves as the sign
        // that a box was found, which is checked after Eingabe.
        abfrage.stop();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box.data());
        rolle = iface->role();
        text = iface->text(QAccessible::Value);
        // Searched before the box is closed, while it can still be compared with the object of the
        // recorded alert.
        for (const Ereignis& e : Ereignisse())
            alarm = alarm || (e.art == QAccessible::Alert && e.objekt == box);
        box->accept();
    });
    // Has to run before the entry, since nothing after Eingabe is reached while the box is open.
    abfrage.start(10);
    // The value 0 with its automatic error divides by zero.
    // The box is modal: Eingabe returns once the timer has looked at it and closed it.
    Eingabe("eGroesse1", "0");
    EXPECT_FALSE(abfrage.isActive()) << "no message box came up";
    abfrage.stop();
    EXPECT_EQ(rolle, QAccessible::AlertMessage);
    EXPECT_EQ(text, "Gleitkommadivision durch Null.");
    EXPECT_TRUE(alarm);
}

} // namespace
