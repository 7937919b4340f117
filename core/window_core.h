#pragma once

#include "core/result_grids.h"
#include "core/window_answer.h"
#include "core/working.h"
#include "floating_point_fault.h"
#include "quantity.h"

#include <array>
#include <optional>
#include <string>

// The window's decisions, without a toolkit: what the entry fields, radio buttons and grids of
// the two quantities do when the user acts. A view turns its toolkit's focus and click events,
// and its platform's decimal separator, into the events below and shows each answer; the core
// keeps the window's state.

class Fensterkern {
public:
    // Start state: both quantities automatic and absolute, no records, grids and hint empty,
    // every error control hidden.
    Fensterkern() = default;

    // Any of the four entry fields gains the keyboard focus: shows the hint to go on with Tab.
    Antwort FeldBetreten();

    // A field of quantity `g` loses the focus to another control: judges the value text, and the
    // error text with the manual source only (in automatic mode its field is hidden); refuses an
    // invalid text with a hint and no other change; else clears the hint, sets the record from the
    // selected source and kind and refreshes the grids (Aktualisiere). An overflow while the
    // figures are set leaves the record as it was and ends the event; a figure that cannot be
    // computed (a percentage of the value 0) shows "x", and a combination's fault ends only the
    // percent rows of that combination. The fault comes back as the answer's message (the first,
    // should there be more).
    Antwort FeldVerlassen(Groesse g, const Eintragstexte& texte);

    // `knopf` of quantity `g` becomes selected (never for a press on the button already
    // selected): records the choice, shows or hides the quantity's error controls, then runs
    // FeldVerlassen for `g`. The visibilities stay also when that refuses or faults.
    Antwort KnopfGewaehlt(Groesse g, Optionsknopf knopf, const Eintragstexte& texte);

    // The decimal separator in force becomes `trenner`, as the platform gives it at start and
    // on a change of its regional settings; a byte that cannot be a decimal mark counts as "."
    // (TrennerOderPunkt). Every number text is written and read with it from now on, entries
    // included, and every figure cell already written is spelt anew with it, digit for digit as
    // it was, so that the grids never mix two marks and their working can read every cell. The
    // entry texts it keeps (those each quantity's figures were taken from, those last refused)
    // are spelt with TextMitTrenner, the rule a view spells its entry fields anew with, so
    // that the working and Rechenweg's hints name the texts the fields then hold. The reasons
    // for the texts last refused are read anew from the re-spelt texts with the new mark, so
    // that they name it; a text refused only for its mark may be refused no longer, and then
    // has none. Hint, records and error controls stay as they were. Cannot fail.
    Antwort TrennerGeaendert(char trenner);

    // The state: a grid's figure cells, a quantity's record (Groesse1, Groesse2; none until its
    // first accepted entry), its selected error source and kind and which of its error controls
    // are shown.
    const Zellen& Gitter(Ergebnisgitter gitter) const { return ergebnisse_[gitter]; }
    const std::optional<TGroesse>& Werte(Groesse g) const { return teil(g).werte; }
    Fehlerquelle Quelle(Groesse g) const { return teil(g).quelle; }
    Fehlerart Art(Groesse g) const { return teil(g).art; }
    const Fehleranzeige& Anzeige(Groesse g) const { return teil(g).anzeige; }
    // The decimal separator in force: the mark of every number text in the grids.
    char Trenner() const;
    // The entry of quantity `g` that the grids show, as typed; none before the first accepted.
    const std::optional<Eingabe>& Eingegeben(Groesse g) const { return eingaben_[std::size_t(g)]; }

    // The working of the figures as the grids show them now.
    Erklaerungen Erklaerung() const { return Erklaerungen(ergebnisse_, eingaben_); }

    // The working of the page of `gitter` (Erklaerung().Rechenweg) with its hinweise: for each
    // quantity of the page, why the texts its fields were refused for when last left are
    // refused (as the answers say), while the fields still hold them; else, when `getippt` (what
    // its fields hold now, by Groesse) is not the entry its figures were taken from, that they are
    // those of the last entry taken and Tab takes the new one. The error text counts with the
    // manual source only.
    Rechenwegseite Rechenweg(Ergebnisgitter gitter,
                             const std::array<Eintragstexte, 2>& getippt) const;

private:
    // What the window holds of one quantity.
    struct Teil {
        std::optional<TGroesse> werte;
        Fehlerquelle quelle = kStartquelle;
        Fehlerart art = kStartart;
        Fehleranzeige anzeige;
        // The texts refused when the quantity was last left; none once its entry is taken.
        // Only the texts are kept: their reasons name the decimal mark, so they are read anew
        // with the separator in force whenever they are shown (Grund).
        std::optional<Eintragstexte> abgelehnt;
    };

    Teil& teil(Groesse g) { return teile_[std::size_t(g)]; }
    const Teil& teil(Groesse g) const { return teile_[std::size_t(g)]; }
    // Why the texts of `t` last refused are refused under the separator in force; none for a
    // quantity whose entry was taken or that was never refused. Its source is still the one they
    // were judged with: every choice of a button leaves the quantity anew.
    static Ablehnung Grund(const Teil& t);

    // The exit handler; gives the fault that ended it or the first of a combination, if any.
    std::optional<EMathError> Verlasse(Groesse g, const Eintragstexte& texte);
    // Records the selection of `knopf` and shows or hides the error controls it calls for.
    void Waehle(Groesse g, Optionsknopf knopf);
    // The answer to the event just handled, with the message of `fehler` if there is one.
    Antwort Antworte(const std::optional<EMathError>& fehler) const;

    std::array<Teil, 2> teile_;
    // The entry of each quantity that the grids show; none until one is accepted.
    std::array<std::optional<Eingabe>, 2> eingaben_;
    Ergebnisse ergebnisse_;
    std::string hinweis_;
};
