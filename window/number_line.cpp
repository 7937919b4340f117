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
constexpr double kPunkteJeZeile = 16;    // dots of the dotted lines in a line's height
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

std::vector<QLineF> Hilfslinie(double x, double oben, double unten, const std::vector<QRectF>& frei,
                               double luft) {
    // The stretches of the line that a label's surroundings cover, from the top down.
    std::vector<std::pair<double, double>> gesperrt;
    for (const QRectF& r : frei) {
        if (x >= r.left() - luft && x <= r.right() + luft) {
            gesperrt.emplace_back(r.top() - luft, r.bottom() + luft);
        }
    }
    std::sort(gesperrt.begin(), gesperrt.end());
    std::vector<QLineF> stuecke;
    double y = oben;
    for (const auto& [von, bis] : gesperrt) {
        if (von > y) {
            stuecke.emplace_back(x, y, x, std::min(von, unten));
        }
        y = std::max(y, bis);
        if (y >= unten) {
            break;
        }
    }
    if (y < unten) {
        stuecke.emplace_back(x, y, x, unten);
    }
    return stuecke;
}

Strahlaufriss LegeStrahlAus(const QFontMetricsF& masse, const QRectF& rahmen,
                            const std::vector<Strahlbalken>& balken) {
    Strahlaufriss aufriss;
    if (balken.empty()) {
        return aufriss;
    }
    const double zeile = masse.height();
    const double abstand = zeile / 2;
    const double namen = Breiteste(masse, balken, &Strahlbalken::name) + abstand;
    aufriss.zeile = zeile;
    aufriss.links =
        rahmen.left() + namen + Breiteste(masse, balken, &Strahlbalken::untereText) + abstand;
    aufriss.rechts =
        std::max(aufriss.links + 1,
                 rahmen.right() - Breiteste(masse, balken, &Strahlbalken::obereText) - abstand);
    aufriss.teilung = TeileStrahl(balken, aufriss.links, aufriss.rechts);
    aufriss.achse = rahmen.top() + zeile * kZeilenProBalken * double(balken.size()) + abstand;

    std::vector<QRectF> beschriftungen;
    for (std::size_t i = 0; i < balken.size(); ++i) {
        const Strahlbalken& b = balken[i];
        const Balkenlage& lage = aufriss.teilung.balken[i];
        const double oben = rahmen.top() + zeile * kZeilenProBalken * double(i);
        const QRectF balkenRahmen(lage.untere, oben + zeile * 1.25, lage.obere - lage.untere,
                                  zeile / 2);
        aufriss.balken.push_back(balkenRahmen);
        const double mitte = balkenRahmen.center().y();

        const QString untere = QString::fromStdString(b.untereText);
        const QString wert = QString::fromStdString(b.wertText);
        const QString obere = QString::fromStdString(b.obereText);
        aufriss.texte.push_back({QRectF(rahmen.left(), mitte - zeile / 2, namen, zeile),
                                 QString::fromStdString(b.name), Qt::AlignLeft | Qt::AlignVCenter});
        const double untereBreite = masse.horizontalAdvance(untere);
        aufriss.texte.push_back({QRectF(lage.untere - abstand / 2 - untereBreite, mitte - zeile / 2,
                                        untereBreite, zeile),
                                 untere, Qt::AlignRight | Qt::AlignVCenter});
        aufriss.texte.push_back({QRectF(lage.obere + abstand / 2, mitte - zeile / 2,
                                        masse.horizontalAdvance(obere), zeile),
                                 obere, Qt::AlignLeft | Qt::AlignVCenter});
        // The value above its mark, kept within the frame.
        const double wertBreite = masse.horizontalAdvance(wert);
        const double wertLinks =
            std::clamp(lage.wert - wertBreite / 2, rahmen.left() + namen,
                       std::max(rahmen.left() + namen, rahmen.right() - wertBreite));
        aufriss.texte.push_back(
            {QRectF(wertLinks, oben, wertBreite, zeile), wert, Qt::AlignCenter});
    }
    for (const Strahltext& text : aufriss.texte) {
        beschriftungen.push_back(text.rahmen);
    }
    for (const Teilstrich& strich : aufriss.teilung.teilstriche) {
        const std::vector<QLineF> stuecke =
            Hilfslinie(strich.x, rahmen.top(), aufriss.achse, beschriftungen, abstand / 2);
        aufriss.hilfslinien.insert(aufriss.hilfslinien.end(), stuecke.begin(), stuecke.end());
        const double breite = masse.horizontalAdvance(strich.text);
        aufriss.texte.push_back(
            {QRectF(strich.x - breite / 2, aufriss.achse + abstand / 2, breite, zeile), strich.text,
             Qt::AlignCenter});
    }
    return aufriss;
}

void ZeichneZahlenstrahl(QPainter& painter, const QRectF& rahmen,
                         const std::vector<Strahlbalken>& balken) {
    if (balken.empty()) {
        return;
    }
    const Strahlaufriss aufriss =
        LegeStrahlAus(QFontMetricsF(painter.font(), painter.device()), rahmen, balken);
    const double zeile = aufriss.zeile;
    const QPen stift = painter.pen();

    painter.save();
    // Dots in proportion to the text on every device: a cosmetic pen's dots of one device pixel
    // run together on a printer.
    painter.setPen(QPen(stift.color(), zeile / kPunkteJeZeile, Qt::DotLine, Qt::FlatCap));
    for (const QLineF& linie : aufriss.hilfslinien) {
        painter.drawLine(linie);
    }
    painter.setPen(stift);
    for (const Teilstrich& strich : aufriss.teilung.teilstriche) {
        painter.drawLine(QPointF(strich.x, aufriss.achse),
                         QPointF(strich.x, aufriss.achse + zeile / 4));
    }
    painter.drawLine(QPointF(aufriss.links, aufriss.achse), QPointF(aufriss.rechts, aufriss.achse));

    for (std::size_t i = 0; i < balken.size(); ++i) {
        const QRectF& balkenRahmen = aufriss.balken[i];
        const double wert = aufriss.teilung.balken[i].wert;
        painter.setPen(stift);
        painter.setBrush(kBalkenfarben[std::min(i, kBalkenfarben.size() - 1)]);
        painter.drawRect(balkenRahmen);
        painter.setPen(QPen(stift.color(), zeile / 8));
        painter.drawLine(QPointF(wert, balkenRahmen.top() - zeile / 5),
                         QPointF(wert, balkenRahmen.bottom() + zeile / 5));
    }
    painter.setPen(stift);
    for (const Strahltext& text : aufriss.texte) {
        painter.drawText(text.rahmen, text.ausrichtung, text.text);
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
