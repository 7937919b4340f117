/*
 * Turns the events of the entry fields and option buttons into calls of the core and shows its
 * answers. VerbindeEreignisse ties the controls to their handlers; these pass the quantity, the
 * chosen button and the current field texts to `kern` as far as the event needs them. The
 * resulting Antwort goes through Zeige, which updates the status bar, the refusal reasons, the
 * error controls, the grids and the working. The figures live in the core, so the grids are filled
 * from it after each answer.
 */
#include "form1.h"

#include "controls/fault_message.h"
#include "controls/focus_events.h"
#include "controls/radio_keys.h"
#include "core/separator_change.h"
#include "core/window_texts.h"
#include "result_grid_view.h"

#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <string>
#include <utility>

namespace {

// Only the third panel of the status bar is ever written.
constexpr int kHinweisfeld = 2;

// The description a field has of itself, kept while a reason stands before it.
constexpr const char* kEigeneBeschreibung = "tovalinEigeneBeschreibung";

// A refused field says why in its tooltip and first in its accessible description; "" takes
// both back.
void ZeigeGrund(QLineEdit& feld, const std::string& grund) {
    // Saved on the first call only, before a reason has been written; saving later would take an
    // old reason for the field's own description.
    if (!feld.property(kEigeneBeschreibung).isValid()) {
        feld.setProperty(kEigeneBeschreibung, feld.accessibleDescription());
    }
    const QString eigene = feld.property(kEigeneBeschreibung).toString();
    const QString text = QString::fromStdString(grund);
    feld.setToolTip(text);
    // With the own description "A" and the reason "B" the field says "B A"; an empty reason gives
    // "A" again.
    feld.setAccessibleDescription(text.isEmpty() ? eigene : text + ' ' + eigene);
}

} // namespace

void TForm1::eGroesse1Enter(QObject*) {
    // Serves all four entry fields, since the core is not told which of them was entered.
    Zeige(kern.FeldBetreten());
}

void TForm1::eGroesse1Exit(QObject*) {
    Verlasse(Groesse::Eins);
}

void TForm1::eGroesse2Exit(QObject*) {
    Verlasse(Groesse::Zwei);
}

void TForm1::rbAuto1Click(QObject*) {
    Waehle(Groesse::Eins, Optionsknopf::Automatisch);
}

void TForm1::rbMan1Click(QObject*) {
    Waehle(Groesse::Eins, Optionsknopf::Manuell);
}

void TForm1::rbAbs1Click(QObject*) {
    Waehle(Groesse::Eins, Optionsknopf::Absolut);
}

void TForm1::rbRel1Click(QObject*) {
    Waehle(Groesse::Eins, Optionsknopf::Relativ);
}

void TForm1::rbAuto2Click(QObject*) {
    Waehle(Groesse::Zwei, Optionsknopf::Automatisch);
}

void TForm1::rbMan2Click(QObject*) {
    Waehle(Groesse::Zwei, Optionsknopf::Manuell);
}

void TForm1::rbAbs2Click(QObject*) {
    Waehle(Groesse::Zwei, Optionsknopf::Absolut);
}

void TForm1::rbRel2Click(QObject*) {
    Waehle(Groesse::Zwei, Optionsknopf::Relativ);
}

void TForm1::GebietsschemaGeaendert(char trenner) {
    // Read before TrennerGeaendert, after which kern.Trenner() gives the separator now in force;
    // the respelling needs both.
    const char alt = kern.Trenner();
    const Antwort antwort = kern.TrennerGeaendert(trenner);
    // The fields are spelt anew by the core's rule, as the entries it keeps are, so that the
    // figures stand for what the fields show.
    for (QLineEdit* feld : {eGroesse1, eFehler1, eGroesse2, eFehler2}) {
        feld->setText(QString::fromStdString(
            TextMitTrenner(feld->text().toStdString(), alt, kern.Trenner())));
    }
    Zeige(antwort);
}

void TForm1::Verlasse(Groesse g) {
    // Both texts of the quantity go along, whichever of its two fields was left.
    Zeige(kern.FeldVerlassen(g, Texte(g)));
}

void TForm1::Waehle(Groesse g, Optionsknopf knopf) {
    Zeige(kern.KnopfGewaehlt(g, knopf, Texte(g)));
}

void TForm1::Zeige(const Antwort& antwort) {
    StatusBar1->setPanelText(kHinweisfeld, QString::fromStdString(antwort.hinweis));
    const std::pair<QLineEdit*, QLineEdit*> felder[] = {{eGroesse1, eFehler1},
                                                        {eGroesse2, eFehler2}};
    // The index ties each pair of fields to its entry in antwort.ablehnung, so `felder` must keep
    // the order quantity one, quantity two.
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        ZeigeGrund(*felder[i].first, antwort.ablehnung[i].wert);
        ZeigeGrund(*felder[i].second, antwort.ablehnung[i].fehler);
    }
    ZeigeFehleranzeige(antwort.anzeige);
    for (const auto& [welches, widget] : AlleGitter()) {
        ZeigeZellen(kern.Gitter(welches), *widget);
    }
    AktualisiereRechenweg();
    // Last, so that the window already shows the new state when the box appears.
    if (antwort.fehlermeldung) {
        MeldeFehler(this, QString::fromStdString(*antwort.fehlermeldung));
    }
}

void TForm1::ZeigeFehleranzeige(const std::array<Fehleranzeige, 2>& anzeige) {
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        // The quantity doubles as the index into `anzeige`, so its values must be 0 and 1.
        for (const auto& [name, sichtbar] : Fehlersteuerelemente(g, anzeige[std::size_t(g)]))
            Steuerelement(name).setVisible(sichtbar);
    }
}

void TForm1::VerbindeEreignisse() {
    BildeOptionsgruppen(*this);
    // A fault comes back in the core's answer, which Zeige reports in a box.
    const auto alsEreignis = [this](void (TForm1::*handler)(QObject*), QObject* sender) {
        return [this, handler, sender] { (this->*handler)(sender); };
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
