// ZahlZuText and TextZuZahl on any 80-bit pattern: the text is well formed, it reads back to a
// value within its 15 digits of the original, and that value is written as the same text.

#include "fuzz_input.h"
#include "number_text.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kExtendedBytes = 10;
constexpr std::size_t kLongestNumberText = 23;
// The text is D cut to 15 digits and D is |x| rounded to 18 (off by one beyond 10^27): half a
// unit of the 15th digit plus one and a half of the 18th, relative to a leading digit 1, plus
// the rounding of the reading.
constexpr long double kLargestRelativeError = 5.016e-15L;

int ExponentField(const std::uint8_t* bytes) {
    return (bytes[8] | (bytes[9] << 8)) & 0x7fff;
}

// Exponent field not 0 but the integer bit clear: an encoding the x87 unit refuses to
// compute with and the arithmetic never produces.
bool IsUnnormal(const std::uint8_t* bytes) {
    return ExponentField(bytes) != 0 && (bytes[7] & 0x80) == 0;
}

bool IsWellFormed(const std::string& text) {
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
    TextAfterSeparatorChoice(data + kExtendedBytes, 1);
    long double x = 0;
    std::memcpy(&x, data, kExtendedBytes);
    if (!std::isfinite(x)) {
        return 0;
    }
    const std::string text = ZahlZuText(x);
    if (IsUnnormal(data)) {
        return 0; // only that writing it does not crash
    }
    Require(IsWellFormed(text));
    const Extended readBack = TextZuZahl(text);
    // Zero, subnormals and pseudo-denormals, and only they, are written "0".
    Require((text == "0") == (ExponentField(data) == 0));
    if (text == "0") {
        Require(readBack == 0);
        return 0;
    }
    Require(std::fabs(readBack - x) <= kLargestRelativeError * std::fabs(x));
    // A text below the extended range reads back subnormal, and a subnormal is written "0".
    if (std::fabs(readBack) >= LDBL_MIN) {
        Require(ZahlZuText(readBack) == text);
    }
    return 0;
}
