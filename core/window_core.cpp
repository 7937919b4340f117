#include "core/window_core.h"

#include "core/separator_change.h"
#include "core/window_texts.h"
#include "decimal_separator.h"
#include "entry_reader.h"
#include "floating_point_fault.h"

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

// Why `texte` are refused, read with the separator in force; the error text, as in
// LiesEintrag, only with the manual source.
Ablehnung Gruende(const Eintragstexte& texte, Fehlerquelle quelle) {
    return {GrundDerAblehnung(texte.wert),
            quelle == Fehlerquelle::Manuell ? GrundDerAblehnung(texte.fehler) : ""};
}

} // namespace

Ablehnung Fensterkern::Grund(const Teil& t) {
    return t.abgelehnt ? Gruende(*t.abgelehnt, t.quelle) : Ablehnung{};
}

Antwort Fensterkern::Antworte(const std::optional<EMathError>& fehler) const {
    return {hinweis_,
            {teile_[0].anzeige, teile_[1].anzeige},
            {Grund(teile_[0]), Grund(teile_[1])},
            fehler ? std::optional<std::string>(fehler->what()) : std::nullopt};
}

Antwort Fensterkern::FeldBetreten() {
    hinweis_ = kHinweisTab;
    return Antworte(std::nullopt);
}

Antwort Fensterkern::FeldVerlassen(Groesse g, const Eintragstexte& texte) {
    return Antworte(Verlasse(g, texte));
}

// The visibilities change first, so that they stay whatever the exit handler then does.
Antwort Fensterkern::KnopfGewaehlt(Groesse g, Optionsknopf knopf, const Eintragstexte& texte) {
    Waehle(g, knopf);
    return Antworte(Verlasse(g, texte));
}

std::optional<EMathError> Fensterkern::Verlasse(Groesse g, const Eintragstexte& texte) {
    Teil& t = teil(g);
    const std::optional<Eintrag> eintrag = LiesEintrag(texte, t.quelle);
    if (!eintrag) {
        hinweis_ = kHinweisUngueltig;
        t.abgelehnt = texte;
        return std::nullopt;
    }
    hinweis_.clear();
    t.abgelehnt.reset();
    // Set all or nothing: an overflow part way leaves the record as it was, as a refusal does, and
    // the grids with it. A figure that cannot be computed is none, and its fault comes first.
    TGroesse neu;
    std::optional<EMathError> fehler;
    try {
        fehler = SetzeGroesse(neu, eintrag->wert, eintrag->autoFehler, eintrag->eingegebenerFehler,
                              t.quelle, t.art);
    } catch (const EMathError& ueberlauf) {
        return ueberlauf;
    }
    t.werte = neu;
    eingaben_[std::size_t(g)] = Eingabe{texte.wert, texte.fehler, t.quelle, t.art};
    const std::optional<EMathError> kombination =
        Aktualisiere(ergebnisse_, g, Werte(Groesse::Eins), Werte(Groesse::Zwei));
    return fehler ? fehler : kombination;
}

Rechenwegseite Fensterkern::Rechenweg(Ergebnisgitter gitter,
                                      const std::array<Eintragstexte, 2>& getippt) const {
    Rechenwegseite seite = Erklaerung().Rechenweg(gitter);
    for (const Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        if (!ZeigtGroesse(gitter, g)) {
            continue;
        }
        const Teil& t = teil(g);
        const Eintragstexte& jetzt = getippt[std::size_t(g)];
        const bool manuell = t.quelle == Fehlerquelle::Manuell;
        const std::string name = Groessenname(g);
        const Ablehnung grund = Grund(t);
        const bool nochAbgelehnt = (!grund.wert.empty() || !grund.fehler.empty()) &&
                                   jetzt.wert == t.abgelehnt->wert &&
                                   (!manuell || jetzt.fehler == t.abgelehnt->fehler);
        if (nochAbgelehnt) {
            if (!grund.wert.empty()) {
                seite.hinweise.push_back(name + ": Eingabe nicht übernommen. " + grund.wert);
            }
            if (!grund.fehler.empty()) {
                seite.hinweise.push_back(name + ": Fehler nicht übernommen. " + grund.fehler);
            }
            continue;
        }
        const std::optional<Eingabe>& genommen = eingaben_[std::size_t(g)];
        const Eingabe bisher = genommen.value_or(Eingabe{});
        if (jetzt.wert != bisher.wertText || (manuell && jetzt.fehler != bisher.fehlerText)) {
            seite.hinweise.push_back(
                name + (genommen ? ": Die Zahlen gehören zur zuletzt übernommenen Eingabe; die "
                                   "Tab-Taste übernimmt die neue."
                                 : ": Die Eingabe ist noch nicht übernommen; die Tab-Taste "
                                   "übernimmt sie."));
        }
    }
    return seite;
}

void Fensterkern::Waehle(Groesse g, Optionsknopf knopf) {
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
}

Antwort Fensterkern::TrennerGeaendert(char trenner) {
    const char alt = Dezimaltrenner();
    const char neu = TrennerOderPunkt(trenner);
    SchreibeMitTrenner(ergebnisse_, alt, neu);
    // The entry texts kept are spelt as a view spells its fields, so that the working and the
    // hints still name what the fields hold.
    const auto schreibe = [alt, neu](std::string& text) { text = TextMitTrenner(text, alt, neu); };
    for (std::optional<Eingabe>& eingabe : eingaben_) {
        if (eingabe) {
            schreibe(eingabe->wertText);
            schreibe(eingabe->fehlerText);
        }
    }
    for (Teil& t : teile_) {
        if (t.abgelehnt) {
            schreibe(t.abgelehnt->wert);
            schreibe(t.abgelehnt->fehler);
        }
    }
    SetzeDezimaltrenner(neu);
    return Antworte(std::nullopt);
}

char Fensterkern::Trenner() const {
    return Dezimaltrenner();
}
