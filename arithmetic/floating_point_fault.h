#pragma once

#include "extended.h"

#include <stdexcept>

enum class FaultKind { ZeroDivide, InvalidOp, Overflow };

// A floating-point fault of the arithmetic. what() is its German message (UTF-8):
// "Gleitkommadivision durch Null", "Ungültige Gleitkommaoperation" or "Gleitkommaüberlauf".
class EMathError : public std::runtime_error {
public:
    explicit EMathError(FaultKind kind);
    FaultKind Kind() const noexcept { return kind_; }

private:
    FaultKind kind_;
};

// Gives dividend / divisor in extended precision.
// Throws EMathError ZeroDivide when the divisor is 0, InvalidOp when both are 0.
Extended Dividiere(Extended dividend, Extended divisor);

// Gives x rounded to double (to nearest, ties to even), as for a store into a record.
// Throws EMathError Overflow when the rounded value lies beyond the double range.
double SpeichereDouble(Extended x);
