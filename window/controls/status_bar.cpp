#include "status_bar.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int kTextInset = 2; // text starts this far right of the panel's left edge
constexpr int kBevelWidth = 1;

} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setFixedHeight(kBarHeight);
    // The system's status bar font as it is: with the hint marked as its own, the window font's
    // hint stays out, and the bar keeps the face Qt loaded for it instead of matching it again.
    QFont schrift = QApplication::font("QStatusBar");
    schrift.setStyleHint(schrift.styleHint(), schrift.styleStrategy());
    setFont(schrift);
    setSizeGripEnabled(true);
}

QString TStatusBar::panelText(int index) const {
    return index >= 0 && index < kPanelCount ? texts_[std::size_t(index)] : QString();
}

void TStatusBar::setPanelText(int index, const QString& text) {
    if (index < 0 || index >= kPanelCount || texts_[std::size_t(index)] == text)
        return;
    texts_[std::size_t(index)] = text;
    update(panelRect(index));
    emit panelTextChanged(index);
}

QRect TStatusBar::panelRect(int index) const {
    if (index < 0 || index >= kPanelCount)
        return {};
    const int left = index * kFixedPanelWidth;
    const int width =
        index < kPanelCount - 1 ? kFixedPanelWidth : std::max(0, this->width() - left);
    return {left, 0, width, height()};
}

// Draws the panels itself instead of QStatusBar's message and item frames.
void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < kPanelCount; ++i) {
        const QRect r = panelRect(i);
        qDrawShadePanel(&painter, r, palette(), true, kBevelWidth);
        painter.save();
        painter.setClipRect(r.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(r.adjusted(kTextInset, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         texts_[std::size_t(i)]);
        painter.restore();
    }
}
