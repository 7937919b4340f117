/*
 * Builds a sheet by bringing level and count into range, filling the fixed texts, then drawing one
 * task per consecutive number and solving each with its own Musterloesung. The result is finished
 * text, so it keeps the separator in force during the call.
 */
#include "core/exercise_sheet.h"

#include "core/exercise_figures.h"
#include "core/exercise_generator.h"
#include "grid_rows.h"

#include <algorithm>
#include <utility>

namespace {

// Numbers 1 to 9999 in a ring.
int Nummer(long long nummer) {
    constexpr long long kNummern = kGroessteNummer - kKleinsteNummer + 1;
    // The remainder takes the dividend's sign, hence the correction below: 0 gives -1, then 9998,
    // so 9999; 10000 gives 0, so 1.
    const long long rest = (nummer - kKleinsteNummer) % kNummern;
    return int(kKleinsteNummer + (rest < 0 ? rest + kNummern : rest));
}

} // namespace

Uebungsblatt ErzeugeUebungsblatt(Ergebnisgitter seite, int stufe, int anzahl, int ersteNummer) {
    stufe = std::clamp(stufe, kKleinsteStufe, kGroessteStufe);
    anzahl = std::clamp(anzahl, 1, kUebungsblattHoechstens);
    Uebungsblatt blatt;
    const std::string titel = Uebungstitel(seite);
    blatt.titel = "Tovalin – Übungsblatt: " + titel.substr(titel.find(": ") + 2);
    blatt.stufe = Stufenname(stufe);
    blatt.anleitung = "Gib jede Zahl mit mindestens drei gültigen Ziffern an, oder mit allen, "
                      "wenn sie weniger hat.";
    for (int zeile = kZeileWert; zeile <= kFigurenzahl; ++zeile) {
        blatt.zeilen[std::size_t(zeile - 1)] = Feldbeschriftung(zeile);
    }
    blatt.antwortkopf = "Deine Lösung";
    blatt.loesungstitel = "Lösungen";
    blatt.loesungskopf = "Lösung";
    for (int i = 0; i < anzahl; ++i) {
        // Dereferenced without a check because the clamped level and the ring keep the code in
        // range. The sum is long long so that a large ersteNummer cannot overflow int.
        const Aufgabe aufgabe =
            *ErzeugeAufgabe(seite, {stufe, Nummer(static_cast<long long>(ersteNummer) + i)});
        Blattaufgabe eintrag{Aufgabenname(aufgabe), Aufgabentext(aufgabe), {}};
        const Musterloesung loesung(aufgabe);
        for (int zeile = kZeileWert; zeile <= kFigurenzahl; ++zeile) {
            eintrag.loesung[std::size_t(zeile - 1)] = loesung.Figur(zeile);
        }
        blatt.aufgaben.push_back(std::move(eintrag));
    }
    return blatt;
}
