#pragma once

#include "extended.h"

// The seven figures of one quantity, in their stored order. All 0 until first set.
struct TGroesse {
    double Wert = 0;
    double ObereGrenze = 0;
    double UntereGrenze = 0;
    double Schwankungsbreite = 0;
    double SchwankungsbreiteProzent = 0;
    double AbsoluterFehler = 0;
    double RelativerFehler = 0;
};

enum class Fehlerquelle { Automatisch, Manuell };
enum class Fehlerart { Absolut, Relativ };

// Sets all seven figures of `groesse` from the value and the error the user chose: the automatic
// error, or the entered error as absolute error or as relative error in percent (the kind is
// ignored with the automatic source).
// Throws EMathError on a division by zero, 0 / 0 or an overflow; figures stored before the
// faulting step keep their new values, the others their previous ones.
void SetzeGroesse(TGroesse& groesse, double wert, double autoFehler, double eingegebenerFehler,
                  Fehlerquelle quelle, Fehlerart art);

// From Wert and AbsoluterFehler: writes the other five figures. Faults as SetzeGroesse.
void AusAbsolutemFehler(TGroesse& groesse);

// From Wert and RelativerFehler: writes the other five figures. Faults as SetzeGroesse.
void AusRelativemFehler(TGroesse& groesse);

// Gives `anteil` in percent of the magnitude of `wert`, (anteil / |wert|) × 100 in extended: the
// rule of the relative error and of the spread in percent, of a quantity and of a combination
// alike, so that neither is ever negative.
// Throws EMathError DivisionDurchNull when `wert` is 0, UngueltigeOperation when `anteil` is 0 too.
Extended ProzentVomBetrag(Extended anteil, Extended wert);
