/*
 * Filters invisible characters out of UTF-16 text while keeping a caret in step. The text is
 * walked by code point, surrogate pairs being joined first, because the lookup table holds code
 * points beyond 16 bits.
 */
#include "core/visible_text.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// General category Cf of Unicode 15.0 (unchanged up to 17.0), as inclusive ranges in order.
struct Bereich {
    char32_t von, bis;
};
constexpr std::array<Bereich, 21> kFormatzeichen = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

bool IstHoch(char16_t einheit) {
    return einheit >= 0xD800 && einheit <= 0xDBFF;
}

bool IstTief(char16_t einheit) {
    return einheit >= 0xDC00 && einheit <= 0xDFFF;
}

} // namespace

bool IstUnsichtbar(char32_t zeichen) {
    // These three are control characters (category Cc), so the table of format characters does not
    // hold them.
    if (zeichen == U'\n' || zeichen == U'\r' || zeichen == U'\t') {
        return true;
    }
    // Finds the first range that starts after the character; only the range before it can contain
    // it, which needs the table sorted and free of overlaps. U+200E lands on the range from U+200B
    // and is within its end U+200F; U+2010 lands there too but lies past the end.
    const auto danach =
        std::upper_bound(kFormatzeichen.begin(), kFormatzeichen.end(), zeichen,
                         [](char32_t z, const Bereich& bereich) { return z < bereich.von; });
    return danach != kFormatzeichen.begin() && zeichen <= std::prev(danach)->bis;
}

SichtbarerText NurSichtbares(std::u16string_view text, std::size_t stelle) {
    SichtbarerText ergebnis;
    ergebnis.text.reserve(text.size());
    const std::size_t ort = std::min(stelle, text.size());
    ergebnis.stelle = ort;
    for (std::size_t i = 0; i < text.size();) {
        const bool paar = IstHoch(text[i]) && i + 1 < text.size() && IstTief(text[i + 1]);
        const std::size_t laenge = paar ? 2 : 1;
        // The pair DB40 DC01 gives 0x10000 + 0xD0000 + 1 = U+E0001, which is dropped.
        const char32_t zeichen =
            paar ? 0x10000 + ((char32_t(text[i]) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00)
                 : char32_t(text[i]);
        if (!IstUnsichtbar(zeichen)) {
            ergebnis.text.append(text.substr(i, laenge));
        } else if (i < ort) {
            // Capped so that a caret inside a dropped pair moves only to its start: with i = 4 and
            // ort = 5 it goes back by 1, not 2.
            ergebnis.stelle -= std::min(laenge, ort - i);
        }
        i += laenge;
    }
    return ergebnis;
}
