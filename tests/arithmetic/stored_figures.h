#pragma once

#include "quantity.h"

#include <array>
#include <optional>

using Figuren = std::array<std::optional<double>, 7>;

// The seven figures of a record in stored order, to compare records whole and to name each
// figure as the record holds it.
inline Figuren InSpeicherfolge(const TGroesse& g) {
    return {g.Wert,
            g.ObereGrenze,
            g.UntereGrenze,
            g.Schwankungsbreite,
            g.SchwankungsbreiteProzent,
            g.AbsoluterFehler,
            g.RelativerFehler};
}
