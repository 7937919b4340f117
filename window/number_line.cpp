#include "number_line.h"

#include "extended_format.h"
#include "leading_digits.h"
#include "number_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr int kTeilstricheEtwa = 4;
constexpr int kHoechstensTeilstriche = 12;
constexpr double kZeilenProBalken = 2.5; // value label, bar and a gap, in lines of text
constexpr double kZeilenAchse = 2;       // axis, marks and their labels
const std::array<QColor, 3> kBalkenfarben = {QColor(70, 130, 180), QColor(60, 160, 90),
                                             QColor(220, 120, 40)};

// Halves keep the differences of values near the ends of the extended range finite.
class Massstab {
public:
    Massstab(Extended kleinste, Extended groesste, double links, double rechts)
        : halbeKleinste_(kleinste / 2), halbeSpanne_(groesste / 2 - kleinste / 2), links_(links),
          breite_(rechts - links) {}

    double x(Extended wert) const {
        return double(links_ + (wert / 2 - halbeKleinste_) / halbeSpanne_ * breite_);
    }

private:
    Extended halbeKleinste_;
    Extended halbeSpanne_;
    Extended links_;
    Extended breite_;
};

// The scale works with Extended's own operations and the number texts alone, so that its marks
// are the same wherever Extended is not the x87 unit's long double.

Extended Betrag(Extended x) {
    return x < 0 ? -x : x;
}

// 10^k rounded to extended, as the number text "1E<k>" reads.
Extended Zehnerpotenz(int k) {
    return TextZuZahl("1E" + std::to_string(k));
}

// The k with 10^k <= u < 10^(k+1), for a finite u > 0.
int Zehnerexponent(Extended u) {
    const ExtendedBits bits = bitsOf(u);
    const int binaer = lowestBitExponent(bits.biasedExponent) + kSignificandBits - 1;
    int k = floorLog10OfPowerOf2(binaer); // from the top bit of a normal u; below it otherwise
    while (Zehnerpotenz(k + 1) <= u) {
        ++k;
    }
    while (Zehnerpotenz(k) > u) {
        --k;
    }
    return k;
}

// The smallest whole number not below x, for a finite x.
Extended Aufgerundet(Extended x) {
    const ExtendedBits bits = bitsOf(x);
    const int niedrigstesBit = lowestBitExponent(bits.biasedExponent);
    if (niedrigstesBit >= 0 || bits.significand == 0) {
        return x; // whole already
    }
    const bool bruchteil = niedrigstesBit <= -kSignificandBits ||
                           (bits.significand << (kSignificandBits + niedrigstesBit)) != 0;
    const Extended ganz =
        niedrigstesBit <= -kSignificandBits ? 0 : Extended(bits.significand >> -niedrigstesBit);
    if (bits.negative) {
        return ganz == 0 ? -Extended{0} : -ganz;
    }
    return bruchteil ? ganz + 1 : ganz;
}

Extended RundeSchrittweite(Extended ungefaehr) {
    const Extended zehnerpotenz = Zehnerpotenz(Zehnerexponent(ungefaehr));
    const Extended faktor = ungefaehr / zehnerpotenz;
    const Extended rund = faktor < 1.5 ? 1 : faktor < 3.5 ? 2 : faktor < 7.5 ? 5 : 10;
    return rund * zehnerpotenz;
}

std::vector<Teilstrich> Teilstriche(Extended kleinste, Extended groesste,
                                    const Massstab& massstab) {
    const Extended schritt =
        RundeSchrittweite((groesste / 2 - kleinste / 2) / (kTeilstricheEtwa / 2));
    std::vector<Teilstrich> striche;
    const Extended erster = Aufgerundet(kleinste / schritt) * schritt;
    Extended vorher = 0;
    for (int i = 0; i < kHoechstensTeilstriche; ++i) {
        Extended wert = (erster / 2 + i * (schritt / 2)) * 2;
        if (wert > groesste + schritt / 1e9) { // a mark on the end despite rounding
            break;
        }
        if (i > 0 && wert == vorher) {
            continue; // a step below the resolution of the numbers
        }
        vorher = wert;
        if (Betrag(wert) < schritt / 1e9) {
            wert = 0; // no "-0" and no rest of a sum that should be 0
        }
        striche.push_back({massstab.x(wert), QString::fromStdString(ZahlZuText(wert))});
    }
    return striche;
}

double Breiteste(const QFontMetricsF& masse, const std::vector<Strahlbalken>& balken,
                 std::string Strahlbalken::*text) {
    double breite = 0;
    for (const Strahlbalken& b : balken) {
        breite = std::max(breite, masse.horizontalAdvance(QString::fromStdString(b.*text)));
    }
    return breite;
}

} // namespace

Strahlteilung TeileStrahl(const std::vector<Strahlbalken>& balken, double links, double rechts) {
    if (balken.empty()) {
        return {};
    }
    Extended kleinste = balken.front().untere;
    Extended groesste = balken.front().obere;
    for (const Strahlbalken& b : balken) {
        kleinste = std::min({kleinste, b.untere, b.wert});
        groesste = std::max({groesste, b.obere, b.wert});
    }
    if (kleinste == groesste) {
        const Extended rand = kleinste == 0 ? 1 : Betrag(kleinste) / 10;
        kleinste -= rand;
        groesste += rand;
    }
    const Massstab massstab(kleinste, groesste, links, rechts);
    Strahlteilung teilung;
    for (const Strahlbalken& b : balken) {
        teilung.balken.push_back({massstab.x(b.untere), massstab.x(b.wert), massstab.x(b.obere)});
    }
    teilung.teilstriche = Teilstriche(kleinste, groesste, massstab);
    return teilung;
}

double ZahlenstrahlHoehe(const QFont& schrift, const QPaintDevice* geraet, std::size_t balken) {
    return QFontMetricsF(schrift, geraet).height() *
           (kZeilenProBalken * double(balken) + kZeilenAchse);
}

void ZeichneZahlenstrahl(QPainter& painter, const QRectF& rahmen,
                         const std::vector<Strahlbalken>& balken) {
    if (balken.empty()) {
        return;
    }
    const QFontMetricsF masse(painter.font(), painter.device());
    const double zeile = masse.height();
    const double abstand = zeile / 2;
    const double namen = Breiteste(masse, balken, &Strahlbalken::name) + abstand;
    const double links =
        rahmen.left() + namen + Breiteste(masse, balken, &Strahlbalken::untereText) + abstand;
    const double rechts = std::max(
        links + 1, rahmen.right() - Breiteste(masse, balken, &Strahlbalken::obereText) - abstand);
    const Strahlteilung teilung = TeileStrahl(balken, links, rechts);
    const QPen stift = painter.pen();

    painter.save();
    const double achse = rahmen.top() + zeile * kZeilenProBalken * double(balken.size()) + abstand;
    QPen hilfslinie(stift.color(), 0, Qt::DotLine);
    for (const Teilstrich& strich : teilung.teilstriche) {
        painter.setPen(hilfslinie);
        painter.drawLine(QPointF(strich.x, rahmen.top()), QPointF(strich.x, achse));
        painter.setPen(stift);
        painter.drawLine(QPointF(strich.x, achse), QPointF(strich.x, achse + abstand / 2));
        const double breite = masse.horizontalAdvance(strich.text);
        painter.drawText(QRectF(strich.x - breite / 2, achse + abstand / 2, breite, zeile),
                         Qt::AlignCenter, strich.text);
    }
    painter.setPen(stift);
    painter.drawLine(QPointF(links, achse), QPointF(rechts, achse));

    for (std::size_t i = 0; i < balken.size(); ++i) {
        const Strahlbalken& b = balken[i];
        const Balkenlage& lage = teilung.balken[i];
        const double oben = rahmen.top() + zeile * kZeilenProBalken * double(i);
        const QRectF balkenRahmen(lage.untere, oben + zeile * 1.25, lage.obere - lage.untere,
                                  zeile / 2);
        const double mitte = balkenRahmen.center().y();
        painter.setPen(stift);
        painter.setBrush(kBalkenfarben[std::min(i, kBalkenfarben.size() - 1)]);
        painter.drawRect(balkenRahmen);
        painter.setPen(QPen(stift.color(), zeile / 8));
        painter.drawLine(QPointF(lage.wert, balkenRahmen.top() - zeile / 5),
                         QPointF(lage.wert, balkenRahmen.bottom() + zeile / 5));
        painter.setPen(stift);

        const QString name = QString::fromStdString(b.name);
        const QString untere = QString::fromStdString(b.untereText);
        const QString wert = QString::fromStdString(b.wertText);
        const QString obere = QString::fromStdString(b.obereText);
        painter.drawText(QRectF(rahmen.left(), mitte - zeile / 2, namen, zeile),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        const double untereBreite = masse.horizontalAdvance(untere);
        painter.drawText(QRectF(lage.untere - abstand / 2 - untereBreite, mitte - zeile / 2,
                                untereBreite, zeile),
                         Qt::AlignRight | Qt::AlignVCenter, untere);
        painter.drawText(QRectF(lage.obere + abstand / 2, mitte - zeile / 2,
                                masse.horizontalAdvance(obere), zeile),
                         Qt::AlignLeft | Qt::AlignVCenter, obere);
        // The value above its mark, kept within the frame.
        const double wertBreite = masse.horizontalAdvance(wert);
        const double wertLinks =
            std::clamp(lage.wert - wertBreite / 2, rahmen.left() + namen,
                       std::max(rahmen.left() + namen, rahmen.right() - wertBreite));
        painter.drawText(QRectF(wertLinks, oben, wertBreite, zeile), Qt::AlignCenter, wert);
    }
    painter.restore();
}

Zahlenstrahl::Zahlenstrahl(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Zahlenstrahl");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Zahlenstrahl::setBalken(std::vector<Strahlbalken> balken) {
    balken_ = std::move(balken);
    QStringList beschreibung;
    for (const Strahlbalken& b : balken_) {
        beschreibung << QString::fromStdString(b.beschreibung);
    }
    setAccessibleDescription(beschreibung.join("; "));
    updateGeometry();
    update();
}

QSize Zahlenstrahl::sizeHint() const {
    return {560, minimumSizeHint().height()};
}

QSize Zahlenstrahl::minimumSizeHint() const {
    return {240, int(std::ceil(ZahlenstrahlHoehe(font(), this, balken_.size())))};
}

void Zahlenstrahl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    ZeichneZahlenstrahl(painter, rect(), balken_);
}
