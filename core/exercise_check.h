#pragma once

#include "core/exercise_task.h"

#include <array>
#include <string>

// The checker of the "Üben" window: it judges each of the pupil's seven figures against
// Tovalin's (Musterloesung) and names the mistake. All texts are German (UTF-8) and read
// numbers with the decimal separator in force.
//
// A figure is right when it equals Tovalin's figure rounded to the place of the pupil's last
// digit (a tie either way) and the pupil gave at least three significant digits, or all of
// them down to the last digit of Tovalin's figure where that has fewer than three. The pupil's
// significant digits run from the first digit that is not 0 to the last digit typed, so for 9,5
// "9,5" and "9,50" are right and "10" is not. A cell Tovalin shows as "x" is answered with "x".
//
// Folgefehler: a figure that is right, by the same rule, for the pupil's own figures it is
// computed from counts as right; where one of those figures was wrong the verdict says so.
// Tovalin computes the figures in this order, and each is judged only on figures before it:
//   combination: value; upper and lower bound; spread (bounds); absolute error (spread);
//     relative error (absolute error and value); spread in percent (spread and value, or twice
//     the relative error);
//   quantity: value; the error as given; the other error (value and given error); the bounds
//     (value and absolute error); the spread (twice the absolute error, or the bounds); the
//     spread in percent (as for a combination).
// This holds for a wrong value as well: a teacher marks a relative error computed rightly from
// a wrong value as a Folgefehler, and so does the checker. A figure the pupil left empty, or
// that is no number, is replaced by Tovalin's in those computations.
//
// A wrong figure is tried against the typical mistakes in this order, and the first that gives
// the pupil's figure is named: 1. upper and lower bound swapped; 2. the difference's bounds as
// O₁ − O₂ or U₁ − U₂; 3. the product's bounds as G₁ · G₂ ± (E₁ + E₂); 4. the quotient's upper
// bound as O₁ : O₂ (and its lower bound as U₁ : U₂); 5. the absolute error of a sum or difference
// as E₁ − E₂ (either way round), of a product as E₁ · E₂; 6. the spread as the absolute error
// (and the spread in percent as the relative error); 7. a percentage without · 100, or divided
// by G₁ or G₂ instead of the combination's value (and, for an absolute error from a relative
// one, without : 100); 8. the automatic error as a whole unit of the last digit; 9. the sign
// lost; 10. rounded too early: right to two significant digits, not to three. A mistake matches
// when the pupil's figure is right, by the rule above, for the figure the mistake gives. Between
// 9 and 10 comes a figure that is right at its own place but has too few digits ("zu stark
// gerundet"): a figure that a mistake gives exactly ("0,1" for the automatic error 0,05 of 12,5)
// is named by it first. A wrong figure that matches none gets "falsch: " and its rule (Tipp).
// The rules write the quantities' values G₁ and G₂, as the working does, and their absolute
// errors E₁ and E₂. Every percentage, the pupil's routes included, is taken of the value's
// magnitude as the grids take it (ProzentVomBetrag), so it is never negative; the rules then
// name the value |Größe| where it is negative, as the working does.

inline constexpr int kFigurenzahl = 7;

// The pupil's texts for rows 1 to 7 (kZeileWert …) at index zeile - 1, as typed.
using Antworten = std::array<std::string, kFigurenzahl>;

enum class Wertung { Leer, Richtig, Falsch };

struct Urteil {
    Wertung wertung = Wertung::Leer;
    std::string zeichen;      // "✓", "✗", or "" for an empty field
    std::string beschreibung; // "richtig", "richtig (Folgefehler: …)", "falsch: …"; "" when empty
};

struct Pruefung {
    std::array<Urteil, kFigurenzahl> urteile; // by row, at index zeile - 1
    int richtig = 0;
    std::string zusammenfassung; // "5 von 7 richtig", "3 von 7 richtig, 2 nicht ausgefüllt"
    // What a screen reader announces: the summary and the names of the wrong figures.
    std::string ansage;
};

// Takes a task as ErzeugeAufgabe or AufgabeAusEingaben gives it and the pupil's seven texts;
// gives the verdict on each. An empty field (blanks alone) is not judged. Never throws.
Pruefung Pruefe(const Aufgabe& aufgabe, const Antworten& antworten);

// The rule of the figure in row `zeile`, without its numbers: "Obere Grenze der Differenz =
// O₁ − U₂", "Obere Grenze des Produkts = das größte der vier Produkte O₁·O₂, O₁·U₂, U₁·O₂,
// U₁·U₂", "Absoluter Fehler = eine halbe Einheit der letzten Ziffer der Größe", "Relativer
// Fehler der Differenz in % = Absoluter Fehler : |Größe| · 100" where the difference is negative.
// "" for a row outside 1 to 7.
std::string Tipp(const Aufgabe& aufgabe, int zeile);

// The accessible name of the pupil's field for row `zeile`: "Deine Lösung: Größe",
// "Deine Lösung: Relativer Fehler in %"; "" outside 1 to 7.
std::string Feldname(int zeile);

// The label beside that field, as the grids label the row: "Größe:", "Relativer Fehler in %:";
// "" outside 1 to 7.
std::string Feldbeschriftung(int zeile);
