/*
 * Turns the figure cells of the result grids and the last accepted entries into the texts a view
 * shows, copies or prints. Arbeitsblatt is the widest path: it gathers both entries, a table per
 * grid and the page of the grid in view. That page is built row by row from the working of single
 * cells, with number-line bars and the reliable digits added from the same cells. Nothing is
 * cached, so each call reflects what the grids and entries hold at that moment.
 */
#include "core/working.h"

#include "core/window_texts.h"
#include "decimal_rounding.h"
#include "decimal_separator.h"
#include "grid_rows.h"
#include "number_text.h"
#include "reliable_digits.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// An empty result means the grid has no combination column; callers test for that instead of
// comparing the grid again.
std::optional<Rechenart> RechenartVon(Ergebnisgitter gitter) {
    switch (gitter) {
    case Ergebnisgitter::Einzeln:
        return std::nullopt;
    case Ergebnisgitter::Summe:
        return Rechenart::Summe;
    case Ergebnisgitter::Differenz:
        return Rechenart::Differenz;
    case Ergebnisgitter::Produkt:
        return Rechenart::Produkt;
    case Ergebnisgitter::Quotient:
        return Rechenart::Quotient;
    }
    return std::nullopt;
}

// The number of a cell text, or nothing when it shows none ("", "x") or leaves the extended
// range.
std::optional<Extended> Zahl(const std::string& text) {
    // A text that fails this check ends here without an exception; one that passes but still makes
    // TextZuZahl throw ends in the catch.
    if (!parseNumberText(text, Dezimaltrenner())) {
        return std::nullopt;
    }
    try {
        return TextZuZahl(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<Strahlbalken> Balken(const Zellen& zellen, int spalte, const std::string& name) {
    Strahlbalken balken;
    balken.name = name;
    balken.untereText = zellen.Lies(spalte, kZeileUntereGrenze);
    balken.wertText = zellen.Lies(spalte, kZeileWert);
    balken.obereText = zellen.Lies(spalte, kZeileObereGrenze);
    const auto untere = Zahl(balken.untereText);
    const auto wert = Zahl(balken.wertText);
    const auto obere = Zahl(balken.obereText);
    // A bar needs all three numbers: a single cell with "x" or no text drops the whole bar.
    if (!untere || !wert || !obere) {
        return std::nullopt;
    }
    balken.untere = *untere;
    balken.wert = *wert;
    balken.obere = *obere;
    balken.beschreibung =
        name + ": " + balken.wertText + ", von " + balken.untereText + " bis " + balken.obereText;
    return balken;
}

// A step names its figure, also where the working alone gives only a reason ("Nicht
// berechenbar."); the reliable digits of the value stand once, at the end of the page.
std::string Schritt(std::string rechenweg, int zeile) {
    // The search includes the line break, so the heading counts only at the start of a later line;
    // it and all that follows are cut.
    const std::string::size_type zuverlaessig =
        rechenweg.find("\n" + std::string(kZuverlaessigeStellen));
    if (zuverlaessig != std::string::npos) {
        rechenweg.erase(zuverlaessig);
    }
    const std::string name = BenenneFigur(zeile);
    // With the name "Größe", a text starting "Größe =" stays as it is, while "Nicht berechenbar."
    // becomes "Größe: Nicht berechenbar."
    return rechenweg.starts_with(name + " ") ? rechenweg : name + ": " + rechenweg;
}

} // namespace

std::string Erklaerungen::Rechenweg(Ergebnisgitter gitter, int spalte, int zeile) const {
    const Zellen& zellen = ergebnisse_[gitter];
    const std::optional<Rechenart> rechenart = RechenartVon(gitter);
    if (rechenart && spalte == kSpalteKombination) {
        return BeschreibeRechenwegKombination(zellen, *rechenart, zeile);
    }
    // The smaller limit shuts out columns the grid lacks and also column 3, which on Einzeln gets
    // past the branch above. The row is not checked here but handed on as given.
    if (spalte < 1 || spalte >= std::min(Spaltenzahl(gitter), kSpalteKombination)) {
        return "";
    }
    // Only columns 1 and 2 reach this point, so anything but 1 is the second quantity.
    const Groesse g = spalte == 1 ? Groesse::Eins : Groesse::Zwei;
    return BeschreibeRechenwegGroesse(zellen, spalte, zeile,
                                      eingaben_[std::size_t(g)].value_or(Eingabe{}));
}

std::optional<std::string> Erklaerungen::ZuverlaessigeStellen(Ergebnisgitter gitter,
                                                              int spalte) const {
    // Unlike the cell working, this admits the combination column, as the limit is the full column
    // count.
    if (spalte < 1 || spalte >= Spaltenzahl(gitter)) {
        return std::nullopt;
    }
    return RundeSpalteZuverlaessig(ergebnisse_[gitter], spalte);
}

Rechenwegseite Erklaerungen::Rechenweg(Ergebnisgitter gitter) const {
    const Zellen& zellen = ergebnisse_[gitter];
    const bool einzeln = gitter == Ergebnisgitter::Einzeln;
    const int ergebnis = einzeln ? 1 : kSpalteKombination;
    Rechenwegseite seite;
    seite.titel = "Rechenweg: " + Ergebnisname(gitter);

    std::vector<std::pair<int, std::string>> spalten = {{1, Groessenname(Groesse::Eins)}};
    if (!einzeln) {
        spalten.insert(spalten.end(), {{2, Groessenname(Groesse::Zwei)},
                                       {kSpalteKombination, Ergebnisname(gitter)}});
    }
    for (const auto& [spalte, name] : spalten) {
        // Each column is judged alone. On the product page with only quantity 1 entered, column 2
        // is empty and column 3 is all "x", so just the first bar appears.
        if (auto balken = Balken(zellen, spalte, name)) {
            seite.balken.push_back(std::move(*balken));
        }
    }

    for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
        // Only the result's column is explained step by step; the quantities appear on this page
        // as bars.
        const std::string rechenweg = Rechenweg(gitter, ergebnis, zeile);
        if (!rechenweg.empty()) {
            seite.schritte.push_back(Schritt(rechenweg, zeile));
        }
    }
    // This keeps the list of steps from ever being empty.
    if (seite.schritte.empty()) {
        seite.schritte.push_back(Ergebnisname(gitter) +
                                 ": noch nichts berechnet. Eine Größe eingeben und das Feld mit "
                                 "der Tab-Taste verlassen.");
    }
    if (const auto zuverlaessig = ZuverlaessigeStellen(gitter, ergebnis)) {
        seite.zuverlaessig = std::string(kZuverlaessigeStellen) + *zuverlaessig;
    }
    return seite;
}

std::string Erklaerungen::Eingabetext(Groesse g) const {
    const std::optional<Eingabe>& eingabe = eingaben_[std::size_t(g)];
    const std::string name = Groessenname(g);
    if (!eingabe) {
        return name + ": noch nicht eingegeben";
    }
    const std::string wert = name + ": " + eingabe->wertText + "; Fehler ";
    // The source is tested before the kind, because the kind and the error text count only for an
    // error entered by hand.
    if (eingabe->quelle == Fehlerquelle::Automatisch) {
        return wert + "automatisch (halbe Einheit der letzten Ziffer)";
    }
    return eingabe->art == Fehlerart::Absolut
               ? wert + "von Hand, absolut: " + eingabe->fehlerText
               : wert + "von Hand, relativ: " + eingabe->fehlerText + " %";
}

std::string Erklaerungen::Tabellenbeschriftung(Ergebnisgitter gitter) const {
    const auto eintrag = [this](Groesse g) {
        const std::optional<Eingabe>& eingabe = eingaben_[std::size_t(g)];
        if (!eingabe) {
            return Groessenname(g) + " (noch nicht eingegeben)";
        }
        if (eingabe->quelle == Fehlerquelle::Automatisch) {
            return eingabe->wertText + " (Fehler autom.)";
        }
        return eingabe->wertText + " (Fehler " + eingabe->fehlerText +
               (eingabe->art == Fehlerart::Relativ ? " %)" : ")");
    };
    std::string text = std::string(Ergebnisname(gitter)) + ": " + eintrag(Groesse::Eins);
    if (ZeigtGroesse(gitter, Groesse::Zwei)) {
        text += " und " + eintrag(Groesse::Zwei);
    }
    return text;
}

Tabellenzeilen Erklaerungen::Tabelle(Ergebnisgitter gitter) const {
    return Ergebnistabelle(gitter, ergebnisse_[gitter]);
}

Arbeitsblattinhalt Erklaerungen::Arbeitsblatt(Ergebnisgitter inSicht) const {
    Arbeitsblattinhalt blatt;
    blatt.eingaben = {Eingabetext(Groesse::Eins), Eingabetext(Groesse::Zwei)};
    for (const Ergebnisgitter gitter : kErgebnisgitter) {
        if (gitter == inSicht) {
            // The size is read before the table is appended, so it equals the index that table
            // will get: with two tables stored, the third grid gets 2.
            blatt.inSicht = blatt.tabellen.size();
        }
        blatt.tabellen.push_back({Blatttitel(gitter), Tabelle(gitter)});
    }
    blatt.seite = Rechenweg(inSicht);
    return blatt;
}

// Uses the same row range as the page working, so the gaps line up with its steps. The heading is
// cut after its last non-blank character: for "ab " that is index 1, giving a length of 2.
std::vector<std::string> LeererRechenweg() {
    std::vector<std::string> zeilen;
    for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
        zeilen.push_back(BenenneFigur(zeile) + " =");
    }
    // The heading without its trailing blank: the gap follows.
    zeilen.emplace_back(
        kZuverlaessigeStellen.substr(0, kZuverlaessigeStellen.find_last_not_of(' ') + 1));
    return zeilen;
}
