#include "floating_point_fault.h"

#include <cmath>

namespace {

const char* Meldung(Gleitkommafehler art) {
    switch (art) {
    case Gleitkommafehler::DivisionDurchNull:
        return "Gleitkommadivision durch Null";
    case Gleitkommafehler::UngueltigeOperation:
        return "Ungültige Gleitkommaoperation";
    case Gleitkommafehler::Ueberlauf:
        return "Gleitkommaüberlauf";
    }
    return "Ungültige Gleitkommaoperation";
}

} // namespace

EMathError::EMathError(Gleitkommafehler art) : std::runtime_error(Meldung(art)), art_(art) {}

Extended Dividiere(Extended dividend, Extended divisor) {
    // Checked before dividing, so a fault leaves nothing half done and no trap is needed.
    if (divisor == 0) {
        throw EMathError(dividend == 0 ? Gleitkommafehler::UngueltigeOperation
                                       : Gleitkommafehler::DivisionDurchNull);
    }
    return dividend / divisor;
}

double SpeichereDouble(Extended x) {
    // The conversion rounds to nearest; a result below the double range becomes a subnormal
    // or 0 without a fault, one beyond it becomes infinite and is refused.
    const double gespeichert = static_cast<double>(x);
    if (std::isinf(gespeichert)) {
        throw EMathError(Gleitkommafehler::Ueberlauf);
    }
    return gespeichert;
}
