#include "worksheet.h"

#include "number_line.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Points at the scale 1, the least the page uses; larger scales grow them all alike.
constexpr double kTabellenschrift = 8;
constexpr double kGrundschrift = 9;
constexpr double kRechenwegtitel = 11;
constexpr double kTitelschrift = 14;
constexpr double kGroessterMassstab = 2;
constexpr int kSchritteDerSuche = 16;
constexpr std::size_t kTabellenNebeneinander = 2;

constexpr double kRandMm = 15;
constexpr double kMmProZoll = 25.4;
constexpr double kPunkteProZoll = 72;
constexpr double kZeilenhoeheTabelle = 1.2; // a table row, in lines of its font
constexpr double kZeilenhoeheKopf = 2;      // the fields a pupil writes in, in lines
// The shares of the head line's width for name, class and date.
constexpr std::array<double, 3> kKopfanteile = {0.5, 0.2, 0.3};

QFont Schrift(double punkte, bool fett = false) {
    QFont schrift("DejaVu Sans");
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QFont Fett(QFont schrift) {
    schrift.setBold(true);
    return schrift;
}

// The area to paint in, in the painter's coordinates, which start at the printable area's
// corner: the paper less the margins, and no more than the printer can print.
QRectF Druckflaeche(const QPrinter& drucker) {
    const QPageLayout layout = drucker.pageLayout();
    const int aufloesung = drucker.resolution();
    const QRectF papier = layout.fullRectPixels(aufloesung);
    const QRectF bedruckbar = layout.paintRectPixels(aufloesung);
    // A point more, for the width of the lines drawn on the area's edge.
    const double rand = (kRandMm / kMmProZoll + 1.0 / kPunkteProZoll) * aufloesung;
    return papier.adjusted(rand, rand, -rand, -rand)
        .intersected(bedruckbar)
        .translated(-bedruckbar.topLeft());
}

// Lays out pages from top to bottom at one scale. Without a printer it only measures: how high
// the content is and whether every grid fits the width. With one it paints, and starts a new
// page where a part would cross the bottom.
class Blatt {
public:
    Blatt(QPainter& painter, QPrinter* drucker, const QRectF& flaeche, double massstab)
        : painter_(painter), drucker_(drucker), flaeche_(flaeche), massstab_(massstab),
          y_(flaeche.top()) {}

    QFont Tabellenschrift() const { return Schrift(kTabellenschrift * massstab_); }
    QFont Grundschrift(bool fett = false) const { return Schrift(kGrundschrift * massstab_, fett); }
    QFont Rechenwegtitel() const { return Schrift(kRechenwegtitel * massstab_, true); }
    QFont Titelschrift() const { return Schrift(kTitelschrift * massstab_, true); }

    // Whether all that was laid out fits one page.
    bool PasstAufEineSeite() const { return y_ <= flaeche_.bottom() && passtInDieBreite_; }

    // "Name: ____ Klasse: ____ Datum: ____" over the full width, room to write above the lines.
    void Kopfzeile() {
        const QFont schrift = Grundschrift();
        const QFontMetricsF masse(schrift, painter_.device());
        const double hoehe = masse.height() * kZeilenhoeheKopf;
        Platz(hoehe);
        double x = flaeche_.left();
        for (std::size_t i = 0; i < kArbeitsblattKopf.size(); ++i) {
            const QString feld = kArbeitsblattKopf[i];
            const double breite = flaeche_.width() * kKopfanteile[i];
            const double grundlinie = y_ + hoehe - masse.descent();
            const double textende = x + masse.horizontalAdvance(feld) + masse.averageCharWidth();
            if (zeichnet()) {
                painter_.setFont(schrift);
                painter_.drawText(QPointF(x, grundlinie), feld);
                painter_.drawLine(QPointF(textende, grundlinie),
                                  QPointF(x + breite - 2 * masse.averageCharWidth(), grundlinie));
            }
            x += breite;
        }
        y_ += hoehe + masse.height() / 2;
    }

    // The heading and the entries on the left, the grid beside them on the right.
    void KopfMitTabelle(const QString& titel, const QStringList& eingaben,
                        const Blatttabelle& tabelle, bool zahlen) {
        const QFont schrift = Tabellenschrift();
        const std::vector<double> spalten = Spaltenbreiten(tabelle, schrift);
        const double tabellenbreite = Summe(spalten);
        const double luecke = QFontMetricsF(schrift, painter_.device()).height();
        const double links = flaeche_.width() - tabellenbreite - luecke;
        passtInDieBreite_ = passtInDieBreite_ && links > 0;

        double hoeheLinks = Textblock(titel, Titelschrift(), links);
        for (const QString& eingabe : eingaben) {
            hoeheLinks += Textblock(eingabe, Grundschrift(), links);
        }
        const double hoehe = std::max(hoeheLinks, TabellenHoehe(tabelle, schrift));
        Platz(hoehe);
        if (zeichnet()) {
            double y = y_;
            y += ZeichneTextblock(titel, Titelschrift(), QPointF(flaeche_.left(), y), links);
            for (const QString& eingabe : eingaben) {
                y += ZeichneTextblock(eingabe, Grundschrift(), QPointF(flaeche_.left(), y), links);
            }
            ZeichneTabelle(tabelle, QPointF(flaeche_.right() - tabellenbreite, y_), spalten,
                           schrift, zahlen);
        }
        y_ += hoehe + luecke / 2;
    }

    // A grid across the full width, its columns widened alike.
    void BreiteTabelle(const Blatttabelle& tabelle, bool zahlen) {
        const QFont schrift = Tabellenschrift();
        std::vector<double> spalten = Spaltenbreiten(tabelle, schrift);
        const double natuerlich = Summe(spalten);
        passtInDieBreite_ = passtInDieBreite_ && natuerlich <= flaeche_.width();
        for (double& spalte : spalten) {
            spalte *= flaeche_.width() / natuerlich;
        }
        const double hoehe = TabellenHoehe(tabelle, schrift);
        Platz(hoehe);
        if (zeichnet()) {
            ZeichneTabelle(tabelle, QPointF(flaeche_.left(), y_), spalten, schrift, zahlen);
        }
        y_ += hoehe + QFontMetricsF(schrift, painter_.device()).height() / 2;
    }

    // Texts, each over its table, side by side in equal shares of the width with a line of the
    // table font between them; the tables begin at one height and widen to their shares. They go
    // on to a next page together. `teile` holds one at least.
    void Nebeneinander(const std::vector<std::pair<QString, Blatttabelle>>& teile) {
        const QFont schrift = Tabellenschrift();
        const QFont text = Grundschrift();
        const double luecke = Zeile(schrift);
        const double anteil =
            (flaeche_.width() - luecke * double(teile.size() - 1)) / double(teile.size());
        double texthoehe = 0;
        double tabellenhoehe = 0;
        std::vector<std::vector<double>> spalten;
        for (const auto& [beschreibung, tabelle] : teile) {
            texthoehe = std::max(texthoehe, Textblock(beschreibung, text, anteil));
            tabellenhoehe = std::max(tabellenhoehe, TabellenHoehe(tabelle, schrift));
            spalten.push_back(Spaltenbreiten(tabelle, schrift));
            const double natuerlich = Summe(spalten.back());
            passtInDieBreite_ = passtInDieBreite_ && natuerlich <= anteil;
            for (double& spalte : spalten.back()) {
                spalte *= anteil / natuerlich;
            }
        }
        Platz(texthoehe + tabellenhoehe);
        if (zeichnet()) {
            for (std::size_t i = 0; i < teile.size(); ++i) {
                const double links = flaeche_.left() + double(i) * (anteil + luecke);
                ZeichneTextblock(teile[i].first, text, QPointF(links, y_), anteil);
                ZeichneTabelle(teile[i].second, QPointF(links, y_ + texthoehe), spalten[i], schrift,
                               true);
            }
        }
        y_ += texthoehe + tabellenhoehe + luecke / 2;
    }

    // A text over the full width, wrapped at blanks; the space below it is a quarter line.
    void Absatz(const QString& text, const QFont& schrift) {
        const double hoehe = Textblock(text, schrift, flaeche_.width());
        Platz(hoehe);
        if (zeichnet()) {
            ZeichneTextblock(text, schrift, QPointF(flaeche_.left(), y_), flaeche_.width());
        }
        y_ += hoehe;
    }

    // A text followed by a line to write on, as high as a one-line Absatz.
    void Luecke(const QString& text, const QFont& schrift) {
        const QFontMetricsF masse(schrift, painter_.device());
        const double hoehe = Textblock(text, schrift, flaeche_.width());
        Platz(hoehe);
        if (zeichnet()) {
            const double grundlinie = y_ + masse.ascent();
            painter_.setFont(schrift);
            painter_.drawText(QPointF(flaeche_.left(), grundlinie), text);
            painter_.drawLine(
                QPointF(flaeche_.left() + masse.horizontalAdvance(text) + masse.averageCharWidth(),
                        grundlinie),
                QPointF(flaeche_.right(), grundlinie));
        }
        y_ += hoehe;
    }

    void Abstand(const QFont& schrift) {
        y_ += QFontMetricsF(schrift, painter_.device()).height() / 2;
    }

    // The number line of `balken`; with `leer` only the space it takes, for a pupil to draw in.
    void Zahlenstrahl(const std::vector<Strahlbalken>& balken, bool leer) {
        const QFont schrift = Tabellenschrift();
        const double hoehe = ZahlenstrahlHoehe(schrift, painter_.device(), balken.size());
        Platz(hoehe);
        if (zeichnet() && !leer) {
            painter_.setFont(schrift);
            ZeichneZahlenstrahl(painter_, QRectF(flaeche_.left(), y_, flaeche_.width(), hoehe),
                                balken);
        }
        y_ += hoehe;
    }

private:
    bool zeichnet() const { return drucker_ != nullptr; }

    // Before a part of height `hoehe`: a new page when it would cross the bottom of this one.
    void Platz(double hoehe) {
        if (zeichnet() && y_ + hoehe > flaeche_.bottom() && y_ > flaeche_.top()) {
            drucker_->newPage();
            y_ = flaeche_.top();
        }
    }

    double Zeile(const QFont& schrift) const {
        return QFontMetricsF(schrift, painter_.device()).height();
    }

    // The height a wrapped text takes in `breite`, with a quarter line below it.
    double Textblock(const QString& text, const QFont& schrift, double breite) const {
        const QFontMetricsF masse(schrift, painter_.device());
        return masse.boundingRect(QRectF(0, 0, breite, 1e9), Qt::TextWordWrap, text).height() +
               masse.height() / 4;
    }

    double ZeichneTextblock(const QString& text, const QFont& schrift, QPointF oben,
                            double breite) {
        painter_.setFont(schrift);
        const double hoehe = Textblock(text, schrift, breite);
        painter_.drawText(QRectF(oben, QSizeF(breite, hoehe)), Qt::TextWordWrap, text);
        return hoehe;
    }

    // Headings, labels and the title in the corner cell are bold, the figures not; a cell keeps
    // a character's width free on either side of its text.
    std::vector<double> Spaltenbreiten(const Blatttabelle& tabelle, const QFont& schrift) const {
        const QFontMetricsF masse(schrift, painter_.device());
        const QFontMetricsF fett(Fett(schrift), painter_.device());
        std::vector<double> spalten(1, fett.horizontalAdvance(Text(tabelle.titel)) +
                                           2 * fett.averageCharWidth());
        for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
            const std::vector<std::string>& zeile = tabelle.zeilen[z];
            spalten.resize(std::max(spalten.size(), zeile.size()), 0);
            for (std::size_t s = 0; s < zeile.size(); ++s) {
                const QFontMetricsF& m = z == 0 || s == 0 ? fett : masse;
                spalten[s] = std::max(spalten[s], m.horizontalAdvance(Text(zeile[s])) +
                                                      2 * m.averageCharWidth());
            }
        }
        return spalten;
    }

    static double Summe(const std::vector<double>& spalten) {
        double summe = 0;
        for (double s : spalten) {
            summe += s;
        }
        return summe;
    }

    double TabellenHoehe(const Blatttabelle& tabelle, const QFont& schrift) const {
        return double(tabelle.zeilen.size()) * Zeile(schrift) * kZeilenhoeheTabelle;
    }

    // One grid with its title in the corner cell; without `zahlen` its figure cells stay empty.
    void ZeichneTabelle(const Blatttabelle& tabelle, QPointF oben,
                        const std::vector<double>& spalten, const QFont& schrift, bool zahlen) {
        const QFont fett = Fett(schrift);
        const QFontMetricsF masse(schrift, painter_.device());
        const double zeile = masse.height() * kZeilenhoeheTabelle;
        const double rand = masse.averageCharWidth();
        const QPen stift = painter_.pen();
        painter_.setPen(QPen(stift.color(), 0));
        double y = oben.y();
        for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
            double x = oben.x();
            for (std::size_t s = 0; s < tabelle.zeilen[z].size(); ++s) {
                const QRectF zelle(x, y, spalten[s], zeile);
                const bool kopf = z == 0 || s == 0;
                const QString text = z == 0 && s == 0 ? Text(tabelle.titel)
                                     : kopf || zahlen ? Text(tabelle.zeilen[z][s])
                                                      : QString();
                painter_.setFont(kopf ? fett : schrift);
                painter_.drawRect(zelle);
                painter_.drawText(zelle.adjusted(rand, 0, -rand, 0),
                                  Qt::AlignLeft | Qt::AlignVCenter, text);
                x += spalten[s];
            }
            y += zeile;
        }
        painter_.setPen(stift);
    }

    QPainter& painter_;
    QPrinter* drucker_;
    QRectF flaeche_;
    double massstab_;
    double y_;
    bool passtInDieBreite_ = true;
};

// One page of the worksheet; without `loesungen` the pupil's, with the figure cells of the page
// in view empty and gaps for its working.
void Gestalte(Blatt& blatt, const Arbeitsblattinhalt& inhalt, bool loesungen) {
    blatt.Kopfzeile();
    const QStringList eingaben = {Text(inhalt.eingaben[0]), Text(inhalt.eingaben[1])};
    for (std::size_t i = 0; i < inhalt.tabellen.size(); ++i) {
        const bool zahlen = loesungen || i != inhalt.inSicht;
        if (i == 0) {
            blatt.KopfMitTabelle(kArbeitsblattTitel, eingaben, inhalt.tabellen[i], zahlen);
        } else {
            blatt.BreiteTabelle(inhalt.tabellen[i], zahlen);
        }
    }
    blatt.Abstand(blatt.Grundschrift());
    blatt.Absatz(QString::fromStdString(inhalt.seite.titel), blatt.Rechenwegtitel());
    blatt.Zahlenstrahl(inhalt.seite.balken, !loesungen);
    blatt.Abstand(blatt.Grundschrift());
    if (!loesungen) {
        for (const std::string& zeile : LeererRechenweg()) {
            blatt.Luecke(QString::fromStdString(zeile), blatt.Grundschrift());
        }
        return;
    }
    for (const std::string& schritt : inhalt.seite.schritte) {
        blatt.Absatz(QString::fromStdString(schritt), blatt.Grundschrift());
    }
    if (!inhalt.seite.zuverlaessig.empty()) {
        blatt.Absatz(QString::fromStdString(inhalt.seite.zuverlaessig), blatt.Grundschrift(true));
    }
}

// The largest scale, from 1 up, at which what `gestalte` lays out fits one page; 1 when none
// does.
double Massstab(QPainter& painter, const QRectF& flaeche,
                const std::function<void(Blatt&)>& gestalte) {
    const auto passt = [&](double massstab) {
        Blatt probe(painter, nullptr, flaeche, massstab);
        gestalte(probe);
        return probe.PasstAufEineSeite();
    };
    if (!passt(1)) {
        return 1;
    }
    double passend = 1;
    double zuGross = kGroessterMassstab;
    if (passt(zuGross)) {
        return zuGross;
    }
    for (int i = 0; i < kSchritteDerSuche; ++i) {
        const double mitte = (passend + zuGross) / 2;
        (passt(mitte) ? passend : zuGross) = mitte;
    }
    return passend;
}

// Begins painting on `drucker` as every sheet is painted; false when it cannot be painted on.
bool BeginneDruck(QPainter& painter, QPrinter& drucker) {
    if (!painter.begin(&drucker)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    return true;
}

// Room for sixteen digits by hand: figure spaces (U+2007) are as wide as a digit.
std::string Antwortfeld() {
    std::string feld;
    for (int i = 0; i < 16; ++i) {
        feld += "\u2007";
    }
    return feld;
}

// The tasks two abreast, each its text over a table of its seven rows: the solutions, or empty
// answer cells.
void Aufgaben(Blatt& seite, const Uebungsblatt& inhalt, bool loesung) {
    for (std::size_t erste = 0; erste < inhalt.aufgaben.size(); erste += kTabellenNebeneinander) {
        std::vector<std::pair<QString, Blatttabelle>> paar;
        const std::size_t ende = std::min(inhalt.aufgaben.size(), erste + kTabellenNebeneinander);
        for (std::size_t i = erste; i < ende; ++i) {
            const Blattaufgabe& aufgabe = inhalt.aufgaben[i];
            Blatttabelle tabelle{
                aufgabe.name,
                {{std::string(), loesung ? inhalt.loesungskopf : inhalt.antwortkopf}}};
            for (std::size_t z = 0; z < inhalt.zeilen.size(); ++z) {
                tabelle.zeilen.push_back(
                    {inhalt.zeilen[z], loesung ? aufgabe.loesung[z] : Antwortfeld()});
            }
            paar.emplace_back(Text(aufgabe.name + ": " + aufgabe.text), std::move(tabelle));
        }
        seite.Nebeneinander(paar);
    }
}

// The pupil's pages of the Übungsblatt: the head line, heading, level and how to answer, then
// the tasks with empty answer cells.
void GestalteAufgaben(Blatt& seite, const Uebungsblatt& inhalt) {
    seite.Kopfzeile();
    seite.Absatz(Text(inhalt.titel), seite.Titelschrift());
    seite.Absatz(Text(inhalt.stufe), seite.Grundschrift(true));
    seite.Absatz(Text(inhalt.anleitung), seite.Grundschrift());
    seite.Abstand(seite.Grundschrift());
    Aufgaben(seite, inhalt, false);
}

// The solution pages: the heading, then the tasks with their solutions.
void GestalteLoesungen(Blatt& seite, const Uebungsblatt& inhalt) {
    seite.Absatz(Text(inhalt.titel), seite.Titelschrift());
    seite.Absatz(Text(inhalt.loesungstitel), seite.Rechenwegtitel());
    seite.Abstand(seite.Grundschrift());
    Aufgaben(seite, inhalt, true);
}

} // namespace

bool ZeichneArbeitsblatt(QPrinter& drucker, const Arbeitsblattinhalt& blatt, Arbeitsblattart art) {
    QPainter painter;
    if (!BeginneDruck(painter, drucker)) {
        return false;
    }
    const QRectF flaeche = Druckflaeche(drucker);
    const double massstab =
        Massstab(painter, flaeche, [&](Blatt& probe) { Gestalte(probe, blatt, true); });
    if (art == Arbeitsblattart::OhneLoesungen) {
        Blatt schueler(painter, &drucker, flaeche, massstab);
        Gestalte(schueler, blatt, false);
        drucker.newPage();
    }
    Blatt lehrer(painter, &drucker, flaeche, massstab);
    Gestalte(lehrer, blatt, true);
    return painter.end();
}

bool ZeichneUebungsblatt(QPrinter& drucker, const Uebungsblatt& blatt) {
    QPainter painter;
    if (!BeginneDruck(painter, drucker)) {
        return false;
    }
    const QRectF flaeche = Druckflaeche(drucker);
    // One scale for both parts, so that a task's table looks the same on both.
    const double massstab = std::min(
        Massstab(painter, flaeche, [&](Blatt& probe) { GestalteAufgaben(probe, blatt); }),
        Massstab(painter, flaeche, [&](Blatt& probe) { GestalteLoesungen(probe, blatt); }));
    Blatt aufgaben(painter, &drucker, flaeche, massstab);
    GestalteAufgaben(aufgaben, blatt);
    if (!drucker.newPage()) {
        painter.end();
        return false;
    }
    Blatt loesungen(painter, &drucker, flaeche, massstab);
    GestalteLoesungen(loesungen, blatt);
    return painter.end();
}
