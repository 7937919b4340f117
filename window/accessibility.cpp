#include "accessibility.h"

#include "form1.h"
#include "status_bar.h"
#include "status_bar_accessible.h"
#include "string_grid.h"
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
            return new TStringGridAccessible(gitter);
    if (klasse == QLatin1String("TStatusBar"))
        if (auto* leiste = qobject_cast<TStatusBar*>(objekt))
            return new TStatusBarAccessible(leiste);
    // Qt calls a plain frame a border, which AT-SPI reports as a window frame; ours are panels
    // that hold other controls.
    if (klasse == QLatin1String("QFrame") && objekt->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Grouping);
    return nullptr;
}

template <typename T> T& Steuerelement(const TForm1& form, const QString& name) {
    T* gefunden = form.findChild<T*>(name);
    if (!gefunden)
        qFatal("Tovalin: the window has no control %s", qPrintable(name));
    return *gefunden;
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
void BenenneGroesse(const TForm1& form, int nummer) {
    const QString n = QString::number(nummer);
    QGroupBox& gruppe = Steuerelement<QGroupBox>(form, "GroupBox" + n);
    const QString titel = gruppe.title().trimmed(); // "1. Größe:"
    const QString fehler = OhneDoppelpunkt(
        Steuerelement<QLabel>(form, nummer == 1 ? "Label3" : "Label4").text()); // "Fehler"
    const auto knopf = [&](const QString& name) -> QRadioButton& {
        return Steuerelement<QRadioButton>(form, name + n);
    };
    const auto mitTitel = [&](const QString& text) { return titel + ' ' + text.trimmed(); };

    Benenne(gruppe, OhneDoppelpunkt(titel), "Wert und Fehler der " + OhneDoppelpunkt(titel));
    // Which texts are numbers depends on the regional settings, so no example is given.
    Benenne(Steuerelement<QLineEdit>(form, "eGroesse" + n), mitTitel("Wert"),
            "Nicht negative Zahl; sie gilt, sobald das Feld verlassen wird, etwa mit der "
            "Tab-Taste");
    Benenne(Steuerelement<QLineEdit>(form, "eFehler" + n), mitTitel(fehler),
            "Fehler von Hand: absolut, oder in Prozent, wenn relativ gewählt ist");
    Benenne(Steuerelement<QFrame>(form, nummer == 1 ? "Panel1" : "Panel3"),
            mitTitel("Fehlerquelle"), "Fehler automatisch oder von Hand");
    Benenne(knopf("rbAuto"), mitTitel(knopf("rbAuto").text()),
            "Fehler automatisch: eine halbe Einheit der letzten eingegebenen Stelle");
    Benenne(knopf("rbMan"), mitTitel(knopf("rbMan").text()), "Fehler von Hand eingeben");
    Benenne(knopf("rbAbs"), mitTitel(knopf("rbAbs").text()),
            "Der eingegebene Fehler ist ein absoluter Betrag");
    Benenne(knopf("rbRel"), mitTitel(knopf("rbRel").text()),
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

struct Seite {
    const char* seite;
    const char* gitter;
    const char* bild; // nullptr: the page has no picture
    const char* bildinhalt;
};

// What each picture shows; the lengths in them are schematic, not the entered numbers.
const Seite Seiten[] = {
    {"tsEinzeln", "sgEinzeln", "imEinzeln",
     "Ein waagrechter Balken stellt eine Größe dar: Der gelbe Teil reicht bis zur unteren "
     "Grenze, der rote Fehlerblock von der unteren bis zur oberen Grenze, und eine schwarze "
     "Linie im Fehlerblock markiert den Wert."},
    {"tsSumme", "sgSumme", "imSumme",
     "Zwei Balkenpaare zur Summe. Oben beginnt der Balken der 2. Größe, Fehlerblock voran, "
     "direkt am rechten Ende des Balkens der 1. Größe; unten beginnt sein gelber Teil an der "
     "unteren Grenze der 1. Größe. Die rechten Enden der beiden Paare stehen für die obere und "
     "die untere Grenze der Summe; ihr Abstand ist die Breite beider Fehlerblöcke zusammen."},
    {"tsDifferenz", "sgDifferenz", "imDifferenz",
     "Zwei Balkenpaare zur Differenz. In jedem Paar liegt der Balken der 2. Größe unter dem "
     "rechten Teil des Balkens der 1. Größe: oben endet er an der unteren Grenze der 1. Größe, "
     "unten endet sein gelber Teil an der oberen Grenze der 1. Größe. Die frei bleibenden "
     "linken Teile des Balkens der 1. Größe stehen für die untere und die obere Grenze der "
     "Differenz."},
    {"tsProdukt", "sgProdukt", "imProdukt",
     "Ein Rechteck, dessen Seiten für die beiden Größen stehen: Das gelbe Rechteck ist das "
     "Produkt der unteren Grenzen, zwei schwarze Linien schließen das Rechteck der Werte ab, "
     "und das orange Band reicht bis zum Produkt der oberen Grenzen."},
    {"tsQuotient", "sgQuotient", nullptr, nullptr},
};

// Pages, grids and pictures take their names from the tab captions.
void BenenneSeiten(const TForm1& form) {
    QTabWidget& seiten = Steuerelement<QTabWidget>(form, "PageControl1");
    QStringList reiter;
    for (int i = 0; i < seiten.count(); ++i)
        reiter << seiten.tabText(i);
    Benenne(seiten, "Ergebnisse", "Seiten: " + reiter.join(", "));

    for (const Seite& seite : Seiten) {
        QWidget& blatt = Steuerelement<QWidget>(form, seite.seite);
        TStringGrid& gitter = Steuerelement<TStringGrid>(form, seite.gitter);
        const QString titel = seiten.tabText(seiten.indexOf(&blatt));
        Benenne(blatt, titel);
        Benenne(gitter, titel, GitterBeschreibung(gitter));
        MeldeGitteraenderungen(gitter);
        if (seite.bild)
            Benenne(Steuerelement<QLabel>(form, seite.bild), "Schaubild: " + titel,
                    seite.bildinhalt);
    }
}

} // namespace

void MacheZugaenglich(TForm1& form) {
    // Installed after QApplication's own factory, so that ours is asked first, and before the
    // window is shown, so that Qt has made no interface for these controls yet (it would keep
    // using it). Installing the same factory again changes nothing.
    QAccessible::installFactory(ErzeugeSchnittstelle);
    BenenneGroesse(form, 1);
    BenenneGroesse(form, 2);
    BenenneSeiten(form);
    TStatusBar& leiste = Steuerelement<TStatusBar>(form, "StatusBar1");
    Benenne(leiste, "Statusleiste", "Hinweise zur Eingabe im dritten Feld");
    MeldeStatusaenderungen(leiste);
}
