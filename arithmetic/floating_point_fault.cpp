#include "floating_point_fault.h"

#include <cmath>

namespace {

const char* Meldung(FaultKind kind) {
    switch (kind) {
    case FaultKind::ZeroDivide:
        return "Gleitkommadivision durch Null";
    case FaultKind::InvalidOp:
        return "Ungültige Gleitkommaoperation";
    case FaultKind::Overflow:
        return "Gleitkommaüberlauf";
    }
    return "Ungültige Gleitkommaoperation";
}

} // namespace

EMathError::EMathError(FaultKind kind) : std::runtime_error(Meldung(kind)), kind_(kind) {}

Extended Dividiere(Extended dividend, Extended divisor) {
    // Checked before dividing, so a fault leaves nothing half done and no trap is needed.
    if (divisor == 0) {
        throw EMathError(dividend == 0 ? FaultKind::InvalidOp : FaultKind::ZeroDivide);
    }
    return dividend / divisor;
}

double SpeichereDouble(Extended x) {
    // The conversion rounds to nearest; a result below the double range becomes a subnormal
    // or 0 without a fault, one beyond it becomes infinite and is refused.
    const double gespeichert = static_cast<double>(x);
    if (std::isinf(gespeichert)) {
        throw EMathError(FaultKind::Overflow);
    }
    return gespeichert;
}
