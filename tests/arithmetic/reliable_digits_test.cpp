#include "core/refresh.h"
#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "entry_reader.h"
#include "floating_point_fault.h"
#include "grid_rows.h"
#include "memory_cells.h"
#include "oracle/exact_binary.h"
#include "oracle/oracle_cases.h"
#include "quantity.h"
#include "reliable_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using ReliableDigits = DecimalCommaTest;

struct Fall {
    const char* wert;
    const char* fehler;
    const char* untere;
    const char* obere;
    std::optional<std::string> erwartet;
};

void ErwarteFaelle(std::initializer_list<Fall> faelle,
                   Ausgangsfehler ausgangsfehler = Ausgangsfehler::UeberNull) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.wert) + " ± " + fall.fehler);
        EXPECT_EQ(
            RundeZuverlaessig(fall.wert, fall.fehler, fall.untere, fall.obere, ausgangsfehler),
            fall.erwartet);
    }
}

// d = max(O - W, W - U) rounded up to one significant digit, two after a first digit 1 or 2,
// fixes the place; the value goes to that place with a tie away from zero, the error is the
// least multiple of the place that reaches both bounds.
TEST_F(ReliableDigits, FixedForm) {
    ErwarteFaelle({
        // the worked example's combinations: the interval holds the bounds 43,925 and 5,02
        {"37,5", "6,4", "31,125", "43,925", "37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45"},
        {"15,5", "0,55", "14,95", "16,05", "15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1"},
        {"4,16666666666667", "0,73142857142857", "3,55714285714286", "5,02",
         "4,16666666666667 ± 0,73142857142857 → 4,2 ± 0,9; 3,3 ≤ x ≤ 5,1"},
        // 5 · 5: the upper bound 30,25 lies further off than the error 5
        {"25", "5", "20,25", "30,25", "25 ± 5 → 25 ± 6; 19 ≤ x ≤ 31"},
        // a deviation of exactly one digit is kept, the value gains the zeros of its place
        {"12,5", "0,05", "12,45", "12,55", "12,5 ± 0,05 → 12,50 ± 0,05; 12,45 ≤ x ≤ 12,55"},
        {"3", "0,5", "2,5", "3,5", "3 ± 0,5 → 3,0 ± 0,5; 2,5 ≤ x ≤ 3,5"},
        // first digit 1 or 2: two digits, also for exactly 0,1
        {"5", "0,1", "4,9", "5,1", "5 ± 0,1 → 5,00 ± 0,10; 4,90 ≤ x ≤ 5,10"},
        {"2,3456", "0,123", "2,2226", "2,4686", "2,3456 ± 0,123 → 2,35 ± 0,13; 2,22 ≤ x ≤ 2,48"},
        {"4,16666666666667", "1,46285714285714", "2,70380952380953", "5,62952380952381",
         "4,16666666666667 ± 1,46285714285714 → 4,2 ± 1,5; 2,7 ≤ x ≤ 5,7"},
        {"1,2345", "0,0106", "1,2239", "1,2451",
         "1,2345 ± 0,0106 → 1,235 ± 0,012; 1,223 ≤ x ≤ 1,247"},
        {"5", "0,296", "4,704", "5,296", "5 ± 0,296 → 5,00 ± 0,30; 4,70 ≤ x ≤ 5,30"},
        // rounding d up carries into the next place, which then is the place: 0,96 → 1
        {"7,3", "0,96", "6,34", "8,26", "7,3 ± 0,96 → 7 ± 2; 5 ≤ x ≤ 9"},
        {"0,5", "0,000965", "0,499035", "0,500965",
         "0,5 ± 0,000965 → 0,500 ± 0,001; 0,499 ≤ x ≤ 0,501"},
        // the value carries: 9,96 → 10,0, and the error grows past d to reach the lower bound
        {"9,96", "0,3", "9,66", "10,26", "9,96 ± 0,3 → 10,0 ± 0,4; 9,6 ≤ x ≤ 10,4"},
        // a tie goes away from zero on both sides; just below a tie goes down
        {"2,25", "0,3", "1,95", "2,55", "2,25 ± 0,3 → 2,3 ± 0,4; 1,9 ≤ x ≤ 2,7"},
        {"-2,25", "0,3", "-2,55", "-1,95", "-2,25 ± 0,3 → -2,3 ± 0,4; -2,7 ≤ x ≤ -1,9"},
        {"2,2499", "0,3", "1,9499", "2,5499", "2,2499 ± 0,3 → 2,2 ± 0,4; 1,8 ≤ x ≤ 2,6"},
        // a negative difference, a value of 0
        {"-3", "0,5", "-3,5", "-2,5", "-3 ± 0,5 → -3,0 ± 0,5; -3,5 ≤ x ≤ -2,5"},
        {"0", "1", "-1", "1", "0 ± 1 → 0,0 ± 1,0; -1,0 ≤ x ≤ 1,0"},
        // a value whose digits all lie below the place: the rounded zero has no sign
        {"0,005", "0,3", "-0,295", "0,305", "0,005 ± 0,3 → 0,0 ± 0,4; -0,4 ≤ x ≤ 0,4"},
        {"-0,004", "0,0505", "-0,0545", "0,0465",
         "-0,004 ± 0,0505 → 0,00 ± 0,06; -0,06 ≤ x ≤ 0,06"},
        {"-0,00012", "0,003", "-0,00312", "0,00288",
         "-0,00012 ± 0,003 → 0,000 ± 0,004; -0,004 ≤ x ≤ 0,004"},
        {"1,2E-5", "3E-4", "-0,0002888", "0,0003012",
         "1,2E-5 ± 3E-4 → 0,0000 ± 0,0004; -0,0004 ≤ x ≤ 0,0004"},
    });
}

// Outside the places from units down to 10^-4 the figures share the power of ten of the first
// digit of the larger of |a| and e.
TEST_F(ReliableDigits, PowerOfTenForm) {
    ErwarteFaelle({
        // place 1 against place 0 (above: 37,5 → 38 ± 7)
        {"1234", "60", "1174", "1294",
         "1234 ± 60 → (1,23 ± 0,07) · 10³; 1,16 · 10³ ≤ x ≤ 1,30 · 10³"},
        {"1230", "195", "1035", "1425",
         "1230 ± 195 → (1,23 ± 0,20) · 10³; 1,03 · 10³ ≤ x ≤ 1,43 · 10³"},
        {"9,6", "0,96", "8,64", "10,56", "9,6 ± 0,96 → 10 ± 2; 8 ≤ x ≤ 12"},
        {"96", "9,6", "86,4", "105,6", "96 ± 9,6 → (1,0 ± 0,2) · 10²; 0,8 · 10² ≤ x ≤ 1,2 · 10²"},
        // place -4 against place -5
        {"0,12345", "0,0003", "0,12315", "0,12375",
         "0,12345 ± 0,0003 → 0,1235 ± 0,0004; 0,1231 ≤ x ≤ 0,1239"},
        {"0,12345", "0,00003", "0,12342", "0,12348",
         "0,12345 ± 0,00003 → (1,2345 ± 0,0003) · 10⁻¹; 1,2342 · 10⁻¹ ≤ x ≤ 1,2348 · 10⁻¹"},
        {"0,00012345", "5E-9", "0,000123445", "0,000123455",
         "0,00012345 ± 5E-9 → (1,23450 ± 0,00005) · 10⁻⁴; 1,23445 · 10⁻⁴ ≤ x ≤ 1,23455 · 10⁻⁴"},
        // the power follows the larger of value and error
        {"1E15", "5E14", "5E14", "1,5E15",
         "1E15 ± 5E14 → (1,0 ± 0,5) · 10¹⁵; 0,5 · 10¹⁵ ≤ x ≤ 1,5 · 10¹⁵"},
        {"45000000000000", "7500000000000", "37500000000000", "52500000000000",
         "45000000000000 ± 7500000000000 → (4,5 ± 0,8) · 10¹³; 3,7 · 10¹³ ≤ x ≤ 5,3 · 10¹³"},
        {"3", "5E20", "-5E20", "5E20", "3 ± 5E20 → (0 ± 5) · 10²⁰; -5 · 10²⁰ ≤ x ≤ 5 · 10²⁰"},
        {"-3", "5E20", "-5E20", "5E20", "-3 ± 5E20 → (0 ± 5) · 10²⁰; -5 · 10²⁰ ≤ x ≤ 5 · 10²⁰"},
        {"1E-5", "5E-6", "5E-6", "1,5E-5",
         "1E-5 ± 5E-6 → (1,0 ± 0,5) · 10⁻⁵; 0,5 · 10⁻⁵ ≤ x ≤ 1,5 · 10⁻⁵"},
        {"1,2345E-5", "5E-8", "1,2295E-5", "1,2395E-5",
         "1,2345E-5 ± 5E-8 → (1,235 ± 0,006) · 10⁻⁵; 1,229 · 10⁻⁵ ≤ x ≤ 1,241 · 10⁻⁵"},
        {"1,5E20", "2E18", "1,48E20", "1,52E20",
         "1,5E20 ± 2E18 → (1,500 ± 0,020) · 10²⁰; 1,480 · 10²⁰ ≤ x ≤ 1,520 · 10²⁰"},
        // rounding the value up reaches the next power
        {"9,96E-6", "9,6E-7", "9E-6", "1,092E-5",
         "9,96E-6 ± 9,6E-7 → (1,0 ± 0,1) · 10⁻⁵; 0,9 · 10⁻⁵ ≤ x ≤ 1,1 · 10⁻⁵"},
    });
}

// The place may reach the 15th significant digit of the value's text, never beyond it.
TEST_F(ReliableDigits, FifteenthDigitOfTheValue) {
    ErwarteFaelle({
        {"1", "3E-14", "0,99999999999997", "1,00000000000003",
         "1 ± 3E-14 → (1,00000000000000 ± 0,00000000000003) · 10⁰; 0,99999999999997 · 10⁰ ≤ x "
         "≤ 1,00000000000003 · 10⁰"},
        {"1", "5E-15", "0,999999999999995", "1,000000000000005",
         "1 ± 5E-15: Fehler kleiner als die 15. Stelle"},
        // two digits of d = 1E-13 put the place at 10^-14, beyond 12,5's 15th digit at 10^-13
        {"12,5", "1E-13", "12,4999999999999", "12,5000000000001",
         "12,5 ± 1E-13: Fehler kleiner als die 15. Stelle"},
        {"12,5", "3E-13", "12,4999999999997", "12,5000000000003",
         "12,5 ± 3E-13 → (1,25000000000000 ± 0,00000000000003) · 10¹; 1,24999999999997 · 10¹ ≤ "
         "x ≤ 1,25000000000003 · 10¹"},
        // a value of 0 has no digits to go beyond
        {"0", "1E-300", "-1E-300", "1E-300",
         "0 ± 1E-300 → (0,0 ± 1,0) · 10⁻³⁰⁰; -1,0 · 10⁻³⁰⁰ ≤ x ≤ 1,0 · 10⁻³⁰⁰"},
    });
}

// Bounds equal to the value: with an error above 0 somewhere behind them it was lost to the
// 15 digits of the texts.
TEST_F(ReliableDigits, BoundsEqualToTheValue) {
    ErwarteFaelle(
        {
            {"5", "0", "5", "5", "5 ± 0: ohne Fehler, kein Runden nötig"},
            {"1,1E-300", "1E-311", "1,1E-300", "1,1E-300",
             "1,1E-300 ± 1E-311: Fehler unter der 15. Stelle, in den Zahltexten nicht "
             "darstellbar"},
        },
        Ausgangsfehler::Keiner);
    ErwarteFaelle({
        {"1,5E20", "0", "1,5E20", "1,5E20",
         "1,5E20 ± 0: Fehler unter der 15. Stelle, in den Zahltexten nicht darstellbar"},
    });
}

TEST_F(ReliableDigits, NothingToShow) {
    ErwarteFaelle({
        // cells that cannot be computed, cells never written, other separators
        {"x", "x", "x", "x", std::nullopt},
        {"12,5", "", "12,45", "12,55", std::nullopt},
        {"12.5", "0,05", "12,45", "12,55", std::nullopt},
        {"12,5", "0,05", "12,45", "12,55E", std::nullopt},
        // a negative error, bounds the wrong way round
        {"12,5", "-8,35", "-12,55", "4,15", std::nullopt},
        {"5", "1", "6", "4", std::nullopt},
    });
}

// The rounded forms take the separator in force, as the number texts do.
TEST_F(ReliableDigits, DecimalPoint) {
    SetzeDezimaltrenner('.');
    ErwarteFaelle({
        {"15.5", "0.55", "14.95", "16.05", "15.5 ± 0.55 → 15.5 ± 0.6; 14.9 ≤ x ≤ 16.1"},
        {"1.2345E-5", "5E-8", "1.2295E-5", "1.2395E-5",
         "1.2345E-5 ± 5E-8 → (1.235 ± 0.006) · 10⁻⁵; 1.229 · 10⁻⁵ ≤ x ≤ 1.241 · 10⁻⁵"},
        {"15,5", "0,55", "14,95", "16,05", std::nullopt},
    });
}

// ---- through the quantities and combinations ----

TGroesse Groesse(const std::string& wertText, const std::optional<std::string>& fehlerText,
                 Fehlerart art = Fehlerart::Absolut) {
    double wert = 0;
    double autoFehler = 0;
    double fehler = 0;
    EXPECT_EQ(LiesZahl(wertText, wert, autoFehler), 0) << wertText;
    if (fehlerText) {
        double unbenutzt = 0;
        EXPECT_EQ(LiesZahl(*fehlerText, fehler, unbenutzt), 0) << *fehlerText;
    }
    TGroesse g;
    SetzeGroesse(g, wert, autoFehler, fehler,
                 fehlerText ? Fehlerquelle::Manuell : Fehlerquelle::Automatisch, art);
    return g;
}

// The four combination grids of g1 and g2, each with both quantities in columns 1 and 2.
struct Kombinationen {
    Zellenspeicher summe, differenz, produkt, quotient;
};

Kombinationen Kombiniere(const TGroesse& g1, const TGroesse& g2) {
    Kombinationen k;
    for (Zellenspeicher* gitter : {&k.summe, &k.differenz, &k.produkt, &k.quotient}) {
        SchreibeGroesse(*gitter, 1, g1);
        SchreibeGroesse(*gitter, 2, g2);
    }
    (void)BerechneKombinationen(g1, g2, k.summe, k.differenz, k.produkt, k.quotient);
    return k;
}

std::optional<std::string> Wertspalte(const Zellen& gitter) {
    return RundeSpalteZuverlaessig(gitter, kSpalteKombination);
}

TEST_F(ReliableDigits, WorkedExample) {
    Zellenspeicher einzeln;
    const TGroesse g1 = Groesse("12,5", std::nullopt);
    SchreibeGroesse(einzeln, 1, g1);
    EXPECT_EQ(RundeSpalteZuverlaessig(einzeln, 1), "12,5 ± 0,05 → 12,50 ± 0,05; 12,45 ≤ x ≤ 12,55");
    const Kombinationen k = Kombiniere(g1, Groesse("3", std::nullopt));
    EXPECT_EQ(Wertspalte(k.summe), "15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1");
    EXPECT_EQ(Wertspalte(k.differenz), "9,5 ± 0,55 → 9,5 ± 0,6; 8,9 ≤ x ≤ 10,1");
    EXPECT_EQ(Wertspalte(k.produkt), "37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45");
    EXPECT_EQ(Wertspalte(k.quotient),
              "4,16666666666667 ± 0,73142857142857 → 4,2 ± 0,9; 3,3 ≤ x ≤ 5,1");
}

TEST_F(ReliableDigits, FromEnteredQuantities) {
    EXPECT_EQ(
        Wertspalte(Kombiniere(Groesse("5", std::nullopt), Groesse("5", std::nullopt)).produkt),
        "25 ± 5 → 25 ± 6; 19 ≤ x ≤ 31");
    Zellenspeicher einzeln;
    SchreibeGroesse(einzeln, 1, Groesse("9,96", "0,3"));
    EXPECT_EQ(RundeSpalteZuverlaessig(einzeln, 1), "9,96 ± 0,3 → 10,0 ± 0,4; 9,6 ≤ x ≤ 10,4");
    EXPECT_EQ(
        Wertspalte(
            Kombiniere(Groesse("1,0", std::nullopt), Groesse("1,004", std::nullopt)).differenz),
        "-0,004 ± 0,0505 → 0,00 ± 0,06; -0,06 ≤ x ≤ 0,06");
}

// The error of each quantity lies far below the 15 digits of the other's value.
TEST_F(ReliableDigits, ErrorLostInTheNumberTexts) {
    const Kombinationen k = Kombiniere(Groesse("150000000000000000000", std::nullopt),
                                       Groesse("0,0000003", std::nullopt));
    EXPECT_EQ(Wertspalte(k.summe),
              "1,5E20 ± 0: Fehler unter der 15. Stelle, in den Zahltexten nicht darstellbar");
    Zellenspeicher einzeln;
    SchreibeGroesse(einzeln, 1, Groesse("1,23456789012345678", std::nullopt));
    EXPECT_EQ(RundeSpalteZuverlaessig(einzeln, 1),
              "1,23456789012346 ± 5E-18: Fehler unter der 15. Stelle, in den Zahltexten nicht "
              "darstellbar");
    const Kombinationen ohneFehler =
        Kombiniere(Groesse("150000000000000000000", "0"), Groesse("0,0000003", "0"));
    EXPECT_EQ(Wertspalte(ohneFehler.summe), "1,5E20 ± 0: ohne Fehler, kein Runden nötig");
    // one quantity with an error is enough
    EXPECT_EQ(Wertspalte(Kombiniere(Groesse("150000000000000000000", "0"),
                                    Groesse("0,0000003", std::nullopt))
                             .summe),
              "1,5E20 ± 0: Fehler unter der 15. Stelle, in den Zahltexten nicht darstellbar");
}

// ---- the rule against an exact model of its own ----

// value = mantisse * 10^exponent, exactly.
struct Dezimal {
    BigInt mantisse;
    int exponent = 0;
};

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// A number text under ",": "-"? digits ("," digits)? ("E" "-"? digits)?; the count of digits
// after the comma in `nachkomma`.
std::optional<Dezimal> Lies(const std::string& text, int* nachkomma = nullptr) {
    std::size_t i = 0;
    const bool negativ = i < text.size() && text[i] == '-';
    i += negativ ? 1 : 0;
    std::string ziffern;
    int stellen = 0;
    bool komma = false;
    for (; i < text.size() && (IstZiffer(text[i]) || (text[i] == ',' && !komma)); ++i) {
        if (text[i] == ',') {
            komma = true;
            continue;
        }
        ziffern += text[i];
        stellen += komma ? 1 : 0;
    }
    if (ziffern.empty() || (komma && stellen == 0)) {
        return std::nullopt;
    }
    int hoch = 0;
    if (i < text.size() && text[i] == 'E') {
        const bool minus = ++i < text.size() && text[i] == '-';
        i += minus ? 1 : 0;
        const std::size_t anfang = i;
        while (i < text.size() && IstZiffer(text[i])) {
            hoch = hoch * 10 + (text[i++] - '0');
        }
        if (i == anfang) {
            return std::nullopt;
        }
        hoch = minus ? -hoch : hoch;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    if (nachkomma) {
        *nachkomma = stellen;
    }
    const BigInt betrag = fromDecimal(ziffern);
    return Dezimal{negativ ? BigInt(-betrag) : betrag, hoch - stellen};
}

// x * 10^(x.exponent - exponent), for exponent at most x.exponent.
BigInt Skaliert(const Dezimal& x, int exponent) {
    return x.mantisse * powerOfTen(x.exponent - exponent);
}

Dezimal Minus(const Dezimal& a, const Dezimal& b) {
    const int e = std::min(a.exponent, b.exponent);
    return {Skaliert(a, e) - Skaliert(b, e), e};
}

int Vergleiche(const Dezimal& a, const Dezimal& b) {
    const BigInt d = Minus(a, b).mantisse;
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

int AnzahlZiffern(BigInt x) {
    x = abs(x);
    int n = 0;
    while (x > 0) {
        x /= 10;
        ++n;
    }
    return n;
}

// The place of the first digit; x must not be 0.
int ErsteStelle(const Dezimal& x) {
    return x.exponent + AnzahlZiffern(x.mantisse) - 1;
}

// x / 10^stelle rounded towards plus infinity (hoch) or half away from zero, as an integer.
BigInt Einheiten(const Dezimal& x, int stelle, bool hoch) {
    if (x.exponent >= stelle) {
        return Skaliert(x, stelle);
    }
    const BigInt teiler = powerOfTen(stelle - x.exponent);
    BigInt quotient = x.mantisse / teiler; // towards zero
    const BigInt rest = x.mantisse - quotient * teiler;
    if (hoch) {
        return rest > 0 ? quotient + 1 : quotient;
    }
    if (2 * abs(rest) >= teiler) {
        quotient += x.mantisse < 0 ? -1 : 1;
    }
    return quotient;
}

// The place the rule keeps for the deviation d > 0.
int ModellStelle(const Dezimal& d) {
    std::string ziffern = d.mantisse.str();
    const int n = ziffern[0] == '1' || ziffern[0] == '2' ? 2 : 1;
    const int stelle = ErsteStelle(d) - n + 1;
    const BigInt aufgerundet = Einheiten(d, stelle, true);
    return AnzahlZiffern(aufgerundet) > n ? stelle + 1 : stelle;
}

// Reads one written figure: "-12,50" or "1,23 · 10⁻⁵"; gives the figure and the place of its
// last digit.
struct Geschrieben {
    Dezimal zahl;
    int stelle = 0;
    std::optional<int> potenz;
};

std::optional<int> LiesHochgestellt(std::string text) {
    static const std::map<std::string, char> kZeichen = {
        {"⁰", '0'}, {"¹", '1'}, {"²", '2'}, {"³", '3'}, {"⁴", '4'}, {"⁵", '5'},
        {"⁶", '6'}, {"⁷", '7'}, {"⁸", '8'}, {"⁹", '9'}, {"⁻", '-'}};
    std::string normal;
    while (!text.empty()) {
        bool gefunden = false;
        for (const auto& [hoch, zeichen] : kZeichen) {
            if (text.starts_with(hoch)) {
                normal += zeichen;
                text.erase(0, hoch.size());
                gefunden = true;
                break;
            }
        }
        if (!gefunden) {
            return std::nullopt;
        }
    }
    if (normal.empty() || normal == "-") {
        return std::nullopt;
    }
    return std::stoi(normal);
}

std::optional<Geschrieben> LiesGeschrieben(const std::string& text,
                                           std::optional<int> potenz = std::nullopt) {
    const std::string kMal = " · 10";
    std::string mantisse = text;
    if (const auto mal = text.find(kMal); mal != std::string::npos) {
        potenz = LiesHochgestellt(text.substr(mal + kMal.size()));
        if (!potenz) {
            return std::nullopt;
        }
        mantisse = text.substr(0, mal);
    }
    if (mantisse.find('E') != std::string::npos) {
        return std::nullopt;
    }
    int nachkomma = 0;
    auto zahl = Lies(mantisse, &nachkomma);
    if (!zahl) {
        return std::nullopt;
    }
    // A zero written with a sign is a fault of its own.
    if (zahl->mantisse == 0 && mantisse.starts_with('-')) {
        return std::nullopt;
    }
    zahl->exponent += potenz.value_or(0);
    return Geschrieben{*zahl, potenz.value_or(0) - nachkomma, potenz};
}

// "(a ± e) · 10ᵏ" or "a ± e"
std::optional<std::pair<Geschrieben, Geschrieben>> LiesPaar(std::string text) {
    std::optional<int> potenz;
    if (text.starts_with("(")) {
        const auto zu = text.find(") · 10");
        if (zu == std::string::npos) {
            return std::nullopt;
        }
        potenz = LiesHochgestellt(text.substr(zu + std::string(") · 10").size()));
        if (!potenz) {
            return std::nullopt;
        }
        text = text.substr(1, zu - 1);
    }
    const auto pm = text.find(" ± ");
    if (pm == std::string::npos) {
        return std::nullopt;
    }
    const auto a = LiesGeschrieben(text.substr(0, pm), potenz);
    const auto e = LiesGeschrieben(text.substr(pm + std::string(" ± ").size()), potenz);
    if (!a || !e) {
        return std::nullopt;
    }
    return std::pair{*a, *e};
}

struct Zaehler {
    int fest = 0, potenz = 0, verloren = 0, ohneFehler = 0, jenseits15 = 0, keine = 0;
};

// Checks the line of one column against the model; `ausgangsfehler` says whether a quantity the
// column comes from has an error above 0, from the records.
void PruefeZeile(const Zellen& gitter, int spalte, bool ausgangsfehler, Zaehler& zaehler) {
    const std::string texte[] = {
        gitter.Lies(spalte, kZeileWert), gitter.Lies(spalte, kZeileAbsoluterFehler),
        gitter.Lies(spalte, kZeileUntereGrenze), gitter.Lies(spalte, kZeileObereGrenze)};
    SCOPED_TRACE("W " + texte[0] + ", E " + texte[1] + ", U " + texte[2] + ", O " + texte[3]);
    const auto zeile = RundeSpalteZuverlaessig(gitter, spalte);
    const auto w = Lies(texte[0]);
    const auto f = Lies(texte[1]);
    const auto u = Lies(texte[2]);
    const auto o = Lies(texte[3]);
    if (!w || !f || !u || !o || f->mantisse < 0 || Vergleiche(*o, *u) < 0) {
        EXPECT_EQ(zeile, std::nullopt);
        ++zaehler.keine;
        return;
    }
    ASSERT_TRUE(zeile);
    const std::string links = texte[0] + " ± " + texte[1];
    ASSERT_TRUE(zeile->starts_with(links)) << *zeile;
    const std::string rest = zeile->substr(links.size());

    const Dezimal nachOben = Minus(*o, *w);
    const Dezimal nachUnten = Minus(*w, *u);
    const Dezimal d = Vergleiche(nachOben, nachUnten) >= 0 ? nachOben : nachUnten;
    if (d.mantisse == 0) {
        const bool verloren = ausgangsfehler || f->mantisse > 0;
        EXPECT_EQ(rest, verloren ? ": Fehler unter der 15. Stelle, in den Zahltexten nicht "
                                   "darstellbar"
                                 : ": ohne Fehler, kein Runden nötig");
        ++(verloren ? zaehler.verloren : zaehler.ohneFehler);
        return;
    }
    const int stelle = ModellStelle(d);
    if (w->mantisse != 0 && stelle < ErsteStelle(*w) - 14) {
        EXPECT_EQ(rest, ": Fehler kleiner als die 15. Stelle");
        ++zaehler.jenseits15;
        return;
    }

    const std::string kPfeil = " → ";
    const std::string kZwischen = " ≤ x ≤ ";
    const auto semikolon = rest.find("; ");
    const auto zwischen = rest.find(kZwischen);
    ASSERT_TRUE(rest.starts_with(kPfeil) && semikolon != std::string::npos &&
                zwischen != std::string::npos)
        << rest;
    const auto paar = LiesPaar(rest.substr(kPfeil.size(), semikolon - kPfeil.size()));
    const auto unten = LiesGeschrieben(rest.substr(semikolon + 2, zwischen - semikolon - 2));
    const auto oben = LiesGeschrieben(rest.substr(zwischen + kZwischen.size()));
    ASSERT_TRUE(paar && unten && oben) << rest;
    const Dezimal& a = paar->first.zahl;
    const Dezimal& e = paar->second.zahl;

    // all four to the place that d fixes
    for (const Geschrieben* g : {&paar->first, &paar->second, &*unten, &*oben}) {
        EXPECT_EQ(g->stelle, stelle) << rest;
    }
    // the value to that place, a tie away from zero
    EXPECT_EQ(Vergleiche(a, Dezimal{Einheiten(*w, stelle, false), stelle}), 0) << rest;
    // the interval is a ± e and holds the column's bounds
    EXPECT_EQ(Vergleiche(unten->zahl, Minus(a, e)), 0) << rest;
    EXPECT_EQ(Vergleiche(oben->zahl, Minus(a, Dezimal{-e.mantisse, e.exponent})), 0) << rest;
    EXPECT_LE(Vergleiche(unten->zahl, *u), 0) << rest;
    EXPECT_GE(Vergleiche(oben->zahl, *o), 0) << rest;
    // one place less of error would miss a bound
    const Dezimal kleiner = Minus(e, Dezimal{1, stelle});
    EXPECT_TRUE(Vergleiche(Minus(a, kleiner), *u) > 0 ||
                Vergleiche(Minus(a, Dezimal{-kleiner.mantisse, kleiner.exponent}), *o) < 0)
        << rest;
    // fixed form from units down to 10^-4, else the power of the larger of |a| and e
    const bool fest = stelle <= 0 && stelle >= -4;
    if (fest) {
        EXPECT_FALSE(paar->first.potenz || unten->potenz || oben->potenz) << rest;
        ++zaehler.fest;
        return;
    }
    const Dezimal betragA{abs(a.mantisse), a.exponent};
    const int potenz = ErsteStelle(a.mantisse != 0 && Vergleiche(betragA, e) > 0 ? betragA : e);
    EXPECT_EQ(paar->first.potenz, potenz) << rest;
    EXPECT_EQ(unten->potenz, potenz) << rest;
    EXPECT_EQ(oben->potenz, potenz) << rest;
    ++zaehler.potenz;
}

// A text as typed: a few digits before the comma, or "0," and zeros before a few digits, or
// many digits, so that values, errors and their ratios spread over many powers of ten.
std::string ZufallsText(std::mt19937_64& random) {
    const auto ziffern = [&](int anzahl, bool ersteNichtNull) {
        std::string text;
        for (int i = 0; i < anzahl; ++i) {
            text += static_cast<char>('0' + draw(random, i == 0 && ersteNichtNull ? 1 : 0, 9));
        }
        return text;
    };
    const auto vorKomma = static_cast<int>(draw(random, 0, draw(random, 0, 1) == 0 ? 3 : 22));
    const auto nachKomma = static_cast<int>(draw(random, 0, draw(random, 0, 1) == 0 ? 4 : 18));
    if (vorKomma == 0) {
        return "0," + std::string(static_cast<std::size_t>(draw(random, 0, 16)), '0') +
               ziffern(std::max(1, nachKomma), true);
    }
    const std::string ganz = ziffern(vorKomma, true);
    return nachKomma == 0 ? ganz : ganz + "," + ziffern(nachKomma, false);
}

std::optional<TGroesse> ZufallsGroesse(std::mt19937_64& random, bool& fehlerUeberNull) {
    const std::string wert = ZufallsText(random);
    const auto quelle = draw(random, 0, 3);
    const std::optional<std::string> fehler =
        quelle == 0
            ? std::nullopt
            : std::optional(quelle == 3 && draw(random, 0, 3) == 0 ? "0" : ZufallsText(random));
    try {
        const TGroesse g =
            Groesse(wert, fehler, quelle == 2 ? Fehlerart::Relativ : Fehlerart::Absolut);
        fehlerUeberNull = g.AbsoluterFehler > 0;
        return g;
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

TEST_F(ReliableDigits, RandomColumnsAgainstAnExactModel) {
    std::mt19937_64 random(kOracleSeed + 19);
    Zaehler zaehler;
    for (int fall = 0; fall < 1500; ++fall) {
        bool fehler1 = false;
        bool fehler2 = false;
        const auto g1 = ZufallsGroesse(random, fehler1);
        const auto g2 = ZufallsGroesse(random, fehler2);
        if (!g1 || !g2) {
            continue;
        }
        Zellenspeicher einzeln;
        SchreibeGroesse(einzeln, 1, *g1);
        PruefeZeile(einzeln, 1, fehler1, zaehler);
        const Kombinationen k = Kombiniere(*g1, *g2);
        for (const Zellenspeicher* gitter : {&k.summe, &k.differenz, &k.produkt, &k.quotient}) {
            PruefeZeile(*gitter, kSpalteKombination, fehler1 || fehler2, zaehler);
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    // Every kind of line came up.
    EXPECT_GT(zaehler.fest, 100);
    EXPECT_GT(zaehler.potenz, 100);
    EXPECT_GT(zaehler.verloren, 10);
    EXPECT_GT(zaehler.ohneFehler, 10);
    EXPECT_GT(zaehler.jenseits15, 10);
    EXPECT_GT(zaehler.keine, 10);
}

} // namespace
