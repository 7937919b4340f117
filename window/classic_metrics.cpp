#include "classic_metrics.h"

#include <QApplication>
#include <QRadioButton>

// A proxy of the application's style by name: a proxy takes ownership of a style it is given.
TKlassischeMasse::TKlassischeMasse() : QProxyStyle(QApplication::style()->name()) {}

int TKlassischeMasse::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return Indikatorgroesse;
    case PM_RadioButtonLabelSpacing:
        return Beschriftungsabstand;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void SetzeKlassischeRadiomasse(QWidget& fenster) {
    auto* stil = new TKlassischeMasse;
    stil->setParent(&fenster);
    for (QRadioButton* knopf : fenster.findChildren<QRadioButton*>())
        knopf->setStyle(stil);
}
