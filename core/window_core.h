#pragma once

#include "core/result_grids.h"
#include "core/working.h"
#include "quantity.h"

#include <array>
#include <optional>
#include <string>

// The window's decisions, without a toolkit: what the entry fields, radio buttons and grids of
// the two quantities do when the user acts. A view turns its toolkit's focus and click events
// into the events below and shows each answer; the core keeps the window's state.

// The radio buttons of one quantity: its error source pair and its error kind pair.
enum class Optionsknopf { Automatisch, Manuell, Absolut, Relativ };

// Which of a quantity's error controls are shown; its value field, source pair and "Fehler:"
// label always are.
struct Fehleranzeige {
    bool fehlerFeld = false;
    bool prozent = false;    // the "%" label
    bool artKnoepfe = false; // "absolut" and "  relativ"

    bool operator==(const Fehleranzeige&) const = default;
};

// The two entry texts of a quantity as the user typed them (UTF-8).
struct Eintragstexte {
    std::string wert;
    std::string fehler;
};

// What to show after an event. The figure cells are read from Fensterkern::Gitter.
struct Antwort {
    std::string hinweis;                  // the third status panel
    std::array<Fehleranzeige, 2> anzeige; // by Groesse
    // The message of the fault that ended the event, for the fault box (without its period).
    std::optional<std::string> fehlermeldung;
};

class Fensterkern {
public:
    // Start state: both quantities automatic and absolute, records all 0, grids and hint empty,
    // every error control hidden.
    Fensterkern() = default;

    // Any of the four entry fields gains the keyboard focus: shows the hint to go on with Tab.
    Antwort FeldBetreten();

    // A field of quantity `g` loses the focus to another control: judges the value text, and the
    // error text with the manual source only (in automatic mode its field is hidden); refuses an
    // invalid text with a hint and no other change; else clears the hint, sets the record from the
    // selected source and kind and refreshes the grids (Aktualisiere). A fault while the figures
    // are set leaves the record as it was and ends the event; a fault in a combination ends only
    // that combination. The fault comes back as the answer's message (the first, should there be
    // more).
    Antwort FeldVerlassen(Groesse g, const Eintragstexte& texte);

    // `knopf` of quantity `g` becomes selected (never for a press on the button already
    // selected): records the choice, shows or hides the quantity's error controls, then runs
    // FeldVerlassen for `g`. The visibilities stay also when that refuses or faults.
    Antwort KnopfGewaehlt(Groesse g, Optionsknopf knopf, const Eintragstexte& texte);

    // The state: a grid's figure cells, a quantity's record (Groesse1, Groesse2) and its selected
    // error source and kind.
    const Zellen& Gitter(Ergebnisgitter gitter) const { return ergebnisse_[gitter]; }
    const TGroesse& Werte(Groesse g) const { return teil(g).werte; }
    Fehlerquelle Quelle(Groesse g) const { return teil(g).quelle; }
    Fehlerart Art(Groesse g) const { return teil(g).art; }
    // The entry of quantity `g` that the grids show, as typed; none before the first accepted.
    const std::optional<Eingabe>& Eingegeben(Groesse g) const { return eingaben_[std::size_t(g)]; }

    // The working of the figures as the grids show them now.
    Erklaerungen Erklaerung() const { return Erklaerungen(ergebnisse_, eingaben_); }

private:
    // What the window holds of one quantity.
    struct Teil {
        TGroesse werte;
        Fehlerquelle quelle = Fehlerquelle::Automatisch;
        Fehlerart art = Fehlerart::Absolut;
        Fehleranzeige anzeige;
    };

    Teil& teil(Groesse g) { return teile_[std::size_t(g)]; }
    const Teil& teil(Groesse g) const { return teile_[std::size_t(g)]; }

    // The handlers; they throw EMathError for a fault, at its end for one in a combination.
    void Verlasse(Groesse g, const Eintragstexte& texte);
    void Waehle(Groesse g, Optionsknopf knopf, const Eintragstexte& texte);
    // Runs one handler as the event it serves: a fault ends it and becomes the message.
    template <class Handler> Antwort Ereignis(Handler&& handler);

    std::array<Teil, 2> teile_;
    // The entry of each quantity that the grids show; none until one is accepted.
    std::array<std::optional<Eingabe>, 2> eingaben_;
    Ergebnisse ergebnisse_;
    std::string hinweis_;
};
