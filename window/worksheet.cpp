#include "worksheet.h"

#include "number_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr double kGrundschrift = 9;      // points
constexpr double kTitelschrift = 14;     // points
constexpr double kRechenwegschrift = 10; // points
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

    // The height left on the page below what is drawn.
    double Frei() const { return flaeche_.bottom() - y_; }

    // The grids in rows of kTabellenNebeneinander, all in one font, the largest up to
    // kGrundschrift in which each fits its share of the width.
    void Tabellen(const std::vector<Tabelle>& tabellen) {
        QFont schrift = Schrift(kGrundschrift);
        const double luecke = Zeile(schrift);
        const double breite =
            (flaeche_.width() - luecke * (kTabellenNebeneinander - 1)) / kTabellenNebeneinander;
        double faktor = 1;
        for (const Tabelle& tabelle : tabellen) {
            faktor = std::min(faktor, breite / Gesamtbreite(Spaltenbreiten(tabelle, schrift)));
        }
        schrift.setPointSizeF(kGrundschrift * faktor);
        for (std::size_t erste = 0; erste < tabellen.size(); erste += kTabellenNebeneinander) {
            double hoehe = 0;
            for (std::size_t i = erste;
                 i < std::min(tabellen.size(), erste + kTabellenNebeneinander); ++i) {
                const double links = flaeche_.left() + double(i - erste) * (breite + luecke);
                hoehe = std::max(hoehe, ZeichneTabelle(tabellen[i], QPointF(links, y_), schrift));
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

    static QFont Fett(QFont schrift) {
        schrift.setBold(true);
        return schrift;
    }

    // Headings and labels are bold, the figures not; a cell keeps a character's width free on
    // either side of its text.
    std::vector<double> Spaltenbreiten(const Tabelle& tabelle, const QFont& schrift) const {
        const QFontMetricsF masse(schrift, painter_.device());
        const QFontMetricsF fett(Fett(schrift), painter_.device());
        std::vector<double> spalten;
        for (qsizetype z = 0; z < tabelle.zeilen.size(); ++z) {
            const QStringList& zeile = tabelle.zeilen[z];
            spalten.resize(std::max(spalten.size(), std::size_t(zeile.size())), 0);
            for (qsizetype s = 0; s < zeile.size(); ++s) {
                const QFontMetricsF& m = z == 0 || s == 0 ? fett : masse;
                spalten[std::size_t(s)] =
                    std::max(spalten[std::size_t(s)],
                             m.horizontalAdvance(zeile[s]) + 2 * m.averageCharWidth());
            }
        }
        return spalten;
    }

    static double Gesamtbreite(const std::vector<double>& spalten) {
        double summe = 0;
        for (double s : spalten) {
            summe += s;
        }
        return summe;
    }

    // One grid under its title; gives the height taken.
    double ZeichneTabelle(const Tabelle& tabelle, QPointF oben, const QFont& schrift) {
        const std::vector<double> spalten = Spaltenbreiten(tabelle, schrift);
        const QFont fett = Fett(schrift);
        const QFontMetricsF masse(schrift, painter_.device());
        const double zeile = masse.height() * 1.2;
        const double rand = masse.averageCharWidth();

        painter_.setFont(fett);
        painter_.drawText(QRectF(oben.x(), oben.y(), Gesamtbreite(spalten), zeile),
                          Qt::AlignLeft | Qt::AlignVCenter, tabelle.titel);
        double y = oben.y() + zeile;
        const QPen stift = painter_.pen();
        painter_.setPen(QPen(stift.color(), 0));
        for (qsizetype z = 0; z < tabelle.zeilen.size(); ++z) {
            double x = oben.x();
            for (qsizetype s = 0; s < tabelle.zeilen[z].size(); ++s) {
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

// Begins painting on `drucker` as every sheet is painted; false when it cannot be painted on.
bool BeginneDruck(QPainter& painter, QPrinter& drucker) {
    if (!painter.begin(&drucker)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    return true;
}

// The area every page of a sheet is laid out in.
QRectF Seitenflaeche(const QPrinter& drucker) {
    return QRectF(QPointF(0, 0), drucker.pageLayout().paintRectPixels(drucker.resolution()).size());
}

} // namespace

bool ZeichneArbeitsblatt(QPrinter& drucker, const Arbeitsblatt& blatt) {
    QPainter painter;
    if (!BeginneDruck(painter, drucker)) {
        return false;
    }
    Blatt seite(painter, Seitenflaeche(drucker));
    seite.Absatz(kArbeitsblattTitel, Schrift(kTitelschrift, true));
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

namespace {

// Room for sixteen digits by hand: figure spaces are as wide as a digit.
const QString kAntwortfeld(16, QChar(0x2007));

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Task `aufgabe` as a table of its seven rows, with the solution or with empty answer cells.
Tabelle Aufgabentabelle(const Uebungsblatt& blatt, const Blattaufgabe& aufgabe, bool loesung) {
    Tabelle tabelle{Text(aufgabe.name),
                    {{QString(), Text(loesung ? blatt.loesungskopf : blatt.antwortkopf)}}};
    for (std::size_t i = 0; i < blatt.zeilen.size(); ++i) {
        tabelle.zeilen.push_back(
            {Text(blatt.zeilen[i]), loesung ? Text(aufgabe.loesung[i]) : kAntwortfeld});
    }
    return tabelle;
}

// The tasks two abreast under `kopf`, a new page whenever the next two would not fit; the first
// two always stand on the page begun. Gives false when no new page can be had.
bool ZeichnePaare(QPrinter& drucker, QPainter& painter, const QRectF& flaeche,
                  const Uebungsblatt& blatt, bool loesung,
                  const std::function<void(Blatt&)>& kopf) {
    std::optional<Blatt> seite(std::in_place, painter, flaeche);
    kopf(*seite);
    const QFont text = Schrift(kRechenwegschrift);
    double paarhoehe = 0;
    for (std::size_t erste = 0; erste < blatt.aufgaben.size(); erste += kTabellenNebeneinander) {
        // A text may wrap to one line more than the pair before.
        if (paarhoehe > 0 && seite->Frei() < paarhoehe + QFontMetricsF(text, &drucker).height()) {
            if (!drucker.newPage()) {
                return false;
            }
            seite.emplace(painter, flaeche);
        }
        const double frei = seite->Frei();
        std::vector<Tabelle> tabellen;
        for (std::size_t i = erste;
             i < std::min(blatt.aufgaben.size(), erste + kTabellenNebeneinander); ++i) {
            const Blattaufgabe& aufgabe = blatt.aufgaben[i];
            seite->Absatz(Text(aufgabe.name + ": " + aufgabe.text), text);
            tabellen.push_back(Aufgabentabelle(blatt, aufgabe, loesung));
        }
        seite->Tabellen(tabellen);
        seite->Abstand(text);
        paarhoehe = std::max(paarhoehe, frei - seite->Frei());
    }
    return true;
}

} // namespace

bool ZeichneUebungsblatt(QPrinter& drucker, const Uebungsblatt& blatt) {
    QPainter painter;
    if (!BeginneDruck(painter, drucker)) {
        return false;
    }
    const QRectF flaeche = Seitenflaeche(drucker);
    const QFont text = Schrift(kRechenwegschrift);
    const bool aufgaben = ZeichnePaare(drucker, painter, flaeche, blatt, false, [&](Blatt& seite) {
        seite.Absatz(Text(blatt.titel), Schrift(kTitelschrift, true));
        seite.Absatz(Text(blatt.stufe), Schrift(kRechenwegschrift, true));
        seite.Absatz(Text(blatt.anleitung), text);
        seite.Abstand(text);
    });
    const bool loesungen =
        aufgaben && drucker.newPage() &&
        ZeichnePaare(drucker, painter, flaeche, blatt, true, [&](Blatt& seite) {
            seite.Absatz(Text(blatt.titel), Schrift(kTitelschrift, true));
            seite.Absatz(Text(blatt.loesungstitel), Schrift(kRechenwegschrift + 2, true));
            seite.Abstand(text);
        });
    return painter.end() && loesungen;
}
