/*
 * Splits an Extended into sign, biased exponent and significand, and joins them again, by copying
 * bytes at fixed offsets, so no arithmetic rounds or normalises the bits on the way.
 */
#include "extended_format.h"

#include <cstring>

namespace {

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentMask = 0x7fff;
// In memory the significand comes first, then sign and exponent in one 16-bit word.
constexpr std::size_t kSignAndExponentOffset = sizeof(std::uint64_t);

// Only a lower bound: ten bytes are copied, while long double on x86-64 takes sixteen with its
// padding.
static_assert(sizeof(Extended) >= kSignAndExponentOffset + sizeof(std::uint16_t));

} // namespace

ExtendedBits bitsOf(Extended x) noexcept {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent,
                reinterpret_cast<const unsigned char*>(&x) + kSignAndExponentOffset,
                sizeof signAndExponent);
    return {(signAndExponent & kSignBit) != 0,
            static_cast<std::uint16_t>(signAndExponent & kExponentMask), significand};
}

Extended fromBits(ExtendedBits bits) noexcept {
    // The mask keeps an exponent above 0x7fff out of the sign bit; negative with exponent 0x3fff
    // gives 0xbfff.
    const auto signAndExponent = static_cast<std::uint16_t>((bits.negative ? kSignBit : 0) |
                                                            (bits.biasedExponent & kExponentMask));
    Extended x = 0;
    // Bytes into a trivially copyable value, whichever type Extended is.
    void* bytes = &x;
    std::memcpy(bytes, &bits.significand, sizeof bits.significand);
    std::memcpy(static_cast<unsigned char*>(bytes) + kSignAndExponentOffset, &signAndExponent,
                sizeof signAndExponent);
    return x;
}
