/*
 * Shows the string grid to assistive technology as a table and reports its changes. Two ways of
 * counting meet here: child indices run over all cells, header cells included, while the table
 * interface counts the free cells alone, from 0 and row first. Both end in
 * TStringGridAccessible::Zelle, which makes cell interfaces on demand and keeps their ids in
 * zellen_ until the shape changes or the table interface goes. A cell stores its column and row
 * and reads text, place and selection from the grid at each call. MeldeGitteraenderungen connects
 * the grid's signals and focus to the events sent out.
 */
#include "string_grid_accessible.h"

#include "string_grid.h"

#include <QEvent>
#include <QMetaObject>
#include <QWindow>

namespace {

// Counts row by row, header cells included. In a grid of 4 columns, column 1 of row 2 has index 2
// * 4 + 1 = 9, and child(9) leads back with 9 % 4 = 1 and 9 / 4 = 2. Both directions must change
// together.
int Kindindex(const TStringGrid& gitter, int col, int row) {
    if (col < 0 || col >= gitter.colCount() || row < 0 || row >= gitter.rowCount())
        return -1;
    return row * gitter.colCount() + col;
}

// Whether any of the cell is drawn: free rows above the top row and rows below the grid's height
// exist but are not.
bool Gezeichnet(const TStringGrid& gitter, int col, int row) {
    // The fixed rows are left out of this test: they lie above the top row by number and yet stay
    // in view.
    const bool weggerollt = row >= TStringGrid::FixedCount && row < gitter.topRow();
    return !weggerollt && gitter.contentsRect().intersects(gitter.cellRect(col, row));
}

QRect AufDemBildschirm(const TStringGrid& gitter, const QRect& r) {
    return {gitter.mapToGlobal(r.topLeft()), r.size()};
}

void MeldeZelle(TStringGrid& gitter, int col, int row, QAccessible::Event art) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent ereignis(&gitter, art);
    // For a cell outside the grid this is -1, which QAccessibleEvent takes as the grid itself.
    ereignis.setChild(Kindindex(gitter, col, row));
    QAccessible::updateAccessibility(&ereignis);
}

void MeldeAktuelleZelle(TStringGrid& gitter) {
    // Without this test, a current cell moved while the focus is elsewhere would pull a screen
    // reader away from where the user is.
    if (gitter.hasFocus())
        MeldeZelle(gitter, gitter.col(), gitter.row(), QAccessible::Focus);
}

// Qt announces the grid itself as focused only after the focus-in event has been handled, so
// the current cell is announced one turn of the event loop later, to be the last word.
class FokusMelder : public QObject {
public:
    // The grid is the parent and deletes this object, so the reference gitter_ needs no check.
    explicit FokusMelder(TStringGrid& gitter) : QObject(&gitter), gitter_(gitter) {
        gitter.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [this] { MeldeAktuelleZelle(gitter_); }, Qt::QueuedConnection);
        // The filter just watches: the grid must still get its focus event.
        return false;
    }

private:
    TStringGrid& gitter_;
};

} // namespace

TStringGridAccessible::TStringGridAccessible(TStringGrid* gitter)
    : QAccessibleWidget(gitter, QAccessible::Table) {}

TStringGridAccessible::~TStringGridAccessible() {
    LoescheZellen();
}

TStringGrid* TStringGridAccessible::gitter() const {
    return static_cast<TStringGrid*>(widget());
}

// Cells have no QObject for Qt to tie them to, so they are deleted by id. Pointers that Zelle gave
// out before are dead afterwards.
void TStringGridAccessible::LoescheZellen() {
    for (const auto& [zelle, id] : zellen_)
        QAccessible::deleteAccessibleInterface(id);
    zellen_.clear();
}

// Gives one interface per cell, the same at each call until LoescheZellen. The range is tested
// before the cache, so a position outside the present shape gives nullptr even if an entry for it
// is left. The key is column first, unlike the row-first table interface.
QAccessibleInterface* TStringGridAccessible::Zelle(int col, int row) const {
    if (Kindindex(*gitter(), col, row) < 0)
        return nullptr;
    const auto gefunden = zellen_.find({col, row});
    if (gefunden != zellen_.end())
        return QAccessible::accessibleInterface(gefunden->second);
    auto* zelle = new TStringGridCellAccessible(gitter(), col, row);
    zellen_.emplace(std::pair(col, row), QAccessible::registerAccessibleInterface(zelle));
    return zelle;
}

int TStringGridAccessible::childCount() const {
    return gitter()->colCount() * gitter()->rowCount();
}

QAccessibleInterface* TStringGridAccessible::child(int index) const {
    const int spalten = gitter()->colCount();
    // This test also guards the division below: with no columns childCount() is 0, and every index
    // is turned away.
    if (index < 0 || index >= childCount())
        return nullptr;
    return Zelle(index % spalten, index / spalten);
}

int TStringGridAccessible::indexOfChild(const QAccessibleInterface* kind) const {
    const auto* zelle = dynamic_cast<const TStringGridCellAccessible*>(kind);
    if (!zelle || zelle->Gitter() != gitter())
        return -1;
    return Kindindex(*gitter(), zelle->Spalte(), zelle->Zeile());
}

QAccessibleInterface* TStringGridAccessible::childAt(int x, int y) const {
    const QPoint punkt = gitter()->mapFromGlobal(QPoint(x, y));
    if (!gitter()->contentsRect().contains(punkt))
        return nullptr;
    // Rows scrolled off above the top row are skipped by Gezeichnet, so they cannot answer for a
    // point, wherever cellRect puts them.
    for (int row = 0; row < gitter()->rowCount(); ++row)
        for (int col = 0; col < gitter()->colCount(); ++col)
            if (Gezeichnet(*gitter(), col, row) && gitter()->cellRect(col, row).contains(punkt))
                return Zelle(col, row);
    return nullptr;
}

QAccessibleInterface* TStringGridAccessible::focusChild() const {
    return gitter()->hasFocus() ? Zelle(gitter()->col(), gitter()->row()) : nullptr;
}

void* TStringGridAccessible::interface_cast(QAccessible::InterfaceType typ) {
    if (typ == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(typ);
}

QAccessibleInterface* TStringGridAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* TStringGridAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface* TStringGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // From table to grid coordinates: row and column change places and both move past the headers.
    // cellAt(0, 0) is thus the first free cell, while child(0) is the corner cell.
    return Zelle(column + TStringGrid::FixedCount, row + TStringGrid::FixedCount);
}

int TStringGridAccessible::selectedCellCount() const {
    // The block is a QRect counted in cells, with right and bottom inside it: columns 1 to 3 and
    // rows 2 to 3 give 3 * 2 = 6 cells.
    const QRect block = gitter()->selection();
    return block.width() * block.height();
}

QList<QAccessibleInterface*> TStringGridAccessible::selectedCells() const {
    const QRect block = gitter()->selection();
    QList<QAccessibleInterface*> zellen;
    for (int row = block.top(); row <= block.bottom(); ++row)
        for (int col = block.left(); col <= block.right(); ++col)
            zellen.append(Zelle(col, row));
    return zellen;
}

QString TStringGridAccessible::columnDescription(int column) const {
    return column >= 0 && column < columnCount()
               ? gitter()->cell(column + TStringGrid::FixedCount, 0)
               : QString();
}

QString TStringGridAccessible::rowDescription(int row) const {
    return row >= 0 && row < rowCount() ? gitter()->cell(0, row + TStringGrid::FixedCount)
                                        : QString();
}

int TStringGridAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

int TStringGridAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

// Free columns alone, as the table interface counts them; childCount() includes the headers.
// rowCount() does the same for rows.
int TStringGridAccessible::columnCount() const {
    return gitter()->colCount() - TStringGrid::FixedCount;
}

int TStringGridAccessible::rowCount() const {
    return gitter()->rowCount() - TStringGrid::FixedCount;
}

QList<int> TStringGridAccessible::selectedColumns() const {
    QList<int> spalten;
    for (int column = 0; column < columnCount(); ++column)
        if (isColumnSelected(column))
            spalten.append(column);
    return spalten;
}

QList<int> TStringGridAccessible::selectedRows() const {
    QList<int> zeilen;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row))
            zeilen.append(row);
    return zeilen;
}

// A column counts as selected only when the block covers all its free cells; rows likewise.
bool TStringGridAccessible::isColumnSelected(int column) const {
    const QRect block = gitter()->selection();
    const int col = column + TStringGrid::FixedCount;
    // The height decides: with 5 free rows, a block 4 rows high selects no column, whichever
    // columns it spans. This holds as long as the block contains no header cells.
    return column >= 0 && column < columnCount() && block.left() <= col && col <= block.right() &&
           block.height() == rowCount();
}

bool TStringGridAccessible::isRowSelected(int row) const {
    const QRect block = gitter()->selection();
    const int zeile = row + TStringGrid::FixedCount;
    return row >= 0 && row < rowCount() && block.top() <= zeile && zeile <= block.bottom() &&
           block.width() == columnCount();
}

// This and the next three refuse with false: assistive technology can read the selection through
// this interface but not change it.
bool TStringGridAccessible::selectRow(int) {
    return false;
}

bool TStringGridAccessible::selectColumn(int) {
    return false;
}

bool TStringGridAccessible::unselectRow(int) {
    return false;
}

bool TStringGridAccessible::unselectColumn(int) {
    return false;
}

// After a change of shape the cached cells may stand for cells that are gone or moved.
void TStringGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Qt calls this when it passes on a table model change event; cells asked for later are made
    // anew by Zelle.
    LoescheZellen();
}

TStringGridCellAccessible::TStringGridCellAccessible(TStringGrid* gitter, int col, int row)
    : TWidgetPartAccessible(gitter), col_(col), row_(row) {}

TStringGrid* TStringGridCellAccessible::Gitter() const {
    return static_cast<TStringGrid*>(Widget());
}

bool TStringGridCellAccessible::IstFrei() const {
    return col_ >= TStringGrid::FixedCount && row_ >= TStringGrid::FixedCount;
}

TStringGridAccessible* TStringGridCellAccessible::Tabelle() const {
    // Null when the grid is gone or its interface is of another class, so callers must test it.
    return dynamic_cast<TStringGridAccessible*>(parent());
}

bool TStringGridCellAccessible::isValid() const {
    // Only the upper bounds are tested: Zelle makes no cell with a negative column or row, but the
    // grid can shrink after the cell was made.
    return Gitter() && col_ < Gitter()->colCount() && row_ < Gitter()->rowCount();
}

QString TStringGridCellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid())
        return {};
    return Gitter()->cell(col_, row_);
}

QRect TStringGridCellAccessible::rect() const {
    if (!isValid())
        return {};
    return AufDemBildschirm(*Gitter(), Gitter()->cellRect(col_, row_));
}

QAccessible::Role TStringGridCellAccessible::role() const {
    // The row is tested first, so the corner cell, which is in both headers, counts as a column
    // header.
    if (row_ < TStringGrid::FixedCount)
        return QAccessible::ColumnHeader;
    if (col_ < TStringGrid::FixedCount)
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

bool TStringGridCellAccessible::IstGezeichnet() const {
    return Gezeichnet(*Gitter(), col_, row_);
}

QAccessible::State TStringGridCellAccessible::state() const {
    QAccessible::State zustand = TWidgetPartAccessible::state();
    // Header cells keep just the base state. The test for invalid must come before the lines
    // below, which use the grid without asking whether it still exists.
    if (zustand.invalid || !IstFrei())
        return zustand;
    zustand.focusable = true;
    zustand.selectable = true;
    zustand.extSelectable = true;
    zustand.selected = isSelected();
    zustand.focused = Gitter()->hasFocus() && Gitter()->col() == col_ && Gitter()->row() == row_;
    return zustand;
}

void* TStringGridCellAccessible::interface_cast(QAccessible::InterfaceType typ) {
    // Header cells offer no cell interface, so nobody asking through it meets the negative
    // columnIndex() or rowIndex() they would have.
    if (typ == QAccessible::TableCellInterface && IstFrei())
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool TStringGridCellAccessible::isSelected() const {
    return isValid() && IstFrei() && Gitter()->selection().contains(col_, row_);
}

QList<QAccessibleInterface*> TStringGridCellAccessible::columnHeaderCells() const {
    TStringGridAccessible* tabelle = Tabelle();
    if (!tabelle || !IstFrei())
        return {};
    // Taken from the table's cache, so the header is the same interface that child() gives.
    return {tabelle->Zelle(col_, 0)};
}

QList<QAccessibleInterface*> TStringGridCellAccessible::rowHeaderCells() const {
    TStringGridAccessible* tabelle = Tabelle();
    if (!tabelle || !IstFrei())
        return {};
    return {tabelle->Zelle(0, row_)};
}

int TStringGridCellAccessible::columnIndex() const {
    return col_ - TStringGrid::FixedCount;
}

int TStringGridCellAccessible::rowIndex() const {
    return row_ - TStringGrid::FixedCount;
}

int TStringGridCellAccessible::columnExtent() const {
    return 1;
}

int TStringGridCellAccessible::rowExtent() const {
    return 1;
}

QAccessibleInterface* TStringGridCellAccessible::table() const {
    return parent();
}

// To be called once per grid: a second call would connect again and add another FokusMelder, and
// each change would be announced twice.
void MeldeGitteraenderungen(TStringGrid& gitter) {
    QObject::connect(&gitter, &TStringGrid::cellChanged, &gitter, [&gitter](int col, int row) {
        MeldeZelle(gitter, col, row, QAccessible::NameChanged);
    });
    QObject::connect(&gitter, &TStringGrid::currentCellChanged, &gitter,
                     [&gitter] { MeldeAktuelleZelle(gitter); });
    new FokusMelder(gitter);
}
