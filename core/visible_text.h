#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What an entry field keeps of any text that reaches it, in every view: all but line breaks
// (U+000A, U+000D), tabs (U+0009) and the invisible formatting characters (Unicode 15 general
// category Cf, such as U+00AD, U+200E, U+200F, U+202E, U+FEFF, U+E0001), so that the text a field
// shows is the text that is read.

// Whether the code point `zeichen` is one that entry fields drop.
bool IstUnsichtbar(char32_t zeichen);

// An entry's text in UTF-16 and a caret position in it, in code units.
struct SichtbarerText {
    std::u16string text;
    std::size_t stelle = 0;
};

// Takes a text in UTF-16, in which a surrogate without its partner is a character of its own
// (and kept), and a caret position in it in code units (one beyond the end counts as the end);
// gives the text without its invisible characters and where the position lies among the
// characters kept: moved back by every code unit dropped before it, two for a character beyond
// the basic plane, a position inside a dropped pair counting as before the pair. Cannot fail.
SichtbarerText NurSichtbares(std::u16string_view text, std::size_t stelle);
