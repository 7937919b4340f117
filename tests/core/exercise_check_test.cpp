/*
 * Checks how a pupil's seven answers to an error-calculation exercise are judged, by comparing the
 * German verdicts word for word. Small builders turn value texts into a task and row-and-text
 * pairs into a set of answers. Pruefe judges the whole set at once, because a figure may be right
 * only in view of the other figures entered, and the tests then read the verdict of one row or the
 * totals. Rows count from 1 in the order value, absolute error, relative error, upper bound, lower
 * bound, spread, spread in %. The task constants are shared by the tests and never changed. Tips
 * and field names are compared directly, without answers.
 */
#include "core/exercise_check.h"
#include "core/exercise_task.h"
#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace {

using ExerciseCheck = DecimalCommaTest;

// The error comes from the way the value is written: half a unit of its last digit, so "12,5" has
// the error 0,05 and "3" has 0,5. The value is therefore handed over as text, with its digits as
// written.
Aufgabengroesse Auto(const char* wert) {
    return {wert, Fehlerquelle::Automatisch, Fehlerart::Absolut, ""};
}

// The error is in the unit of the value itself. Absolut("1", "1") spans 0 to 2, which later tests
// use for a quantity whose lower bound is exactly 0.
Aufgabengroesse Absolut(const char* wert, const char* fehler) {
    return {wert, Fehlerquelle::Manuell, Fehlerart::Absolut, fehler};
}

// The error is a percentage of the value: 200 with 5 has the absolute error 200 · 5 : 100 = 10.
// For such a task the relative error is the given figure and the absolute error the computed one,
// the reverse of Absolut.
Aufgabengroesse Relativ(const char* wert, const char* prozent) {
    return {wert, Fehlerquelle::Manuell, Fehlerart::Relativ, prozent};
}

// The page Einzeln has one quantity, so its tasks leave g2 at the default; tasks for the four
// operations pass both. The order of the two matters for difference and quotient.
Aufgabe Auf(Ergebnisgitter seite, Aufgabengroesse g1, Aufgabengroesse g2 = {}) {
    return {seite, {g1, g2}, std::nullopt};
}

// The worked example: 12,5 and 3, both with the automatic error.
Aufgabe Beispiel(Ergebnisgitter seite) {
    return Auf(seite, Auto(kBeispielEingabe1), Auto(kBeispielEingabe2));
}

// The pupil's texts by row; the rows not named stay empty.
Antworten Eingetragen(std::initializer_list<std::pair<int, const char*>> felder) {
    Antworten antworten;
    for (const auto& [zeile, text] : felder) {
        // Rows start at 1 and the array at 0, so {4, "8,95"} lands at index 3. Nothing checks the
        // row here, it has to be 1 to 7. A row named twice keeps its last text.
        antworten[std::size_t(zeile - 1)] = text;
    }
    return antworten;
}

// Judges all the answers together and picks out one verdict. Rows other than the requested one
// still matter, since a wrong figure there can turn this one into a Folgefehler. The row must be 1
// to 7, for row 0 would wrap round to a huge index.
std::string Beschreibung(const Aufgabe& aufgabe, const Antworten& antworten, int zeile) {
    return Pruefe(aufgabe, antworten).urteile[std::size_t(zeile - 1)].beschreibung;
}

// One row of a test table. The task is held by value, so a case may build its own task in place
// instead of naming one of the constants.
struct Fall {
    // Printed when the case fails. The failing line lies in ErwarteFaelle for every case, so only
    // this label tells which one it was.
    const char* was;
    Aufgabe aufgabe;
    Antworten antworten;
    // The row whose verdict is compared. Further rows in antworten only set the scene, and their
    // own verdicts go unchecked even when they are wrong.
    int zeile;
    const char* erwartet;
};

void ErwarteFaelle(std::initializer_list<Fall> faelle) {
    for (const Fall& fall : faelle) {
        // EXPECT rather than ASSERT, so a failing case does not hide the ones after it. The whole
        // sentence is compared, which means any change of wording in the checker has to be made in
        // these tables too.
        EXPECT_EQ(Beschreibung(fall.aufgabe, fall.antworten, fall.zeile), fall.erwartet)
            << fall.was;
    }
}

// With O1 = 12,55, U1 = 12,45, O2 = 3,5 and U2 = 2,5 the figures are: value 9,5, bounds 12,55 −
// 2,5 = 10,05 and 12,45 − 3,5 = 8,95, spread 1,1, error 0,55, relative error 5,789… and spread in
// % 11,578…
const Aufgabe kDifferenz = Beispiel(Ergebnisgitter::Differenz);
// Bounds 12,55 · 3,5 = 43,925 and 12,45 · 2,5 = 31,125, hence spread 12,8 and error 6,4. Both
// bounds end in a 5, which the rounding test needs for its ties.
const Aufgabe kProdukt = Beispiel(Ergebnisgitter::Produkt);
// The upper bound divides by the smaller divisor, 12,55 : 2,5 = 5,02, and the lower one by the
// larger, 12,45 : 3,5 = 3,557…
const Aufgabe kQuotient = Beispiel(Ergebnisgitter::Quotient);
// Value 15,5 with the bounds 16,05 and 14,95. Spread 1,1 and error 0,55 are the same as for the
// difference; only the percentages differ, as they refer to 15,5 instead of 9,5.
const Aufgabe kSumme = Beispiel(Ergebnisgitter::Summe);
// Figures 12,5, 0,05, 0,4, 12,55, 12,45, 0,1, 0,8.
const Aufgabe kEinzelnAuto = Auf(Ergebnisgitter::Einzeln, Auto(kBeispielEingabe1));
// Figures 12,5, 0,2, 1,6, 12,7, 12,3, 0,4, 3,2.
const Aufgabe kEinzelnAbsolut = Auf(Ergebnisgitter::Einzeln, Absolut("12,5", "0,2"));
// Figures 200, 10, 5, 210, 190, 20, 10.
const Aufgabe kEinzelnRelativ = Auf(Ergebnisgitter::Einzeln, Relativ("200", "5"));
// Figures 54,3, 90, 165,745856353591, 144,3, -35,7, 180, 331,491712707182.
const Aufgabe kEinzelnGross = Auf(Ergebnisgitter::Einzeln, Absolut("54,3", "90"));

// Each entry is the result of one particular slip, rounded the way a pupil might write it, and the
// verdict has to name that slip instead of merely giving the rule. A new entry must not also fit
// another slip: 3,58 in the last case stays clear of O1 : O2, which is 3,5857… and would be
// written 3,59.
TEST_F(ExerciseCheck, EachTypicalMistakeIsNamed) {
    // How some entries arise: 38,05 = 37,5 + 0,05 + 0,5; 0,45 = 0,5 − 0,05; 4,4 = 0,55 : 12,5 ·
    // 100; 18,3 = 0,55 : 3 · 100; 0,0048 = 0,06 : 12,5 with the pupil's own error. With whole
    // units as errors the quantities reach 12,6 and down to 2, so the difference's bound becomes
    // 10,6; with only the first one whole, the product's becomes 12,6 · 3,5 = 44,1. For early
    // rounding, 5,81 and the true 5,789… agree only as 5,8.
    ErwarteFaelle({
        // 1: the bounds swapped
        {"upper bound as the lower", kDifferenz, Eingetragen({{4, "8,95"}}), 4,
         "falsch: Obere und untere Grenze sind vertauscht."},
        {"lower bound as the upper", kDifferenz, Eingetragen({{5, "10,05"}}), 5,
         "falsch: Obere und untere Grenze sind vertauscht."},
        {"bounds of one quantity swapped", kEinzelnAuto, Eingetragen({{5, "12,55"}}), 5,
         "falsch: Obere und untere Grenze sind vertauscht."},
        // 2: the difference's bounds from like bounds
        {"O1 - O2", kDifferenz, Eingetragen({{4, "9,05"}}), 4,
         "falsch: Obere Grenze der Differenz ist O₁ − U₂, nicht O₁ − O₂."},
        {"U1 - U2 as the upper bound", kDifferenz, Eingetragen({{4, "9,95"}}), 4,
         "falsch: Obere Grenze der Differenz ist O₁ − U₂, nicht U₁ − U₂."},
        {"U1 - U2", kDifferenz, Eingetragen({{5, "9,95"}}), 5,
         "falsch: Untere Grenze der Differenz ist U₁ − O₂, nicht U₁ − U₂."},
        // 3: the product's bounds from the errors
        {"W1 W2 + (E1 + E2)", kProdukt, Eingetragen({{4, "38,05"}}), 4,
         "falsch: Obere Grenze des Produkts ist das größte der vier Produkte O₁·O₂, O₁·U₂, "
         "U₁·O₂, U₁·U₂, nicht G₁ · G₂ + (E₁ + E₂)."},
        {"W1 W2 - (E1 + E2)", kProdukt, Eingetragen({{5, "36,95"}}), 5,
         "falsch: Untere Grenze des Produkts ist das kleinste der vier Produkte O₁·O₂, O₁·U₂, "
         "U₁·O₂, U₁·U₂, nicht G₁ · G₂ − (E₁ + E₂)."},
        // 4: the quotient's bounds from like bounds
        {"O1 : O2", kQuotient, Eingetragen({{4, "3,59"}}), 4,
         "falsch: Obere Grenze des Quotienten ist der größte der vier Quotienten O₁ : O₂, "
         "O₁ : U₂, U₁ : O₂, U₁ : U₂, nicht O₁ : O₂."},
        {"U1 : U2", kQuotient, Eingetragen({{5, "4,98"}}), 5,
         "falsch: Untere Grenze des Quotienten ist der kleinste der vier Quotienten O₁ : O₂, "
         "O₁ : U₂, U₁ : O₂, U₁ : U₂, nicht U₁ : U₂."},
        // 5: the errors subtracted or multiplied
        {"E2 - E1", kDifferenz, Eingetragen({{2, "0,45"}}), 2,
         "falsch: Absoluter Fehler der Differenz ist Schwankungsbreite : 2, nicht E₁ − E₂."},
        {"E1 - E2", kSumme, Eingetragen({{2, "-0,45"}}), 2,
         "falsch: Absoluter Fehler der Summe ist Schwankungsbreite : 2, nicht E₁ − E₂."},
        {"E1 E2", kProdukt, Eingetragen({{2, "0,025"}}), 2,
         "falsch: Absoluter Fehler des Produkts ist Schwankungsbreite : 2, nicht E₁ · E₂."},
        // 6: the spread as the error
        {"spread as E", kDifferenz, Eingetragen({{6, "0,55"}}), 6,
         "falsch: Die Schwankungsbreite ist doppelt so groß wie der absolute Fehler."},
        {"spread as the pupil's own E", kEinzelnAuto, Eingetragen({{2, "0,07"}, {6, "0,07"}}), 6,
         "falsch: Die Schwankungsbreite ist doppelt so groß wie der absolute Fehler."},
        {"spread in % as R", kDifferenz, Eingetragen({{7, "5,79"}}), 7,
         "falsch: Die Schwankungsbreite in % ist doppelt so groß wie der relative Fehler in %."},
        // 7: percent without 100, or of the wrong value
        {"R without 100", kDifferenz, Eingetragen({{3, "0,0579"}}), 3,
         "falsch: Relativer Fehler der Differenz in % ist Absoluter Fehler : Größe · 100, "
         "nicht Absoluter Fehler : Größe."},
        {"R of W1", kDifferenz, Eingetragen({{3, "4,4"}}), 3,
         "falsch: Relativer Fehler der Differenz in % ist Absoluter Fehler : Größe · 100, "
         "nicht Absoluter Fehler : G₁ · 100."},
        {"R of W2", kDifferenz, Eingetragen({{3, "18,3"}}), 3,
         "falsch: Relativer Fehler der Differenz in % ist Absoluter Fehler : Größe · 100, "
         "nicht Absoluter Fehler : G₂ · 100."},
        {"spread in % of W1", kSumme, Eingetragen({{7, "8,8"}}), 7,
         "falsch: Schwankungsbreite der Summe in % ist Schwankungsbreite : Größe · 100, "
         "nicht Schwankungsbreite : G₁ · 100."},
        {"R of one quantity without 100", kEinzelnAuto, Eingetragen({{3, "0,004"}}), 3,
         "falsch: Relativer Fehler in % ist Absoluter Fehler : Größe · 100, nicht Absoluter "
         "Fehler : Größe."},
        {"R from the pupil's own E without 100", kEinzelnAuto,
         Eingetragen({{2, "0,06"}, {3, "0,0048"}}), 3,
         "falsch: Relativer Fehler in % ist Absoluter Fehler : Größe · 100, nicht Absoluter "
         "Fehler : Größe."},
        {"E from R without 100", kEinzelnRelativ, Eingetragen({{2, "1000"}}), 2,
         "falsch: Absoluter Fehler ist Größe · Relativer Fehler : 100, nicht Größe · Relativer "
         "Fehler."},
        // 8: a whole unit of the last digit
        {"automatic error a whole unit", kEinzelnAuto, Eingetragen({{2, "0,1"}}), 2,
         "falsch: Der automatische Fehler ist eine halbe Einheit der letzten Ziffer, nicht eine "
         "ganze."},
        {"spread of a quantity from a whole unit", kEinzelnAuto, Eingetragen({{6, "0,2"}}), 6,
         "falsch: Der automatische Fehler ist eine halbe Einheit der letzten Ziffer, nicht eine "
         "ganze."},
        {"difference bound from whole units", kDifferenz, Eingetragen({{4, "10,6"}}), 4,
         "falsch: Der automatische Fehler ist eine halbe Einheit der letzten Ziffer, nicht eine "
         "ganze."},
        {"product bound with one whole unit", kProdukt, Eingetragen({{4, "44,1"}}), 4,
         "falsch: Der automatische Fehler ist eine halbe Einheit der letzten Ziffer, nicht eine "
         "ganze."},
        // 9: the sign
        {"negative lower bound without its sign", kEinzelnGross, Eingetragen({{5, "35,7"}}), 5,
         "falsch: Vorzeichen vergessen, Untere Grenze ist negativ."},
        {"a positive figure made negative", kDifferenz, Eingetragen({{1, "-9,5"}}), 1,
         "falsch: falsches Vorzeichen, Größe der Differenz ist positiv."},
        // 10: rounded too early
        {"right to two digits only", kDifferenz, Eingetragen({{3, "5,81"}}), 3,
         "falsch: zu früh gerundet, nur die ersten zwei Ziffern stimmen."},
        {"quotient bound from rounded bounds", kQuotient, Eingetragen({{5, "3,58"}}), 5,
         "falsch: zu früh gerundet, nur die ersten zwei Ziffern stimmen."},
    });
}

// The fallback when no slip fits: "falsch: " followed by the same rule that Tipp gives for that
// figure. 125 has the digits of 12,5 at other places, so it counts neither as a rounding nor as
// two right digits. Entries that cannot be read as a number get no rule, and a point where the
// comma is set gets a hint at the mark.
TEST_F(ExerciseCheck, AWrongFigureWithoutAKnownMistakeGetsItsRule) {
    ErwarteFaelle({
        {"difference bound", kDifferenz, Eingetragen({{4, "11"}}), 4,
         "falsch: Obere Grenze der Differenz = O₁ − U₂"},
        {"product bound", kProdukt, Eingetragen({{4, "50"}}), 4,
         "falsch: Obere Grenze des Produkts = das größte der vier Produkte O₁·O₂, O₁·U₂, "
         "U₁·O₂, U₁·U₂"},
        {"automatic error", kEinzelnAuto, Eingetragen({{2, "0,5"}}), 2,
         "falsch: Absoluter Fehler = eine halbe Einheit der letzten Ziffer der Größe"},
        {"value of a quantity", kEinzelnAuto, Eingetragen({{1, "125"}}), 1,
         "falsch: Größe = der gegebene Wert"},
        {"not a number", kDifferenz, Eingetragen({{1, "neun"}}), 1, "falsch: keine Zahl."},
        {"the other decimal mark", kDifferenz, Eingetragen({{1, "9.5"}}), 1,
         "falsch: keine Zahl, das Dezimalzeichen ist „,“."},
    });
}

// An entry has to be the figure rounded to the entry's own last place, and it needs three
// significant digits, or all of them if the figure has fewer. 4,166 is cut off, not rounded
// (4,167), so it is wrong although longer than the accepted 4,17. 4,2 is rounded properly but too
// short, and 0,73 is too short as well because the leading zero does not count.
TEST_F(ExerciseCheck, TheRoundingRuleAtItsEdges) {
    // Quotient: 4,16666666666667 | 0,73142857142857 | 17,5542857142857 | 5,02 |
    // 3,55714285714286 | 1,46285714285714 | 35,1085714285713. Produkt: 37,5 | 6,4 | … | 43,925.
    const struct {
        // A reference is enough here, since the rows name constants that outlive the test.
        const Aufgabe& aufgabe;
        int zeile;
        const char* text;
        const char* erwartet;
    } faelle[] = {
        // Every digit of a figure with fewer than three, to its last place or below it.
        {kDifferenz, 1, "9,5", "richtig"},
        {kDifferenz, 1, "9,50", "richtig"},
        {kDifferenz, 1, "09,5", "richtig"},
        {kDifferenz, 1, "10", "falsch: zu stark gerundet, gib alle Ziffern an."},
        {kDifferenz, 2, "0,55", "richtig"},
        {kProdukt, 2, "6", "falsch: zu stark gerundet, gib alle Ziffern an."},
        // A figure that a known mistake gives exactly is named by it, although it is a
        // rounding too: 0,6 is the error with a whole unit for 12,5.
        {kDifferenz, 2, "0,6",
         "falsch: Der automatische Fehler ist eine halbe Einheit der letzten Ziffer, nicht eine "
         "ganze."},
        {kDifferenz, 2, ",55", "richtig"},
        // Three significant digits at least, rounded to the pupil's last place.
        {kQuotient, 1, "4,17", "richtig"},
        {kQuotient, 1, "4,1667", "richtig"},
        {kQuotient, 1, "4,16666666666667", "richtig"},
        {kQuotient, 1, "4,166", "falsch: Größe des Quotienten = G₁ : G₂"},
        {kQuotient, 1, "4,2", "falsch: zu stark gerundet, gib mindestens drei gültige Ziffern an."},
        {kQuotient, 2, "0,731", "richtig"},
        {kQuotient, 2, "0,73",
         "falsch: zu stark gerundet, gib mindestens drei gültige Ziffern an."},
        {kQuotient, 4, "5,02", "richtig"},
        {kQuotient, 4, "5,020", "richtig"},
        {kQuotient, 4, "5,0", "falsch: zu stark gerundet, gib mindestens drei gültige Ziffern an."},
        // A tie either way: 43,925 to two places is 43,92 or 43,93, to one place 43,9.
        {kProdukt, 4, "43,92", "richtig"},
        {kProdukt, 4, "43,93", "richtig"},
        {kProdukt, 4, "43,9", "richtig"},
        {kProdukt, 4, "43,8", "falsch: zu früh gerundet, nur die ersten zwei Ziffern stimmen."},
        // Right to three digits but not at its own place: no mistake that the checker knows.
        {kProdukt, 4, "43,94",
         "falsch: Obere Grenze des Produkts = das größte der vier Produkte O₁·O₂, O₁·U₂, U₁·O₂, "
         "U₁·U₂"},
        {kProdukt, 4, "44", "falsch: zu stark gerundet, gib mindestens drei gültige Ziffern an."},
        {kProdukt, 5, "31,12", "richtig"},
        {kProdukt, 5, "31,13", "richtig"},
        // Blanks around a number, the typographic minus, a power of ten, the unit of a
        // percentage.
        {kDifferenz, 1, " 9,5 ", "richtig"},
        {kProdukt, 3, "1,71E1", "richtig"},
        {kDifferenz, 3, "5,79 %", "richtig"},
        {kDifferenz, 7, "11,6%", "richtig"},
        {kDifferenz, 2, "0,55 %", "falsch: keine Zahl."},
        {kDifferenz, 1, "−9,5", "falsch: falsches Vorzeichen, Größe der Differenz ist positiv."},
    };
    // Each entry stands alone with the other six fields empty, so no verdict can come from a
    // Folgefehler. In the table 43,8 agrees with 43,925 only as 44, which is early rounding, while
    // 43,94 agrees as 43,9 to three digits and so gets the plain rule. The percent sign is
    // accepted in rows 3 and 7 but makes an absolute error unreadable.
    for (const auto& fall : faelle) {
        EXPECT_EQ(Beschreibung(fall.aufgabe, Eingetragen({{fall.zeile, fall.text}}), fall.zeile),
                  fall.erwartet)
            << fall.zeile << " " << fall.text;
    }
}

TEST_F(ExerciseCheck, AFigureRightForThePupilsOwnFiguresIsAFolgefehler) {
    // The upper bound of the difference wrong (O1 - O2), the rest worked on from it.
    const Antworten weiter = Eingetragen(
        {{1, "9,5"}, {4, "9,05"}, {5, "8,95"}, {6, "0,1"}, {2, "0,05"}, {3, "0,526"}, {7, "1,05"}});
    // The pupil's chain after the wrong 9,05: 9,05 − 8,95 = 0,1 for the spread, 0,1 : 2 = 0,05 for
    // the error, 0,05 : 9,5 · 100 = 0,526 and 0,1 : 9,5 · 100 = 1,05 for the percentages. The
    // answers are listed in the order of calculation, which is not the order of the rows.
    const Pruefung pruefung = Pruefe(kDifferenz, weiter);
    // By row. Each note names the figure that went directly into the calculation, not the first
    // wrong one: the error points to the spread, although the spread itself was accepted as a
    // Folgefehler.
    const char* erwartet[] = {
        "richtig",
        "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Schwankungsbreite)",
        "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Absoluter Fehler)",
        "falsch: Obere Grenze der Differenz ist O₁ − U₂, nicht O₁ − O₂.",
        "richtig",
        "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Obere Grenze)",
        "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Schwankungsbreite)"};
    for (int zeile = 1; zeile <= 7; ++zeile) {
        EXPECT_EQ(pruefung.urteile[std::size_t(zeile - 1)].beschreibung, erwartet[zeile - 1])
            << zeile;
    }
    // A Folgefehler counts as right, so the single slip costs one figure and not five.
    EXPECT_EQ(pruefung.zusammenfassung, "6 von 7 richtig");
    EXPECT_EQ(pruefung.ansage, "6 von 7 richtig. Falsch: Obere Grenze.");

    // The entries follow from the wrong ones beside them: 0,55 : 95 · 100 = 0,579; 38,05 − 36,95 =
    // 1,1; 200 · 6 : 100 = 12; 12,5 + 0,3 = 12,8; 2 · 0,06 = 0,12. The spread 1,460 is not the
    // figure to three places, which would be 1,463, but it is exactly 5,02 − 3,56. As those bounds
    // are right when rounded, it passes without a note.
    ErwarteFaelle({
        // A relative error worked out rightly from a wrong value.
        {"from a wrong value", kDifferenz, Eingetragen({{1, "95"}, {2, "0,55"}, {3, "0,579"}}), 3,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Größe)"},
        {"from two wrong figures", kDifferenz, Eingetragen({{1, "95"}, {2, "0,5"}, {3, "0,526"}}),
         3,
         "richtig (Folgefehler: richtig weitergerechnet mit deinen Angaben für Absoluter Fehler "
         "und Größe)"},
        // Both bounds wrong the same way: the spread from them is right.
        {"spread from two wrong bounds", kProdukt,
         Eingetragen({{4, "38,05"}, {5, "36,95"}, {6, "1,1"}}), 6,
         "richtig (Folgefehler: richtig weitergerechnet mit deinen Angaben für Obere Grenze und "
         "Untere Grenze)"},
        // A figure worked on from the pupil's rounded but right figures is simply right.
        {"spread from rounded bounds", kQuotient,
         Eingetragen({{4, "5,02"}, {5, "3,56"}, {6, "1,46"}}), 6, "richtig"},
        {"spread from rounded bounds, past the figure's places", kQuotient,
         Eingetragen({{4, "5,02"}, {5, "3,56"}, {6, "1,460"}}), 6, "richtig"},
        // A quantity: the error given by hand, the other error, bounds and spreads from it.
        {"error from a wrong relative error", kEinzelnRelativ, Eingetragen({{3, "6"}, {2, "12"}}),
         2,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Relativer Fehler in "
         "%)"},
        {"bound from a wrong error", kEinzelnAbsolut, Eingetragen({{2, "0,3"}, {4, "12,8"}}), 4,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Absoluter Fehler)"},
        {"spread from a wrong error", kEinzelnAuto, Eingetragen({{2, "0,06"}, {6, "0,12"}}), 6,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Absoluter Fehler)"},
        {"spread from wrong bounds", kEinzelnAuto,
         Eingetragen({{4, "12,56"}, {5, "12,44"}, {6, "0,12"}}), 6,
         "richtig (Folgefehler: richtig weitergerechnet mit deinen Angaben für Obere Grenze und "
         "Untere Grenze)"},
        {"spread in % as twice a wrong R", kEinzelnAuto, Eingetragen({{3, "0,5"}, {7, "1"}}), 7,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Relativer Fehler in "
         "%)"},
        // Only figures computed before count: a wrong spread does not excuse the bounds.
        {"no Folgefehler backwards", kDifferenz, Eingetragen({{6, "2"}, {4, "11,05"}}), 4,
         "falsch: Obere Grenze der Differenz = O₁ − U₂"},
    });
}

// "x" is itself an answer, right only where the figure cannot be computed. It can apply to single
// cells or to a whole column, and each has its own reason in the verdict.
TEST_F(ExerciseCheck, CellsThatShowXAreAnsweredWithX) {
    // Equal values: the difference's percentages cannot be computed.
    const Aufgabe gleich = Auf(Ergebnisgitter::Differenz, Auto("5"), Auto("5"));
    // A lower bound of 0 for quantity 2: the quotient cannot be computed at all.
    const Aufgabe teilerNull = Auf(Ergebnisgitter::Quotient, Auto("12,5"), Absolut("1", "1"));
    // 5 − 5 = 0 leaves the value and the error 0,5 + 0,5 = 1 as ordinary figures; only rows 3 and
    // 7 would divide by 0. In the quotient the divisor 1 with the error 1 reaches down to 0, so
    // even the upper bound is "x". An "x" in a cell that has a figure is wrong and brings the rule
    // along.
    ErwarteFaelle({
        {"x", gleich, Eingetragen({{3, "x"}}), 3, "richtig"},
        {"X", gleich, Eingetragen({{7, "X"}}), 7, "richtig"},
        {"a number for x", gleich, Eingetragen({{3, "0"}}), 3,
         "falsch: nicht berechenbar, trage x ein. Division durch Null: die Werte sind gleich."},
        {"the figures beside x", gleich, Eingetragen({{1, "0"}, {2, "1"}}), 2, "richtig"},
        {"x for a number", gleich, Eingetragen({{1, "x"}}), 1,
         "falsch: berechenbar. Größe der Differenz = G₁ − G₂"},
        {"whole column x", teilerNull, Eingetragen({{4, "x"}}), 4, "richtig"},
        {"a number in a column of x", teilerNull, Eingetragen({{4, "12,5"}}), 4,
         "falsch: nicht berechenbar, trage x ein. Der Teiler kann 0 sein: untere Grenze von "
         "Größe 2 ≤ 0."},
    });
}

// A negative difference: 3 - 12,5 = -9,5 with the bounds -8,95 and -10,05; its percentages are
// of its magnitude, 5,78947368421053 and 11,5789473684211, as the grids give them.
TEST_F(ExerciseCheck, PercentagesAreOfTheValuesMagnitude) {
    // The quantities of kDifferenz in the other order, so G₁ is now 3 and G₂ is 12,5. That is why
    // 4,4, which is 0,55 : 12,5 · 100, is here the mistake with G₂.
    const Aufgabe negativ = Auf(Ergebnisgitter::Differenz, Auto("3"), Auto("12,5"));
    // The percentages stay positive: 0,55 : 9,5 · 100 = 5,79, and a minus sign there is an error
    // of sign. Working on from a wrong figure uses the magnitude too, 0,55 : 95 · 100 = 0,579 from
    // the entry −95. The rule is written with |Größe| here, while the tasks with a positive value
    // show plain Größe.
    ErwarteFaelle({
        {"R", negativ, Eingetragen({{3, "5,79"}}), 3, "richtig"},
        {"spread in %", negativ, Eingetragen({{7, "11,6"}}), 7, "richtig"},
        {"R negative", negativ, Eingetragen({{3, "-5,79"}}), 3,
         "falsch: falsches Vorzeichen, Relativer Fehler der Differenz in % ist positiv."},
        {"the value's sign kept", negativ, Eingetragen({{1, "9,5"}}), 1,
         "falsch: Vorzeichen vergessen, Größe der Differenz ist negativ."},
        {"R from a wrong value", negativ, Eingetragen({{1, "-95"}, {2, "0,55"}, {3, "0,579"}}), 3,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Größe)"},
        {"spread in % from a wrong spread", negativ, Eingetragen({{6, "2,2"}, {7, "23,2"}}), 7,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für "
         "Schwankungsbreite)"},
        {"R without 100", negativ, Eingetragen({{3, "0,0579"}}), 3,
         "falsch: Relativer Fehler der Differenz in % ist Absoluter Fehler : |Größe| · 100, "
         "nicht Absoluter Fehler : |Größe|."},
        {"R of W2", negativ, Eingetragen({{3, "4,4"}}), 3,
         "falsch: Relativer Fehler der Differenz in % ist Absoluter Fehler : |Größe| · 100, "
         "nicht Absoluter Fehler : G₂ · 100."},
    });
    // The tip depends on the numbers of the task and not just on its page: the bars appear because
    // this difference is negative.
    EXPECT_EQ(Tipp(negativ, 3),
              "Relativer Fehler der Differenz in % = Absoluter Fehler : |Größe| · 100");
    EXPECT_EQ(Tipp(negativ, 7),
              "Schwankungsbreite der Differenz in % = Schwankungsbreite : |Größe| · 100");
    // All seven together, so the signed value and bounds and the unsigned errors, spreads and
    // percentages must be accepted side by side.
    const Pruefung alle = Pruefe(negativ, Eingetragen({{1, "-9,5"},
                                                       {2, "0,55"},
                                                       {3, "5,78947368421053"},
                                                       {4, "-8,95"},
                                                       {5, "-10,05"},
                                                       {6, "1,1"},
                                                       {7, "11,5789473684211"}}));
    EXPECT_EQ(alle.zusammenfassung, "7 von 7 richtig");
}

// A value of 0 is a quantity like any other, only its percentages are "x"; the product of a
// factor whose range reaches 0 has its figures.
TEST_F(ExerciseCheck, AValueOf0AndAProductWhoseFactorReaches0) {
    // The last digit of "0" is a unit, so the error is 0,5 and the bounds are 0,5 and −0,5. Only
    // the two percentages would divide by the value 0.
    const Aufgabe null = Auf(Ergebnisgitter::Einzeln, Auto("0"));
    // The same quantities that leave the quotient without any figures. Multiplying by a range from
    // 0 to 2 is no obstacle: the lower bound is 0, the upper one 12,55 · 2 = 25,1.
    const Aufgabe produkt = Auf(Ergebnisgitter::Produkt, Auto("12,5"), Absolut("1", "1"));
    ErwarteFaelle({
        {"the error of 0", null, Eingetragen({{2, "0,5"}}), 2, "richtig"},
        {"the lower bound of 0", null, Eingetragen({{5, "-0,5"}}), 5, "richtig"},
        {"R of 0 as x", null, Eingetragen({{3, "x"}}), 3, "richtig"},
        {"spread in % of 0 as x", null, Eingetragen({{7, "x"}}), 7, "richtig"},
        {"a number for R of 0", null, Eingetragen({{3, "0"}}), 3,
         "falsch: nicht berechenbar, trage x ein. Division durch Null: die Größe ist 0."},
        {"the product's value", produkt, Eingetragen({{1, "12,5"}}), 1, "richtig"},
        {"the product's lower bound", produkt, Eingetragen({{5, "0"}}), 5, "richtig"},
        {"x for the product's upper bound", produkt, Eingetragen({{4, "x"}}), 4,
         "falsch: berechenbar. Obere Grenze des Produkts = das größte der vier Produkte O₁·O₂, "
         "O₁·U₂, U₁·O₂, U₁·U₂"},
    });
}

// An empty field is neither right nor wrong: it gets no sign and no text, and the summary counts
// it apart from the wrong ones.
TEST_F(ExerciseCheck, EmptyFieldsAreNotJudged) {
    const Pruefung leer = Pruefe(kSumme, Eingetragen({}));
    for (const Urteil& urteil : leer.urteile) {
        EXPECT_EQ(urteil.wertung, Wertung::Leer);
        EXPECT_EQ(urteil.zeichen, "");
        EXPECT_EQ(urteil.beschreibung, "");
    }
    EXPECT_EQ(leer.zusammenfassung, "0 von 7 richtig, 7 nicht ausgefüllt");

    // 15,5 is right and 1,2 is wrong, the spread being 1,1. The blank in row 4 counts as not
    // filled in, together with rows 2, 3, 5 and 7, which makes the five in the summary.
    const Pruefung teils = Pruefe(kSumme, Eingetragen({{1, "15,5"}, {4, " "}, {6, "1,2"}}));
    EXPECT_EQ(teils.urteile[0].zeichen, "✓");
    EXPECT_EQ(teils.urteile[0].wertung, Wertung::Richtig);
    EXPECT_EQ(teils.urteile[3].wertung, Wertung::Leer) << "blanks alone are empty";
    EXPECT_EQ(teils.urteile[5].zeichen, "✗");
    EXPECT_EQ(teils.urteile[5].wertung, Wertung::Falsch);
    EXPECT_EQ(teils.richtig, 1);
    EXPECT_EQ(teils.zusammenfassung, "1 von 7 richtig, 5 nicht ausgefüllt");
    // The announcement adds the names of the wrong figures to the summary. Empty fields appear in
    // it only as a number, not by name.
    EXPECT_EQ(teils.ansage, "1 von 7 richtig, 5 nicht ausgefüllt. Falsch: Schwankungsbreite.");
}

// The figures of the worked example, entered as they stand, must all be accepted. This ties the
// checker to the texts of the grids: if one of them changes its rounding or the order of its rows,
// this test shows it.
TEST_F(ExerciseCheck, AllSevenRightForEachPage) {
    const struct {
        const Aufgabe& aufgabe;
        const Spaltentexte& figuren;
    } faelle[] = {{kSumme, kBeispielSumme},
                  {kDifferenz, kBeispielDifferenz},
                  {kProdukt, kBeispielProdukt},
                  {kQuotient, kBeispielQuotient},
                  {kEinzelnAuto, kBeispielGroesse1}};
    for (const auto& fall : faelle) {
        Antworten antworten;
        for (std::size_t i = 0; i < antworten.size(); ++i) {
            // Both arrays hold row i + 1 at index i, so the texts are copied without reordering.
            antworten[i] = fall.figuren[i];
        }
        const Pruefung pruefung = Pruefe(fall.aufgabe, antworten);
        // The first figure, the value, tells in a failure message which page was being judged.
        EXPECT_EQ(pruefung.richtig, 7) << fall.figuren[0];
        EXPECT_EQ(pruefung.zusammenfassung, "7 von 7 richtig");
        // With nothing wrong the announcement is the summary and a full stop, without a list.
        EXPECT_EQ(pruefung.ansage, "7 von 7 richtig.");
    }
}

TEST_F(ExerciseCheck, UnderTheDecimalPointTheFiguresAndEntriesUseIt) {
    // The task constants were built earlier from texts with a comma and are not rebuilt. The cases
    // therefore also show that a task's own texts are still read after the switch, while the
    // pupil's entries must use the new mark: the last task has the errors 0,1 and 0,5, and 0.6 is
    // right for it.
    SetzeDezimaltrenner('.');
    ErwarteFaelle({
        {"value", kDifferenz, Eingetragen({{1, "9.5"}}), 1, "richtig"},
        {"comma", kDifferenz, Eingetragen({{1, "9,5"}}), 1,
         "falsch: keine Zahl, das Dezimalzeichen ist „.“."},
        {"mistake", kDifferenz, Eingetragen({{4, "9.05"}}), 4,
         "falsch: Obere Grenze der Differenz ist O₁ − U₂, nicht O₁ − O₂."},
        {"Folgefehler", kDifferenz, Eingetragen({{4, "9.05"}, {5, "8.95"}, {6, "0.1"}}), 6,
         "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Obere Grenze)"},
        {"entered with a point", Auf(Ergebnisgitter::Summe, Absolut("12,5", "0,1"), Auto("3")),
         Eingetragen({{2, "0.6"}}), 2, "richtig"},
    });
}

// The tip can be had without any answers. The direction of the calculation differs by page: with
// two quantities the spread comes from the bounds and the error is half of it, with one quantity
// the error comes first and the spread is twice it. For one quantity the tip for the error also
// depends on whether it is automatic, given absolutely or given in percent.
TEST_F(ExerciseCheck, TheTipIsTheRuleOfTheFigure) {
    const struct {
        const Aufgabe& aufgabe;
        int zeile;
        const char* erwartet;
    } faelle[] = {
        {kDifferenz, 4, "Obere Grenze der Differenz = O₁ − U₂"},
        {kDifferenz, 5, "Untere Grenze der Differenz = U₁ − O₂"},
        {kProdukt, 4,
         "Obere Grenze des Produkts = das größte der vier Produkte O₁·O₂, O₁·U₂, U₁·O₂, U₁·U₂"},
        {kQuotient, 5,
         "Untere Grenze des Quotienten = der kleinste der vier Quotienten O₁ : O₂, O₁ : U₂, "
         "U₁ : O₂, U₁ : U₂"},
        {kSumme, 1, "Größe der Summe = G₁ + G₂"},
        {kSumme, 4, "Obere Grenze der Summe = O₁ + O₂"},
        {kSumme, 6, "Schwankungsbreite der Summe = Obere Grenze − Untere Grenze"},
        {kSumme, 2, "Absoluter Fehler der Summe = Schwankungsbreite : 2"},
        {kSumme, 3, "Relativer Fehler der Summe in % = Absoluter Fehler : Größe · 100"},
        {kSumme, 7, "Schwankungsbreite der Summe in % = Schwankungsbreite : Größe · 100"},
        {kEinzelnAuto, 2, "Absoluter Fehler = eine halbe Einheit der letzten Ziffer der Größe"},
        {kEinzelnAuto, 3, "Relativer Fehler in % = Absoluter Fehler : Größe · 100"},
        {kEinzelnAuto, 6, "Schwankungsbreite = 2 · Absoluter Fehler"},
        {kEinzelnGross, 2, "Absoluter Fehler = der gegebene Fehler"},
        {kEinzelnRelativ, 2, "Absoluter Fehler = Größe · Relativer Fehler : 100"},
        {kEinzelnRelativ, 3, "Relativer Fehler in % = der gegebene Fehler"},
        {kEinzelnRelativ, 0, ""},
        {kEinzelnRelativ, 8, ""},
    };
    for (const auto& fall : faelle) {
        // Rows 0 and 8, just outside the grid, must give an empty tip and not reach past the
        // rules.
        EXPECT_EQ(Tipp(fall.aufgabe, fall.zeile), fall.erwartet) << fall.zeile;
    }
}

TEST_F(ExerciseCheck, TheFieldsAreNamedAfterTheirFigures) {
    // Indexed by the row itself, so the entries at 0 and 8 stand for the rows just outside the
    // grid, which have no name.
    const char* erwartet[] = {"",
                              "Deine Lösung: Größe",
                              "Deine Lösung: Absoluter Fehler",
                              "Deine Lösung: Relativer Fehler in %",
                              "Deine Lösung: Obere Grenze",
                              "Deine Lösung: Untere Grenze",
                              "Deine Lösung: Schwankungsbreite",
                              "Deine Lösung: Schwankungsbreite in %",
                              ""};
    for (int zeile = 0; zeile <= 8; ++zeile) {
        EXPECT_EQ(Feldname(zeile), erwartet[zeile]);
    }
    // The short label is the bare name of the figure with a colon. An invalid row gives an empty
    // text, not a colon on its own.
    EXPECT_EQ(Feldbeschriftung(1), "Größe:");
    EXPECT_EQ(Feldbeschriftung(7), "Schwankungsbreite in %:");
    EXPECT_EQ(Feldbeschriftung(0), "");
}

} // namespace
