/*
 * Applies the pixel heights stored on a window and its descendants as fonts.
 */
#include "control_fonts.h"

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <iterator>

namespace {

constexpr const char* HeightProperty = "schriftHoehe";

void SetzeSchrift(QWidget& widget) {
    bool ok = false;
    const int pixels = widget.property(HeightProperty).toInt(&ok);
    // A widget without the property yields an invalid variant, so `ok` is false and its font stays
    // inherited; setPixelSize needs a positive size.
    if (!ok || pixels <= 0)
        return;
    QFont font;
    font.setFamilies(QStringList(std::begin(Schriftfamilien), std::end(Schriftfamilien)));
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
