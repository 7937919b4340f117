/*
 * Checks that an exercise sheet is a run of consecutively numbered tasks of one page and level,
 * each the same as the single task of that code, with its solution beside it. The expected texts
 * and figures come from ErzeugeAufgabe, Aufgabentext and Musterloesung instead of being written
 * out, so the sheet is held to agree with them whatever they give. A count, level or start number
 * outside its range still yields a sheet.
 */
#include "core/exercise_figures.h"
#include "core/exercise_generator.h"
#include "core/exercise_sheet.h"
#include "decimal_comma_test.h"
#include "grid_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ExerciseSheet = DecimalCommaTest;

TEST_F(ExerciseSheet, TheTasksOfTheNumbersFromTheFirstOnWithTheirSolutions) {
    const Uebungsblatt blatt = ErzeugeUebungsblatt(Ergebnisgitter::Produkt, 3, 4, 9998);
    EXPECT_EQ(blatt.titel, "Tovalin – Übungsblatt: Produkt");
    EXPECT_EQ(blatt.stufe, "Stufe 3: relative Fehler");
    EXPECT_EQ(blatt.zeilen[0], "Größe:");
    EXPECT_EQ(blatt.zeilen[6], "Schwankungsbreite in %:");
    ASSERT_EQ(blatt.aufgaben.size(), 4u);
    // Numbers run in a ring from 1 to 9999, so four tasks from 9998 on pass the end and go on at
    // 1; there is no number 0.
    const int nummern[] = {9998, 9999, 1, 2};
    for (std::size_t i = 0; i < blatt.aufgaben.size(); ++i) {
        const Aufgabe aufgabe = *ErzeugeAufgabe(Ergebnisgitter::Produkt, {3, nummern[i]});
        const Blattaufgabe& eintrag = blatt.aufgaben[i];
        EXPECT_EQ(eintrag.name, "Aufgabe 3-" + std::to_string(nummern[i]));
        EXPECT_EQ(eintrag.text, Aufgabentext(aufgabe));
        const Musterloesung loesung(aufgabe);
        for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
            // Rows count from 1, the entry's solution from 0.
            EXPECT_EQ(eintrag.loesung[std::size_t(zeile - 1)], loesung.Figur(zeile));
        }
    }
}

TEST_F(ExerciseSheet, CountsLevelsAndNumbersOutsideTheirRangesAreTakenIntoThem) {
    EXPECT_EQ(ErzeugeUebungsblatt(Ergebnisgitter::Summe, 1, 0, 1).aufgaben.size(), 1u);
    EXPECT_EQ(ErzeugeUebungsblatt(Ergebnisgitter::Summe, 1, 50, 1).aufgaben.size(),
              std::size_t(kUebungsblattHoechstens));
    EXPECT_EQ(ErzeugeUebungsblatt(Ergebnisgitter::Summe, 9, 1, 1).stufe, "Stufe 4: gemischt");
    // The start number wraps where count and level stop at their nearest bound: one before 1 is
    // 9999, two before it is 9998.
    EXPECT_EQ(ErzeugeUebungsblatt(Ergebnisgitter::Summe, 2, 1, 0).aufgaben[0].name,
              "Aufgabe 2-9999");
    EXPECT_EQ(ErzeugeUebungsblatt(Ergebnisgitter::Summe, 2, 1, 10000).aufgaben[0].name,
              "Aufgabe 2-1");
    EXPECT_EQ(ErzeugeUebungsblatt(Ergebnisgitter::Einzeln, 2, 1, -1).aufgaben[0].name,
              "Aufgabe 2-9998");
}

} // namespace
