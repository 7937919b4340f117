#include "string_grid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kInitialCount = 5; // columns and rows until the description sets them
constexpr int kGridLineWidth = 1;        // after every cell, right and below
constexpr int kBorderWidth = 2;          // sunken client edge
constexpr int kTextInset = 2;            // text starts this far right of and below the cell corner
constexpr int kWheelStep = 120;          // eighths of a degree for one notch, one row
const QColor kFixedLineColour(0, 0, 0);
const QColor kFreeLineColour(192, 192, 192);

} // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QFrame(parent), colWidths_(kInitialCount, kDefaultColWidth),
      rowHeights_(kInitialCount, kDefaultRowHeight), texts_(kInitialCount * kInitialCount) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(kBorderWidth);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStringGrid::setColCount(int count) {
    count = std::max(count, kFixedCount + 1);
    std::vector<QString> texts(std::size_t(count) * rowHeights_.size());
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < std::min(count, colCount()); ++c)
            texts[std::size_t(r * count + c)] = cell(c, r);
    colWidths_.resize(std::size_t(count), kDefaultColWidth);
    texts_ = std::move(texts);
    moveCurrent(clampToFree(current_), false, false);
    update();
}

void TStringGrid::setRowCount(int count) {
    count = std::max(count, kFixedCount + 1);
    rowHeights_.resize(std::size_t(count), kDefaultRowHeight);
    texts_.resize(std::size_t(count) * colWidths_.size());
    topRow_ = std::min(topRow_, count - 1);
    moveCurrent(clampToFree(current_), false, false);
    update();
}

bool TStringGrid::holdsCell(int col, int row) const {
    return col >= 0 && col < colCount() && row >= 0 && row < rowCount();
}

QString TStringGrid::cell(int col, int row) const {
    return holdsCell(col, row) ? texts_[std::size_t(row * colCount() + col)] : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text) {
    if (!holdsCell(col, row))
        return;
    QString& stored = texts_[std::size_t(row * colCount() + col)];
    if (stored == text)
        return;
    stored = text;
    update(cellRect(col, row));
    emit cellChanged(col, row);
}

int TStringGrid::colWidth(int col) const {
    return col >= 0 && col < colCount() ? colWidths_[std::size_t(col)] : 0;
}

void TStringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount() || width < 0)
        return;
    colWidths_[std::size_t(col)] = width;
    update();
}

int TStringGrid::rowHeight(int row) const {
    return row >= 0 && row < rowCount() ? rowHeights_[std::size_t(row)] : 0;
}

void TStringGrid::setRowHeight(int row, int height) {
    if (row < 0 || row >= rowCount() || height < 0)
        return;
    rowHeights_[std::size_t(row)] = height;
    update();
}

QString TStringGrid::rowHeights() const {
    QStringList heights;
    for (int height : rowHeights_)
        heights << QString::number(height);
    return heights.join(' ');
}

void TStringGrid::setRowHeights(const QString& heights) {
    int row = 0;
    for (const QString& entry : heights.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int height = entry.toInt(&ok);
        if (ok)
            setRowHeight(row++, height);
    }
}

// The columns never scroll: column 0 sits at the left, the others follow in order.
int TStringGrid::colLeft(int col) const {
    int x = contentsRect().left();
    for (int c = 0; c < col; ++c)
        x += colWidth(c) + kGridLineWidth;
    return x;
}

// Row 0 sits at the top; below it the free rows follow from the top row on, and the free rows
// above the top row are stacked upwards from the same edge, behind row 0.
int TStringGrid::rowTop(int row) const {
    int y = contentsRect().top();
    for (int r = 0; r < std::min(row, kFixedCount); ++r)
        y += rowHeight(r) + kGridLineWidth;
    if (row < kFixedCount)
        return y;
    for (int r = topRow_; r < row; ++r)
        y += rowHeight(r) + kGridLineWidth;
    for (int r = row; r < topRow_; ++r)
        y -= rowHeight(r) + kGridLineWidth;
    return y;
}

void TStringGrid::setDescriber(Describer describer) {
    describer_ = std::move(describer);
}

QString TStringGrid::description(int col, int row) const {
    return describer_ && holdsCell(col, row) ? describer_(col, row) : QString();
}

QPoint TStringGrid::cellAt(QPoint pos) const {
    const QRect inside = contentsRect();
    if (!inside.contains(pos))
        return {-1, -1};
    for (int row = 0; row < rowCount(); ++row) {
        if (row >= kFixedCount && row < topRow_)
            continue; // behind the fixed row
        for (int col = 0; col < colCount(); ++col)
            if (cellRect(col, row).contains(pos))
                return {col, row};
    }
    return {-1, -1};
}

QRect TStringGrid::cellRect(int col, int row) const {
    if (!holdsCell(col, row))
        return {};
    return {colLeft(col), rowTop(row), colWidth(col), rowHeight(row)};
}

QRect TStringGrid::selection() const {
    return QRect(QPoint(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y())),
                 QPoint(std::max(anchor_.x(), current_.x()), std::max(anchor_.y(), current_.y())));
}

void TStringGrid::setRow(int row) {
    moveCurrent(clampToFree({current_.x(), row}), false, false);
}

QPoint TStringGrid::clampToFree(QPoint cell) const {
    return {std::clamp(cell.x(), kFixedCount, colCount() - 1),
            std::clamp(cell.y(), kFixedCount, rowCount() - 1)};
}

QPoint TStringGrid::freeCellAt(QPoint pos) const {
    int col = 0;
    while (col < colCount() - 1 && pos.x() >= colLeft(col + 1))
        ++col;
    // Above the shown free rows lies the row above the top row, so that a drag upwards scrolls.
    int row = topRow_ - 1;
    if (pos.y() >= rowTop(topRow_)) {
        row = topRow_;
        while (row < rowCount() - 1 && pos.y() >= rowTop(row + 1))
            ++row;
    }
    return clampToFree({col, row});
}

void TStringGrid::moveCurrent(QPoint cell, bool extend, bool intoView) {
    const bool moved = cell != current_;
    current_ = cell;
    if (!extend)
        anchor_ = cell;
    if (intoView)
        scrollToRow(cell.y());
    update();
    if (moved)
        emit currentCellChanged(cell.x(), cell.y());
}

// A row cut at the bottom edge is in view already; one out of sight comes in at the top edge or
// just inside the bottom edge.
void TStringGrid::scrollToRow(int row) {
    if (row < topRow_)
        topRow_ = row;
    while (topRow_ < row && rowTop(row) > contentsRect().bottom())
        ++topRow_;
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A press on a heading or label selects nothing.
    const bool onFreeCells = pos.x() >= colLeft(kFixedCount) && pos.y() >= rowTop(topRow_);
    if (event->button() == Qt::LeftButton) {
        if (onFreeCells)
            moveCurrent(freeCellAt(pos), event->modifiers() & Qt::ShiftModifier, true);
        return;
    }
    // A right press makes the cell under it current, so that the context menu, which opens
    // after the press, acts on that cell.
    if (event->button() == Qt::RightButton && onFreeCells)
        moveCurrent(freeCellAt(pos), false, true);
    QFrame::mousePressEvent(event);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        moveCurrent(freeCellAt(event->position().toPoint()), true, true);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    QPoint target = current_;
    switch (event->key()) {
    case Qt::Key_Left:
        target.rx() -= 1;
        break;
    case Qt::Key_Right:
        target.rx() += 1;
        break;
    case Qt::Key_Up:
        target.ry() -= 1;
        break;
    case Qt::Key_Down:
        target.ry() += 1;
        break;
    case Qt::Key_PageUp:
        target.ry() = kFixedCount;
        break;
    case Qt::Key_PageDown:
        target.ry() = rowCount() - 1;
        break;
    case Qt::Key_Home:
        target = ctrl ? QPoint(kFixedCount, kFixedCount) : QPoint(kFixedCount, target.y());
        break;
    case Qt::Key_End:
        target = ctrl ? QPoint(colCount() - 1, rowCount() - 1) : QPoint(colCount() - 1, target.y());
        break;
    default:
        return QFrame::keyPressEvent(event);
    }
    moveCurrent(clampToFree(target), event->modifiers() & Qt::ShiftModifier, true);
}

bool TStringGrid::allRowsFit() const {
    int height = 0;
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row) + kGridLineWidth;
    return height - kGridLineWidth <= contentsRect().height();
}

// Each notch is one arrow key; a touchpad's smaller steps add up to notches.
void TStringGrid::wheelEvent(QWheelEvent* event) {
    if (allRowsFit() || event->angleDelta().y() == 0)
        return QFrame::wheelEvent(event);
    wheelAngle_ += event->angleDelta().y();
    const int rows = wheelAngle_ / kWheelStep;
    wheelAngle_ %= kWheelStep;
    if (rows != 0)
        moveCurrent(clampToFree({current_.x(), current_.y() - rows}), false, true);
    event->accept();
}

bool TStringGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint cell = cellAt(help->pos());
    const QString text = description(cell.x(), cell.y());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this, cellRect(cell.x(), cell.y()));
    }
    return true;
}

// The current cell is drawn differently with and without the focus.
void TStringGrid::focusInEvent(QFocusEvent* event) {
    update();
    QFrame::focusInEvent(event);
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    update();
    QFrame::focusOutEvent(event);
}

void TStringGrid::paintCell(QPainter& painter, int col, int row) const {
    const QRect r = cellRect(col, row);
    const bool fixed = col < kFixedCount || row < kFixedCount;
    const bool selected = !fixed && selection().contains(col, row);
    const bool focusCell = hasFocus() && QPoint(col, row) == current_;
    const QPalette& pal = palette();

    QColor background = pal.color(QPalette::Base);
    QColor foreground = pal.color(QPalette::Text);
    if (fixed) {
        background = pal.color(QPalette::Button);
        foreground = pal.color(QPalette::ButtonText);
    } else if (selected && !focusCell) {
        background = pal.color(QPalette::Highlight);
        foreground = pal.color(QPalette::HighlightedText);
    }
    painter.fillRect(r, background);

    if (fixed) {
        // Raised edge: light along the top and left, shadow along the bottom and right.
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }

    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
    painter.setPen(foreground);
    painter.drawText(r.adjusted(kTextInset, kTextInset, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell(col, row));
    painter.restore();

    if (focusCell) {
        QPen dotted(pal.color(QPalette::Text), 0);
        dotted.setDashPattern({1, 1});
        painter.setPen(dotted);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }

    // The grid lines after the cell: black around the headings and labels, silver elsewhere.
    painter.setPen(fixed ? kFixedLineColour : kFreeLineColour);
    painter.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
    painter.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
}

void TStringGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    // Below and right of the last cells the grid shows the window colour.
    painter.fillRect(inside, palette().color(QPalette::Base));
    const auto paintRow = [&](int row) {
        for (int col = 0; col < colCount() && colLeft(col) <= inside.right(); ++col)
            paintCell(painter, col, row);
    };
    for (int row = 0; row < kFixedCount; ++row)
        paintRow(row);
    for (int row = topRow_; row < rowCount() && rowTop(row) <= inside.bottom(); ++row)
        paintRow(row);
}
