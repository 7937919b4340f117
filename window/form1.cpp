#include "form1.h"

#include "accessibility/accessibility.h"
#include "controls/classic_metrics.h"
#include "controls/control_fonts.h"
#include "controls/page_focus.h"
#include "controls/radio_tab_stops.h"
#include "controls/regional_settings.h"
#include "controls/visible_entry.h"
#include "illustrations/icon.h"
#include "illustrations/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTabBar>
#include <array>
#include <initializer_list>

namespace {

const std::array<QString, 7> kZeilenbeschriftungen = {
    "Größe:",         "Absoluter Fehler:",  "Relativer Fehler in %:", "Obere Grenze:",
    "Untere Grenze:", "Schwankungsbreite:", "Schwankungsbreite in %:"};

constexpr int kSpaltenbreite = 160;
constexpr int kGeparkteZeile = 8; // empty and out of sight: no figure row shows as selected

// Headings, widths and the centred left edge of one result grid; `verknuepfung` is the heading
// of column 3, empty for the grid with two columns.
void RichteGitterEin(TStringGrid& gitter, const QString& verknuepfung, int seitenbreite) {
    for (int zeile = 1; zeile <= int(kZeilenbeschriftungen.size()); ++zeile)
        gitter.setCell(0, zeile, kZeilenbeschriftungen[std::size_t(zeile - 1)]);
    gitter.setCell(1, 0, "Größe 1:");
    if (!verknuepfung.isEmpty()) {
        gitter.setCell(2, 0, "Größe 2:");
        gitter.setCell(3, 0, verknuepfung);
    }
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
    MacheZugaenglich({{{{*GroupBox1, *Label3, *eGroesse1, *eFehler1, *Panel1, *rbAuto1, *rbMan1,
                         *rbAbs1, *rbRel1},
                        {*GroupBox2, *Label4, *eGroesse2, *eFehler2, *Panel3, *rbAuto2, *rbMan2,
                         *rbAbs2, *rbRel2}}},
                      *PageControl1,
                      {*tsEinzeln, *sgEinzeln, *imEinzeln},
                      {*tsSumme, *sgSumme, *imSumme},
                      {*tsDifferenz, *sgDifferenz, *imDifferenz},
                      {*tsProdukt, *sgProdukt, *imProdukt},
                      {*tsQuotient, *sgQuotient, *imQuotient},
                      *StatusBar1});
    RichteRechenwegEin();
}

void TForm1::FormCreate(QObject*) {
    const std::initializer_list<QWidget*> manuelleFehlerangaben = {
        Label1, Label2, eFehler1, eFehler2, rbAbs1, rbRel1, rbAbs2, rbRel2};
    for (QWidget* control : manuelleFehlerangaben)
        control->setVisible(false);

    const int seitenbreite = PageControl1->width();
    RichteGitterEin(*sgEinzeln, {}, seitenbreite);
    RichteGitterEin(*sgSumme, "Summe:", seitenbreite);
    RichteGitterEin(*sgDifferenz, "Differenz:", seitenbreite);
    RichteGitterEin(*sgProdukt, "Produkt:", seitenbreite);
    RichteGitterEin(*sgQuotient, "Quotient:", seitenbreite);
}
