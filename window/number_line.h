#pragma once

#include "core/working.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

class QPaintDevice;
class QPainter;

// The quantities and the result of a page drawn to scale on one number line: one bar from the
// lower to the upper bound for each, its value marked, each end and the value labelled with
// the grid's number texts; beneath them an axis with a few round marks.

// Where a bar's ends and its value lie, in pixels.
struct Balkenlage {
    double untere = 0;
    double wert = 0;
    double obere = 0;
};

// One round mark on the axis and its number text.
struct Teilstrich {
    double x = 0;
    QString text;
};

struct Strahlteilung {
    std::vector<Balkenlage> balken; // one for each bar, in order
    std::vector<Teilstrich> teilstriche;
};

// Takes the bars and the pixel positions `links` < `rechts` of the scale's ends. Gives the bars'
// positions on one linear scale from the smallest lower bound (at `links`) to the largest upper
// bound (at `rechts`), values within bounds included; a scale of no length is widened evenly so
// that it lies in the middle. The marks are multiples of 1, 2 or 5 times a power of ten, about
// four over the scale. Nothing for no bars. Never fails for finite numbers.
Strahlteilung TeileStrahl(const std::vector<Strahlbalken>& balken, double links, double rechts);

// One text of the number line and where it stands.
struct Strahltext {
    QRectF rahmen;
    QString text;
    Qt::Alignment ausrichtung;
};

// The number line of some bars laid out in a frame: the scale and its marks (TeileStrahl), the
// axis, each bar's rectangle, every label, and the dotted lines from the frame's top down to
// the marks, broken where they would come near a label.
struct Strahlaufriss {
    Strahlteilung teilung;
    double zeile = 0; // the height of a line of text
    double links = 0; // the scale's ends and the axis
    double rechts = 0;
    double achse = 0;
    std::vector<QRectF> balken;
    std::vector<Strahltext> texte; // names, bounds and values of the bars, then the marks'
    std::vector<QLineF> hilfslinien;
};

// Takes the vertical line at `x` from `oben` to `unten`; gives its pieces that keep at least
// `luft` away from every rectangle of `frei`, from the top down; none when nothing is left.
std::vector<QLineF> Hilfslinie(double x, double oben, double unten, const std::vector<QRectF>& frei,
                               double luft);

// Lays out the number line of `balken` in `rahmen` for text of the metrics `masse`; the dotted
// lines keep a quarter of a line's height away from every label. Empty for no bars.
Strahlaufriss LegeStrahlAus(const QFontMetricsF& masse, const QRectF& rahmen,
                            const std::vector<Strahlbalken>& balken);

// Draws the number line of `balken` into `rahmen` with the painter's font and pen, as
// LegeStrahlAus lays it out; it needs the height ZahlenstrahlHoehe for the painter's device.
// Draws nothing for no bars.
void ZeichneZahlenstrahl(QPainter& painter, const QRectF& rahmen,
                         const std::vector<Strahlbalken>& balken);
double ZahlenstrahlHoehe(const QFont& schrift, const QPaintDevice* geraet, std::size_t balken);

// The number line as a widget, painted from its bars at any size and pixel ratio. Its
// accessible description lists the bars.
class Zahlenstrahl : public QWidget {
    Q_OBJECT

public:
    explicit Zahlenstrahl(QWidget* parent = nullptr);

    void setBalken(std::vector<Strahlbalken> balken);
    const std::vector<Strahlbalken>& balken() const { return balken_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Strahlbalken> balken_;
};
