/*
 * Builds 80-bit extended values from chosen bits, writes them as hex, and draws bounded integers
 * from the caller's generator. Both conversions rely on one little-endian layout: significand in
 * bytes 0 to 7, sign and exponent in 8 and 9.
 */
#include "oracle_cases.h"

#include <cstdio>
#include <cstring>

long double ExtendedFromBits(bool negative, int biasedExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    // biasedExponent must stay within 0 to 0x7fff, or it spills into the sign bit; 0x3fff with
    // significand 2^63 gives 1.0.
    const int signAndExponent = (negative ? 0x8000 : 0) | biasedExponent;
    bytes[8] = static_cast<unsigned char>(signAndExponent & 0xff);
    bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

std::string HexBits(long double x) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof x);
    std::string hex;
    // Starts at byte 9 because anything above it is padding, whose content is not part of the
    // value.
    for (int i = 9; i >= 0; --i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        hex += pair;
    }
    return hex;
}

std::int64_t Draw(std::mt19937_64& random, std::int64_t low, std::int64_t high) {
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // Rejection keeps the draw unbiased without relying on a library distribution.
    const std::uint64_t limit = span == 0 ? 0 : UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // With span 10 the limit is UINT64_MAX - 5, a multiple of 10, so each remainder is equally
    // likely.
    do {
        r = random();
    } while (span != 0 && r >= limit);
    return low + static_cast<std::int64_t>(span == 0 ? r : r % span);
}
