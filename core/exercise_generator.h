#pragma once

#include "core/exercise_task.h"
#include "core/figure_working.h"
#include "core/result_grids.h"

#include <array>
#include <optional>

// Where tasks come from: drawn from a code, or taken from the main window's entries.

// The task of `code` on `seite`: the same task for the same page and code on every view and in
// every later version, for its numbers come from a splitmix64 sequence seeded by page, level
// and number, through integer arithmetic alone. Values have two to four significant digits;
// the level sets the errors (see kKleinsteStufe). Every figure of the task is a number: the
// values are never equal on Differenz, and the divisor's lower bound stays above 0 on Quotient.
// Gives nothing for a code outside the levels and numbers.
std::optional<Aufgabe> ErzeugeAufgabe(Ergebnisgitter seite, const Aufgabencode& code);

// The task of the quantities as last accepted in the main window (`eingaben` by Groesse, as the
// core keeps them): quantity 1 on Einzeln, both on the others. Gives nothing when one of them
// has not been entered, when its texts are not valid under the separator in force (it changed
// since), or when a figure the task asks for would be empty, or neither a number nor "x".
std::optional<Aufgabe> AufgabeAusEingaben(Ergebnisgitter seite,
                                          const std::array<std::optional<Eingabe>, 2>& eingaben);
