/*
 * Builds the actions around the working of a result: show it, print it as a worksheet with or
 * without solutions, practise, and copy a cell or a whole grid. RichteRechenwegEin makes and
 * connects them and needs the grids, the tabs and the entry fields to exist already. GitterInSicht
 * picks the grid on the current tab, and with it what the working, the worksheet and the exercise
 * are about. The contents are fetched from kern at each call; the windows rechenweg and ueben are
 * made on first use and then reused.
 */
#include "form1.h"

#include "controls/grid_export.h"
#include "core/exercise_generator.h"
#include "core/exercise_texts.h"
#include "core/window_texts.h"
#include "exercise_window.h"
#include "working_window.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

TForm1::Gitterliste TForm1::AlleGitter() const {
    return {{{Ergebnisgitter::Einzeln, sgEinzeln},
             {Ergebnisgitter::Summe, sgSumme},
             {Ergebnisgitter::Differenz, sgDifferenz},
             {Ergebnisgitter::Produkt, sgProdukt},
             {Ergebnisgitter::Quotient, sgQuotient}}};
}

namespace {

// The caption of the working's action `name`, or its accessible name, as the core gives it.
QString Aktionstext(const char* name) {
    // The result is used untested, so `name` must be one that TexteVon knows.
    return QString::fromStdString(TexteVon(name)->text);
}

QString Aktionsname(const char* name) {
    return QString::fromStdString(TexteVon(name)->zugangsname);
}

QKeySequence Tasten(const char* name) {
    const std::string_view tasten = TastenVon(name);
    // A string_view need not end in a zero, hence the explicit size. PortableText reads the keys
    // the same way in every language of the system.
    return QKeySequence::fromString(QString::fromUtf8(tasten.data(), qsizetype(tasten.size())),
                                    QKeySequence::PortableText);
}

} // namespace

Ergebnisgitter TForm1::GitterInSicht() const {
    // isAncestorOf finds the grid at any depth of the page. A page without one of these grids
    // counts as Einzeln.
    for (const auto& [welches, widget] : AlleGitter()) {
        if (PageControl1->currentWidget()->isAncestorOf(widget)) {
            return welches;
        }
    }
    return Ergebnisgitter::Einzeln;
}

// Everything here only reads the core and the grids: no entry handler runs, and the focus that
// a menu or the Rechenweg window takes leaves and comes back as a popup's or a window's does.
void TForm1::RichteRechenwegEin() {
    auto* zeigen = new QAction(Aktionstext(kRechenwegZeigen), this);
    zeigen->setShortcut(Tasten(kRechenwegZeigen));
    connect(zeigen, &QAction::triggered, this, &TForm1::ZeigeRechenweg);
    auto* drucken = new QAction(Aktionstext(kArbeitsblattDrucken), this);
    drucken->setShortcut(Tasten(kArbeitsblattDrucken));
    connect(drucken, &QAction::triggered, this,
            [this] { ArbeitsblattDrucken(Arbeitsblattart::MitLoesungen); });
    auto* ohneLoesungen = new QAction(Aktionstext(kArbeitsblattOhneLoesungen), this);
    ohneLoesungen->setShortcut(Tasten(kArbeitsblattOhneLoesungen));
    connect(ohneLoesungen, &QAction::triggered, this,
            [this] { ArbeitsblattDrucken(Arbeitsblattart::OhneLoesungen); });
    auto* ueben = new QAction(QString::fromUtf8(kUebenOeffnen), this);
    ueben->setShortcut(Qt::Key_F2);
    connect(ueben, &QAction::triggered, this, &TForm1::ZeigeUeben);
    // On the form itself these shortcuts work throughout the window; the grids below get the same
    // action objects for their menus.
    addActions({zeigen, drucken, ohneLoesungen, ueben});
    auto* trenner = new QAction(this);
    trenner->setSeparator(true);

    for (const auto& [welches, widget] : AlleGitter()) {
        TStringGrid* gitter = widget;
        // The lambda outlives the loop, so it holds its own copy of `welches`; a structured
        // binding also cannot be captured by plain name in C++17.
        gitter->setDescriber([this, welches = welches](int spalte, int zeile) {
            return QString::fromStdString(kern.Erklaerung().Rechenweg(welches, spalte, zeile));
        });
        auto* zelle = new QAction(Aktionstext(kKopieren), gitter);
        zelle->setShortcut(Tasten(kKopieren));
        // Each grid has its own copy actions with the same keys. Limited to the focused widget,
        // they do not clash with each other or take the keys from the entry fields.
        zelle->setShortcutContext(Qt::WidgetShortcut);
        connect(zelle, &QAction::triggered, gitter, [gitter] { copyCurrentCell(*gitter); });
        auto* tabelle = new QAction(Aktionstext(kTabelleKopieren), gitter);
        tabelle->setShortcut(Tasten(kTabelleKopieren));
        tabelle->setShortcutContext(Qt::WidgetShortcut);
        connect(tabelle, &QAction::triggered, gitter, [this, gitter, welches = welches] {
            copyGrid(*gitter,
                     QString::fromStdString(kern.Erklaerung().Tabellenbeschriftung(welches)));
        });
        // The context menu lists a widget's actions in the order they were added, so this list is
        // the menu from top to bottom.
        gitter->addActions({zelle, tabelle, trenner, zeigen, drucken, ohneLoesungen, ueben});
        gitter->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::AktualisiereRechenweg);
    // An open window says at once when a text typed is not yet taken.
    for (QLineEdit* feld : {eGroesse1, eFehler1, eGroesse2, eFehler2}) {
        connect(feld, &QLineEdit::textChanged, this, &TForm1::AktualisiereRechenweg);
    }
}

Rechenwegseite TForm1::SeiteInSicht() const {
    return kern.Rechenweg(GitterInSicht(), {Texte(Groesse::Eins), Texte(Groesse::Zwei)});
}

void TForm1::ZeigeRechenweg() {
    if (!rechenweg) {
        rechenweg = new RechenwegFenster(this);
    }
    // Filled before it is shown, because the window's showEvent takes its size from the texts it
    // then holds.
    rechenweg->Zeige(SeiteInSicht());
    rechenweg->show();
    rechenweg->raise();
    rechenweg->activateWindow();
}

void TForm1::AktualisiereRechenweg() {
    // A hidden window is left as it is: ZeigeRechenweg fills it afresh before showing it again.
    if (rechenweg && rechenweg->isVisible()) {
        rechenweg->Zeige(SeiteInSicht());
    }
}

// Kept apart from the print dialog, so it draws the sheet of the grid in view on whatever printer
// it is given.
bool TForm1::DruckeArbeitsblatt(QPrinter& drucker, Arbeitsblattart art) const {
    return ZeichneArbeitsblatt(drucker, kern.Erklaerung().Arbeitsblatt(GitterInSicht()), art);
}

void TForm1::ArbeitsblattDrucken(Arbeitsblattart art) {
    QPrinter drucker(QPrinter::HighResolution);
    // Set before the dialog opens, so that A4 portrait is what it starts from; the user's choices
    // go into the same `drucker`. Cancelling prints nothing.
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(Aktionsname(
        art == Arbeitsblattart::MitLoesungen ? kArbeitsblattDrucken : kArbeitsblattOhneLoesungen));
    if (dialog.exec() == QDialog::Accepted) {
        DruckeArbeitsblatt(drucker, art);
    }
}

void TForm1::ZeigeUeben() {
    if (!ueben) {
        ueben = new UebenFenster(this);
    }
    const Ergebnisgitter seite = GitterInSicht();
    // Runs at every call, even when the window is already open, with an exercise made from the
    // current entries and the tab in view.
    ueben->Beginne(seite, AufgabeAusEingaben(seite, {kern.Eingegeben(Groesse::Eins),
                                                     kern.Eingegeben(Groesse::Zwei)}));
    ueben->show();
    ueben->raise();
    ueben->activateWindow();
}
