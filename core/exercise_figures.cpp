/*
 * Replays a task as window entries and afterwards only reads: the constructor passes each quantity
 * through AlsEingabe and Gib into the core, and the const methods fetch cells and workings for the
 * task's page from it.
 */
#include "core/exercise_figures.h"

#include "grid_rows.h"

namespace {

void Gib(Fensterkern& kern, Groesse g, const Eingabe& eingabe) {
    const Eintragstexte texte{eingabe.wertText, eingabe.fehlerText};
    if (eingabe.quelle == Fehlerquelle::Automatisch) {
        kern.FeldVerlassen(g, texte);
        return;
    }
    // An absolute error needs this one call; a relative one needs the second choice after it, made
    // with the same texts.
    kern.KnopfGewaehlt(g, Optionsknopf::Manuell, texte);
    if (eingabe.art == Fehlerart::Relativ) {
        kern.KnopfGewaehlt(g, Optionsknopf::Relativ, texte);
    }
}

} // namespace

Musterloesung::Musterloesung(const Aufgabe& aufgabe)
    : seite_(aufgabe.seite),
      spalte_(aufgabe.seite == Ergebnisgitter::Einzeln ? Spalte(Groesse::Eins)
                                                       : kSpalteKombination) {
    Gib(kern_, Groesse::Eins, AlsEingabe(aufgabe.groessen[0]));
    // On Einzeln groessen[1] is left empty, so it must not be entered.
    if (Groessenzahl(seite_) == 2) {
        Gib(kern_, Groesse::Zwei, AlsEingabe(aufgabe.groessen[1]));
    }
}

std::string Musterloesung::Figur(int zeile) const {
    return kern_.Gitter(seite_).Lies(spalte_, zeile);
}

std::string Musterloesung::Operand(Groesse g, int zeile) const {
    return kern_.Gitter(seite_).Lies(Spalte(g), zeile);
}

std::string Musterloesung::Rechenweg(int zeile) const {
    return kern_.Erklaerung().Rechenweg(seite_, spalte_, zeile);
}

Rechenwegseite Musterloesung::Loesungsweg() const {
    return kern_.Erklaerung().Rechenweg(seite_);
}
