#pragma once

#include "extended.h"
#include "x87_fields.h"

// Code that needs the bits of an Extended reaches them only through bitsOf and fromBits.

// Takes any value; gives its fields. Never fails.
ExtendedBits bitsOf(Extended x) noexcept;

// Takes fields with biasedExponent <= kSpecialBiasedExponent, including encodings that
// arithmetic never makes (unnormals, pseudo-denormals, pseudo-infinities); gives the value
// they encode. Never fails.
Extended fromBits(ExtendedBits bits) noexcept;
