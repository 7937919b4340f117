#include "control_fonts.h"

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <iterator>

namespace {

constexpr const char* kHeightProperty = "schriftHoehe";

// The window font: "MS Sans Serif" where installed, else a face of nearly its widths (Microsoft
// Sans Serif, or the Arial metrics of Liberation Sans), else the system's sans-serif face.
constexpr const char* kSchriftfamilien[] = {"MS Sans Serif", "Microsoft Sans Serif",
                                            "Liberation Sans", "Arial"};

void SetzeSchrift(QWidget& widget) {
    bool ok = false;
    const int pixels = widget.property(kHeightProperty).toInt(&ok);
    if (!ok || pixels <= 0)
        return;
    QFont font;
    font.setFamilies(QStringList(std::begin(kSchriftfamilien), std::end(kSchriftfamilien)));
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
