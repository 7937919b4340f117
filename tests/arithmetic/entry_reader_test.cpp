#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "entry_reader.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using EntryReader = DecimalCommaTest;

// Stands in the automatic-error output before a call, to see whether the call wrote it.
constexpr double kUnberuehrt = 1234.5;

// Names a text in a failure message without flooding it with thousands of digits.
std::string Spur(const std::string& text) {
    return "text \"" + text.substr(0, 40) + "\" of length " + std::to_string(text.size());
}

// The decimal digits of m * 2^k, for texts at the edge of the double range.
std::string MalZweiHoch(std::uint64_t m, int k) {
    std::string ziffern = std::to_string(m);
    for (int i = 0; i < k; ++i) {
        int uebertrag = 0;
        for (auto ziffer = ziffern.rbegin(); ziffer != ziffern.rend(); ++ziffer) {
            const int doppelt = (*ziffer - '0') * 2 + uebertrag;
            *ziffer = static_cast<char>('0' + doppelt % 10);
            uebertrag = doppelt / 10;
        }
        if (uebertrag != 0) {
            ziffern.insert(ziffern.begin(), '1');
        }
    }
    return ziffern;
}

struct Gueltig {
    std::string text;
    double wert;
    const char* autoFehlerText;
};

void ErwarteGueltig(const Gueltig& fall) {
    SCOPED_TRACE(Spur(fall.text));
    double wert = -1;
    double autoFehler = kUnberuehrt;
    EXPECT_EQ(LiesZahl(fall.text, wert, autoFehler), 0);
    EXPECT_EQ(wert, fall.wert);
    EXPECT_FALSE(std::signbit(wert));
    EXPECT_EQ(ZahlZuText(autoFehler), fall.autoFehlerText);
}

void ErwarteUngueltig(const std::string& text) {
    SCOPED_TRACE(Spur(text));
    double wert = -1;
    double autoFehler = kUnberuehrt;
    EXPECT_EQ(LiesZahl(text, wert, autoFehler), -1);
    EXPECT_EQ(wert, 0);
    EXPECT_FALSE(std::signbit(wert));
    EXPECT_EQ(autoFehler, kUnberuehrt);
}

const Gueltig kGueltigUnterKomma[] = {
    {"3,14", 3.14, "0,005"},
    {"314", 314, "0,5"},
    {"0,50", 0.5, "0,005"},
    {"5,", 5, "0,5"},
    {",5", 0.5, "0,05"},
    {",", 0, "0,5"},
    {"0", 0, "0,5"},
    {"0,0", 0, "0,05"},
    {"00,000", 0, "0,0005"},
    {"007", 7, "0,5"},
    {"12,3456", 12.3456, "5E-5"},
    {"1,23456789012345678", 1.23456789012345678, "5E-18"},
    {"100000000000000000000", 1e20, "0,5"},
};

const std::string kUngueltigUnterKomma[] = {
    "",      " 3",   "3 ",        "+3",      "-3",
    "-0",    "3.14", "1E3",       "3,1,4",   std::string(400, '7'),
    "-,",    "-0,",  " ",         "1.000,5", "abc",
    "1e",    "3a",   "\t3",       "3,5 ",    "0,5E-3",
    "1,5e2", "٣",    "3\xC2\xA0",
};

TEST_F(EntryReader, ValidTextsUnderComma) {
    for (const Gueltig& fall : kGueltigUnterKomma) {
        ErwarteGueltig(fall);
    }
}

TEST_F(EntryReader, LongValueIsWrittenAsItsFifteenDigits) {
    double wert = 0;
    double autoFehler = 0;
    ASSERT_EQ(LiesZahl("1,23456789012345678", wert, autoFehler), 0);
    EXPECT_EQ(ZahlZuText(wert), "1,23456789012346");
}

// The value is rounded twice, to extended and then to double; for this text that lands one unit
// in the last place below the double nearest to it, with the same number text.
TEST_F(EntryReader, ValueIsRoundedThroughExtended) {
    double wert = 0;
    double autoFehler = 0;
    ASSERT_EQ(LiesZahl("0,7627997158", wert, autoFehler), 0);
    const double naechstes = 0.7627997158;
    EXPECT_EQ(wert, std::nextafter(naechstes, 0.0));
    EXPECT_EQ(ZahlZuText(wert), ZahlZuText(naechstes));
}

TEST_F(EntryReader, InvalidTextsUnderComma) {
    for (const std::string& text : kUngueltigUnterKomma) {
        ErwarteUngueltig(text);
    }
}

// Invalid texts reset the value the step before the digit test had already stored.
TEST_F(EntryReader, InvalidTextLeavesNoValueBehind) {
    double wert = 0;
    double autoFehler = kUnberuehrt;
    ASSERT_EQ(LiesZahl("7", wert, autoFehler), 0);
    EXPECT_EQ(autoFehler, 0.5);
    EXPECT_EQ(LiesZahl("+7", wert, autoFehler), -1);
    EXPECT_EQ(wert, 0);
    EXPECT_EQ(autoFehler, 0.5);
}

// The text with "," and "." swapped.
std::string Getauscht(std::string text) {
    for (char& c : text) {
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    }
    return text;
}

// Under "." an entry takes "." as its mark exactly as it takes "," under ",", in the conversion,
// the digit test and the count of digits for the automatic error: each text of the tables above,
// with the two swapped, is judged alike. So "12.5" passes and "12,5" is refused.
TEST_F(EntryReader, UnderPointThePointIsTheMark) {
    SetzeDezimaltrenner('.');
    for (const Gueltig& fall : kGueltigUnterKomma) {
        ErwarteGueltig({Getauscht(fall.text), fall.wert, Getauscht(fall.autoFehlerText).c_str()});
    }
    for (const std::string& text : kUngueltigUnterKomma) {
        ErwarteUngueltig(Getauscht(text));
    }
    ErwarteGueltig({"12.5", 12.5, "0.05"});
    ErwarteUngueltig("12,5");
}

// Texts far beyond any sensible entry are judged like any other, without a crash. At the top of
// the double range, DBL_MAX = (2^53 - 1) * 2^971: a text above it still reads as DBL_MAX while it
// lies below the midpoint DBL_MAX + 2^970; the midpoint itself is a tie that goes to the even
// neighbour 2^1024, beyond the range. The texts stand a few units of extended away from the
// midpoint, so the first rounding cannot carry them across it.
TEST_F(EntryReader, VeryLongTexts) {
    const double kleinsteSubnormale = std::numeric_limits<double>::denorm_min();
    const std::string mitte = MalZweiHoch((std::uint64_t{1} << 54) - 1, 970);
    const Gueltig gueltige[] = {
        {"0," + std::string(330, '0'), 0, "0"},
        {"0," + std::string(5000, '0'), 0, "0"},
        {std::string(5000, '0') + "7", 7, "0,5"},
        {"0," + std::string(399, '0') + "1", 0, "0"},
        {MalZweiHoch((std::uint64_t{1} << 53) - 1, 971), DBL_MAX, "0,5"},
        {MalZweiHoch((std::uint64_t{1} << 55) - 3, 969) + ",0", DBL_MAX, "0,05"},
        {MalZweiHoch((std::uint64_t{1} << 62) - (1 << 8) - 1, 962), DBL_MAX, "0,5"},
    };
    for (const Gueltig& fall : gueltige) {
        ErwarteGueltig(fall);
    }

    // Beyond 19 digits the last bit of the value is not pinned down, its number text is.
    double wert = 0;
    double autoFehler = kUnberuehrt;
    ASSERT_EQ(LiesZahl("1" + std::string(308, '0'), wert, autoFehler), 0);
    EXPECT_EQ(ZahlZuText(wert), "1E308");
    EXPECT_EQ(autoFehler, 0.5);

    ASSERT_EQ(LiesZahl("0," + std::string(322, '0') + "5", wert, autoFehler), 0);
    EXPECT_EQ(autoFehler, kleinsteSubnormale);
    ASSERT_EQ(LiesZahl("0," + std::string(323, '0') + "5", wert, autoFehler), 0);
    EXPECT_EQ(autoFehler, 0);

    const std::string ungueltige[] = {
        std::string(5000, '9'),
        "1" + std::string(4999, '0'),
        "2" + std::string(308, '0'),
        "1E" + std::string(5000, '0'),
        "1E-" + std::string(5000, '1'),
        "1," + std::string(5000, '5') + ",",
        mitte,
        mitte + ",0",
        MalZweiHoch((std::uint64_t{1} << 62) - (1 << 8) + 1, 962),
    };
    for (const std::string& text : ungueltige) {
        ErwarteUngueltig(text);
    }
}

// Repeated division by 10 drifts above the double nearest to 5E-(n+1) from 6 digits on,
// while the number text stays the same.
TEST_F(EntryReader, AutomaticErrorIsDividedStepByStep) {
    struct Fall {
        int stellen;
        double naechstes;
        int einheitenDarueber;
    };
    const Fall faelle[] = {{1, 5e-2, 0}, {5, 5e-6, 0}, {6, 5e-7, 1}, {7, 5e-8, 2}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.stellen);
        double wert = 0;
        double autoFehler = 0;
        ASSERT_EQ(LiesZahl("1," + std::string(fall.stellen, '0'), wert, autoFehler), 0);
        double erwartet = fall.naechstes;
        for (int i = 0; i < fall.einheitenDarueber; ++i) {
            erwartet = std::nextafter(erwartet, 1.0);
        }
        EXPECT_EQ(autoFehler, erwartet);
        EXPECT_EQ(ZahlZuText(autoFehler), ZahlZuText(fall.naechstes));
    }
}

// Whether LiesZahl and GrundDerAblehnung agree on `text`: a reason exactly for a refusal.
void ErwarteGrundGenauBeiAblehnung(const std::string& text) {
    SCOPED_TRACE(Spur(text) + " under \"" + std::string(1, Dezimaltrenner()) + "\"");
    double wert = 0;
    double autoFehler = 0;
    const bool gueltig = LiesZahl(text, wert, autoFehler) == 0;
    EXPECT_EQ(GrundDerAblehnung(text).empty(), gueltig) << GrundDerAblehnung(text);
}

TEST_F(EntryReader, ARefusedTextSaysWhy) {
    struct Fall {
        std::string text;
        const char* grund;
    };
    const std::string kZuGross = "Zahl zu groß.";
    const std::string kNurZiffern = "Nur Ziffern und ein Dezimalzeichen.";
    const Fall unterKomma[] = {
        {"", "Eine Zahl eingeben."},
        {"-3", "Negative Größen werden nicht eingegeben."},
        {"-0", "Negative Größen werden nicht eingegeben."},
        {"-,", "Negative Größen werden nicht eingegeben."},
        {"\u22123", "Negative Größen werden nicht eingegeben."},
        {"3.14", "Dezimalzeichen ist „,“."},
        {"1.000,5", "Dezimalzeichen ist „,“."},
        {".", "Dezimalzeichen ist „,“."},
        {" 3", "Ohne Leerzeichen eingeben."},
        {"3 ", "Ohne Leerzeichen eingeben."},
        {"\t3", "Ohne Leerzeichen eingeben."},
        {"1 000", "Ohne Leerzeichen eingeben."},
        {"3\u00A0", "Ohne Leerzeichen eingeben."},
        {"1\u202F000", "Ohne Leerzeichen eingeben."},
        {" -3", "Ohne Leerzeichen eingeben."}, // the first fault counts
        {"1E3", "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5."},
        {"1,5e2", "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5."},
        {"0,5E-3", "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5."},
        {"2E+400", "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5."},
        {",E5", "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5."},
        {"1E" + std::string(5000, '0'), "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5."},
        {"1e", kNurZiffern.c_str()},
        {"E5", kNurZiffern.c_str()},
        {"1E-", kNurZiffern.c_str()},
        {"+3", kNurZiffern.c_str()},
        {"3-4", kNurZiffern.c_str()},
        {"3,1,4", kNurZiffern.c_str()},
        {"abc", kNurZiffern.c_str()},
        {"3a", kNurZiffern.c_str()},
        {"\u0663", kNurZiffern.c_str()}, // an Arabic-Indic three
        {"1/2", kNurZiffern.c_str()},
        {"2" + std::string(308, '0'), kZuGross.c_str()},
        {std::string(5000, '9'), kZuGross.c_str()},
        {std::string(400, '7') + ",5", kZuGross.c_str()},
    };
    for (const Fall& fall : unterKomma) {
        SCOPED_TRACE(Spur(fall.text));
        EXPECT_EQ(GrundDerAblehnung(fall.text), fall.grund);
    }

    // The texts name the mark in force.
    SetzeDezimaltrenner('.');
    const Fall unterPunkt[] = {
        {"", "Eine Zahl eingeben."},
        {"-3.5", "Negative Größen werden nicht eingegeben."},
        {"12,5", "Dezimalzeichen ist „.“."},
        {"1.5E5", "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1.5E5."},
        {"1. 5", "Ohne Leerzeichen eingeben."},
        {"3.1.4", kNurZiffern.c_str()},
        {"2" + std::string(308, '0') + ".", kZuGross.c_str()},
    };
    for (const Fall& fall : unterPunkt) {
        SCOPED_TRACE(Spur(fall.text));
        EXPECT_EQ(GrundDerAblehnung(fall.text), fall.grund);
    }
}

// All short texts over the characters that matter, the tables above and the fuzzing seeds (each
// under the separator its first byte chooses): a reason exactly where LiesZahl refuses.
TEST_F(EntryReader, EveryRefusalAndNoAcceptanceHasAReason) {
    const std::string zeichen[] = {"0", "7", ",", ".", "-", "+", "E", "e", " ", "a", "\u00A0"};
    std::vector<std::string> kurze = {""};
    for (std::size_t laenge = 0, anfang = 0; laenge < 4; ++laenge) {
        const std::size_t ende = kurze.size();
        for (std::size_t i = anfang; i < ende; ++i) {
            for (const std::string& z : zeichen) {
                kurze.push_back(kurze[i] + z);
            }
        }
        anfang = ende;
    }
    for (char trenner : {',', '.'}) {
        SetzeDezimaltrenner(trenner);
        for (const std::string& text : kurze) {
            ErwarteGrundGenauBeiAblehnung(text);
        }
        for (const Gueltig& fall : kGueltigUnterKomma) {
            ErwarteGrundGenauBeiAblehnung(fall.text);
        }
        for (const std::string& text : kUngueltigUnterKomma) {
            ErwarteGrundGenauBeiAblehnung(text);
        }
    }

    const std::filesystem::path saaten(TOVALIN_ENTRY_READER_CORPUS);
    int gelesen = 0;
    for (const auto& datei : std::filesystem::directory_iterator(saaten)) {
        std::ifstream strom(datei.path(), std::ios::binary);
        const std::string inhalt{std::istreambuf_iterator<char>(strom), {}};
        if (inhalt.empty()) {
            continue;
        }
        SetzeDezimaltrenner((inhalt[0] & 1) != 0 ? ',' : '.');
        ErwarteGrundGenauBeiAblehnung(inhalt.substr(1));
        ++gelesen;
    }
    EXPECT_GE(gelesen, 10) << saaten;
}

} // namespace
