#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A fixed seed keeps every run of the oracle suites on the same cases.
inline constexpr std::uint64_t kOracleSeed = 0x70'7a'6c'69'6e'2d'31'31;

// Gives the 80 bits of x as 20 hex digits, sign and exponent first, for failure messages.
std::string hexBits(long double x);

// A uniformly drawn integer in [low, high], the same on every standard library.
std::int64_t draw(std::mt19937_64& random, std::int64_t low, std::int64_t high);
