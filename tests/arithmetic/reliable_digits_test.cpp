#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "reliable_digits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ReliableDigits = DecimalCommaTest;

struct Fall {
    const char* wert;
    const char* fehler;
    const char* untere;
    const char* obere;
    std::optional<std::string> erwartet;
};

void ErwarteFaelle(std::initializer_list<Fall> faelle) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.wert) + " ± " + fall.fehler);
        EXPECT_EQ(RundeZuverlaessig(fall.wert, fall.fehler, fall.untere, fall.obere),
                  fall.erwartet);
    }
}

// Error rounded up to one significant digit, two after a first digit 1 or 2; value to the same
// place with a tie away from zero; bounds outwards.
TEST_F(ReliableDigits, FixedForm) {
    ErwarteFaelle({
        // the worked example's combinations
        {"37,5", "6,4", "31,125", "43,925", "37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 44"},
        {"15,5", "0,55", "14,95", "16,05", "15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1"},
        {"4,16666666666667", "0,73142857142857", "3,55714285714286", "5,02",
         "4,16666666666667 ± 0,73142857142857 → 4,2 ± 0,8; 3,5 ≤ x ≤ 5,1"},
        // an error of exactly one digit is kept, the value gains the zeros of its place
        {"12,5", "0,05", "12,45", "12,55", "12,5 ± 0,05 → 12,50 ± 0,05; 12,45 ≤ x ≤ 12,55"},
        {"3", "0,5", "2,5", "3,5", "3 ± 0,5 → 3,0 ± 0,5; 2,5 ≤ x ≤ 3,5"},
        // first digit 1 or 2: two digits, also for an error of exactly 0,1
        {"5", "0,1", "4,9", "5,1", "5 ± 0,1 → 5,00 ± 0,10; 4,90 ≤ x ≤ 5,10"},
        {"2,3456", "0,123", "2,2226", "2,4686", "2,3456 ± 0,123 → 2,35 ± 0,13; 2,22 ≤ x ≤ 2,47"},
        {"4,16666666666667", "1,46285714285714", "3,55714285714286", "5,02",
         "4,16666666666667 ± 1,46285714285714 → 4,2 ± 1,5; 3,5 ≤ x ≤ 5,1"},
        // rounding up carries into the next place, which keeps the place chosen
        {"7,3", "0,96", "6,34", "8,26", "7,3 ± 0,96 → 7,3 ± 1,0; 6,3 ≤ x ≤ 8,3"},
        {"9,96", "0,3", "9,66", "10,26", "9,96 ± 0,3 → 10,0 ± 0,3; 9,6 ≤ x ≤ 10,3"},
        // a tie goes away from zero on both sides; bounds outwards on both sides
        {"2,25", "0,3", "1,95", "2,55", "2,25 ± 0,3 → 2,3 ± 0,3; 1,9 ≤ x ≤ 2,6"},
        {"-2,25", "0,3", "-2,55", "-1,95", "-2,25 ± 0,3 → -2,3 ± 0,3; -2,6 ≤ x ≤ -1,9"},
        {"2,2499", "0,3", "1,9499", "2,5499", "2,2499 ± 0,3 → 2,2 ± 0,3; 1,9 ≤ x ≤ 2,6"},
        // a negative difference, a value of 0, an error of tens
        {"-3", "0,5", "-3,5", "-2,5", "-3 ± 0,5 → -3,0 ± 0,5; -3,5 ≤ x ≤ -2,5"},
        {"0", "1", "-1", "1", "0 ± 1 → 0,0 ± 1,0; -1,0 ≤ x ≤ 1,0"},
        {"1234", "60", "1174", "1294", "1234 ± 60 → 1230 ± 60; 1170 ≤ x ≤ 1300"},
        // a value whose digits all lie below the place kept
        {"0,005", "0,3", "-0,295", "0,305", "0,005 ± 0,3 → 0,0 ± 0,3; -0,3 ≤ x ≤ 0,4"},
        // a tiny error beside a value of fixed form keeps the fixed form
        {"0,00012345", "5E-9", "0,000123445", "0,000123455",
         "0,00012345 ± 5E-9 → 0,000123450 ± 0,000000005; 0,000123445 ≤ x ≤ 0,000123455"},
        // a value that rounds to 0 next to a larger error
        {"1,2E-5", "3E-4", "-0,0002888", "0,0003012",
         "1,2E-5 ± 3E-4 → 0,0000 ± 0,0003; -0,0003 ≤ x ≤ 0,0004"},
    });
}

// Beyond the fixed range of number texts the figures share the power of ten of the larger of
// value and error.
TEST_F(ReliableDigits, PowerOfTenForm) {
    ErwarteFaelle({
        {"1E-5", "5E-6", "5E-6", "1,5E-5",
         "1E-5 ± 5E-6 → (1,0 ± 0,5) · 10⁻⁵; 0,5 · 10⁻⁵ ≤ x ≤ 1,5 · 10⁻⁵"},
        {"1,2345E-5", "5E-8", "1,2295E-5", "1,2395E-5",
         "1,2345E-5 ± 5E-8 → (1,235 ± 0,005) · 10⁻⁵; 1,229 · 10⁻⁵ ≤ x ≤ 1,240 · 10⁻⁵"},
        {"1,5E20", "2E18", "1,48E20", "1,52E20",
         "1,5E20 ± 2E18 → (1,500 ± 0,020) · 10²⁰; 1,480 · 10²⁰ ≤ x ≤ 1,520 · 10²⁰"},
        // rounding the value up reaches the next power
        {"9,96E-6", "9,6E-7", "9E-6", "1,092E-5",
         "9,96E-6 ± 9,6E-7 → (1,00 ± 0,10) · 10⁻⁵; 0,90 · 10⁻⁵ ≤ x ≤ 1,10 · 10⁻⁵"},
        {"3", "5E20", "-5E20", "5E20", "3 ± 5E20 → (0 ± 5) · 10²⁰; -5 · 10²⁰ ≤ x ≤ 5 · 10²⁰"},
        {"1,1E-300", "1E-311", "1,1E-300", "1,1E-300",
         "1,1E-300 ± 1E-311 → (1,100000000000 ± 0,000000000010) · 10⁻³⁰⁰; "
         "1,100000000000 · 10⁻³⁰⁰ ≤ x ≤ 1,100000000000 · 10⁻³⁰⁰"},
    });
}

TEST_F(ReliableDigits, NothingToRoundOrNothingToShow) {
    ErwarteFaelle({
        {"5", "0", "5", "5", "5 ± 0: ohne Fehler, kein Runden nötig"},
        // cells that cannot be computed, cells never written, other separators
        {"x", "x", "x", "x", std::nullopt},
        {"12,5", "", "12,45", "12,55", std::nullopt},
        {"12.5", "0,05", "12,45", "12,55", std::nullopt},
        {"12,5", "0,05", "12,45", "12,55E", std::nullopt},
        // a negative error has no reliable digits
        {"12,5", "-8,35", "-12,55", "4,15", std::nullopt},
    });
}

// The rounded forms take the separator in force, as the number texts do.
TEST_F(ReliableDigits, DecimalPoint) {
    SetzeDezimaltrenner('.');
    ErwarteFaelle({
        {"15.5", "0.55", "14.95", "16.05", "15.5 ± 0.55 → 15.5 ± 0.6; 14.9 ≤ x ≤ 16.1"},
        {"1.2345E-5", "5E-8", "1.2295E-5", "1.2395E-5",
         "1.2345E-5 ± 5E-8 → (1.235 ± 0.005) · 10⁻⁵; 1.229 · 10⁻⁵ ≤ x ≤ 1.240 · 10⁻⁵"},
        {"15,5", "0,55", "14,95", "16,05", std::nullopt},
    });
}

} // namespace
