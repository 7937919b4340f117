#include "accessibility.h"

#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "status_bar_accessible.h"
#include "string_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>

namespace {

// Our own widgets get their interfaces from here; Qt's widgets keep Qt's.
QAccessibleInterface* ErzeugeSchnittstelle(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TStringGrid"))
        if (auto* gitter = qobject_cast<TStringGrid*>(objekt))
            return new StringGridAccessible(gitter);
    if (klasse == QLatin1String("TStatusBar"))
        if (auto* leiste = qobject_cast<TStatusBar*>(objekt))
            return new StatusBarAccessible(leiste);
    // Qt calls a plain frame a border, which AT-SPI reports as a window frame; ours are panels
    // that hold other controls.
    if (klasse == QLatin1String("QFrame") && objekt->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Grouping);
    return nullptr;
}

// "1. Größe:" -> "1. Größe", "Fehler:" -> "Fehler"
QString OhneDoppelpunkt(const QString& text) {
    const QString bereinigt = text.trimmed();
    return bereinigt.endsWith(':') ? bereinigt.chopped(1) : bereinigt;
}

void Benenne(QWidget& steuerelement, const QString& name, const QString& beschreibung = {}) {
    steuerelement.setAccessibleName(name);
    steuerelement.setAccessibleDescription(beschreibung);
}

// The entry controls of one quantity; their names begin with the group box's caption.
void BenenneGroesse(const GroessenSteuerelemente& g) {
    const QString titel = g.gruppe.title().trimmed();                    // "1. Größe:"
    const QString fehler = OhneDoppelpunkt(g.fehlerBeschriftung.text()); // "Fehler"
    const auto mitTitel = [&](const QString& text) { return titel + ' ' + text.trimmed(); };

    Benenne(g.gruppe, OhneDoppelpunkt(titel), "Wert und Fehler der " + OhneDoppelpunkt(titel));
    // Which texts are numbers depends on the regional settings, so no example is given.
    Benenne(g.wert, mitTitel("Wert"),
            "Nicht negative Zahl; sie gilt, sobald das Feld verlassen wird, etwa mit der "
            "Tab-Taste");
    Benenne(g.fehler, mitTitel(fehler),
            "Fehler von Hand: absolut, oder in Prozent, wenn relativ gewählt ist");
    Benenne(g.quellenfeld, mitTitel("Fehlerquelle"), "Fehler automatisch oder von Hand");
    Benenne(g.automatisch, mitTitel(g.automatisch.text()),
            "Fehler automatisch: eine halbe Einheit der letzten eingegebenen Stelle");
    Benenne(g.manuell, mitTitel(g.manuell.text()), "Fehler von Hand eingeben");
    Benenne(g.absolut, mitTitel(g.absolut.text()),
            "Der eingegebene Fehler ist ein absoluter Betrag");
    Benenne(g.relativ, mitTitel(g.relativ.text()),
            "Der eingegebene Fehler ist in Prozent des Werts angegeben");
}

// "Spalten: Größe 1, Größe 2, Summe. Zeilen: Größe, Absoluter Fehler, ..." from the headings.
QString GitterBeschreibung(const TStringGrid& gitter) {
    QStringList spalten;
    for (int col = 1; col < gitter.colCount(); ++col)
        spalten << OhneDoppelpunkt(gitter.cell(col, 0));
    QStringList zeilen;
    for (int row = 1; row < gitter.rowCount(); ++row)
        if (!gitter.cell(0, row).isEmpty())
            zeilen << OhneDoppelpunkt(gitter.cell(0, row));
    return "Spalten: " + spalten.join(", ") + ". Zeilen: " + zeilen.join(", ") + '.';
}

// What each picture shows; the lengths in them are schematic, not the entered numbers.
const struct {
    Ergebnisseite FensterSteuerelemente::*seite;
    const char* bildinhalt; // nullptr: the page has no picture
} kSeiten[] = {
    {&FensterSteuerelemente::einzeln,
     "Ein waagrechter Balken stellt eine Größe dar: Der gelbe Teil reicht bis zur unteren "
     "Grenze, der rote Fehlerblock von der unteren bis zur oberen Grenze, und eine schwarze "
     "Linie im Fehlerblock markiert den Wert."},
    {&FensterSteuerelemente::summe,
     "Zwei Balkenpaare zur Summe. Oben beginnt der Balken der 2. Größe, Fehlerblock voran, "
     "direkt am rechten Ende des Balkens der 1. Größe; unten beginnt sein gelber Teil an der "
     "unteren Grenze der 1. Größe. Die rechten Enden der beiden Paare stehen für die obere und "
     "die untere Grenze der Summe; ihr Abstand ist die Breite beider Fehlerblöcke zusammen."},
    {&FensterSteuerelemente::differenz,
     "Zwei Balkenpaare zur Differenz. In jedem Paar liegt der Balken der 2. Größe unter dem "
     "rechten Teil des Balkens der 1. Größe: oben endet er an der unteren Grenze der 1. Größe, "
     "unten endet sein gelber Teil an der oberen Grenze der 1. Größe. Die frei bleibenden "
     "linken Teile des Balkens der 1. Größe stehen für die untere und die obere Grenze der "
     "Differenz."},
    {&FensterSteuerelemente::produkt,
     "Ein Rechteck, dessen Seiten für die beiden Größen stehen: Das gelbe Rechteck ist das "
     "Produkt der unteren Grenzen, zwei schwarze Linien schließen das Rechteck der Werte ab, "
     "und das orange Band reicht bis zum Produkt der oberen Grenzen."},
    {&FensterSteuerelemente::quotient, nullptr},
};

// Pages, grids and pictures take their names from the tab captions.
void BenenneSeiten(const FensterSteuerelemente& fenster) {
    QTabWidget& seiten = fenster.seiten;
    QStringList reiter;
    for (int i = 0; i < seiten.count(); ++i)
        reiter << seiten.tabText(i);
    Benenne(seiten, "Ergebnisse", "Seiten: " + reiter.join(", "));

    for (const auto& [seite, bildinhalt] : kSeiten) {
        const Ergebnisseite& s = fenster.*seite;
        const QString titel = seiten.tabText(seiten.indexOf(&s.blatt));
        Benenne(s.blatt, titel);
        Benenne(s.gitter, titel, GitterBeschreibung(s.gitter));
        MeldeGitteraenderungen(s.gitter);
        if (bildinhalt)
            Benenne(s.bild, "Schaubild: " + titel, bildinhalt);
    }
}

} // namespace

void MacheZugaenglich(const FensterSteuerelemente& fenster) {
    // Installed after QApplication's own factory, so that ours is asked first, and before the
    // window is shown, so that Qt has made no interface for these controls yet (it would keep
    // using it). Installing the same factory again changes nothing.
    QAccessible::installFactory(ErzeugeSchnittstelle);
    for (const GroessenSteuerelemente& groesse : fenster.groessen)
        BenenneGroesse(groesse);
    BenenneSeiten(fenster);
    Benenne(fenster.statusleiste, "Statusleiste", "Hinweise zur Eingabe im dritten Feld");
    MeldeStatusaenderungen(fenster.statusleiste);
}
