#include "classic_metrics.h"

#include <QApplication>
#include <QProxyStyle>
#include <QRadioButton>

namespace {

// The radio button measures of the classic desktop: a 13-pixel indicator with the caption 4
// pixels right of it, so that a caption starts 17 pixels in (Fusion's start about 20 in, which
// cuts the captions of the narrow buttons). Everything else comes from the application's style.
class KlassischeMasse : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int kIndikatorgroesse = 13;
    static constexpr int kBeschriftungsabstand = 4;

    // A proxy of the application's style by name: a proxy takes ownership of a style it is given.
    KlassischeMasse() : QProxyStyle(QApplication::style()->name()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return kIndikatorgroesse;
        case PM_RadioButtonLabelSpacing:
            return kBeschriftungsabstand;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

void SetzeKlassischeRadiomasse(QWidget& fenster) {
    auto* stil = new KlassischeMasse;
    stil->setParent(&fenster);
    for (QRadioButton* knopf : fenster.findChildren<QRadioButton*>())
        knopf->setStyle(stil);
}

#include "classic_metrics.moc"
