#include "core/window_core.h"

#include "core/separator_change.h"
#include "decimal_separator.h"
#include "entry_reader.h"
#include "floating_point_fault.h"

#include <utility>

namespace {

const std::string kHinweisTab = "Weiter mit <TAB> - Taste!";
const std::string kHinweisUngueltig = "Gültige Zahlen eingeben!";

// What the two entry texts of a quantity give when both are valid.
struct Eintrag {
    double wert = 0;
    double autoFehler = 0;
    double eingegebenerFehler = 0;
};

// The error text is judged only with the manual source: in automatic mode its field is hidden
// and its text plays no part.
std::optional<Eintrag> LiesEintrag(const Eintragstexte& texte, Fehlerquelle quelle) {
    Eintrag eintrag;
    double unbenutzt = 0;
    const int wertGueltig = LiesZahl(texte.wert, eintrag.wert, eintrag.autoFehler);
    const int fehlerGueltig = quelle == Fehlerquelle::Manuell
                                  ? LiesZahl(texte.fehler, eintrag.eingegebenerFehler, unbenutzt)
                                  : 0;
    if (wertGueltig != 0 || fehlerGueltig != 0) {
        return std::nullopt;
    }
    return eintrag;
}

} // namespace

template <class Handler> Antwort Fensterkern::Ereignis(Handler&& handler) {
    std::optional<std::string> fehlermeldung;
    try {
        std::forward<Handler>(handler)();
    } catch (const EMathError& fehler) {
        fehlermeldung = fehler.what();
    }
    return {hinweis_, {teile_[0].anzeige, teile_[1].anzeige}, std::move(fehlermeldung)};
}

Antwort Fensterkern::FeldBetreten() {
    return Ereignis([this] { hinweis_ = kHinweisTab; });
}

Antwort Fensterkern::FeldVerlassen(Groesse g, const Eintragstexte& texte) {
    return Ereignis([&] { Verlasse(g, texte); });
}

Antwort Fensterkern::KnopfGewaehlt(Groesse g, Optionsknopf knopf, const Eintragstexte& texte) {
    return Ereignis([&] { Waehle(g, knopf, texte); });
}

void Fensterkern::Verlasse(Groesse g, const Eintragstexte& texte) {
    Teil& t = teil(g);
    const std::optional<Eintrag> eintrag = LiesEintrag(texte, t.quelle);
    if (!eintrag) {
        hinweis_ = kHinweisUngueltig;
        return;
    }
    hinweis_.clear();
    // Set all or nothing: a fault part way leaves the record as it was, as a refusal does.
    TGroesse neu = t.werte;
    SetzeGroesse(neu, eintrag->wert, eintrag->autoFehler, eintrag->eingegebenerFehler, t.quelle,
                 t.art);
    t.werte = neu;
    // Kept only once the figures stand: a fault above leaves the grids, and so their working.
    eingaben_[std::size_t(g)] = Eingabe{texte.wert, texte.fehler, t.quelle, t.art};
    if (const std::optional<EMathError> fehler =
            Aktualisiere(ergebnisse_, g, Werte(Groesse::Eins), Werte(Groesse::Zwei))) {
        throw *fehler;
    }
}

// The visibilities change first, so that they stay whatever the exit handler then does.
void Fensterkern::Waehle(Groesse g, Optionsknopf knopf, const Eintragstexte& texte) {
    Teil& t = teil(g);
    switch (knopf) {
    case Optionsknopf::Automatisch:
        t.quelle = Fehlerquelle::Automatisch;
        t.anzeige = {};
        break;
    case Optionsknopf::Manuell:
        t.quelle = Fehlerquelle::Manuell;
        t.anzeige = {true, t.art == Fehlerart::Relativ, true};
        break;
    case Optionsknopf::Absolut:
        t.art = Fehlerart::Absolut;
        t.anzeige.prozent = false;
        break;
    case Optionsknopf::Relativ:
        t.art = Fehlerart::Relativ;
        t.anzeige.prozent = true;
        break;
    }
    Verlasse(g, texte);
}

Antwort Fensterkern::TrennerGeaendert(char trenner) {
    return Ereignis([&] {
        const char neu = TrennerOderPunkt(trenner);
        SchreibeMitTrenner(ergebnisse_, Dezimaltrenner(), neu);
        SetzeDezimaltrenner(neu);
    });
}

char Fensterkern::Trenner() const {
    return Dezimaltrenner();
}
