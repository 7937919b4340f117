#pragma once

#include <QProxyStyle>

class QWidget;

// The radio button measures of the classic desktop: a 13-pixel indicator with the caption 4
// pixels right of it, so that a caption starts 17 pixels in (Fusion's start about 20 in, which
// cuts the captions of the narrow buttons). Everything else comes from the application's style.
class TKlassischeMasse : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int Indikatorgroesse = 13;
    static constexpr int Beschriftungsabstand = 4;

    TKlassischeMasse();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Gives every radio button below `fenster` the classic measures, through one style that
// `fenster` owns; the other controls keep the application's style.
void SetzeKlassischeRadiomasse(QWidget& fenster);
