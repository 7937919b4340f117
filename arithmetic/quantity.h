#pragma once

#include "extended.h"
#include "floating_point_fault.h"

#include <optional>

// The seven figures of one quantity, in their stored order. All 0 until first set. A percentage
// of the value 0 cannot be computed: the two percent figures are then none, so that nobody takes
// them for numbers.
struct TGroesse {
    double Wert = 0;
    double ObereGrenze = 0;
    double UntereGrenze = 0;
    double Schwankungsbreite = 0;
    std::optional<double> SchwankungsbreiteProzent = 0;
    double AbsoluterFehler = 0;
    std::optional<double> RelativerFehler = 0;
};

enum class Fehlerquelle { Automatisch, Manuell };
enum class Fehlerart { Absolut, Relativ };

// Sets all seven figures of `groesse` from the value and the error the user chose: the automatic
// error, or the entered error as absolute error or as relative error in percent (the kind is
// ignored with the automatic source).
// A value of 0 is a quantity like any other, but no figure is a percentage of it: those that would
// be are set to none, and the fault of the first of them is given (DivisionDurchNull, or
// UngueltigeOperation when its dividend is 0 too). Gives nothing when all seven are numbers.
// Throws EMathError Ueberlauf when a figure lies beyond the double range; figures stored before it
// keep their new values, the others their previous ones.
std::optional<EMathError> SetzeGroesse(TGroesse& groesse, double wert, double autoFehler,
                                       double eingegebenerFehler, Fehlerquelle quelle,
                                       Fehlerart art);

// From Wert and AbsoluterFehler: writes the other five figures. Gives and throws as SetzeGroesse.
std::optional<EMathError> AusAbsolutemFehler(TGroesse& groesse);

// From Wert and RelativerFehler, which must not be none (else std::bad_optional_access): writes
// the other five figures. Gives and throws as SetzeGroesse.
std::optional<EMathError> AusRelativemFehler(TGroesse& groesse);

// Gives `anteil` in percent of the magnitude of `wert`, (anteil / |wert|) × 100 in extended: the
// rule of the relative error and of the spread in percent, of a quantity and of a combination
// alike, so that neither is ever negative.
// Throws EMathError DivisionDurchNull when `wert` is 0, UngueltigeOperation when `anteil` is 0 too.
Extended ProzentVomBetrag(Extended anteil, Extended wert);
