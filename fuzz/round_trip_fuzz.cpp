// ZahlZuText and TextZuZahl on any 80-bit pattern: the text is well formed, it reads back to a
// value within its 15 digits of the original, and that value is written as the same text.

#include "extended_format.h"
#include "fuzz_input.h"
#include "number_text.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificandBytes = 8;
constexpr std::size_t kExtendedBytes = kSignificandBytes + 2;
constexpr unsigned kSignBit = 0x8000;
constexpr std::size_t kLongestNumberText = 23;
// The text is D cut to 15 digits and D is |x| rounded to 18 (off by one beyond 10^27): half a
// unit of the 15th digit plus one and a half of the 18th, relative to a leading digit 1, plus
// the rounding of the reading.
constexpr long double kLargestRelativeError = 5.016e-15L;

// The value of the first ten bytes, in the order the x87 unit stores them: the significand,
// least significant byte first, then sign and biased exponent.
Extended valueOfBytes(const std::uint8_t* bytes) {
    std::uint64_t significand = 0;
    for (int i = kSignificandBytes - 1; i >= 0; --i) {
        significand = significand << 8 | bytes[i];
    }
    const unsigned signAndExponent = bytes[kSignificandBytes] | bytes[kSignificandBytes + 1] << 8;
    return fromBits({(signAndExponent & kSignBit) != 0,
                     static_cast<std::uint16_t>(signAndExponent & kSpecialBiasedExponent),
                     significand});
}

// Exponent field not 0 but the integer bit clear: an encoding the x87 unit refuses to
// compute with and the arithmetic never produces.
bool isUnnormal(const ExtendedBits& bits) {
    return bits.biasedExponent != 0 && (bits.significand & kIntegerBit) == 0;
}

bool isWellFormed(const std::string& text) {
    if (text.empty() || text.size() > kLongestNumberText) {
        return false;
    }
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '-' || c == 'E' || c == Dezimaltrenner();
        if (!allowed) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kExtendedBytes + 1) {
        return 0;
    }
    textAfterSeparatorChoice(data + kExtendedBytes, 1);
    const Extended x = valueOfBytes(data);
    const ExtendedBits bits = bitsOf(x);
    if (!std::isfinite(x)) {
        return 0;
    }
    const std::string text = ZahlZuText(x);
    if (isUnnormal(bits)) {
        return 0; // only that writing it does not crash
    }
    require(isWellFormed(text));
    const Extended readBack = TextZuZahl(text);
    // Zero, subnormals and pseudo-denormals, and only they, are written "0".
    require((text == "0") == (bits.biasedExponent == 0));
    if (text == "0") {
        require(readBack == 0);
        return 0;
    }
    require(std::fabs(readBack - x) <= kLargestRelativeError * std::fabs(x));
    // A text below the extended range reads back subnormal, and a subnormal is written "0".
    if (std::fabs(readBack) >= LDBL_MIN) {
        require(ZahlZuText(readBack) == text);
    }
    return 0;
}
