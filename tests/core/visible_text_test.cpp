#include "core/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VisibleText, DropsInvisibleCharactersAndKeepsTheCaretAmongTheOthers) {
    struct Fall {
        std::u16string text;
        std::size_t stelle;
        std::u16string sichtbar;
        std::size_t neueStelle;
    };
    // U+E0001 (a language tag) is a format character beyond the basic plane: two code units,
    // and a caret between them counts as before it.
    const Fall faelle[] = {
        {u"12,5", 2, u"12,5", 2},
        {u"12,5\t", 5, u"12,5", 4},
        {u"\r\n3", 3, u"3", 1},
        {u"1\u200E2,5", 5, u"12,5", 4},
        {u"1\u200E2,5", 1, u"12,5", 1},
        {u"\u202E12\u200F", 0, u"12", 0},
        {u"\uFEFF1\u00AD2", 4, u"12", 2},
        {u"1\U000E00012", 3, u"12", 1},
        {u"1\U000E00012", 2, u"12", 1},
        {u"1\U000E00012", 4, u"12", 2},
        // "\U000E00012," pasted into "1|5": the caret after what was kept.
        {u"1\U000E00012,5", 5, u"12,5", 3},
        {u"1\u00A02 €", 5, u"1\u00A02 €", 5},
        // A surrogate without its partner is a character of its own, and stays.
        {std::u16string{u'1', char16_t(0xD800), u'\u200E', u'2'}, 4,
         std::u16string{u'1', char16_t(0xD800), u'2'}, 3},
        {std::u16string{char16_t(0xDC01), u'\t'}, 2, std::u16string{char16_t(0xDC01)}, 1},
        // A caret beyond the end counts as the end.
        {u"1\u200E", 9, u"1", 1},
        {u"", 0, u"", 0},
    };
    for (const Fall& f : faelle) {
        const SichtbarerText ergebnis = NurSichtbares(f.text, f.stelle);
        EXPECT_EQ(ergebnis.text, f.sichtbar) << "case " << (&f - faelle);
        EXPECT_EQ(ergebnis.stelle, f.neueStelle) << "case " << (&f - faelle);
    }
}

TEST(VisibleText, InvisibleAreLineBreaksTabsAndFormatCharactersAtTheEdgesOfTheirRanges) {
    for (char32_t c : {U'\n',
                       U'\r',
                       U'\t',
                       U'\u00AD',
                       U'\u0600',
                       U'\u0605',
                       U'\u061C',
                       U'\u200B',
                       U'\u200F',
                       U'\u202A',
                       U'\u202E',
                       U'\u2066',
                       U'\u206F',
                       U'\uFEFF',
                       U'\uFFFB',
                       char32_t(0x13439),
                       char32_t(0x1343F),
                       char32_t(0xE0001),
                       char32_t(0xE0020),
                       char32_t(0xE007F)})
        EXPECT_TRUE(IstUnsichtbar(c)) << std::hex << std::uint32_t(c);
    for (char32_t c : {U' ', U'\u000B', U'\u00A0', U'\u0606', U'\u2065', U'\u2070', U'\uFFFC',
                       char32_t(0x13440), char32_t(0xE0000), char32_t(0xE0080), char32_t(0xD800),
                       char32_t(0x10FFFF), char32_t(0x110000)})
        EXPECT_FALSE(IstUnsichtbar(c)) << std::hex << std::uint32_t(c);
}

} // namespace
