#pragma once

#include "core/number_line_layout.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

class QPaintDevice;
class QPainter;

// The number line of a page as the core lays it out (core/number_line_layout.h), in Qt's types
// and painted with a QPainter; what it shows and where is the core's.

// One round mark on the axis and its number text.
struct Teilstrich {
    double x = 0;
    QString text;
};

struct Strahlteilung {
    std::vector<Balkenlage> balken; // one for each bar, in order, in pixels
    std::vector<Teilstrich> teilstriche;
};

// Takes the bars and the pixel positions `links` < `rechts` of the scale's ends. Gives the
// bars' positions and the marks of the core's scale (SkaliereStrahl) laid between them. Nothing
// for no bars. Never fails for finite numbers.
Strahlteilung TeileStrahl(const std::vector<Strahlbalken>& balken, double links, double rechts);

// One text of the number line and where it stands.
struct Strahltext {
    QRectF rahmen;
    QString text;
    Qt::Alignment ausrichtung;
};

// The number line of some bars laid out in a frame (PlaneStrahl): the scale and its marks, the
// axis, each bar's rectangle, every label, and the dotted lines from the frame's top down to
// the marks.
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

// Lays out the number line of `balken` in `rahmen` for text of the metrics `masse`, as the core
// plans it with the texts' advances and the font's height. Empty for no bars.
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
