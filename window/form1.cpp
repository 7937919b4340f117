#include "form1.h"

#include "accessibility/accessibility.h"
#include "controls/classic_metrics.h"
#include "controls/control_fonts.h"
#include "controls/page_focus.h"
#include "controls/radio_tab_stops.h"
#include "controls/regional_settings.h"
#include "controls/visible_entry.h"
#include "core/window_texts.h"
#include "illustrations/icon.h"
#include "illustrations/pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kGeparkteZeile = 8; // empty and out of sight: no figure row shows as selected

// Sets what `control` shows: a group box's title, a label's, button's or field's text, a tab
// sheet's tab caption or the window's title.
void SetzeText(QWidget& control, const QString& text) {
    if (auto* gruppe = qobject_cast<QGroupBox*>(&control)) {
        gruppe->setTitle(text);
    } else if (auto* beschriftung = qobject_cast<QLabel*>(&control)) {
        beschriftung->setText(text);
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(&control)) {
        knopf->setText(text);
    } else if (auto* feld = qobject_cast<QLineEdit*>(&control)) {
        feld->setText(text);
    } else if (control.isWindow()) {
        control.setWindowTitle(text);
    } else if (QWidget* stapel = control.parentWidget()) {
        // A tab sheet lies in the page control's stack of pages.
        if (auto* seiten = qobject_cast<QTabWidget*>(stapel->parentWidget()))
            seiten->setTabText(seiten->indexOf(&control), text);
    }
}

// Headings, widths and the centred left edge of one result grid.
void RichteGitterEin(TStringGrid& gitter, const Ergebnisblatt& blatt, int seitenbreite) {
    const auto& beschriftungen = Fenster().zeilenbeschriftungen;
    for (int zeile = 1; zeile <= int(beschriftungen.size()); ++zeile)
        gitter.setCell(0, zeile, QString::fromStdString(beschriftungen[std::size_t(zeile - 1)]));
    for (int spalte = 1; spalte <= int(blatt.ueberschriften.size()); ++spalte)
        gitter.setCell(spalte, 0,
                       QString::fromStdString(blatt.ueberschriften[std::size_t(spalte - 1)]));
    // The grid is as wide as the widths it took, read back.
    int breite = 0;
    for (int spalte = 0; spalte < gitter.colCount(); ++spalte) {
        gitter.setColWidth(spalte, kSpaltenbreite);
        breite += gitter.colWidth(spalte);
    }
    gitter.setGeometry(seitenbreite / 2 - breite / 2, gitter.y(), breite, gitter.height());
    gitter.setRow(kGeparkteZeile);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    BeschrifteFenster();
    // What the Designer form cannot hold: pixel fonts, the radio button measures, the pictures,
    // the icon, radio tab stops, the focus policy of the tab bar, the focus on a page change and
    // entry fields without invisible characters.
    SetzeSchriften(*this);
    SetzeKlassischeRadiomasse(*this);
    imEinzeln->setPixmap(QPixmap::fromImage(BildEinzeln()));
    imSumme->setPixmap(QPixmap::fromImage(BildSumme()));
    imDifferenz->setPixmap(QPixmap::fromImage(BildDifferenz()));
    imProdukt->setPixmap(QPixmap::fromImage(BildProdukt()));
    // Painted once: the window shows it in its title bar and the task bar, the application
    // gives it to every other window, the fault box among them.
    const QIcon symbol(QPixmap::fromImage(Programmsymbol()));
    QApplication::setWindowIcon(symbol);
    setWindowIcon(symbol);
    HalteTabNurAmGewaehltenKnopf(*this);
    // Only a click on a tab focuses the page control; a click on a page or a picture must not,
    // or Qt would hand it up to the page control. The page control's policy passes to its tab
    // bar, so the tab bar's comes second.
    PageControl1->setFocusPolicy(Qt::TabFocus);
    PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    HalteFokusInDenSeiten(*PageControl1);
    for (QLineEdit* feld : {eGroesse1, eFehler1, eGroesse2, eFehler2})
        ZeigeNurSichtbares(*feld);

    FormCreate(this);
    VerbindeEreignisse();
    // A change of the locale reaches the core through the window, which shows its answer.
    new GebietsschemaWaechter([this](char trenner) { GebietsschemaGeaendert(trenner); }, this);
    MacheZugaenglich(*this);
    RichteRechenwegEin();
}

QWidget& TForm1::Steuerelement(std::string_view name) {
    const QString objekt = QString::fromUtf8(name.data(), qsizetype(name.size()));
    return objectName() == objekt ? *this : *findChild<QWidget*>(objekt);
}

void TForm1::BeschrifteFenster() {
    for (const Steuertext& texte : Fenster().steuertexte) {
        if (!texte.text.empty())
            SetzeText(Steuerelement(texte.name), QString::fromStdString(texte.text));
    }
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        for (Optionsknopf knopf : {Optionsknopf::Automatisch, Optionsknopf::Manuell,
                                   Optionsknopf::Absolut, Optionsknopf::Relativ}) {
            auto& control = static_cast<QRadioButton&>(
                Steuerelement(kGroessenbedienung[std::size_t(g)].knoepfe[std::size_t(knopf)]));
            control.setChecked(AmStartGewaehlt(g, knopf));
        }
    }
    for (const Ergebnisblatt& blatt : Fenster().blaetter) {
        auto& gitter = static_cast<TStringGrid&>(Steuerelement(blatt.namen.gitter));
        for (int zeile = 0; zeile < kGitterzeilen; ++zeile)
            gitter.setRowHeight(zeile, blatt.zeilenhoehen[std::size_t(zeile)]);
    }
    const std::vector<std::string>& folge = Fenster().tabfolge;
    for (std::size_t i = 1; i < folge.size(); ++i)
        setTabOrder(&Steuerelement(folge[i - 1]), &Steuerelement(folge[i]));
}

void TForm1::FormCreate(QObject*) {
    ZeigeFehleranzeige({kern.Anzeige(Groesse::Eins), kern.Anzeige(Groesse::Zwei)});
    const int seitenbreite = PageControl1->width();
    for (const auto& [welches, gitter] : AlleGitter())
        RichteGitterEin(*gitter, Fenster().blaetter[std::size_t(welches)], seitenbreite);
}
