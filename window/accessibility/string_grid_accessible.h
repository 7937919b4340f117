#pragma once

#include "widget_part_accessible.h"

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <map>
#include <utility>

class TStringGrid;

// A result grid as assistive technology sees it: a table whose cells are the free cells of the
// grid (rows 1 .. rowCount()-1, columns 1 .. colCount()-1), so table cell (r, c) is grid cell
// (c + 1, r + 1). The fixed heading row and label column are not table rows or columns: the grid
// never lets them become current or selected, and they are the headers of the free cells (row
// label as row header, column heading as column header). As children the interface lists every
// grid cell, headings included, row by row: child index = row * colCount() + col.
class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(TStringGrid* gitter);
    ~StringGridAccessible() override;

    // The interface of grid cell (col, row), made on first use and kept until the grid goes;
    // nullptr outside the grid.
    QAccessibleInterface* Zelle(int col, int row) const;

    // QAccessibleInterface
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType typ) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The selection belongs to the user: these change nothing and give false.
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    // Pure virtual in QAccessibleTableInterface, so it must be here; the program sends no model
    // change event (the cells check the grid's bounds when asked), so Qt never calls it.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    TStringGrid* gitter() const;
    void LoescheZellen();

    mutable std::map<std::pair<int, int>, QAccessible::Id> zellen_; // (col, row) -> cached cell
};

// One grid cell; a free cell also serves the table cell interface, a heading or label is a
// column or row header. Reads the grid live, so it always shows the current text; its
// description is the grid's description of the cell (TStringGrid::description).
class StringGridCellAccessible : public WidgetPartAccessible, public QAccessibleTableCellInterface {
public:
    StringGridCellAccessible(TStringGrid* gitter, int col, int row);

    TStringGrid* Gitter() const;
    int Spalte() const { return col_; }
    int Zeile() const { return row_; }

    // QAccessibleInterface
    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType typ) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    bool IstFrei() const;
    StringGridAccessible* Tabelle() const;

    int col_;
    int row_;
};

// Tells assistive technology about the grid's changes: a changed cell text as a name change of
// that cell, a new current cell as its focus while the grid has the keyboard focus (also right
// after the grid gains it). Sends nothing while no assistive technology listens.
void MeldeGitteraenderungen(TStringGrid& gitter);
