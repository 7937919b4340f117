#include "worksheet.h"

#include "number_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

constexpr double kGrundschrift = 8;     // points
constexpr double kTitelschrift = 14;    // points
constexpr double kRechenwegschrift = 9; // points
constexpr int kTabellenNebeneinander = 2;

QFont Schrift(double punkte, bool fett = false) {
    QFont schrift("DejaVu Sans");
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

// Lays out the page from top to bottom.
class Blatt {
public:
    Blatt(QPainter& painter, const QRectF& flaeche)
        : painter_(painter), flaeche_(flaeche), y_(flaeche.top()) {}

    // A text over the full width, wrapped at blanks; the space below it is half a line.
    void Absatz(const QString& text, const QFont& schrift) {
        painter_.setFont(schrift);
        const QRectF rahmen(flaeche_.left(), y_, flaeche_.width(), flaeche_.bottom() - y_);
        const QRectF belegt = painter_.boundingRect(rahmen, Qt::TextWordWrap, text);
        painter_.drawText(rahmen, Qt::TextWordWrap, text);
        y_ += belegt.height() + Zeile(schrift) / 4;
    }

    void Abstand(const QFont& schrift) { y_ += Zeile(schrift) / 2; }

    // The grids in rows of kTabellenNebeneinander.
    void Tabellen(const std::vector<Tabelle>& tabellen) {
        const double luecke = Zeile(Schrift(kGrundschrift));
        const double breite =
            (flaeche_.width() - luecke * (kTabellenNebeneinander - 1)) / kTabellenNebeneinander;
        for (std::size_t erste = 0; erste < tabellen.size(); erste += kTabellenNebeneinander) {
            double hoehe = 0;
            for (std::size_t i = erste;
                 i < std::min(tabellen.size(), erste + kTabellenNebeneinander); ++i) {
                const double links = flaeche_.left() + double(i - erste) * (breite + luecke);
                hoehe = std::max(hoehe, Tabelle(tabellen[i], QPointF(links, y_), breite));
            }
            y_ += hoehe + luecke / 2;
        }
    }

    void Zahlenstrahl(const std::vector<Strahlbalken>& balken) {
        const QFont schrift = Schrift(kGrundschrift);
        painter_.setFont(schrift);
        const double hoehe = ZahlenstrahlHoehe(schrift, painter_.device(), balken.size());
        ZeichneZahlenstrahl(painter_, QRectF(flaeche_.left(), y_, flaeche_.width(), hoehe), balken);
        y_ += hoehe;
    }

private:
    double Zeile(const QFont& schrift) const {
        return QFontMetricsF(schrift, painter_.device()).height();
    }

    // One grid under its title, its font made smaller until its columns fit `breite`; gives
    // the height taken.
    double Tabelle(const ::Tabelle& tabelle, QPointF oben, double breite) {
        QFont schrift = Schrift(kGrundschrift);
        std::vector<double> spalten;
        const auto Spaltenbreiten = [&] {
            const QFontMetricsF masse(schrift, painter_.device());
            const double rand = masse.averageCharWidth();
            spalten.assign(std::size_t(tabelle.zeilen.value(0).size()), 0);
            for (const QStringList& zeile : tabelle.zeilen)
                for (qsizetype i = 0; i < zeile.size() && std::size_t(i) < spalten.size(); ++i)
                    spalten[std::size_t(i)] = std::max(
                        spalten[std::size_t(i)], masse.horizontalAdvance(zeile[i]) + 2 * rand);
            double summe = 0;
            for (double s : spalten)
                summe += s;
            return summe;
        };
        const double noetig = Spaltenbreiten();
        if (noetig > breite) {
            schrift.setPointSizeF(schrift.pointSizeF() * breite / noetig);
            Spaltenbreiten();
        }
        const QFontMetricsF masse(schrift, painter_.device());
        const double zeile = masse.height() * 1.2;
        const double rand = masse.averageCharWidth();

        QFont fett = schrift;
        fett.setBold(true);
        painter_.setFont(fett);
        painter_.drawText(QRectF(oben.x(), oben.y(), breite, zeile),
                          Qt::AlignLeft | Qt::AlignVCenter, tabelle.titel);
        double y = oben.y() + zeile;
        const QPen stift = painter_.pen();
        painter_.setPen(QPen(stift.color(), 0));
        for (qsizetype z = 0; z < tabelle.zeilen.size(); ++z) {
            double x = oben.x();
            for (qsizetype s = 0; s < tabelle.zeilen[z].size() && std::size_t(s) < spalten.size();
                 ++s) {
                const QRectF zelle(x, y, spalten[std::size_t(s)], zeile);
                painter_.setFont(z == 0 || s == 0 ? fett : schrift);
                painter_.drawRect(zelle);
                painter_.drawText(zelle.adjusted(rand, 0, -rand, 0),
                                  Qt::AlignLeft | Qt::AlignVCenter, tabelle.zeilen[z][s]);
                x += spalten[std::size_t(s)];
            }
            y += zeile;
        }
        painter_.setPen(stift);
        return y - oben.y();
    }

    QPainter& painter_;
    QRectF flaeche_;
    double y_;
};

} // namespace

bool ZeichneArbeitsblatt(QPrinter& drucker, const Arbeitsblatt& blatt) {
    QPainter painter;
    if (!painter.begin(&drucker)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    Blatt seite(painter, QRectF(QPointF(0, 0),
                                drucker.pageLayout().paintRectPixels(drucker.resolution()).size()));
    seite.Absatz("Tovalin – Arbeitsblatt", Schrift(kTitelschrift, true));
    for (const QString& eingabe : blatt.eingaben) {
        seite.Absatz(eingabe, Schrift(kRechenwegschrift));
    }
    seite.Abstand(Schrift(kRechenwegschrift));
    seite.Tabellen(blatt.tabellen);
    seite.Abstand(Schrift(kRechenwegschrift));
    seite.Absatz(QString::fromStdString(blatt.seite.titel), Schrift(kRechenwegschrift + 2, true));
    seite.Zahlenstrahl(blatt.seite.balken);
    for (const std::string& schritt : blatt.seite.schritte) {
        seite.Absatz(QString::fromStdString(schritt), Schrift(kRechenwegschrift));
    }
    if (!blatt.seite.zuverlaessig.empty()) {
        seite.Absatz(QString::fromStdString(blatt.seite.zuverlaessig),
                     Schrift(kRechenwegschrift, true));
    }
    return painter.end();
}
