#pragma once

#include "core/exercise_check.h"
#include "core/result_grids.h"

#include <array>
#include <string>
#include <vector>

// What an Übungsblatt shows: tasks of one level for one page with empty answer cells, and on a
// page of its own their solutions (UTF-8, under the decimal separator in force).

// How many tasks one sheet holds at most.
inline constexpr int kUebungsblattHoechstens = 20;

struct Blattaufgabe {
    std::string name;                              // "Aufgabe 2-4711"
    std::string text;                              // "Berechne für …"
    std::array<std::string, kFigurenzahl> loesung; // Tovalin's figures, by row
};

struct Uebungsblatt {
    std::string titel;                            // "Tovalin – Übungsblatt: Differenz"
    std::string stufe;                            // "Stufe 2: absolute Fehler"
    std::string anleitung;                        // how to write the answers
    std::array<std::string, kFigurenzahl> zeilen; // the rows' labels: "Größe:" …
    std::string antwortkopf;   // the heading of the answer column: "Deine Lösung"
    std::string loesungstitel; // "Lösungen"
    std::string loesungskopf;  // the heading of the solution column: "Lösung"
    std::vector<Blattaufgabe> aufgaben;
};

// The sheet of `anzahl` tasks (1 to kUebungsblattHoechstens, taken into that range) of `stufe`
// (1 to 4, likewise) on `seite`: the tasks of the numbers from `ersteNummer` on, in order, the
// number after 9999 being 1 (a number outside 1 to 9999 is taken modulo 9999). Cannot fail.
Uebungsblatt ErzeugeUebungsblatt(Ergebnisgitter seite, int stufe, int anzahl, int ersteNummer);
