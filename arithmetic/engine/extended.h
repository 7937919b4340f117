#pragma once

// All arithmetic runs in the x87 extended format: 64-bit significand, 15-bit exponent, rounding
// to nearest with ties to even. On x86-64 with GCC or Clang that is the hardware's long double,
// at no cost. On every other target, and wherever TOVALIN_SOFT_EXTENDED is defined (the build
// option of that name), it is SoftExtended, which gives the same bits in software. No other
// file knows which of the two is in use.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) &&                            \
    !defined(TOVALIN_SOFT_EXTENDED)

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double on x86-64 is the x87 80-bit extended format");

using Extended = long double;

#else

#include "soft_extended.h"

using Extended = SoftExtended;

#endif
