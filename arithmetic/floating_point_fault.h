#pragma once

#include "extended.h"

#include <stdexcept>

// The three kinds of floating-point fault; underflow and inexact results are none.
enum class Gleitkommafehler { DivisionDurchNull, UngueltigeOperation, Ueberlauf };

// A floating-point fault of the arithmetic. what() is its German message (UTF-8):
// "Gleitkommadivision durch Null", "Ungültige Gleitkommaoperation" or "Gleitkommaüberlauf".
class EMathError : public std::runtime_error {
public:
    explicit EMathError(Gleitkommafehler art);
    Gleitkommafehler Art() const noexcept { return art_; }

private:
    Gleitkommafehler art_;
};

// Gives dividend / divisor in extended precision.
// Throws EMathError DivisionDurchNull when the divisor is 0, UngueltigeOperation when both are 0.
Extended Dividiere(Extended dividend, Extended divisor);

// Gives x rounded to double (to nearest, ties to even), as for a store into a record.
// Throws EMathError Ueberlauf when the rounded value lies beyond the double range.
double SpeichereDouble(Extended x);
