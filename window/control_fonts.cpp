#include "control_fonts.h"

#include <QFont>
#include <QWidget>

namespace {

constexpr const char* HeightProperty = "schriftHoehe";

void SetzeSchrift(QWidget& widget) {
    bool ok = false;
    const int pixels = widget.property(HeightProperty).toInt(&ok);
    if (!ok || pixels <= 0)
        return;
    QFont font(Schriftfamilie);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    widget.setFont(font);
}

} // namespace

void SetzeSchriften(QWidget& fenster) {
    SetzeSchrift(fenster);
    for (QWidget* widget : fenster.findChildren<QWidget*>())
        SetzeSchrift(*widget);
}
