#include "core/separator_change.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the old mark changes: the other mark, letters, blanks and characters beyond ASCII stay,
// and a text without the old mark comes back as it was.
TEST(SeparatorChange, ATextIsSpeltWithTheNewMarkInPlaceOfTheOld) {
    struct Fall {
        const char* text;
        char alt;
        char neu;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"12,5", ',', '.', "12.5"}, {"12.5", '.', ',', "12,5"},
        {"0", ',', '.', "0"},       {"", ',', '.', ""},
        {"1.5", ',', '.', "1.5"},   {"1,5.3", ',', '.', "1.5.3"},
        {",,", ',', '.', ".."},     {"1,5E-7", ',', '.', "1.5E-7"},
        {"x", ',', '.', "x"},       {"12,5 € ½,", ',', ';', "12;5 € ½;"},
        {"12,5", ',', ',', "12,5"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(TextMitTrenner(fall.text, fall.alt, fall.neu), fall.erwartet) << fall.text;
    }
}

} // namespace
