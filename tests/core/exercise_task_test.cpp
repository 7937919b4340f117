/*
 * Checks the way of a practice task: a code is read or drawn, page and code together give an
 * Aufgabe, and from that come its wording and, through Musterloesung, the figures of its solution.
 * A task can also be made from entered quantities and then has no code. Its numbers are kept as
 * text with a comma whatever separator is set, and the wording puts in the current one. Tests that
 * switch the separator therefore do so after building and checking what they need under the comma.
 */
#include "core/exercise_figures.h"
#include "core/exercise_generator.h"
#include "core/exercise_task.h"
#include "decimal_comma_test.h"
#include "decimal_rounding.h"
#include "decimal_separator.h"
#include "grid_rows.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using ExerciseTask = DecimalCommaTest;

// An automatic error leaves the error text empty. Both constants serve as input for Musterloesung,
// and this one also as the exact result expected from an entry, so a change to any field counts in
// the comparison.
const Aufgabengroesse kAuto125{"12,5", Fehlerquelle::Automatisch, Fehlerart::Absolut, ""};
const Aufgabengroesse kAuto3{"3", Fehlerquelle::Automatisch, Fehlerart::Absolut, ""};

Eingabe Automatisch(const char* wert) {
    // The "0" stands for an error text left in the entry; with an automatic error it must not
    // reach the task.
    return {wert, "0", Fehlerquelle::Automatisch, Fehlerart::Absolut};
}

// The word in front may be in either case or missing, spaces may surround the dash, and hyphen, en
// dash and minus sign all count as one. Levels outside 1 to 4 and numbers outside 1 to 9999 are
// refused, not moved into range, and so is a number too long for an int.
TEST_F(ExerciseTask, CodesAreReadAsTeachersWriteThem) {
    const struct {
        const char* text;
        std::optional<Aufgabencode> erwartet;
    } faelle[] = {
        {"2-4711", Aufgabencode{2, 4711}},
        {"Aufgabe 2-4711", Aufgabencode{2, 4711}},
        {"  aufgabe 4 - 0042 ", Aufgabencode{4, 42}},
        {"1–1", Aufgabencode{1, 1}},
        {"3−9999", Aufgabencode{3, 9999}},
        {"0-1", std::nullopt},
        {"5-1", std::nullopt},
        {"2-0", std::nullopt},
        {"2-10000", std::nullopt},
        {"2-99999999999999999999", std::nullopt},
        {"2-", std::nullopt},
        {"-4711", std::nullopt},
        {"2-47x", std::nullopt},
        {"2 4711", std::nullopt},
        {"Aufgabe", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(LiesAufgabencode(fall.text), fall.erwartet) << fall.text;
    }
    // Writing adds no leading zeros, so a code survives being written and read again, but a text
    // such as "4 - 0042" would come back as "4-42".
    EXPECT_EQ(SchreibeAufgabencode({2, 4711}), "2-4711");
    EXPECT_EQ(SchreibeAufgabencode({1, 42}), "1-42");
    EXPECT_EQ(LiesAufgabencode(SchreibeAufgabencode({4, 9999})), (Aufgabencode{4, 9999}));
}

TEST_F(ExerciseTask, ANewCodeTakesAnyRandomNumber) {
    // The number is 1 plus the remainder by 9999: 0 gives 1, 9998 gives 9999, and 9999 starts
    // again at 1.
    EXPECT_EQ(NeuerAufgabencode(2, 0), (Aufgabencode{2, 1}));
    EXPECT_EQ(NeuerAufgabencode(2, 9998), (Aufgabencode{2, 9999}));
    EXPECT_EQ(NeuerAufgabencode(2, 9999), (Aufgabencode{2, 1}));
    // The remainder has to be taken in 64 bits. Narrowed to int first, this value would be -1 and
    // the number 0, which is no valid code.
    EXPECT_EQ(NeuerAufgabencode(3, ~std::uint64_t(0)),
              (Aufgabencode{3, 1 + int(~std::uint64_t(0) % 9999)}));
    // The level is moved to the nearest valid one, unlike in ErzeugeAufgabe, which gives no task
    // for it.
    EXPECT_EQ(NeuerAufgabencode(0, 5).stufe, 1);
    EXPECT_EQ(NeuerAufgabencode(9, 5).stufe, 4);
}

// These tasks have been handed out: they stay what they are.
TEST_F(ExerciseTask, TheTasksOfSomeCodesArePinned) {
    const struct {
        Ergebnisgitter seite;
        Aufgabencode code;
        const char* text;
    } faelle[] = {
        {Ergebnisgitter::Einzeln,
         {1, 1},
         "Berechne für 2,9 (Fehler autom.) die Fehler, die Grenzen und die Schwankungsbreite."},
        {Ergebnisgitter::Einzeln,
         {4, 4711},
         "Berechne für 4,826 (Fehler ± 8) die Fehler, die Grenzen und die Schwankungsbreite."},
        {Ergebnisgitter::Summe,
         {2, 4711},
         "Berechne für 3,3 (Fehler ± 0,3) und 10,96 (Fehler ± 0,9) die Summe."},
        {Ergebnisgitter::Summe,
         {4, 42},
         "Berechne für 99 (Fehler 250 %) und 81 (Fehler autom.) die Summe."},
        {Ergebnisgitter::Differenz,
         {1, 42},
         "Berechne für 8703 (Fehler autom.) und 720,3 (Fehler autom.) die Differenz."},
        {Ergebnisgitter::Differenz,
         {3, 4711},
         "Berechne für 115 (Fehler 6 %) und 897 (Fehler 25 %) die Differenz."},
        {Ergebnisgitter::Produkt,
         {1, 4711},
         "Berechne für 2,5 (Fehler autom.) und 0,150 (Fehler autom.) das Produkt."},
        {Ergebnisgitter::Produkt,
         {4, 42},
         "Berechne für 9,2 (Fehler 8 %) und 17 (Fehler 4 %) das Produkt."},
        {Ergebnisgitter::Quotient,
         {4, 4711},
         "Berechne für 83 (Fehler ± 90) und 82 (Fehler ± 1) den Quotienten."},
    };
    for (const auto& fall : faelle) {
        // The page counts as much as the code: 4-42 is 99 and 81 on the sum's page, but 9,2 and 17
        // on the product's.
        const std::optional<Aufgabe> aufgabe = ErzeugeAufgabe(fall.seite, fall.code);
        ASSERT_TRUE(aufgabe) << fall.text;
        EXPECT_EQ(Aufgabentext(*aufgabe), fall.text);
        EXPECT_EQ(aufgabe->code, fall.code);
        EXPECT_EQ(aufgabe->seite, fall.seite);
    }
    // The wording alone doesn't show how a quantity is stored: "250" is kept bare, and the percent
    // sign comes from the error being relative.
    const Aufgabe summe = *ErzeugeAufgabe(Ergebnisgitter::Summe, {4, 42});
    EXPECT_EQ(summe.groessen[0],
              (Aufgabengroesse{"99", Fehlerquelle::Manuell, Fehlerart::Relativ, "250"}));
    EXPECT_EQ(summe.groessen[1],
              (Aufgabengroesse{"81", Fehlerquelle::Automatisch, Fehlerart::Absolut, ""}));
    // The page of a single quantity leaves the second one at its default, so that comparing whole
    // tasks doesn't depend on unused values.
    EXPECT_EQ(ErzeugeAufgabe(Ergebnisgitter::Einzeln, {1, 1})->groessen[1], Aufgabengroesse{});
}

TEST_F(ExerciseTask, ACodeGivesTheSameTaskUnderEitherSeparator) {
    const Aufgabe komma = *ErzeugeAufgabe(Ergebnisgitter::Summe, {2, 4711});
    // The first task must exist before the switch, or both would be made under the point and the
    // comparison would prove nothing.
    SetzeDezimaltrenner('.');
    const Aufgabe punkt = *ErzeugeAufgabe(Ergebnisgitter::Summe, {2, 4711});
    EXPECT_EQ(punkt, komma);
    EXPECT_EQ(Aufgabentext(punkt),
              "Berechne für 3.3 (Fehler ± 0.3) und 10.96 (Fehler ± 0.9) die Summe.");
    // An entry needs the mark now in force, so the stored "10,96" is converted on the way out.
    EXPECT_EQ(AlsEingabe(punkt.groessen[1]).wertText, "10.96");
}

TEST_F(ExerciseTask, CodesOutsideTheLevelsAndNumbersGiveNoTask) {
    // Each bound is tried with the first value beyond it. The other tests dereference the result
    // directly, which is valid just for codes within these bounds.
    EXPECT_FALSE(ErzeugeAufgabe(Ergebnisgitter::Summe, {0, 1}));
    EXPECT_FALSE(ErzeugeAufgabe(Ergebnisgitter::Summe, {5, 1}));
    EXPECT_FALSE(ErzeugeAufgabe(Ergebnisgitter::Summe, {1, 0}));
    EXPECT_FALSE(ErzeugeAufgabe(Ergebnisgitter::Summe, {1, 10000}));
}

// The significant digits of a value text: 2 to 4, from the first digit that is not 0.
int Ziffern(const std::string& wert) {
    const std::optional<DecimalNumber> zahl = parseNumberText(wert, ',');
    // A text that can't be read counts as 0 digits and so fails the lower bound of 2.
    return zahl ? int(zahl->digits.size()) : 0;
}

// Compares two texts of a task, whose mark is ",".
bool Kleiner(std::string a, std::string b) {
    // In the C locale std::stod stops at a comma and would read both "0,3" and "0,9" as 0. The
    // parameters are copies, so the task's own texts stay unchanged. An empty text makes std::stod
    // throw, which is why callers check for a manual error first.
    std::replace(a.begin(), a.end(), ',', '.');
    std::replace(b.begin(), b.end(), ',', '.');
    return std::stod(a) < std::stod(b);
}

// What every level promises, for a sample of each page's codes.
TEST_F(ExerciseTask, EveryTaskKeepsTheRulesOfItsLevel) {
    for (Ergebnisgitter seite : kErgebnisgitter) {
        for (int stufe = kKleinsteStufe; stufe <= kGroessteStufe; ++stufe) {
            int negativ = 0;
            int anzahl = 0;
            // Steps of 13 take 770 numbers for each page and level, from 1 to 9998.
            for (int nummer = kKleinsteNummer; nummer <= kGroessteNummer; nummer += 13) {
                // Names page and code in the message of any check that fails in this round of the
                // loop.
                SCOPED_TRACE(std::to_string(int(seite)) + " " + std::to_string(stufe) + "-" +
                             std::to_string(nummer));
                const std::optional<Aufgabe> aufgabe = ErzeugeAufgabe(seite, {stufe, nummer});
                ASSERT_TRUE(aufgabe);
                ++anzahl;
                const Musterloesung loesung(*aufgabe);
                for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
                    // Rules out a generated task with an "x" in its solution; that can come up in
                    // tasks from the pupil's own entries.
                    ASSERT_TRUE(parseNumberText(loesung.Figur(zeile), ',')) << zeile;
                }
                bool unterNull = false;
                for (int i = 0; i < Groessenzahl(seite); ++i) {
                    const Aufgabengroesse& g = aufgabe->groessen[std::size_t(i)];
                    ASSERT_GE(Ziffern(g.wert), 2) << g.wert;
                    ASSERT_LE(Ziffern(g.wert), 4) << g.wert;
                    switch (stufe) {
                    case 1:
                        ASSERT_EQ(g.quelle, Fehlerquelle::Automatisch);
                        break;
                    case 2:
                        ASSERT_EQ(g.quelle, Fehlerquelle::Manuell);
                        ASSERT_EQ(g.art, Fehlerart::Absolut);
                        // An error below the value keeps the lower limit above 0, which is checked
                        // for levels 1 to 3 further down.
                        ASSERT_TRUE(Kleiner(g.fehler, g.wert)) << g.fehler << " " << g.wert;
                        break;
                    case 3:
                        ASSERT_EQ(g.quelle, Fehlerquelle::Manuell);
                        ASSERT_EQ(g.art, Fehlerart::Relativ);
                        // The same rule in percent: 100 % would be an error as large as the value
                        // itself.
                        ASSERT_TRUE(Kleiner(g.fehler, "100")) << g.fehler;
                        break;
                    // Level 4 mixes the kinds of error, so neither source nor size is fixed here.
                    default:
                        break;
                    }
                    const bool zweiteGroesse = i == 1;
                    // On a combination's page Figur gives the limits of the result, so the
                    // quantity's own limit has to come from Operand. The single page has no
                    // operands, and there Figur is the quantity's own.
                    const std::string untere =
                        seite == Ergebnisgitter::Einzeln
                            ? loesung.Figur(kZeileUntereGrenze)
                            : loesung.Operand(zweiteGroesse ? Groesse::Zwei : Groesse::Eins,
                                              kZeileUntereGrenze);
                    // For 99 with an error of 250 % the absolute error is 247,5 and the lower
                    // limit 99 - 247,5 = -148,5, so the text starts with a minus.
                    const bool neg = untere.front() == '-';
                    ASSERT_FALSE(neg && stufe < 4) << untere;
                    // A divisor whose lower limit is negative would have 0 between its limits, and
                    // the quotient would have none. The dividend may go below 0, as in 83 ± 90
                    // divided by 82 ± 1.
                    ASSERT_FALSE(neg && seite == Ergebnisgitter::Quotient && zweiteGroesse);
                    // Holds on every page and level, so a divisor's limit is never exactly 0
                    // either.
                    ASSERT_NE(untere, "0");
                    unterNull = unterNull || neg;
                }
                if (Groessenzahl(seite) == 1) {
                    ASSERT_EQ(aufgabe->groessen[1], Aufgabengroesse{});
                }
                // Counts tasks, not quantities: two negative limits in one task add 1.
                negativ += unterNull ? 1 : 0;
            }
            // Level 4 has errors larger than the value in about every other task.
            if (stufe == 4) {
                // With 770 tasks, 257 to 512 of them may have a negative limit.
                EXPECT_GT(negativ, anzahl / 3);
                EXPECT_LT(negativ, anzahl * 2 / 3);
            }
        }
    }
}

TEST_F(ExerciseTask, ATaskFromTheEntriesIsTheQuantitiesAsEntered) {
    const std::array<std::optional<Eingabe>, 2> beispiel = {Automatisch(kBeispielEingabe1),
                                                            Automatisch(kBeispielEingabe2)};
    const std::optional<Aufgabe> differenz =
        AufgabeAusEingaben(Ergebnisgitter::Differenz, beispiel);
    ASSERT_TRUE(differenz);
    EXPECT_EQ(Aufgabentext(*differenz),
              "Berechne für 12,5 (Fehler autom.) und 3 (Fehler autom.) die Differenz.");
    EXPECT_EQ(differenz->groessen[0], kAuto125) << "the hidden error text plays no part";
    // Without a code the name can't show level and number, so it says where the task comes from.
    EXPECT_FALSE(differenz->code);
    EXPECT_EQ(Aufgabenname(*differenz), "Aufgabe aus deinen Eingaben");

    const std::array<std::optional<Eingabe>, 2> vonHand = {
        Eingabe{"12,5", "0,1", Fehlerquelle::Manuell, Fehlerart::Absolut},
        Eingabe{"3", "2", Fehlerquelle::Manuell, Fehlerart::Relativ}};
    EXPECT_EQ(Aufgabentext(*AufgabeAusEingaben(Ergebnisgitter::Produkt, vonHand)),
              "Berechne für 12,5 (Fehler ± 0,1) und 3 (Fehler 2 %) das Produkt.");
    // Both quantities are present, but this page uses the first and leaves the second out of the
    // wording.
    EXPECT_EQ(Aufgabentext(*AufgabeAusEingaben(Ergebnisgitter::Einzeln, vonHand)),
              "Berechne für 12,5 (Fehler ± 0,1) die Fehler, die Grenzen und die "
              "Schwankungsbreite.");

    // Quantity 2 is needed on the combinations' pages only.
    const std::array<std::optional<Eingabe>, 2> nurEins = {Automatisch("12,5"), std::nullopt};
    EXPECT_TRUE(AufgabeAusEingaben(Ergebnisgitter::Einzeln, nurEins));
    EXPECT_FALSE(AufgabeAusEingaben(Ergebnisgitter::Summe, nurEins));
    // Quantity 1 is needed on every page; here both are missing.
    EXPECT_FALSE(AufgabeAusEingaben(Ergebnisgitter::Einzeln, {}));

    // Cells that show "x" belong to the task; the pupil answers them with "x".
    const std::array<std::optional<Eingabe>, 2> gleich = {Automatisch("5"), Automatisch("5")};
    // 5 - 5 is 0, and a relative error would have to be divided by that value, so the cell has no
    // number.
    const std::optional<Aufgabe> null = AufgabeAusEingaben(Ergebnisgitter::Differenz, gleich);
    ASSERT_TRUE(null);
    EXPECT_EQ(Musterloesung(*null).Figur(kZeileRelativerFehler), "x");

    // Texts of another separator, from before it changed, make no task.
    SetzeDezimaltrenner('.');
    // "12,5" is no number once the point is the separator.
    EXPECT_FALSE(AufgabeAusEingaben(Ergebnisgitter::Differenz, beispiel));
    const std::array<std::optional<Eingabe>, 2> punkt = {Automatisch("12.5"), Automatisch("3")};
    const std::optional<Aufgabe> mitPunkt = AufgabeAusEingaben(Ergebnisgitter::Summe, punkt);
    ASSERT_TRUE(mitPunkt);
    EXPECT_EQ(mitPunkt->groessen[0].wert, "12,5") << "kept with its own mark";
    EXPECT_EQ(Aufgabentext(*mitPunkt),
              "Berechne für 12.5 (Fehler autom.) und 3 (Fehler autom.) die Summe.");
}

TEST_F(ExerciseTask, TovalinsFiguresAreTheGridsFigures) {
    const struct {
        Ergebnisgitter seite;
        const Spaltentexte& figuren;
    } faelle[] = {{Ergebnisgitter::Einzeln, kBeispielGroesse1},
                  {Ergebnisgitter::Summe, kBeispielSumme},
                  {Ergebnisgitter::Differenz, kBeispielDifferenz},
                  {Ergebnisgitter::Produkt, kBeispielProdukt},
                  {Ergebnisgitter::Quotient, kBeispielQuotient}};
    for (const auto& fall : faelle) {
        // The second quantity is passed for the single page too and must not change its figures.
        const Musterloesung loesung({fall.seite, {kAuto125, kAuto3}, std::nullopt});
        for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
            EXPECT_EQ(loesung.Figur(zeile), fall.figuren[std::size_t(zeile - 1)]) << zeile;
        }
    }
    const Musterloesung produkt({Ergebnisgitter::Produkt, {kAuto125, kAuto3}, std::nullopt});
    // The automatic error is half a unit of the last digit: 3 ± 0,5 reaches up to 3,5 and 12,5 ±
    // 0,05 up to 12,55, the two factors of the next check.
    EXPECT_EQ(produkt.Operand(Groesse::Zwei, kZeileObereGrenze), "3,5");
    EXPECT_EQ(produkt.Rechenweg(kZeileObereGrenze),
              "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925");
    const Rechenwegseite weg = produkt.Loesungsweg();
    EXPECT_EQ(weg.titel, "Rechenweg: Produkt");
    // One step for each of the seven rows.
    ASSERT_EQ(weg.schritte.size(), 7u);
    EXPECT_EQ(weg.schritte[0], "Größe = G₁ · G₂ = 12,5 · 3 = 37,5");
    // Half the width from 31,125 to 43,925 is 6,4. That error is rounded up to 7, the value to the
    // same place, 38, and the bounds follow from the rounded pair: 38 - 7 = 31 and 38 + 7 = 45.
    EXPECT_EQ(weg.zuverlaessig, "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45");

    // By hand: the relative error as given, the absolute error from it.
    const Aufgabengroesse relativ{"200", Fehlerquelle::Manuell, Fehlerart::Relativ, "5"};
    const Musterloesung einzeln({Ergebnisgitter::Einzeln, {relativ, {}}, std::nullopt});
    // In row order: 5 % of 200 is 10, the limits are 200 + 10 and 200 - 10, their distance is 20,
    // and 20 of 200 is 10 %.
    const char* erwartet[] = {"200", "10", "5", "210", "190", "20", "10"};
    for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
        EXPECT_EQ(einzeln.Figur(zeile), erwartet[zeile - 1]) << zeile;
    }
}

TEST_F(ExerciseTask, TitlesAndLevels) {
    EXPECT_EQ(Uebungstitel(Ergebnisgitter::Differenz), "Üben: Differenz");
    EXPECT_EQ(Uebungstitel(Ergebnisgitter::Einzeln), "Üben: Einzelne Größe");
    EXPECT_EQ(Aufgabenname(*ErzeugeAufgabe(Ergebnisgitter::Summe, {2, 4711})), "Aufgabe 2-4711");
    EXPECT_EQ(Stufenname(1), "Stufe 1: automatische Fehler");
    EXPECT_EQ(Stufenname(2), "Stufe 2: absolute Fehler");
    EXPECT_EQ(Stufenname(3), "Stufe 3: relative Fehler");
    EXPECT_EQ(Stufenname(4), "Stufe 4: gemischt");
    // An unknown level has an empty name and isn't moved to level 4, so callers have to bring the
    // level into range themselves.
    EXPECT_EQ(Stufenname(5), "");
}

} // namespace
