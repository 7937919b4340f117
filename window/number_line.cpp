/*
 * Turns the core's plan of a number line into Qt's types and paints it. The layout for callers and
 * the painting share one planning step, which measures the label texts with the font at hand and
 * leaves the positions to the core, so both agree for equal metrics, frame and bars. The widget
 * keeps the bars, derives its height and its accessible description from them, and paints through
 * the same function that serves any other painter.
 */
#include "number_line.h"

#include "core/window_texts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

QRectF AlsQRect(const Rechteck& r) {
    return {r.links, r.oben, r.breite, r.hoehe};
}

QLineF AlsQLinie(const Strecke& s) {
    return {s.x1, s.y1, s.x2, s.y2};
}

Qt::Alignment AlsQAusrichtung(Textausrichtung ausrichtung) {
    switch (ausrichtung) {
    case Textausrichtung::Links:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Textausrichtung::Rechts:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Textausrichtung::Mitte:
        return Qt::AlignCenter;
    }
    // Reached only by a value outside the cases above; it gives the function a result on every
    // path.
    return Qt::AlignCenter;
}

// QColor::fromRgb ignores the alpha byte, so a colour given as plain 0xRRGGBB still comes out
// opaque.
QColor Farbe(std::uint32_t rgb) {
    return QColor::fromRgb(QRgb(rgb));
}

Strahlplan Plane(const QFontMetricsF& masse, const QRectF& rahmen,
                 const std::vector<Strahlbalken>& balken) {
    // The core receives the widths without their texts, so they must stay in the order in which
    // Strahltexte lists them.
    std::vector<double> breiten;
    for (const std::string& text : Strahltexte(balken)) {
        breiten.push_back(masse.horizontalAdvance(QString::fromStdString(text)));
    }
    return PlaneStrahl(balken, {rahmen.left(), rahmen.top(), rahmen.width(), rahmen.height()},
                       masse.height(), breiten);
}

} // namespace

Strahlteilung TeileStrahl(const std::vector<Strahlbalken>& balken, double links, double rechts) {
    const Strahlskala skala = SkaliereStrahl(balken);
    // Maps a share of the scale to a pixel position: with links = 100 and rechts = 300, a share of
    // 0.25 gives 100 + 0.25 * 200 = 150.
    const auto x = [&](double anteil) { return links + anteil * (rechts - links); };
    Strahlteilung teilung;
    for (const Balkenlage& b : skala.balken) {
        teilung.balken.push_back({x(b.untere), x(b.wert), x(b.obere)});
    }
    for (const Skalenstrich& strich : skala.striche) {
        teilung.teilstriche.push_back({x(strich.anteil), QString::fromStdString(strich.text)});
    }
    return teilung;
}

double ZahlenstrahlHoehe(const QFont& schrift, const QPaintDevice* geraet, std::size_t balken) {
    // Measured for the device painted on: a font sized in points can take more pixels a line on a
    // printer than on a screen.
    return QFontMetricsF(schrift, geraet).height() * StrahlhoeheInZeilen(balken);
}

Strahlaufriss LegeStrahlAus(const QFontMetricsF& masse, const QRectF& rahmen,
                            const std::vector<Strahlbalken>& balken) {
    Strahlaufriss aufriss;
    if (balken.empty()) {
        return aufriss;
    }
    const Strahlplan plan = Plane(masse, rahmen, balken);
    // The marks are laid between the ends the plan chose, not the frame's edges, so they share the
    // scale of the planned bars.
    aufriss.teilung = TeileStrahl(balken, plan.links, plan.rechts);
    aufriss.zeile = plan.zeile;
    aufriss.links = plan.links;
    aufriss.rechts = plan.rechts;
    aufriss.achse = plan.achse;
    for (const Balkenbild& b : plan.balken) {
        aufriss.balken.push_back(AlsQRect(b.rahmen));
    }
    for (const Strahlbeschriftung& text : plan.texte) {
        aufriss.texte.push_back({AlsQRect(text.rahmen), QString::fromStdString(text.text),
                                 AlsQAusrichtung(text.ausrichtung)});
    }
    for (const Strecke& linie : plan.hilfslinien) {
        aufriss.hilfslinien.push_back(AlsQLinie(linie));
    }
    return aufriss;
}

void ZeichneZahlenstrahl(QPainter& painter, const QRectF& rahmen,
                         const std::vector<Strahlbalken>& balken) {
    if (balken.empty()) {
        return;
    }
    const Strahlplan plan = Plane(QFontMetricsF(painter.font(), painter.device()), rahmen, balken);
    // Kept because the pen is replaced several times below, while its colour and style serve for
    // the axis, outlines and texts.
    const QPen stift = painter.pen();

    painter.save();
    // Dots in proportion to the text on every device: a cosmetic pen's dots of one device pixel
    // run together on a printer.
    painter.setPen(QPen(stift.color(), plan.punktstaerke, Qt::DotLine, Qt::FlatCap));
    // The dotted lines come first, so that the filled bars painted later cover them where they
    // cross.
    for (const Strecke& linie : plan.hilfslinien) {
        painter.drawLine(AlsQLinie(linie));
    }
    painter.setPen(stift);
    for (const Strecke& strich : plan.teilstriche) {
        painter.drawLine(AlsQLinie(strich));
    }
    painter.drawLine(AlsQLinie(plan.achsenlinie));

    for (const Balkenbild& b : plan.balken) {
        // Set anew for each bar, since the bar before left the pen at the width of its value line.
        painter.setPen(stift);
        painter.setBrush(Farbe(b.farbe));
        painter.drawRect(AlsQRect(b.rahmen));
        painter.setPen(QPen(stift.color(), plan.wertstrichstaerke));
        painter.drawLine(AlsQLinie(b.wertstrich));
    }
    // The texts come last and stay readable where they touch a bar or a line.
    painter.setPen(stift);
    for (const Strahlbeschriftung& text : plan.texte) {
        painter.drawText(AlsQRect(text.rahmen), AlsQAusrichtung(text.ausrichtung),
                         QString::fromStdString(text.text));
    }
    painter.restore();
}

Zahlenstrahl::Zahlenstrahl(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QString::fromStdString(TexteVon(kZahlenstrahl)->zugangsname));
    // The height is fixed to the size hint, as it follows from the font and the number of bars;
    // only the width stretches.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Zahlenstrahl::setBalken(std::vector<Strahlbalken> balken) {
    balken_ = std::move(balken);
    setAccessibleDescription(QString::fromStdString(BeschreibeStrahl(balken_)));
    // Another number of bars can need another height, so the layout must ask for the size hints
    // again; update() alone would only repaint.
    updateGeometry();
    update();
}

QSize Zahlenstrahl::sizeHint() const {
    return {560, minimumSizeHint().height()};
}

QSize Zahlenstrahl::minimumSizeHint() const {
    // Rounded up, since cutting a height of 83.2 to 83 would leave less room than the layout
    // needs.
    return {240, int(std::ceil(ZahlenstrahlHoehe(font(), this, balken_.size())))};
}

void Zahlenstrahl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    ZeichneZahlenstrahl(painter, rect(), balken_);
}
