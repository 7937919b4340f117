#pragma once

#include "extended.h"

#include <string>

// The number text of a finite extended value, derived from its exact binary value with big
// integers, one digit rule after the other: N exact, D = |x| * 10^(18-N) rounded half to even,
// the 15-digit cut on D's digits with ties away from zero, then the fixed or scientific form.
// `separator` is the decimal separator to write. x must be finite and not an unnormal.
std::string expectedNumberText(Extended x, char separator);
