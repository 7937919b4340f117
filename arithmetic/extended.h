#pragma once

#include <cfloat>

// All arithmetic runs in the x87 extended format: 64-bit significand, 15-bit exponent.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "Tovalin needs long double to be the x87 80-bit extended format");

using Extended = long double;
