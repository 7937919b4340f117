#pragma once

#include "core/window_core.h"
#include "ui_form1.h"
#include "worksheet.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string_view>
#include <utility>

class QPrinter;
class RechenwegFenster;
class UebenFenster;

// The main window: the two quantity entries, the five result grids with their pictures and the
// status bar. Its controls are the members that form1.ui names; its handlers take the sender
// and do not use it. What the handlers decide is the core's (Fensterkern): the window hands it
// the events and shows its answers. Around them: the working of each figure cell as its tooltip,
// the "Rechenweg" window (F1), copying a grid and printing a worksheet (a grid's context menu),
// and the "Üben" window (F2).
class TForm1 : public QMainWindow, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The regional settings give the decimal point `trenner`, at start and on every change of
    // the locale: the core takes it as the separator in force (TrennerGeaendert), and the window
    // shows its answer with every figure cell written anew.
    void GebietsschemaGeaendert(char trenner);

    // Paints the worksheet of the page in view onto `drucker` (ZeichneArbeitsblatt), without a
    // dialog: one page with the figures, or the pupil's page and then that one. Gives false when
    // the printer cannot be painted on.
    bool DruckeArbeitsblatt(QPrinter& drucker,
                            Arbeitsblattart art = Arbeitsblattart::MitLoesungen) const;

private:
    // Layout (form1.cpp): what the form's description leaves to the core (captions and start
    // texts, start selections, row heights, the tab order), then FormCreate.
    void BeschrifteFenster();
    void FormCreate(QObject* Sender);
    // The control that the core names `name`; every name the core gives is one of the form's.
    QWidget& Steuerelement(std::string_view name);

    // Entry handling (entry_handlers.cpp).
    void eGroesse1Enter(QObject* Sender);
    void eGroesse1Exit(QObject* Sender);
    void eGroesse2Exit(QObject* Sender);
    void rbAbs1Click(QObject* Sender);
    void rbRel1Click(QObject* Sender);
    void rbAbs2Click(QObject* Sender);
    void rbRel2Click(QObject* Sender);
    void rbAuto1Click(QObject* Sender);
    void rbMan1Click(QObject* Sender);
    void rbAuto2Click(QObject* Sender);
    void rbMan2Click(QObject* Sender);
    // Attaches the handlers to their controls once the start selections stand.
    void VerbindeEreignisse();

    // The handlers' shared steps: the entry texts of a quantity, one event of each kind, and
    // showing the core's answer (hint, error controls, every figure cell, the fault box).
    Eintragstexte Texte(Groesse g) const; // entry_texts.cpp
    void Verlasse(Groesse g);
    void Waehle(Groesse g, Optionsknopf knopf);
    void Zeige(const Antwort& antwort);
    void ZeigeFehleranzeige(const std::array<Fehleranzeige, 2>& anzeige);

    // The working around the grids (working_actions.cpp): the cells' descriptions, the grids'
    // shortcuts and context menu, the Rechenweg window and the worksheet.
    using Gitterliste = std::array<std::pair<Ergebnisgitter, TStringGrid*>, 5>;
    Gitterliste AlleGitter() const;
    Ergebnisgitter GitterInSicht() const;
    // The working of the page in view, with notes on what the entry fields hold now.
    Rechenwegseite SeiteInSicht() const;
    void RichteRechenwegEin();
    void ZeigeRechenweg();
    void AktualisiereRechenweg();
    void ArbeitsblattDrucken(Arbeitsblattart art);
    void ZeigeUeben();

    Fensterkern kern;
    QPointer<RechenwegFenster> rechenweg; // made when first opened
    QPointer<UebenFenster> ueben;         // made when first opened
};
