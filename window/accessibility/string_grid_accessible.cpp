/*
 * Presents a TStringGrid as an accessible table and announces its changes. Two ways of counting
 * meet here: children and cells count the whole grid, headings included, while the table methods
 * count only free cells, so they shift by kFixedCount. Zelle is the one place that makes cell
 * interfaces, and it keeps their ids in zellen_ until the shape changes or the table goes. Cells
 * hold just their position and read text, place and state live from the grid.
 * MeldeGitteraenderungen links the grid's signals and focus to the announcements, which name a
 * cell by its child index.
 */
#include "string_grid_accessible.h"

#include "controls/string_grid.h"

#include <QEvent>
#include <QMetaObject>
#include <QWindow>

namespace {

// Numbers the cells row by row, headings included, and gives -1 outside the grid. With 4 columns,
// column 2 in row 3 is 3 * 4 + 2 = 14; child() undoes this with 14 % 4 = 2 and 14 / 4 = 3, so the
// two must change together.
int Kindindex(const TStringGrid& gitter, int col, int row) {
    if (col < 0 || col >= gitter.colCount() || row < 0 || row >= gitter.rowCount())
        return -1;
    return row * gitter.colCount() + col;
}

// Whether any of the cell is drawn: free rows above the top row and rows below the grid's height
// exist but are not.
bool Gezeichnet(const TStringGrid& gitter, int col, int row) {
    // Heading rows do not scroll, so they are exempt. With one heading row and top row 3, rows 1
    // and 2 are scrolled away.
    const bool weggerollt = row >= TStringGrid::kFixedCount && row < gitter.topRow();
    return !weggerollt && gitter.contentsRect().intersects(gitter.cellRect(col, row));
}

QRect AufDemBildschirm(const TStringGrid& gitter, const QRect& r) {
    return {gitter.mapToGlobal(r.topLeft()), r.size()};
}

void MeldeZelle(TStringGrid& gitter, int col, int row, QAccessible::Event art) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent ereignis(&gitter, art);
    // Must be the same numbering as child() uses, or the listener would be sent to another cell.
    ereignis.setChild(Kindindex(gitter, col, row));
    QAccessible::updateAccessibility(&ereignis);
}

void MeldeAktuelleZelle(TStringGrid& gitter) {
    // Without this test, a change of the current cell in a grid without the focus would be
    // announced as if the focus had moved there.
    if (gitter.hasFocus())
        MeldeZelle(gitter, gitter.col(), gitter.row(), QAccessible::Focus);
}

// Qt announces the grid itself as focused only after the focus-in event has been handled, so
// the current cell is announced one turn of the event loop later, to be the last word.
class FokusMelder : public QObject {
public:
    // The grid is the parent and deletes this object with itself, so the reference stays valid for
    // as long as the filter lives.
    explicit FokusMelder(TStringGrid& gitter) : QObject(&gitter), gitter_(gitter) {
        gitter.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // The queued call belongs to this object and is dropped if it is destroyed first.
        // MeldeAktuelleZelle tests the focus again when it runs, so nothing is announced if the
        // focus has already moved on. Returning false lets the grid handle the event as usual.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [this] { MeldeAktuelleZelle(gitter_); }, Qt::QueuedConnection);
        return false;
    }

private:
    TStringGrid& gitter_;
};

} // namespace

StringGridAccessible::StringGridAccessible(TStringGrid* gitter)
    : QAccessibleWidget(gitter, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible() {
    LoescheZellen();
}

TStringGrid* StringGridAccessible::gitter() const {
    return static_cast<TStringGrid*>(widget());
}

// Deletes the interfaces as well as the ids, so pointers to cells handed out earlier must not be
// used after this.
void StringGridAccessible::LoescheZellen() {
    for (const auto& [zelle, id] : zellen_)
        QAccessible::deleteAccessibleInterface(id);
    zellen_.clear();
}

// Takes grid coordinates, headings included, column first. A cell is registered once and then
// found again by its id, so repeated questions get the same interface. The range test comes first,
// which keeps positions outside the grid out of zellen_.
QAccessibleInterface* StringGridAccessible::Zelle(int col, int row) const {
    if (Kindindex(*gitter(), col, row) < 0)
        return nullptr;
    const auto gefunden = zellen_.find({col, row});
    if (gefunden != zellen_.end())
        return QAccessible::accessibleInterface(gefunden->second);
    auto* zelle = new StringGridCellAccessible(gitter(), col, row);
    zellen_.emplace(std::pair(col, row), QAccessible::registerAccessibleInterface(zelle));
    return zelle;
}

int StringGridAccessible::childCount() const {
    return gitter()->colCount() * gitter()->rowCount();
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
    const int spalten = gitter()->colCount();
    // Also guards the division below: a grid without columns has no children, so every index is
    // turned away here.
    if (index < 0 || index >= childCount())
        return nullptr;
    return Zelle(index % spalten, index / spalten);
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* kind) const {
    const auto* zelle = dynamic_cast<const StringGridCellAccessible*>(kind);
    // A cell of another grid is no child of this one, even if its position would fit.
    if (!zelle || zelle->Gitter() != gitter())
        return -1;
    return Kindindex(*gitter(), zelle->Spalte(), zelle->Zeile());
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
    const QPoint punkt = gitter()->mapFromGlobal(QPoint(x, y));
    if (!gitter()->contentsRect().contains(punkt))
        return nullptr;
    // Only drawn cells are tried, so a row that is scrolled away cannot be hit in place of the one
    // seen there.
    for (int row = 0; row < gitter()->rowCount(); ++row)
        for (int col = 0; col < gitter()->colCount(); ++col)
            if (Gezeichnet(*gitter(), col, row) && gitter()->cellRect(col, row).contains(punkt))
                return Zelle(col, row);
    return nullptr;
}

QAccessibleInterface* StringGridAccessible::focusChild() const {
    return gitter()->hasFocus() ? Zelle(gitter()->col(), gitter()->row()) : nullptr;
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType typ) {
    // The cast picks the table part of this object before the type is lost in void*; a plain
    // `this` could point to another base.
    if (typ == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(typ);
}

QAccessibleInterface* StringGridAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* StringGridAccessible::summary() const {
    return nullptr;
}

// Row comes first here but column first in Zelle. With one heading row and column, cellAt(0, 0) is
// the grid's cell 1, 1.
QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return Zelle(column + TStringGrid::kFixedCount, row + TStringGrid::kFixedCount);
}

// The selection is a rectangle counted in cells, not pixels: 2 columns by 3 rows make 6.
int StringGridAccessible::selectedCellCount() const {
    const QRect block = gitter()->selection();
    return block.width() * block.height();
}

// Row by row, with bottom and right included, as QRect counts them.
QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
    const QRect block = gitter()->selection();
    QList<QAccessibleInterface*> zellen;
    for (int row = block.top(); row <= block.bottom(); ++row)
        for (int col = block.left(); col <= block.right(); ++col)
            zellen.append(Zelle(col, row));
    return zellen;
}

QString StringGridAccessible::columnDescription(int column) const {
    return column >= 0 && column < columnCount()
               ? gitter()->cell(column + TStringGrid::kFixedCount, 0)
               : QString();
}

QString StringGridAccessible::rowDescription(int row) const {
    return row >= 0 && row < rowCount() ? gitter()->cell(0, row + TStringGrid::kFixedCount)
                                        : QString();
}

int StringGridAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

int StringGridAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

// Free columns only, unlike childCount: a grid of 4 columns and 9 rows has 36 children but a table
// of 3 columns and 8 rows, given one heading row and column.
int StringGridAccessible::columnCount() const {
    return gitter()->colCount() - TStringGrid::kFixedCount;
}

int StringGridAccessible::rowCount() const {
    return gitter()->rowCount() - TStringGrid::kFixedCount;
}

QList<int> StringGridAccessible::selectedColumns() const {
    QList<int> spalten;
    for (int column = 0; column < columnCount(); ++column)
        if (isColumnSelected(column))
            spalten.append(column);
    return spalten;
}

QList<int> StringGridAccessible::selectedRows() const {
    QList<int> zeilen;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row))
            zeilen.append(row);
    return zeilen;
}

// A column counts as selected only when the block covers all its free cells; rows likewise.
bool StringGridAccessible::isColumnSelected(int column) const {
    // With 8 free rows, a block of height 8 covers its columns fully and one of height 7 does not.
    // Comparing heights is enough as long as the block holds no heading cells.
    const QRect block = gitter()->selection();
    const int col = column + TStringGrid::kFixedCount;
    return column >= 0 && column < columnCount() && block.left() <= col && col <= block.right() &&
           block.height() == rowCount();
}

bool StringGridAccessible::isRowSelected(int row) const {
    const QRect block = gitter()->selection();
    const int zeile = row + TStringGrid::kFixedCount;
    return row >= 0 && row < rowCount() && block.top() <= zeile && zeile <= block.bottom() &&
           block.width() == columnCount();
}

// The selection can be read through the table but not changed; false reports the refusal, here and
// in the three methods below.
bool StringGridAccessible::selectRow(int) {
    return false;
}

bool StringGridAccessible::selectColumn(int) {
    return false;
}

bool StringGridAccessible::unselectRow(int) {
    return false;
}

bool StringGridAccessible::unselectColumn(int) {
    return false;
}

// After a change of shape the cached cells may stand for cells that are gone or moved.
void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    LoescheZellen();
}

StringGridCellAccessible::StringGridCellAccessible(TStringGrid* gitter, int col, int row)
    : WidgetPartAccessible(gitter), col_(col), row_(row) {}

TStringGrid* StringGridCellAccessible::Gitter() const {
    return static_cast<TStringGrid*>(Widget());
}

bool StringGridCellAccessible::IstFrei() const {
    return col_ >= TStringGrid::kFixedCount && row_ >= TStringGrid::kFixedCount;
}

// Null when the parent is missing or of another kind, so callers must test it.
StringGridAccessible* StringGridCellAccessible::Tabelle() const {
    return dynamic_cast<StringGridAccessible*>(parent());
}

bool StringGridCellAccessible::isValid() const {
    // Only the upper bounds can fail later, when the grid shrinks; Zelle has already turned away
    // negative positions.
    return Gitter() && col_ < Gitter()->colCount() && row_ < Gitter()->rowCount();
}

QString StringGridCellAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    if (t == QAccessible::Name)
        return Gitter()->cell(col_, row_);
    if (t == QAccessible::Description)
        return Gitter()->description(col_, row_);
    return {};
}

QRect StringGridCellAccessible::rect() const {
    if (!isValid())
        return {};
    return AufDemBildschirm(*Gitter(), Gitter()->cellRect(col_, row_));
}

// The row is tested first, so the corner cell, which lies in both headings, counts as a column
// header.
QAccessible::Role StringGridCellAccessible::role() const {
    if (row_ < TStringGrid::kFixedCount)
        return QAccessible::ColumnHeader;
    if (col_ < TStringGrid::kFixedCount)
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State StringGridCellAccessible::state() const {
    const bool gueltig = isValid();
    QAccessible::State zustand = Teilzustand(gueltig, gueltig && Gezeichnet(*Gitter(), col_, row_));
    // Headings stop here: they can be neither focused nor selected.
    if (zustand.invalid || !IstFrei())
        return zustand;
    zustand.focusable = true;
    zustand.selectable = true;
    zustand.extSelectable = true;
    zustand.selected = isSelected();
    zustand.focused = Gitter()->hasFocus() && Gitter()->col() == col_ && Gitter()->row() == row_;
    return zustand;
}

void* StringGridCellAccessible::interface_cast(QAccessible::InterfaceType typ) {
    // Headings offer no cell interface, since their table index would be negative: grid column 0
    // less one heading column is -1.
    if (typ == QAccessible::TableCellInterface && IstFrei())
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool StringGridCellAccessible::isSelected() const {
    return isValid() && IstFrei() && Gitter()->selection().contains(col_, row_);
}

QList<QAccessibleInterface*> StringGridCellAccessible::columnHeaderCells() const {
    StringGridAccessible* tabelle = Tabelle();
    if (!tabelle || !IstFrei())
        return {};
    // Fetched through the table, so that the heading is the same interface the table gives as its
    // child.
    return {tabelle->Zelle(col_, 0)};
}

QList<QAccessibleInterface*> StringGridCellAccessible::rowHeaderCells() const {
    StringGridAccessible* tabelle = Tabelle();
    if (!tabelle || !IstFrei())
        return {};
    return {tabelle->Zelle(0, row_)};
}

// The reverse of the shift in cellAt: with one heading column, grid column 3 is table column 2.
int StringGridCellAccessible::columnIndex() const {
    return col_ - TStringGrid::kFixedCount;
}

int StringGridCellAccessible::rowIndex() const {
    return row_ - TStringGrid::kFixedCount;
}

int StringGridCellAccessible::columnExtent() const {
    return 1;
}

int StringGridCellAccessible::rowExtent() const {
    return 1;
}

QAccessibleInterface* StringGridCellAccessible::table() const {
    return parent();
}

// Call once for each grid: a second call would connect again and add another filter, and every
// change would be announced twice.
void MeldeGitteraenderungen(TStringGrid& gitter) {
    QObject::connect(&gitter, &TStringGrid::cellChanged, &gitter, [&gitter](int col, int row) {
        MeldeZelle(gitter, col, row, QAccessible::NameChanged);
    });
    QObject::connect(&gitter, &TStringGrid::currentCellChanged, &gitter,
                     [&gitter] { MeldeAktuelleZelle(gitter); });
    // Owned by the grid through its parent, so no pointer is kept.
    new FokusMelder(gitter);
}
