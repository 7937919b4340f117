#include "form1.h"

#include "entry_reader.h"
#include "fault_message.h"
#include "focus_events.h"
#include "quantity.h"
#include "radio_keys.h"
#include "refresh.h"
#include "status_bar.h"
#include "string_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// Only the third panel of the status bar is ever written.
constexpr int kHinweisfeld = 2;
const QString kHinweisTab = QStringLiteral("Weiter mit <TAB> - Taste!");
const QString kHinweisUngueltig = QStringLiteral("Gültige Zahlen eingeben!");

// What the two entry texts of a quantity give when both are valid.
struct Eintrag {
    double wert = 0;
    double autoFehler = 0;
    double eingegebenerFehler = 0;
};

// Both texts are read and judged, also the error text while its field is hidden.
std::optional<Eintrag> LiesEintrag(const QLineEdit& wertFeld, const QLineEdit& fehlerFeld) {
    Eintrag eintrag;
    double unbenutzt = 0;
    const int wertGueltig =
        LiesZahl(wertFeld.text().toStdString(), eintrag.wert, eintrag.autoFehler);
    const int fehlerGueltig =
        LiesZahl(fehlerFeld.text().toStdString(), eintrag.eingegebenerFehler, unbenutzt);
    if (wertGueltig != 0 || fehlerGueltig != 0) {
        return std::nullopt;
    }
    return eintrag;
}

// The controls and the record of one quantity, as its exit handler needs them.
struct Groessenteil {
    const QLineEdit& wertFeld;
    const QLineEdit& fehlerFeld;
    const QRadioButton& automatisch;
    const QRadioButton& absolut;
    TGroesse& groesse;
};

// Steps of the exit handler up to the record: judges both texts, reports on the status bar and
// sets the record. Gives false when the entry is refused and nothing else may change.
// Throws EMathError from SetzeGroesse.
bool UebernimmEintrag(const Groessenteil& teil, TStatusBar& status) {
    const std::optional<Eintrag> eintrag = LiesEintrag(teil.wertFeld, teil.fehlerFeld);
    if (!eintrag) {
        status.setPanelText(kHinweisfeld, kHinweisUngueltig);
        return false;
    }
    status.setPanelText(kHinweisfeld, QString());
    SetzeGroesse(teil.groesse, eintrag->wert, eintrag->autoFehler, eintrag->eingegebenerFehler,
                 teil.automatisch.isChecked() ? Fehlerquelle::Automatisch : Fehlerquelle::Manuell,
                 teil.absolut.isChecked() ? Fehlerart::Absolut : Fehlerart::Relativ);
    return true;
}

// The same column of several grids, in the order given.
void SchreibeGroesse(std::initializer_list<TStringGrid*> gitter, int spalte, const TGroesse& g) {
    for (TStringGrid* einGitter : gitter) {
        ::SchreibeGroesse(*einGitter, spalte, g);
    }
}

// The error controls of one quantity that follow its error source and kind.
struct Fehlerbedienung {
    QLineEdit& fehlerFeld;
    QLabel& prozent;
    QRadioButton& absolut;
    QRadioButton& relativ;
};

void VerbirgManuellenFehler(const Fehlerbedienung& b) {
    b.fehlerFeld.hide();
    b.prozent.hide();
    b.absolut.hide();
    b.relativ.hide();
}

void ZeigeManuellenFehler(const Fehlerbedienung& b) {
    b.fehlerFeld.show();
    b.prozent.setVisible(!b.absolut.isChecked());
    b.absolut.show();
    b.relativ.show();
}

} // namespace

void TForm1::eGroesse1Enter(QObject*) {
    StatusBar1->setPanelText(kHinweisfeld, kHinweisTab);
}

void TForm1::eGroesse1Exit(QObject*) {
    if (UebernimmEintrag({*eGroesse1, *eFehler1, *rbAuto1, *rbAbs1, Groesse1}, *StatusBar1)) {
        ZeigeGroesse1();
        BerechneKombinationen(Groesse1, Groesse2, *sgSumme, *sgDifferenz, *sgProdukt, *sgQuotient);
    }
}

void TForm1::eGroesse2Exit(QObject*) {
    if (UebernimmEintrag({*eGroesse2, *eFehler2, *rbAuto2, *rbAbs2, Groesse2}, *StatusBar1)) {
        ZeigeGroesse2();
        BerechneKombinationen(Groesse1, Groesse2, *sgSumme, *sgDifferenz, *sgProdukt, *sgQuotient);
    }
}

// The visibility changes come first and stay, whatever the exit handler then does.
void TForm1::rbAuto1Click(QObject*) {
    VerbirgManuellenFehler({*eFehler1, *Label1, *rbAbs1, *rbRel1});
    eGroesse1Exit(nullptr);
}

void TForm1::rbMan1Click(QObject*) {
    ZeigeManuellenFehler({*eFehler1, *Label1, *rbAbs1, *rbRel1});
    eGroesse1Exit(nullptr);
}

void TForm1::rbAbs1Click(QObject*) {
    Label1->hide();
    eGroesse1Exit(nullptr);
}

void TForm1::rbRel1Click(QObject*) {
    Label1->show();
    eGroesse1Exit(nullptr);
}

void TForm1::rbAuto2Click(QObject*) {
    VerbirgManuellenFehler({*eFehler2, *Label2, *rbAbs2, *rbRel2});
    eGroesse2Exit(nullptr);
}

void TForm1::rbMan2Click(QObject*) {
    ZeigeManuellenFehler({*eFehler2, *Label2, *rbAbs2, *rbRel2});
    eGroesse2Exit(nullptr);
}

void TForm1::rbAbs2Click(QObject*) {
    Label2->hide();
    eGroesse2Exit(nullptr);
}

void TForm1::rbRel2Click(QObject*) {
    Label2->show();
    eGroesse2Exit(nullptr);
}

void TForm1::ZeigeGroesse1() {
    SchreibeGroesse({sgEinzeln, sgSumme, sgDifferenz, sgProdukt, sgQuotient}, 1, Groesse1);
}

void TForm1::ZeigeGroesse2() {
    SchreibeGroesse({sgSumme, sgDifferenz, sgProdukt, sgQuotient}, 2, Groesse2);
}

void TForm1::VerbindeEreignisse() {
    BildeOptionsgruppen(*this);
    // Every handler runs as the application runs it: a fault ends it and is reported in a box.
    const auto alsEreignis = [this](void (TForm1::*handler)(QObject*), QObject* sender) {
        return [this, handler, sender] { FuehreAus(this, [&] { (this->*handler)(sender); }); };
    };
    for (QLineEdit* feld : {eGroesse1, eFehler1}) {
        BeobachteFokus(*feld, alsEreignis(&TForm1::eGroesse1Enter, feld),
                       alsEreignis(&TForm1::eGroesse1Exit, feld));
    }
    for (QLineEdit* feld : {eGroesse2, eFehler2}) {
        BeobachteFokus(*feld, alsEreignis(&TForm1::eGroesse1Enter, feld),
                       alsEreignis(&TForm1::eGroesse2Exit, feld));
    }
    const std::pair<QRadioButton*, void (TForm1::*)(QObject*)> knoepfe[] = {
        {rbAbs1, &TForm1::rbAbs1Click},   {rbRel1, &TForm1::rbRel1Click},
        {rbAbs2, &TForm1::rbAbs2Click},   {rbRel2, &TForm1::rbRel2Click},
        {rbAuto1, &TForm1::rbAuto1Click}, {rbMan1, &TForm1::rbMan1Click},
        {rbAuto2, &TForm1::rbAuto2Click}, {rbMan2, &TForm1::rbMan2Click}};
    for (const auto& [knopf, handler] : knoepfe) {
        BeobachteOptionsfeld(*knopf, alsEreignis(handler, knopf));
    }
}
