#include "core/separator_change.h"
#include "core/window_core.h"
#include "decimal_comma_test.h"
#include "stored_figures.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Shows a refusal's reasons in a failure message.
static void PrintTo(const Ablehnung& ablehnung, std::ostream* os) {
    *os << "{\"" << ablehnung.wert << "\", \"" << ablehnung.fehler << "\"}";
}

namespace {

const std::string kTab = "Weiter mit <TAB> - Taste!";
const std::string kUngueltig = "Gültige Zahlen eingeben!";
const std::string kDurchNull = "Gleitkommadivision durch Null";
const std::string kUngueltigeOperation = "Ungültige Gleitkommaoperation";
const std::string kUeberlauf = "Gleitkommaüberlauf";
const Spaltentexte kLeer{};
const Spaltentexte kX = {"x", "x", "x", "x", "x", "x", "x"};
const Spaltentexte kDrei = kBeispielGroesse2;
const Spaltentexte kFuenf = {"5", "0,5", "10", "5,5", "4,5", "1", "20"};

constexpr Fehleranzeige kVerborgen{false, false, false};
constexpr Fehleranzeige kManuellAbsolut{true, false, true};
constexpr Fehleranzeige kManuellRelativ{true, true, true};

Groesse Andere(Groesse g) {
    return g == Groesse::Eins ? Groesse::Zwei : Groesse::Eins;
}

const char* Name(Groesse g) {
    return g == Groesse::Eins ? "quantity 1" : "quantity 2";
}

// The core as a fresh window has it, under the decimal separator ",".
class WindowCore : public DecimalCommaTest {
protected:
    Antwort Verlasse(Groesse g, const std::string& wert, const std::string& fehler = "0") {
        return kern.FeldVerlassen(g, {wert, fehler});
    }
    Antwort Waehle(Groesse g, Optionsknopf knopf, const std::string& wert = "",
                   const std::string& fehler = "0") {
        return kern.KnopfGewaehlt(g, knopf, {wert, fehler});
    }

    Spaltentexte Lies(Ergebnisgitter gitter, int spalte) const {
        Spaltentexte s;
        for (int zeile = 1; zeile <= 7; ++zeile) {
            s[std::size_t(zeile - 1)] = kern.Gitter(gitter).Lies(spalte, zeile);
        }
        return s;
    }

    // Every cell that the figures could use, of every grid.
    std::vector<std::string> AlleZellen() const {
        std::vector<std::string> alle;
        for (Ergebnisgitter gitter : kErgebnisgitter) {
            for (int spalte = 0; spalte < 4; ++spalte) {
                for (int zeile = 0; zeile < 9; ++zeile) {
                    alle.push_back(kern.Gitter(gitter).Lies(spalte, zeile));
                }
            }
        }
        return alle;
    }

    Fensterkern kern;
};

// One plain event, as a view hands it on.
struct Schritt {
    enum { Betreten, Verlassen, Waehlen } art;
    Groesse groesse = Groesse::Eins;
    const char* wert = "";
    Optionsknopf knopf = Optionsknopf::Automatisch;
};

// The hint is whatever the last event wrote: a move from one field to another runs the exit
// handler first, so the enter handler's hint stays.
TEST_F(WindowCore, TheLastEventDecidesTheHint) {
    struct Fall {
        const char* warum;
        std::vector<Schritt> schritte;
        std::string hinweis;
    };
    const Fall faelle[] = {
        {"nothing happened yet", {}, ""},
        {"a field entered", {{Schritt::Betreten}}, kTab},
        {"an empty entry left", {{Schritt::Betreten}, {Schritt::Verlassen}}, kUngueltig},
        {"from field to field", {{Schritt::Verlassen}, {Schritt::Betreten}}, kTab},
        {"an accepted entry left",
         {{Schritt::Betreten}, {Schritt::Verlassen, Groesse::Eins, "5"}},
         ""},
        {"a refusal cleared by the other quantity",
         {{Schritt::Verlassen}, {Schritt::Verlassen, Groesse::Zwei, "3"}},
         ""},
        {"a refusal after an acceptance",
         {{Schritt::Verlassen, Groesse::Zwei, "3"}, {Schritt::Verlassen, Groesse::Eins, "3,,"}},
         kUngueltig},
        {"a fault, after the hint was cleared",
         {{Schritt::Verlassen}, {Schritt::Verlassen, Groesse::Eins, "0"}},
         ""},
        {"a click whose exit refuses",
         {{Schritt::Betreten}, {Schritt::Waehlen, Groesse::Zwei, "", Optionsknopf::Manuell}},
         kUngueltig},
        {"a click whose exit accepts",
         {{Schritt::Betreten}, {Schritt::Waehlen, Groesse::Zwei, "7", Optionsknopf::Manuell}},
         ""},
    };
    for (const Fall& fall : faelle) {
        Fensterkern frisch;
        std::optional<Antwort> antwort;
        for (const Schritt& s : fall.schritte) {
            switch (s.art) {
            case Schritt::Betreten:
                antwort = frisch.FeldBetreten();
                break;
            case Schritt::Verlassen:
                antwort = frisch.FeldVerlassen(s.groesse, {s.wert, "0"});
                break;
            case Schritt::Waehlen:
                antwort = frisch.KnopfGewaehlt(s.groesse, s.knopf, {s.wert, "0"});
                break;
            }
        }
        EXPECT_EQ(antwort ? antwort->hinweis : "", fall.hinweis) << fall.warum;
    }
}

TEST_F(WindowCore, AnAcceptedEntryFillsItsColumnsAndTheCombinations) {
    struct Fall {
        Groesse groesse;
        bool imEinzeln;         // whether the single grid shows it; the others show both
        Spaltentexte differenz; // column 3 of the difference, against the other quantity's zeros
    };
    const Fall faelle[] = {
        {Groesse::Eins, true, kDrei},
        {Groesse::Zwei,
         false,
         {"-3", "0,5", "16,6666666666667", "-2,5", "-3,5", "1", "33,3333333333333"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(Name(fall.groesse));
        kern = Fensterkern();
        const Antwort antwort = Verlasse(fall.groesse, "3");
        EXPECT_EQ(antwort.hinweis, "");
        EXPECT_FALSE(antwort.fehlermeldung);
        ASSERT_TRUE(kern.Werte(fall.groesse));
        EXPECT_EQ(kern.Werte(fall.groesse)->ObereGrenze, 3.5);
        EXPECT_FALSE(kern.Werte(Andere(fall.groesse)));
        for (Ergebnisgitter gitter : kErgebnisgitter) {
            const bool zeigt = gitter != Ergebnisgitter::Einzeln || fall.imEinzeln;
            EXPECT_EQ(ZeigtGroesse(gitter, fall.groesse), zeigt) << int(gitter);
            EXPECT_EQ(Lies(gitter, Spalte(fall.groesse)), zeigt ? kDrei : kLeer) << int(gitter);
            EXPECT_EQ(Lies(gitter, Spalte(Andere(fall.groesse))), kLeer) << int(gitter);
        }
        EXPECT_EQ(Lies(Ergebnisgitter::Summe, kSpalteKombination), kDrei);
        EXPECT_EQ(Lies(Ergebnisgitter::Differenz, kSpalteKombination), fall.differenz);
        // Without the other quantity there is no product and no quotient.
        EXPECT_EQ(Lies(Ergebnisgitter::Produkt, kSpalteKombination), kX);
        EXPECT_EQ(Lies(Ergebnisgitter::Quotient, kSpalteKombination), kX);
    }
}

TEST_F(WindowCore, TheWorkedExampleFillsEveryGrid) {
    Verlasse(Groesse::Eins, kBeispielEingabe1);
    const Antwort antwort = Verlasse(Groesse::Zwei, kBeispielEingabe2);
    EXPECT_EQ(antwort.hinweis, "");
    EXPECT_FALSE(antwort.fehlermeldung);
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        EXPECT_EQ(Lies(gitter, 1), kBeispielGroesse1) << int(gitter);
        if (gitter != Ergebnisgitter::Einzeln) {
            EXPECT_EQ(Lies(gitter, 2), kBeispielGroesse2) << int(gitter);
        }
    }
    EXPECT_EQ(Lies(Ergebnisgitter::Summe, kSpalteKombination), kBeispielSumme);
    EXPECT_EQ(Lies(Ergebnisgitter::Differenz, kSpalteKombination), kBeispielDifferenz);
    EXPECT_EQ(Lies(Ergebnisgitter::Produkt, kSpalteKombination), kBeispielProdukt);
    EXPECT_EQ(Lies(Ergebnisgitter::Quotient, kSpalteKombination), kBeispielQuotient);
}

TEST_F(WindowCore, ARefusedEntryChangesNothingButTheHint) {
    struct Fall {
        const char* wert;
        const char* fehler;
        bool manuell; // the error text is judged in manual mode only
    };
    const Fall faelle[] = {
        {"", "0", false},  {"12.5", "0", false}, {"-1", "0", false},
        {" 5", "0", true}, {"1E3", "0", true},   {"5", "1-", true},
        {"5", "", true},   {"5", "abc", true},   {"5", "1,2,3", true},
    };
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(Name(g)) + " '" + fall.wert + "' '" + fall.fehler + "'");
            kern = Fensterkern();
            Verlasse(Groesse::Eins, "12,5");
            Verlasse(Groesse::Zwei, "3");
            if (fall.manuell) {
                Waehle(g, Optionsknopf::Manuell, "3", "1");
            }
            const auto zellen = AlleZellen();
            const TGroesse vorher = kern.Werte(g).value();
            const Antwort antwort = Verlasse(g, fall.wert, fall.fehler);
            EXPECT_EQ(antwort.hinweis, kUngueltig);
            EXPECT_FALSE(antwort.fehlermeldung);
            EXPECT_EQ(antwort.anzeige[std::size_t(g)], fall.manuell ? kManuellAbsolut : kVerborgen);
            EXPECT_EQ(AlleZellen(), zellen);
            EXPECT_EQ(InSpeicherfolge(kern.Werte(g).value()), InSpeicherfolge(vorher));
        }
    }
}

// The error text counts only while its field is shown: in automatic mode whatever it holds is
// not judged, back in manual mode it refuses the entry again.
TEST_F(WindowCore, TheErrorTextIsJudgedInManualModeOnly) {
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        for (const char* fehler : {"abc", "", "1-"}) {
            SCOPED_TRACE(std::string(Name(g)) + " '" + fehler + "'");
            kern = Fensterkern();
            EXPECT_EQ(Waehle(g, Optionsknopf::Manuell, "5", fehler).hinweis, kUngueltig);
            Antwort antwort = Waehle(g, Optionsknopf::Automatisch, "5", fehler);
            EXPECT_EQ(antwort.hinweis, "");
            EXPECT_FALSE(antwort.fehlermeldung);
            EXPECT_EQ(Lies(Ergebnisgitter::Summe, Spalte(g)), kFuenf);
            EXPECT_EQ(Verlasse(g, "3", fehler).hinweis, "");
            EXPECT_EQ(Lies(Ergebnisgitter::Summe, Spalte(g)), kDrei);

            const auto zellen = AlleZellen();
            antwort = Waehle(g, Optionsknopf::Manuell, "5", fehler);
            EXPECT_EQ(antwort.hinweis, kUngueltig);
            EXPECT_EQ(AlleZellen(), zellen);
        }
    }
}

// An overflow while the figures are derived leaves the record exactly as it was before the entry,
// whichever figure overflows and however far it got; the grids keep their texts, the hint stays
// cleared, and the next entry of the other quantity computes from the old figures.
TEST_F(WindowCore, AnOverflowInTheFiguresLeavesRecordAndGridsAsTheyWere) {
    const std::string winzig = "0," + std::string(300, '0') + "1";
    const std::string riesig = "1" + std::string(300, '0');
    struct Fall {
        const char* warum;
        std::vector<Optionsknopf> knoepfe; // selected first, with the value 5 and the error 1
        std::string wert;
        std::string fehler;
    };
    using K = Optionsknopf;
    const Fall faelle[] = {
        {"the relative error", {K::Manuell}, winzig, "10000000000"},
        {"the absolute error from the relative one", {K::Manuell, K::Relativ}, riesig, riesig},
        // The value 0 has no relative error, and its spread overflows before its spread in
        // percent would divide by 0.
        {"the spread of the value 0", {K::Manuell}, "0", "1" + std::string(308, '0')},
    };
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(Name(g)) + ", " + fall.warum);
            kern = Fensterkern();
            Verlasse(Andere(g), "3");
            Verlasse(g, "5", "1");
            for (Optionsknopf knopf : fall.knoepfe) {
                ASSERT_FALSE(Waehle(g, knopf, "5", "1").fehlermeldung);
            }
            const auto zellen = AlleZellen();
            const auto vorher = InSpeicherfolge(kern.Werte(g).value());

            const Antwort antwort = Verlasse(g, fall.wert, fall.fehler);
            EXPECT_EQ(antwort.fehlermeldung, kUeberlauf);
            EXPECT_EQ(antwort.hinweis, "");
            EXPECT_EQ(AlleZellen(), zellen);
            EXPECT_EQ(InSpeicherfolge(kern.Werte(g).value()), vorher);

            const Antwort danach = Verlasse(Andere(g), "3");
            EXPECT_FALSE(danach.fehlermeldung);
            EXPECT_EQ(Lies(Ergebnisgitter::Summe, kSpalteKombination)[0], "8");
            EXPECT_EQ(Lies(Ergebnisgitter::Produkt, kSpalteKombination)[0], "15");
        }
    }
}

// 0 is an entry like any other: the record is set, every column of the quantity shows each figure
// that can be computed and "x" for a percentage of 0, nothing of the earlier entry stays, and the
// combinations are computed from it. The first division's fault comes back, once.
TEST_F(WindowCore, ValueZeroIsSetAndShowsXWhereNoFigureCanBeComputed) {
    struct Fall {
        const char* warum;
        std::vector<Optionsknopf> knoepfe; // selected first, with the value 5
        const char* fehler;
        Spaltentexte figuren;
        std::string meldung;
        std::string meldungMitDrei; // when the other quantity is then 3
    };
    using K = Optionsknopf;
    const Fall faelle[] = {
        {"automatic", {}, "0", {"0", "0,5", "x", "0,5", "-0,5", "1", "x"}, kDurchNull, kDurchNull},
        {"absolute",
         {K::Manuell},
         "2",
         {"0", "2", "x", "2", "-2", "4", "x"},
         kDurchNull,
         kDurchNull},
        {"absolute 0",
         {K::Manuell},
         "0",
         {"0", "0", "x", "0", "0", "0", "x"},
         kUngueltigeOperation,
         kUngueltigeOperation},
        {"relative",
         {K::Manuell, K::Relativ},
         "5",
         {"0", "0", "5", "0", "0", "0", "x"},
         kUngueltigeOperation,
         kUngueltigeOperation},
    };
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(Name(g)) + ", " + fall.warum);
            kern = Fensterkern();
            Verlasse(g, "5", fall.fehler);
            for (Optionsknopf knopf : fall.knoepfe) {
                ASSERT_FALSE(Waehle(g, knopf, "5", fall.fehler).fehlermeldung);
            }

            const Antwort antwort = Verlasse(g, "0", fall.fehler);
            EXPECT_EQ(antwort.fehlermeldung, fall.meldung);
            EXPECT_EQ(antwort.hinweis, "");
            ASSERT_TRUE(kern.Werte(g));
            EXPECT_EQ(kern.Werte(g)->Wert, 0);
            for (Ergebnisgitter gitter : kErgebnisgitter) {
                if (ZeigtGroesse(gitter, g)) {
                    EXPECT_EQ(Lies(gitter, Spalte(g)), fall.figuren) << int(gitter);
                }
            }
            // Alone, the value 0 gives a sum and a difference of 0, and no product or quotient.
            for (Ergebnisgitter gitter : {Ergebnisgitter::Summe, Ergebnisgitter::Differenz}) {
                const Spaltentexte spalte = Lies(gitter, kSpalteKombination);
                EXPECT_EQ(spalte[0], "0") << int(gitter);
                EXPECT_EQ(spalte[2], "x") << int(gitter);
                EXPECT_EQ(spalte[6], "x") << int(gitter);
            }
            EXPECT_EQ(Lies(Ergebnisgitter::Produkt, kSpalteKombination), kX);
            EXPECT_EQ(Lies(Ergebnisgitter::Quotient, kSpalteKombination), kX);

            // Beside 3 the sum and the difference have percentages again; the product has none,
            // and nor has a quotient of 0, while a divisor of 0 gives none at all.
            const Antwort mitDrei = Verlasse(Andere(g), "3");
            EXPECT_EQ(mitDrei.fehlermeldung, fall.meldungMitDrei);
            for (Ergebnisgitter gitter : {Ergebnisgitter::Summe, Ergebnisgitter::Differenz}) {
                const Spaltentexte spalte = Lies(gitter, kSpalteKombination);
                const bool nullMinusDrei =
                    gitter == Ergebnisgitter::Differenz && g == Groesse::Eins;
                EXPECT_EQ(spalte[0], nullMinusDrei ? "-3" : "3") << int(gitter);
                EXPECT_NE(spalte[2], "x") << int(gitter);
                EXPECT_NE(spalte[6], "x") << int(gitter);
            }
            const Spaltentexte produkt = Lies(Ergebnisgitter::Produkt, kSpalteKombination);
            EXPECT_EQ(produkt[0], "0");
            EXPECT_EQ(produkt[2], "x");
            EXPECT_EQ(produkt[6], "x");
            const Spaltentexte quotient = Lies(Ergebnisgitter::Quotient, kSpalteKombination);
            if (g == Groesse::Eins) {
                EXPECT_EQ(quotient[0], "0");
                EXPECT_EQ(quotient[2], "x");
                EXPECT_EQ(quotient[6], "x");
            } else {
                EXPECT_EQ(quotient, kX);
            }
        }
    }
}

// 3, then 5 for the other quantity, then 5: the difference cannot give its percent rows, which
// show "x" rather than the figures of 3 and 5; every other column is brought up to date and the
// fault comes back once.
TEST_F(WindowCore, EqualValuesEndOnlyTheDifferenceAndRefreshEveryColumn) {
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        SCOPED_TRACE(Name(g));
        kern = Fensterkern();
        Verlasse(g, "3");
        Verlasse(Andere(g), "5");
        ASSERT_EQ(Lies(Ergebnisgitter::Produkt, kSpalteKombination)[0], "15");

        const Antwort antwort = Verlasse(g, "5");
        EXPECT_EQ(antwort.fehlermeldung, kDurchNull);
        EXPECT_EQ(antwort.hinweis, "");
        for (Ergebnisgitter gitter : kErgebnisgitter) {
            if (ZeigtGroesse(gitter, g)) {
                EXPECT_EQ(Lies(gitter, Spalte(g)), kFuenf) << int(gitter);
            }
        }
        EXPECT_EQ(Lies(Ergebnisgitter::Summe, kSpalteKombination),
                  (Spaltentexte{"10", "1", "10", "11", "9", "2", "20"}));
        EXPECT_EQ(Lies(Ergebnisgitter::Differenz, kSpalteKombination),
                  (Spaltentexte{"0", "1", "x", "1", "-1", "2", "x"}));
        EXPECT_EQ(Lies(Ergebnisgitter::Produkt, kSpalteKombination),
                  (Spaltentexte{"25", "5", "20", "30,25", "20,25", "10", "40"}));
        EXPECT_EQ(Lies(Ergebnisgitter::Quotient, kSpalteKombination),
                  (Spaltentexte{"1", "0,202020202020201", "20,2020202020201", "1,22222222222222",
                                "0,818181818181818", "0,404040404040402", "40,4040404040402"}));
    }
}

// Every selection shows or hides the quantity's error controls as its source and kind say, and
// then runs the exit handler, which here refuses the empty value.
TEST_F(WindowCore, EachSelectionShowsTheErrorControlsOfItsSourceAndKind) {
    struct Fall {
        Optionsknopf knopf;
        Fehleranzeige anzeige;
        Fehlerquelle quelle;
        Fehlerart art;
    };
    using K = Optionsknopf;
    const auto A = Fehlerquelle::Automatisch, M = Fehlerquelle::Manuell;
    const auto Abs = Fehlerart::Absolut, Rel = Fehlerart::Relativ;
    const Fall folge[] = {
        {K::Manuell, kManuellAbsolut, M, Abs}, {K::Relativ, kManuellRelativ, M, Rel},
        {K::Absolut, kManuellAbsolut, M, Abs}, {K::Relativ, kManuellRelativ, M, Rel},
        {K::Automatisch, kVerborgen, A, Rel},  {K::Manuell, kManuellRelativ, M, Rel},
        {K::Automatisch, kVerborgen, A, Rel},  {K::Manuell, kManuellRelativ, M, Rel},
        {K::Absolut, kManuellAbsolut, M, Abs}, {K::Automatisch, kVerborgen, A, Abs},
        {K::Manuell, kManuellAbsolut, M, Abs},
    };
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        kern = Fensterkern();
        int schritt = 0;
        for (const Fall& fall : folge) {
            SCOPED_TRACE(std::string(Name(g)) + ", step " + std::to_string(++schritt));
            const Antwort antwort = Waehle(g, fall.knopf);
            EXPECT_EQ(antwort.anzeige[std::size_t(g)], fall.anzeige);
            EXPECT_EQ(antwort.anzeige[std::size_t(Andere(g))], kVerborgen);
            EXPECT_EQ(kern.Quelle(g), fall.quelle);
            EXPECT_EQ(kern.Art(g), fall.art);
            EXPECT_EQ(antwort.hinweis, kUngueltig);
        }
    }
}

TEST_F(WindowCore, VisibilityChangesStayWhenTheExitHandlerFaults) {
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        SCOPED_TRACE(Name(g));
        kern = Fensterkern();
        // Manual, absolute, entered error 0 on the value 0: 0 / 0.
        Antwort antwort = Waehle(g, Optionsknopf::Manuell, "0");
        EXPECT_EQ(antwort.fehlermeldung, kUngueltigeOperation);
        EXPECT_EQ(antwort.anzeige[std::size_t(g)], kManuellAbsolut);
        // Back to automatic: the value 0 with its automatic error divides by zero.
        antwort = Waehle(g, Optionsknopf::Automatisch, "0");
        EXPECT_EQ(antwort.fehlermeldung, kDurchNull);
        EXPECT_EQ(antwort.anzeige[std::size_t(g)], kVerborgen);
        EXPECT_EQ(kern.Quelle(g), Fehlerquelle::Automatisch);
    }
}

TEST_F(WindowCore, TheSelectedSourceAndKindReachTheRecord) {
    struct Fall {
        Optionsknopf knopf;
        const char* fehler;
        Spaltentexte figuren;
    };
    const Fall folge[] = {
        {Optionsknopf::Manuell, "5", {"200", "5", "2,5", "205", "195", "10", "5"}},
        {Optionsknopf::Relativ, "5", {"200", "10", "5", "210", "190", "20", "10"}},
        // The automatic source ignores the entered error, whatever its kind.
        {Optionsknopf::Automatisch, "5", {"200", "0,5", "0,25", "200,5", "199,5", "1", "0,5"}},
        {Optionsknopf::Manuell, "100", {"200", "200", "100", "400", "0", "400", "200"}},
    };
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        kern = Fensterkern();
        for (const Fall& fall : folge) {
            SCOPED_TRACE(std::string(Name(g)) + " " + fall.fehler);
            const Antwort antwort = Waehle(g, fall.knopf, "200", fall.fehler);
            EXPECT_FALSE(antwort.fehlermeldung);
            EXPECT_EQ(Lies(Ergebnisgitter::Summe, Spalte(g)), fall.figuren);
        }
    }
}

const std::string kNegativ = "Negative Größen werden nicht eingegeben.";
const std::string kNurZiffern = "Nur Ziffern und ein Dezimalzeichen.";

// Each refused field carries its reason until its quantity is accepted; the other quantity's
// reasons and an entered field leave it alone, and the hidden error field has none.
TEST_F(WindowCore, ARefusalSaysWhyAtTheFieldsItRefuses) {
    struct Fall {
        const char* warum;
        Schritt schritt;
        const char* fehler;
        std::array<Ablehnung, 2> ablehnung;
        std::string hinweis;
    };
    using K = Optionsknopf;
    const Fall folge[] = {
        {"a negative value",
         {Schritt::Verlassen, Groesse::Eins, "-3"},
         "abc",
         {{{kNegativ, ""}, {}}},
         kUngueltig},
        {"a field entered", {Schritt::Betreten}, "", {{{kNegativ, ""}, {}}}, kTab},
        {"manual: both texts refused",
         {Schritt::Waehlen, Groesse::Eins, "-3", K::Manuell},
         "abc",
         {{{kNegativ, kNurZiffern}, {}}},
         kUngueltig},
        {"the other quantity empty",
         {Schritt::Verlassen, Groesse::Zwei, ""},
         "0",
         {{{kNegativ, kNurZiffern}, {"Eine Zahl eingeben.", ""}}},
         kUngueltig},
        {"only the error text refused",
         {Schritt::Verlassen, Groesse::Eins, "5"},
         "abc",
         {{{"", kNurZiffern}, {"Eine Zahl eingeben.", ""}}},
         kUngueltig},
        {"automatic: the error text is not judged",
         {Schritt::Waehlen, Groesse::Eins, "5", K::Automatisch},
         "abc",
         {{{}, {"Eine Zahl eingeben.", ""}}},
         ""},
        {"the other decimal mark",
         {Schritt::Verlassen, Groesse::Zwei, "3.5"},
         "0",
         {{{}, {"Dezimalzeichen ist „,“.", ""}}},
         kUngueltig},
        {"a valid text that faults is taken",
         {Schritt::Verlassen, Groesse::Zwei, "0"},
         "0",
         {{{}, {}}},
         ""},
    };
    for (const Fall& fall : folge) {
        SCOPED_TRACE(fall.warum);
        const Schritt& s = fall.schritt;
        const Antwort antwort = s.art == Schritt::Betreten ? kern.FeldBetreten()
                                : s.art == Schritt::Verlassen
                                    ? kern.FeldVerlassen(s.groesse, {s.wert, fall.fehler})
                                    : kern.KnopfGewaehlt(s.groesse, s.knopf, {s.wert, fall.fehler});
        EXPECT_EQ(antwort.ablehnung[0], fall.ablehnung[0]);
        EXPECT_EQ(antwort.ablehnung[1], fall.ablehnung[1]);
        EXPECT_EQ(antwort.hinweis, fall.hinweis);
    }
}

// The page says what its figures do not show: a refusal while the field still holds the text
// refused, or a text typed and not yet taken; only for the quantities of the page.
TEST_F(WindowCore, TheWorkingPageNotesEntriesItsFiguresDoNotShow) {
    using Getippt = std::array<Eintragstexte, 2>;
    const auto hinweise = [&](Ergebnisgitter gitter, const Getippt& getippt) {
        return kern.Rechenweg(gitter, getippt).hinweise;
    };
    using Liste = std::vector<std::string>;
    const std::string kAlt =
        ": Die Zahlen gehören zur zuletzt übernommenen Eingabe; die Tab-Taste übernimmt die neue.";
    EXPECT_EQ(hinweise(Ergebnisgitter::Summe, {{{"", "0"}, {"", "0"}}}), Liste{});
    EXPECT_EQ(hinweise(Ergebnisgitter::Summe, {{{"12,5", "0"}, {"", "0"}}}),
              Liste{"Größe 1: Die Eingabe ist noch nicht übernommen; die Tab-Taste übernimmt "
                    "sie."});

    Verlasse(Groesse::Eins, "12,5");
    Verlasse(Groesse::Zwei, "3");
    EXPECT_EQ(hinweise(Ergebnisgitter::Summe, {{{"12,5", "0"}, {"3", "0"}}}), Liste{});
    EXPECT_EQ(hinweise(Ergebnisgitter::Summe, {{{"12,5", "0"}, {"4", "0"}}}),
              Liste{"Größe 2" + kAlt});
    EXPECT_EQ(hinweise(Ergebnisgitter::Einzeln, {{{"12,5", "0"}, {"4", "0"}}}), Liste{});
    EXPECT_EQ(hinweise(Ergebnisgitter::Produkt, {{{"12", "0"}, {"4", "0"}}}),
              (Liste{"Größe 1" + kAlt, "Größe 2" + kAlt}));
    EXPECT_EQ(hinweise(Ergebnisgitter::Summe, {{{"12,5", "7"}, {"3", "0"}}}), Liste{})
        << "the error text of the automatic source plays no part";

    Verlasse(Groesse::Zwei, "-4");
    const Rechenwegseite seite =
        kern.Rechenweg(Ergebnisgitter::Summe, {{{"12,5", "0"}, {"-4", "0"}}});
    EXPECT_EQ(seite.hinweise, Liste{"Größe 2: Eingabe nicht übernommen. " + kNegativ});
    EXPECT_EQ(seite.schritte[0], "Größe = G₁ + G₂ = 12,5 + 3 = 15,5");
    EXPECT_EQ(hinweise(Ergebnisgitter::Summe, {{{"12,5", "0"}, {"-4,5", "0"}}}),
              Liste{"Größe 2" + kAlt});
    EXPECT_EQ(hinweise(Ergebnisgitter::Summe, {{{"12,5", "0"}, {"3", "0"}}}), Liste{})
        << "typed back to the entry taken";

    Waehle(Groesse::Eins, Optionsknopf::Manuell, "12,5", "a");
    EXPECT_EQ(hinweise(Ergebnisgitter::Einzeln, {{{"12,5", "a"}, {"-4", "0"}}}),
              Liste{"Größe 1: Fehler nicht übernommen. " + kNurZiffern});
    Waehle(Groesse::Eins, Optionsknopf::Automatisch, "12,5", "a");
    EXPECT_EQ(hinweise(Ergebnisgitter::Einzeln, {{{"12,5", "a"}, {"-4", "0"}}}), Liste{});
    EXPECT_TRUE(kern.Erklaerung().Rechenweg(Ergebnisgitter::Summe).hinweise.empty());
}

// A text as it reads under another decimal mark: the same characters, `neu` for `alt`.
std::string MitTrenner(std::string text, char alt, char neu) {
    std::replace(text.begin(), text.end(), alt, neu);
    return text;
}

// Entries of both quantities, each with its source and kind: value, entered error, buttons.
struct Eintrag {
    Groesse groesse;
    std::string wert;
    std::string fehler;
    std::vector<Optionsknopf> knoepfe;
};

// Between them, cells with a comma, whole numbers, exponents both ways and "x".
const std::vector<std::vector<Eintrag>> kEintragsfolgen = {
    {{Groesse::Eins, kBeispielEingabe1, "0", {}}, {Groesse::Zwei, kBeispielEingabe2, "0", {}}},
    {{Groesse::Eins, "0,00012345", "0", {}}},
    {{Groesse::Eins, "123456789012345,5", "0,25", {Optionsknopf::Manuell}},
     {Groesse::Zwei, "0,0000007", "2,5", {Optionsknopf::Manuell, Optionsknopf::Relativ}}},
};

// The separator changes while the grids are full: every cell is spelt with the new mark and
// nothing else changes, not a digit; a core that had the new mark from the start shows the same
// cells and the same working of its results, so the working reads every rewritten cell.
TEST_F(WindowCore, ASeparatorChangeSpellsEveryCellAnewDigitForDigit) {
    int folge = 0;
    std::string gesehen; // of "x" and "E", which a change must leave as they are
    for (const std::vector<Eintrag>& eintraege : kEintragsfolgen) {
        SCOPED_TRACE("sequence " + std::to_string(++folge));
        kern = Fensterkern();
        Fensterkern vonAnfangAnPunkt;
        const auto gib = [](Fensterkern& k, const Eintrag& e, char trenner) {
            const Eintragstexte texte{MitTrenner(e.wert, ',', trenner),
                                      MitTrenner(e.fehler, ',', trenner)};
            k.FeldVerlassen(e.groesse, texte);
            for (Optionsknopf knopf : e.knoepfe) {
                k.KnopfGewaehlt(e.groesse, knopf, texte);
            }
        };
        for (const Eintrag& e : eintraege) {
            gib(kern, e, ',');
        }
        const auto vorher = AlleZellen();
        for (const std::string& text : vorher) {
            gesehen += text == "x" ? "x" : text.find('E') != std::string::npos ? "E" : "";
        }
        // A quantity never entered has no record, before and after.
        const auto figuren = [&](Groesse g) {
            const std::optional<TGroesse>& werte = kern.Werte(g);
            return werte ? std::optional(InSpeicherfolge(*werte)) : std::nullopt;
        };
        const auto figuren1 = figuren(Groesse::Eins);
        const auto figuren2 = figuren(Groesse::Zwei);
        const Antwort zuvor = kern.FeldBetreten();

        const Antwort antwort = kern.TrennerGeaendert('.');
        EXPECT_EQ(kern.Trenner(), '.');
        EXPECT_EQ(antwort.hinweis, zuvor.hinweis);
        EXPECT_EQ(antwort.anzeige, zuvor.anzeige);
        EXPECT_FALSE(antwort.fehlermeldung);
        EXPECT_EQ(figuren(Groesse::Eins), figuren1);
        EXPECT_EQ(figuren(Groesse::Zwei), figuren2);
        const auto nachher = AlleZellen();
        ASSERT_EQ(nachher.size(), vorher.size());
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            EXPECT_EQ(nachher[i], MitTrenner(vorher[i], ',', '.')) << "cell " << i;
        }
        EXPECT_TRUE(std::ranges::any_of(vorher, [](const std::string& t) {
            return t.find(',') != std::string::npos;
        })) << "a sequence without a mark shows nothing";

        for (const Eintrag& e : eintraege) {
            gib(vonAnfangAnPunkt, e, '.');
        }
        for (Ergebnisgitter gitter : kErgebnisgitter) {
            SCOPED_TRACE(int(gitter));
            for (int spalte = 1; spalte < Spaltenzahl(gitter); ++spalte) {
                for (int zeile = 1; zeile <= 7; ++zeile) {
                    EXPECT_EQ(kern.Gitter(gitter).Lies(spalte, zeile),
                              vonAnfangAnPunkt.Gitter(gitter).Lies(spalte, zeile));
                }
                EXPECT_EQ(kern.Erklaerung().ZuverlaessigeStellen(gitter, spalte),
                          vonAnfangAnPunkt.Erklaerung().ZuverlaessigeStellen(gitter, spalte));
            }
            const Rechenwegseite seite = kern.Erklaerung().Rechenweg(gitter);
            const Rechenwegseite erwartet = vonAnfangAnPunkt.Erklaerung().Rechenweg(gitter);
            // The working of a quantity names its entry, which the change re-spells too.
            EXPECT_EQ(seite.schritte, erwartet.schritte);
            EXPECT_EQ(seite.zuverlaessig, erwartet.zuverlaessig);
            ASSERT_EQ(seite.balken.size(), erwartet.balken.size());
            for (std::size_t b = 0; b < seite.balken.size(); ++b) {
                EXPECT_EQ(seite.balken[b].beschreibung, erwartet.balken[b].beschreibung);
                EXPECT_EQ(seite.balken[b].wert, erwartet.balken[b].wert);
            }
        }

        kern.TrennerGeaendert(',');
        EXPECT_EQ(AlleZellen(), vorher) << "and back again";
    }
    EXPECT_NE(gesehen.find('x'), std::string::npos);
    EXPECT_NE(gesehen.find('E'), std::string::npos);
}

TEST_F(WindowCore, TheWorkingOfARewrittenCellReadsItsNumbers) {
    Verlasse(Groesse::Eins, kBeispielEingabe1);
    Verlasse(Groesse::Zwei, kBeispielEingabe2);
    kern.TrennerGeaendert('.');
    EXPECT_EQ(kern.Erklaerung().Rechenweg(Ergebnisgitter::Produkt, kSpalteKombination, 4),
              "Obere Grenze = O₁ · O₂ = 12.55 · 3.5 = 43.925");
    EXPECT_EQ(kern.Erklaerung().ZuverlaessigeStellen(Ergebnisgitter::Produkt, kSpalteKombination),
              "37.5 ± 6.4 → 38 ± 7; 31 ≤ x ≤ 45");
}

// The entry texts the core keeps take the new mark as the fields do (TextMitTrenner): the
// working names the entry as the field now shows it, and Rechenweg's hints see the re-spelt
// fields as the entry taken or the text refused, not as a new entry.
TEST_F(WindowCore, ASeparatorChangeSpellsTheEntriesKeptAsTheFieldsAreSpelt) {
    using Getippt = std::array<Eintragstexte, 2>;
    Verlasse(Groesse::Eins, "12,5");
    Waehle(Groesse::Zwei, Optionsknopf::Manuell, "3,25", "0,5");
    Verlasse(Groesse::Zwei, "-1,5", "0,5");
    const Getippt vorher = {{{"12,5", "0"}, {"-1,5", "0,5"}}};
    const auto hinweise = kern.Rechenweg(Ergebnisgitter::Summe, vorher).hinweise;
    ASSERT_EQ(hinweise.size(), 1u);

    kern.TrennerGeaendert('.');
    Getippt nachher = vorher;
    for (Eintragstexte& texte : nachher) {
        texte = {TextMitTrenner(texte.wert, ',', '.'), TextMitTrenner(texte.fehler, ',', '.')};
    }
    EXPECT_EQ(kern.Rechenweg(Ergebnisgitter::Summe, nachher).hinweise, hinweise)
        << "the refusal stands for the re-spelt text";
    EXPECT_EQ(Verlasse(Groesse::Zwei, "3.25", "0.5").hinweis, "");
    nachher[1] = {"3.25", "0.5"};
    EXPECT_TRUE(kern.Rechenweg(Ergebnisgitter::Summe, nachher).hinweise.empty());
    const std::string tabelle = kern.Erklaerung().Tabellenbeschriftung(Ergebnisgitter::Summe);
    EXPECT_EQ(tabelle, "Summe: 12.5 (Fehler autom.) und 3.25 (Fehler 0.5)");
    EXPECT_EQ(kern.Rechenweg(Ergebnisgitter::Summe, {{{"12,5", "0"}, {"3.25", "0.5"}}}).hinweise,
              std::vector<std::string>{"Größe 1: Die Zahlen gehören zur zuletzt übernommenen "
                                       "Eingabe; die Tab-Taste übernimmt die neue."})
        << "a field left with the old mark is no longer the entry taken";
}

// The reasons for the texts last refused follow a change of the mark as the texts do: a reason
// that names the mark names the new one, a text refused only for its mark is refused no longer
// and has none, and one refused for the other mark names it; answers after the change and the
// page's notes give the same reasons. The core starts under "," or ".".
TEST_F(WindowCore, ASeparatorChangeGivesTheReasonsOfTheRefusedTextsWithTheNewMark) {
    struct Fall {
        const char* warum;
        char alt;
        Eintragstexte texte; // under alt; an error text other than "0" with the manual source
        char neu;
        Ablehnung vorher;
        Ablehnung nachher;
    };
    const std::string kPotenzKomma = "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5.";
    const std::string kPotenzPunkt = "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1.5E5.";
    const std::string kKomma = "Dezimalzeichen ist „,“.";
    const std::string kPunkt = "Dezimalzeichen ist „.“.";
    const Fall faelle[] = {
        {"an exponent", ',', {"1,5E5", "0"}, '.', {kPotenzKomma, ""}, {kPotenzPunkt, ""}},
        {"and back", '.', {"1.5E5", "0"}, ',', {kPotenzPunkt, ""}, {kPotenzKomma, ""}},
        {"the other mark, which is now the mark", ',', {"3.5", "0"}, '.', {kKomma, ""}, {}},
        {"and back", '.', {"3,5", "0"}, ',', {kPunkt, ""}, {}},
        {"the other mark after the mark",
         ',',
         {"1,5.2", "0"},
         '.',
         {kKomma, ""},
         {kNurZiffern, ""}},
        {"a mark that is neither", ',', {"1.5E5", "0"}, ';', {kKomma, ""}, {kNurZiffern, ""}},
        {"an exponent under a mark that is neither",
         ',',
         {"1,5E5", "0"},
         ';',
         {kPotenzKomma, ""},
         {"Zehnerpotenzen ausschreiben, z. B. 150000 statt 1;5E5.", ""}},
        {"no mark named",
         ',',
         {"-1,5", "a"},
         '.',
         {kNegativ, kNurZiffern},
         {kNegativ, kNurZiffern}},
        {"the error text", ',', {"12,5", "0.5"}, '.', {"", kKomma}, {}},
        {"both texts", ',', {"1.5", "1,5E5"}, '.', {kKomma, kPotenzKomma}, {"", kPotenzPunkt}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.warum) + ", from " + fall.alt + " to " + fall.neu);
        kern = Fensterkern();
        kern.TrennerGeaendert(fall.alt);
        const bool manuell = fall.texte.fehler != "0";
        const Antwort abgelehnt =
            manuell ? kern.KnopfGewaehlt(Groesse::Eins, Optionsknopf::Manuell, fall.texte)
                    : kern.FeldVerlassen(Groesse::Eins, fall.texte);
        EXPECT_EQ(abgelehnt.ablehnung[0], fall.vorher);

        const Antwort antwort = kern.TrennerGeaendert(fall.neu);
        EXPECT_EQ(antwort.ablehnung[0], fall.nachher);
        EXPECT_EQ(antwort.ablehnung[1], Ablehnung{});
        EXPECT_EQ(antwort.hinweis, kUngueltig) << "the hint stays";
        EXPECT_EQ(kern.FeldBetreten().ablehnung[0], fall.nachher);

        const Eintragstexte feld = {TextMitTrenner(fall.texte.wert, fall.alt, fall.neu),
                                    TextMitTrenner(fall.texte.fehler, fall.alt, fall.neu)};
        std::vector<std::string> erwartet;
        if (!fall.nachher.wert.empty()) {
            erwartet.push_back("Größe 1: Eingabe nicht übernommen. " + fall.nachher.wert);
        }
        if (!fall.nachher.fehler.empty()) {
            erwartet.push_back("Größe 1: Fehler nicht übernommen. " + fall.nachher.fehler);
        }
        if (erwartet.empty()) {
            erwartet.push_back("Größe 1: Die Eingabe ist noch nicht übernommen; die Tab-Taste "
                               "übernimmt sie.");
        }
        EXPECT_EQ(kern.Rechenweg(Ergebnisgitter::Einzeln, {{feld, {"", "0"}}}).hinweise, erwartet);
    }
}

// Entries are read with the mark in force, in both directions of a change, and what they give
// is written with it next to the cells written before.
TEST_F(WindowCore, AfterASeparatorChangeEntriesAreReadWithTheNewMark) {
    Verlasse(Groesse::Eins, kBeispielEingabe1);
    kern.TrennerGeaendert('.');
    EXPECT_EQ(Verlasse(Groesse::Zwei, "2,5").hinweis, kUngueltig);
    EXPECT_EQ(Lies(Ergebnisgitter::Summe, 2), kLeer);
    EXPECT_EQ(Verlasse(Groesse::Zwei, "2.5").hinweis, "");
    EXPECT_EQ(kern.Werte(Groesse::Zwei)->AbsoluterFehler, 0.05);
    EXPECT_EQ(Lies(Ergebnisgitter::Summe, kSpalteKombination),
              (Spaltentexte{"15", "0.1", "0.666666666666667", "15.1", "14.9", "0.2",
                            "1.33333333333333"}));
    EXPECT_EQ(Waehle(Groesse::Eins, Optionsknopf::Manuell, "12.5", "0,1").hinweis, kUngueltig);
    EXPECT_EQ(Waehle(Groesse::Eins, Optionsknopf::Manuell, "12.5", "0.1").hinweis, "");
    EXPECT_EQ(Lies(Ergebnisgitter::Einzeln, 1)[3], "12.6");

    kern.TrennerGeaendert(',');
    EXPECT_EQ(Lies(Ergebnisgitter::Einzeln, 1)[3], "12,6");
    EXPECT_EQ(Verlasse(Groesse::Zwei, "2.5").hinweis, kUngueltig);
    EXPECT_EQ(Verlasse(Groesse::Zwei, "2,5").hinweis, "");
}

// A byte that a number text could not tell from its digits, sign, exponent or blanks is no
// decimal mark; "." stands in for it. Any other ASCII punctuation is taken as it comes.
TEST_F(WindowCore, ASeparatorThatCannotBeADecimalMarkCountsAsAPoint) {
    struct Fall {
        char trenner;
        char inKraft;
    };
    const Fall faelle[] = {
        {'.', '.'},  {',', ','},  {';', ';'},    {'\'', '\''},      {'/', '/'},
        {'_', '_'},  {'5', '.'},  {'0', '.'},    {'-', '.'},        {'+', '.'},
        {'E', '.'},  {'e', '.'},  {'x', '.'},    {'I', '.'},        {' ', '.'},
        {'\t', '.'}, {'\0', '.'}, {'\x7f', '.'}, {char(0xC3), '.'}, {char(0xAB), '.'},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(int(static_cast<unsigned char>(fall.trenner)));
        kern = Fensterkern();
        kern.TrennerGeaendert(',');
        Verlasse(Groesse::Eins, "12,5");
        const Antwort antwort = kern.TrennerGeaendert(fall.trenner);
        EXPECT_FALSE(antwort.fehlermeldung);
        EXPECT_EQ(kern.Trenner(), fall.inKraft);
        const std::string zwoelfFuenf = std::string("12") + fall.inKraft + "5";
        EXPECT_EQ(Lies(Ergebnisgitter::Einzeln, 1)[0], zwoelfFuenf);
        EXPECT_EQ(Verlasse(Groesse::Zwei, zwoelfFuenf).hinweis, "");
        EXPECT_EQ(Lies(Ergebnisgitter::Summe, kSpalteKombination)[0], std::string("25"));
        EXPECT_EQ(Lies(Ergebnisgitter::Summe, kSpalteKombination)[1],
                  std::string("0") + fall.inKraft + "1");
    }
}

} // namespace
