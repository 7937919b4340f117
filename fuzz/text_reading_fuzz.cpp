// TextZuZahl on any bytes: it either gives a finite value or fails with its conversion error
// naming the text, and it leaves the floating-point control word as it found it.

#include "fuzz_input.h"
#include "number_text.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fpu_control.h>
#include <string>
#include <xmmintrin.h>

namespace {

bool isAcceptedCharacter(char c) {
    return c == ' ' || c == '+' || c == '-' || c == 'E' || c == 'e' || (c >= '0' && c <= '9') ||
           c == Dezimaltrenner();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text = textAfterSeparatorChoice(data, size);
    fpu_control_t x87Before, x87After;
    _FPU_GETCW(x87Before);
    const unsigned sseBefore = _mm_getcsr() & ~_MM_EXCEPT_MASK;
    try {
        const Extended value = TextZuZahl(text);
        require(std::isfinite(value));
        for (char c : text) {
            require(isAcceptedCharacter(c));
        }
        // The number text of any value read is itself read back to the same text.
        const std::string written = ZahlZuText(value);
        const Extended readBack = TextZuZahl(written);
        if (written == "0" || std::fabs(readBack) >= LDBL_MIN) {
            require(ZahlZuText(readBack) == written);
        }
    } catch (const EConvertError& e) {
        // Compared as C strings: what() ends at a NUL byte of the text.
        const std::string expected = "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
        require(std::strcmp(e.what(), expected.c_str()) == 0);
    }
    _FPU_GETCW(x87After);
    require(x87After == x87Before);
    require((_mm_getcsr() & ~_MM_EXCEPT_MASK) == sseBefore);
    return 0;
}
