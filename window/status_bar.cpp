#include "status_bar.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int TextInset = 2; // text starts this far right of the panel's left edge
constexpr int BevelWidth = 1;

} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setFixedHeight(BarHeight);
    // The system's status bar font as it is: with the hint marked as its own, the window font's
    // hint stays out, and the bar keeps the face Qt loaded for it instead of matching it again.
    QFont schrift = QApplication::font("QStatusBar");
    schrift.setStyleHint(schrift.styleHint(), schrift.styleStrategy());
    setFont(schrift);
    setSizeGripEnabled(true);
}

QString TStatusBar::panelText(int index) const {
    return index >= 0 && index < PanelCount ? texts_[std::size_t(index)] : QString();
}

void TStatusBar::setPanelText(int index, const QString& text) {
    if (index < 0 || index >= PanelCount || texts_[std::size_t(index)] == text)
        return;
    texts_[std::size_t(index)] = text;
    update(panelRect(index));
    emit panelTextChanged(index);
}

QRect TStatusBar::panelRect(int index) const {
    if (index < 0 || index >= PanelCount)
        return {};
    const int left = index * FixedPanelWidth;
    const int width = index < PanelCount - 1 ? FixedPanelWidth : std::max(0, this->width() - left);
    return {left, 0, width, height()};
}

// Draws the panels itself instead of QStatusBar's message and item frames.
void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < PanelCount; ++i) {
        const QRect r = panelRect(i);
        qDrawShadePanel(&painter, r, palette(), true, BevelWidth);
        painter.save();
        painter.setClipRect(r.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(r.adjusted(TextInset, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         texts_[std::size_t(i)]);
        painter.restore();
    }
}
