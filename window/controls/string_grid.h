#pragma once

#include <QFrame>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

// A grid of text cells with one fixed heading row (row 0) and one fixed label column
// (column 0). Cells can be selected with the mouse or the keyboard but not edited. The free rows
// scroll beneath the fixed row, which stays put, so that a cell the user moves to comes into
// view; the columns never scroll, and there are no scroll bars. Column and row counts, the
// default sizes and the stored row heights come from the window description as properties.
// A describer, if set, gives each cell a description, shown as the tooltip of the cell under the
// mouse. The mouse wheel moves the current row as the arrow keys do when not all rows fit.
class TStringGrid : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(QString rowHeights READ rowHeights WRITE setRowHeights)

public:
    // One heading row and one label column, which never become current or selected.
    static constexpr int kFixedCount = 1;
    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

    explicit TStringGrid(QWidget* parent = nullptr);

    // Counts of at least 2 (the fixed line and one free line); smaller counts are raised to 2.
    // Growing adds empty cells of default size; shrinking drops the cut cells.
    int colCount() const { return int(colWidths_.size()); }
    void setColCount(int count);
    int rowCount() const { return int(rowHeights_.size()); }
    void setRowCount(int count);

    // Text of a cell; "" outside the grid. setCell ignores cells outside the grid and emits
    // cellChanged only when the text changes.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // Sizes in pixels, without the 1-pixel grid line after each cell; 0 outside the grid.
    // Setters ignore indices outside the grid and negative sizes.
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    // The row heights as blank-separated numbers, row 0 first; unreadable entries are skipped.
    QString rowHeights() const;
    void setRowHeights(const QString& heights);

    // The current cell; always a free (non-fixed) cell.
    int col() const { return current_.x(); }
    int row() const { return current_.y(); }
    // Makes (col(), row) the current cell and collapses the selection to it; a row outside the
    // free rows is clamped into them. Does not scroll: only the user's moves do.
    void setRow(int row);
    // The first free row shown below the fixed row; 1 until the user moves the current cell to a
    // row out of sight. Rows that are cut at the bottom edge count as shown.
    int topRow() const { return topRow_; }

    // Gives the description of cell (col, row), "" for none; called for tooltips and by
    // assistive technology, so it must not change the grid.
    using Describer = std::function<QString(int col, int row)>;
    void setDescriber(Describer describer);
    // The describer's text for the cell; "" without a describer or outside the grid.
    QString description(int col, int row) const;

    // The drawn cell at a widget point, fixed cells included; (-1, -1) where there is none.
    QPoint cellAt(QPoint pos) const;

    // The cell's rectangle in widget coordinates (without its grid lines), following topRow():
    // rows below the grid's height lie below its edge, free rows above topRow() lie behind the
    // fixed row and above it; neither is drawn. Empty outside the grid.
    QRect cellRect(int col, int row) const;
    // The selected block: columns x .. x+width-1, rows y .. y+height-1.
    QRect selection() const;

signals:
    void cellChanged(int col, int row);
    void currentCellChanged(int col, int row);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool holdsCell(int col, int row) const;
    int colLeft(int col) const;
    int rowTop(int row) const;
    // The free cell under a widget point, clamped into the free cells; for the mouse.
    QPoint freeCellAt(QPoint pos) const;
    QPoint clampToFree(QPoint cell) const;
    // Moves the current cell; with `extend` the selection grows from the anchor, else it
    // collapses to the new current cell. With `intoView` (the user's moves) the free rows scroll
    // the least that shows the current row.
    void moveCurrent(QPoint cell, bool extend, bool intoView);
    void scrollToRow(int row);
    bool allRowsFit() const;
    void paintCell(QPainter& painter, int col, int row) const;

    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::vector<QString> texts_; // row-major, colCount() per row
    int topRow_ = 1;
    QPoint current_{1, 1};
    QPoint anchor_{1, 1};
    Describer describer_;
    int wheelAngle_ = 0; // eighths of a degree not yet turned into rows
};
