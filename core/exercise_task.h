#pragma once

#include "core/figure_working.h"
#include "core/result_grids.h"
#include "quantity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A task of the "Üben" window: the quantities whose figures a pupil computes, and the page that
// says which figures (the quantity's own on Einzeln, the combination's on the others). A task
// is drawn from a code (level and number) or taken from the main window's entries
// (exercise_generator.h). All texts are German (UTF-8) under the decimal separator in force.

// The levels: 1 automatic errors, 2 absolute errors typed by hand, 3 relative errors typed by
// hand, 4 mixed, with errors larger than the value where the page allows it.
inline constexpr int kKleinsteStufe = 1;
inline constexpr int kGroessteStufe = 4;
// The numbers of a level's tasks.
inline constexpr int kKleinsteNummer = 1;
inline constexpr int kGroessteNummer = 9999;

// A task's code, as a teacher gives it out: "2-4711" is task 4711 of level 2.
struct Aufgabencode {
    int stufe = kKleinsteStufe;
    int nummer = kKleinsteNummer;

    bool operator==(const Aufgabencode&) const = default;
};

// One quantity of a task. Its texts keep "," as the decimal mark whatever the separator, so
// that a task outlives a change of the separator; AlsEingabe writes them with the one in force.
struct Aufgabengroesse {
    std::string wert; // digits with at most one ",": "12,5"
    Fehlerquelle quelle = Fehlerquelle::Automatisch;
    Fehlerart art = Fehlerart::Absolut;
    std::string fehler; // the error typed by hand, in the same form; "" with the automatic source

    bool operator==(const Aufgabengroesse&) const = default;
};

struct Aufgabe {
    Ergebnisgitter seite = Ergebnisgitter::Einzeln;
    // Quantity 1 and 2; quantity 2 plays no part on Einzeln and is then left empty.
    std::array<Aufgabengroesse, 2> groessen;
    // The code the task was drawn from; none for a task taken from the entries.
    std::optional<Aufgabencode> code;

    bool operator==(const Aufgabe&) const = default;
};

// How many quantities the task of `seite` has: 1 on Einzeln, 2 on the others.
int Groessenzahl(Ergebnisgitter seite);

// Takes a code as typed: "2-4711", "Aufgabe 2-4711", with blanks around its parts and leading
// zeros allowed. Gives it when the level is 1 to 4 and the number 1 to 9999, else nothing.
std::optional<Aufgabencode> LiesAufgabencode(std::string_view text);

// "2-4711".
std::string SchreibeAufgabencode(const Aufgabencode& code);

// The code of a new task of `stufe` (1 to 4) from any random number of the view: its number is
// 1 + zufall mod 9999. A level outside 1 to 4 is taken as the nearest one.
Aufgabencode NeuerAufgabencode(int stufe, std::uint64_t zufall);

// The quantity as the window's entry: its texts with the decimal separator in force.
Eingabe AlsEingabe(const Aufgabengroesse& groesse);

// What the pupil is to do: "Berechne für 12,5 (Fehler autom.) und 3 (Fehler autom.) die
// Differenz.", "Berechne für 12,5 (Fehler ± 0,1) und 3 (Fehler 2 %) das Produkt.", "Berechne
// für 12,5 (Fehler autom.) die Fehler, die Grenzen und die Schwankungsbreite."
std::string Aufgabentext(const Aufgabe& aufgabe);

// "Aufgabe 2-4711", or "Aufgabe aus deinen Eingaben" for a task without a code.
std::string Aufgabenname(const Aufgabe& aufgabe);

// The window's title: "Üben: Differenz", "Üben: Einzelne Größe".
std::string Uebungstitel(Ergebnisgitter seite);

// "Stufe 2: absolute Fehler"; "" outside 1 to 4.
std::string Stufenname(int stufe);
