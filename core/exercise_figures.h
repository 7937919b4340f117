#pragma once

#include "core/exercise_task.h"
#include "core/result_grids.h"
#include "core/window_core.h"
#include "core/working.h"

#include <string>

// Tovalin's own figures of a task: its quantities entered into a window's core (Fensterkern) as
// a pupil would enter them in the main window, so that every figure comes from the code the
// grids use, written as the grids write it, under the decimal separator in force.
class Musterloesung {
public:
    // Enters the task's quantities: quantity 1, then quantity 2 where the page has one; an
    // automatic error by leaving the value field, an error by hand by choosing "manuell" (and
    // "relativ"). A fault is kept as the grids keep it (its cells as far as they came).
    explicit Musterloesung(const Aufgabe& aufgabe);

    // The text of the task's figure in row `zeile` (1 to 7, kZeileWert …) as its grid shows it:
    // a number text, "x", or "" when the grid shows nothing there.
    std::string Figur(int zeile) const;

    // The text of row `zeile` of quantity `g`'s own column, as the page's grid shows it.
    std::string Operand(Groesse g, int zeile) const;

    // The working of the figure in row `zeile`, as its cell in the grid gives it (for an "x",
    // why it cannot be computed).
    std::string Rechenweg(int zeile) const;

    // The working of the whole page, as the Rechenweg window shows it.
    Rechenwegseite Loesungsweg() const;

private:
    Ergebnisgitter seite_;
    int spalte_; // the column of the task's figures
    Fensterkern kern_;
};
