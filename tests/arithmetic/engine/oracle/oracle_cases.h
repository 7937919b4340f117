#pragma once

#include "extended.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A fixed seed keeps every run of the oracle suites on the same cases.
inline constexpr std::uint64_t kOracleSeed = 0x70'7a'6c'69'6e'2d'31'31;

// Gives the 80 bits of x as 20 hex digits, sign and exponent first, for failure messages.
std::string hexBits(Extended x);

// Gives the finite x moved by one unit in the last place towards zero or away from it, across
// the boundary between subnormals and normals as well; away from the largest value it gives
// infinity. x must not be 0 when moved towards zero.
Extended nextTowardZero(Extended x);
Extended nextAwayFromZero(Extended x);

// A uniformly drawn integer in [low, high], the same on every standard library.
std::int64_t draw(std::mt19937_64& random, std::int64_t low, std::int64_t high);
