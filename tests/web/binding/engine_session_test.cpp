// The page's binding against the core it binds: each event played through EngineSession and
// through a Fensterkern of the test's own, each answer read as the page reads it. An answer must
// tell the core's status text, error controls and fault, and exactly the figure cells whose text
// changed, each once; every figure cell's working must be the core's, and nothing else a cell.

#include "core/exercise_figures.h"
#include "core/exercise_generator.h"
#include "core/exercise_texts.h"
#include "decimal_comma_test.h"
#include "decimal_separator.h"
#include "engine_session.h"
#include "json_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The grids and the error controls by the names the page gives them.
constexpr std::array<std::pair<Ergebnisgitter, const char*>, 5> kGridNames = {
    {{Ergebnisgitter::Einzeln, "sgEinzeln"},
     {Ergebnisgitter::Summe, "sgSumme"},
     {Ergebnisgitter::Differenz, "sgDifferenz"},
     {Ergebnisgitter::Produkt, "sgProdukt"},
     {Ergebnisgitter::Quotient, "sgQuotient"}}};
constexpr std::array<std::pair<const char*, Optionsknopf>, 4> kButtons = {
    {{"rbAuto", Optionsknopf::Automatisch},
     {"rbMan", Optionsknopf::Manuell},
     {"rbAbs", Optionsknopf::Absolut},
     {"rbRel", Optionsknopf::Relativ}}};

// Columns 1 to 3 of the two-quantity grids, column 1 of Einzeln; rows 1 to 7.
int FigureColumns(Ergebnisgitter grid) {
    return grid == Ergebnisgitter::Einzeln ? 1 : 3;
}

// One event as the page hands it on.
struct Event {
    enum class Kind { Entered, Left, Radio } kind;
    int quantity = 1;   // for Left
    std::string button; // for Radio: "rbMan1", ...
    std::string value;
    std::string error = "0";
};

Event Entered() {
    return {Event::Kind::Entered, 1, "", "", "0"};
}
Event Left(int quantity, std::string value, std::string error = "0") {
    return {Event::Kind::Left, quantity, "", std::move(value), std::move(error)};
}
Event Radio(std::string button, std::string value, std::string error = "0") {
    return {Event::Kind::Radio, 0, std::move(button), std::move(value), std::move(error)};
}

std::string Describe(const Event& e) {
    switch (e.kind) {
    case Event::Kind::Entered:
        return "entered";
    case Event::Kind::Left:
        return "left " + std::to_string(e.quantity) + " '" + e.value + "' '" + e.error + "'";
    case Event::Kind::Radio:
        return "radio " + e.button + " '" + e.value + "' '" + e.error + "'";
    }
    return "";
}

using CellKey = std::tuple<std::string, int, int>;

class EngineSessionAnswers : public DecimalCommaTest {
protected:
    // Plays `e` through the session and the test's core, checks the answer against the core's
    // state and gives it as read.
    JsonValue Play(const Event& e) {
        SCOPED_TRACE(Describe(e));
        std::string json;
        Antwort expected;
        const Groesse g = e.kind == Event::Kind::Radio ? QuantityOf(e.button.back() - '0')
                                                       : QuantityOf(e.quantity);
        switch (e.kind) {
        case Event::Kind::Entered:
            json = session.fieldEntered();
            expected = core.FeldBetreten();
            break;
        case Event::Kind::Left:
            json = session.fieldLeft(e.quantity, e.value, e.error);
            expected = core.FeldVerlassen(g, {e.value, e.error});
            break;
        case Event::Kind::Radio:
            json = session.radioSelected(e.button, e.value, e.error);
            expected = core.KnopfGewaehlt(g, ButtonOf(e.button), {e.value, e.error});
            break;
        }
        const JsonValue answer = parseJson(json);
        ExpectAnswerIsCores(answer, expected);
        return answer;
    }

    // The separator changes to `mark` in the session and in the test's core. Both share the
    // engine's one separator, so the second changes from the same old mark as the first.
    void ChangeSeparator(char mark) {
        const char old = Dezimaltrenner();
        const std::string json = session.separatorChanged(mark);
        SetzeDezimaltrenner(old);
        ExpectAnswerIsCores(parseJson(json), core.TrennerGeaendert(mark));
    }

    // Every figure cell's working is the core's, as the grids stand now.
    void ExpectWorkingsAreCores() const {
        for (const auto& [grid, name] : kGridNames) {
            for (int col = 1; col <= FigureColumns(grid); ++col) {
                for (int row = 1; row <= 7; ++row) {
                    const JsonValue working = parseJson(session.cellWorking(name, col, row));
                    ASSERT_EQ(working.kind, JsonValue::Kind::String) << name << ' ' << col << row;
                    EXPECT_EQ(working.string, core.Erklaerung().Rechenweg(grid, col, row))
                        << name << ' ' << col << ' ' << row;
                }
            }
        }
    }

    const std::string& Shown(const char* grid, int col, int row) {
        return shown_[CellKey(grid, col, row)];
    }

    EngineSession session;
    Fensterkern core;

private:
    static Groesse QuantityOf(int number) { return number == 2 ? Groesse::Zwei : Groesse::Eins; }

    static Optionsknopf ButtonOf(const std::string& button) {
        for (const auto& [prefix, knopf] : kButtons) {
            if (button.substr(0, button.size() - 1) == prefix)
                return knopf;
        }
        ADD_FAILURE() << "no button " << button;
        return Optionsknopf::Automatisch;
    }

    void ExpectAnswerIsCores(const JsonValue& answer, const Antwort& expected) {
        EXPECT_EQ(answer["status"].kind, JsonValue::Kind::String);
        EXPECT_EQ(answer["status"].string, expected.hinweis);
        if (expected.fehlermeldung) {
            EXPECT_EQ(answer["fault"].string, *expected.fehlermeldung);
        } else {
            EXPECT_TRUE(answer["fault"].isNull()) << answer["fault"].string;
        }

        const JsonValue& visibility = answer["visibility"];
        EXPECT_EQ(visibility.object.size(), 8u);
        for (int q = 1; q <= 2; ++q) {
            const Fehleranzeige& a = expected.anzeige[std::size_t(q - 1)];
            const std::pair<const char*, bool> controls[] = {{"eFehler", a.fehlerFeld},
                                                             {"Label", a.prozent},
                                                             {"rbAbs", a.artKnoepfe},
                                                             {"rbRel", a.artKnoepfe}};
            for (const auto& [control, shown] : controls) {
                const std::string name = control + std::to_string(q);
                EXPECT_EQ(visibility[name].kind, JsonValue::Kind::Boolean) << name;
                EXPECT_EQ(visibility[name].boolean, shown) << name;
            }
        }

        std::set<CellKey> named;
        for (const JsonValue& cell : answer["cells"].array) {
            const std::string& name = cell["grid"].string;
            const int col = int(cell["col"].number);
            const int row = int(cell["row"].number);
            std::optional<Ergebnisgitter> grid;
            for (const auto& [g, gridName] : kGridNames) {
                if (name == gridName)
                    grid = g;
            }
            ASSERT_TRUE(grid) << "no grid " << name;
            ASSERT_TRUE(col >= 1 && col <= FigureColumns(*grid) && row >= 1 && row <= 7)
                << "no figure cell " << name << ' ' << col << ' ' << row;
            const CellKey key{name, col, row};
            EXPECT_TRUE(named.insert(key).second) << name << ' ' << col << ' ' << row << " twice";
            const std::string& text = cell["text"].string;
            EXPECT_NE(text, shown_[key]) << name << ' ' << col << ' ' << row << " unchanged";
            EXPECT_EQ(text, core.Gitter(*grid).Lies(col, row)) << name << ' ' << col << ' ' << row;
            shown_[key] = text;
        }
        // What the answers have told is all there is: no changed cell was left out.
        for (const auto& [grid, name] : kGridNames) {
            for (int col = 1; col <= FigureColumns(grid); ++col) {
                for (int row = 1; row <= 7; ++row) {
                    EXPECT_EQ(shown_[CellKey(name, col, row)], core.Gitter(grid).Lies(col, row))
                        << name << ' ' << col << ' ' << row << " changed untold";
                }
            }
        }
    }

    // The figure cells' texts as the answers so far have told them; "" at start.
    std::map<CellKey, std::string> shown_;
};

TEST_F(EngineSessionAnswers, WorkedExampleTellsEachChangedCellOnce) {
    ExpectWorkingsAreCores();
    EXPECT_TRUE(Play(Entered())["cells"].array.empty());
    // Quantity 1 alone: its column in all five grids and the four combinations with a 0.
    EXPECT_FALSE(Play(Left(1, "12,5"))["cells"].array.empty());
    EXPECT_EQ(Shown("sgEinzeln", 1, 4), "12,55");
    ExpectWorkingsAreCores();
    EXPECT_TRUE(Play(Entered())["cells"].array.empty());
    Play(Left(2, "3"));
    EXPECT_EQ(Shown("sgProdukt", 3, 1), "37,5");
    EXPECT_EQ(Shown("sgSumme", 3, 4), "16,05");
    ExpectWorkingsAreCores();
    // The same texts again change no figure, so the answer names no cell.
    EXPECT_TRUE(Play(Left(2, "3"))["cells"].array.empty());
    // 3,0 is the value 3 with the automatic error 0,05: its error cells change, its value cells
    // do not, so the answer names the one and not the other.
    const JsonValue answer = Play(Left(2, "3,0"));
    std::set<CellKey> named;
    for (const JsonValue& cell : answer["cells"].array) {
        named.insert({cell["grid"].string, int(cell["col"].number), int(cell["row"].number)});
    }
    EXPECT_TRUE(named.count({"sgSumme", 2, 2}));
    EXPECT_TRUE(named.count({"sgProdukt", 3, 2}));
    EXPECT_FALSE(named.count({"sgSumme", 2, 1}));
    EXPECT_FALSE(named.count({"sgEinzeln", 1, 2}));
    ExpectWorkingsAreCores();
}

TEST_F(EngineSessionAnswers, ManualSourceShowsErrorFieldAndBothKindButtons) {
    const JsonValue manuell = Play(Radio("rbMan1", "12,5", "0,1"));
    const JsonValue& shown = manuell["visibility"];
    EXPECT_TRUE(shown["eFehler1"].boolean);
    EXPECT_FALSE(shown["Label1"].boolean);
    EXPECT_TRUE(shown["rbAbs1"].boolean);
    EXPECT_TRUE(shown["rbRel1"].boolean);
    EXPECT_FALSE(shown["rbRel2"].boolean);
    EXPECT_EQ(Shown("sgEinzeln", 1, 2), "0,1");
    const JsonValue relativ = Play(Radio("rbRel1", "12,5", "2"));
    EXPECT_TRUE(relativ["visibility"]["Label1"].boolean);
    EXPECT_TRUE(relativ["visibility"]["rbRel1"].boolean);
    ExpectWorkingsAreCores();
    const JsonValue automatisch = Play(Radio("rbAuto1", "12,5", "2"));
    for (const char* name : {"eFehler1", "Label1", "rbAbs1", "rbRel1"}) {
        EXPECT_FALSE(automatisch["visibility"][name].boolean) << name;
    }
}

// Sequences through refusals, faults and the other separator; each answer and every working is
// checked after each event.
TEST_F(EngineSessionAnswers, RefusalsFaultsAndSeparatorMatchTheCore) {
    const std::vector<std::vector<Event>> sequences = {
        // A refusal changes no cell; a division by 0 ends the event with its fault.
        {Left(1, "12,5"), Left(2, "abc"), Left(2, "0"), Entered(), Left(2, "3")},
        // 0 divided by 0 and the value 0 with a manual error.
        {Radio("rbMan1", "0", "0"), Left(1, "0", "0,1"), Left(2, "0")},
        // Overflow beyond the double range.
        {Left(1, "1E308"), Left(2, "1E308"), Left(2, "1E-300")},
        // Quantity 2 by hand, relative; back to automatic.
        {Left(1, "7,25"), Radio("rbMan2", "3", "0,5"), Radio("rbRel2", "3", "10"),
         Left(2, "3", "abc"), Radio("rbAbs2", "3", "0,2"), Radio("rbAuto2", "3", "0,2")},
    };
    for (const auto& events : sequences) {
        for (const Event& e : events) {
            Play(e);
            ExpectWorkingsAreCores();
        }
    }
    // Under "." the same core reads "12.5" and refuses "12,5", and every cell is told anew.
    ChangeSeparator('.');
    EXPECT_EQ(Shown("sgEinzeln", 1, 1), "7.25");
    EXPECT_EQ(Play(Left(1, "12,5"))["status"].string, "Gültige Zahlen eingeben!");
    Play(Left(1, "12.5"));
    EXPECT_EQ(Shown("sgEinzeln", 1, 1), "12.5");
    ExpectWorkingsAreCores();
}

TEST_F(EngineSessionAnswers, RandomEventsMatchTheCore) {
    const std::vector<std::string> texts = {"12,5", "3",    "0",     "-2,5",   "0,1", "2",
                                            "5",    "7,25", "1E308", "1E-300", "abc", "",
                                            "12.5", "0,05", "100",   "3,0"};
    const std::vector<std::string> buttons = {"rbAuto1", "rbMan1", "rbAbs1", "rbRel1",
                                              "rbAuto2", "rbMan2", "rbAbs2", "rbRel2"};
    std::mt19937 random(20261230);
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    int faults = 0;
    for (int i = 0; i < 1500; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        const Event e = kind < 2   ? Entered()
                        : kind < 7 ? Left(1 + int(random() % 2), pick(texts), pick(texts))
                                   : Radio(pick(buttons), pick(texts), pick(texts));
        faults += Play(e)["fault"].isNull() ? 0 : 1;
        ExpectWorkingsAreCores();
        if (HasFailure())
            break;
    }
    // The events reach faults as well as figures.
    EXPECT_GT(faults, 20);
}

TEST_F(EngineSessionAnswers, NoSuchControlOrCellAnswersNull) {
    EXPECT_EQ(session.fieldLeft(0, "1", "0"), "null");
    EXPECT_EQ(session.fieldLeft(3, "1", "0"), "null");
    for (const char* button : {"rbMan3", "rbMan0", "rbMan", "rbFoo1", "xrbMan1", "rbMan12", ""}) {
        EXPECT_EQ(session.radioSelected(button, "1", "0"), "null") << button;
    }
    // A refused name changed nothing.
    EXPECT_TRUE(Play(Left(1, "12,5"))["cells"].array.size() > 0);

    const std::vector<std::tuple<const char*, int, int>> outside = {
        {"sgEinzeln", 0, 1}, {"sgEinzeln", 2, 1}, {"sgEinzeln", 1, 0}, {"sgEinzeln", 1, 8},
        {"sgSumme", 0, 1},   {"sgSumme", 4, 1},   {"sgSumme", 3, 8},   {"sgQuotient", -1, 1},
        {"sgFoo", 1, 1},     {"", 1, 1},          {"sgsumme", 1, 1},   {"Einzeln", 1, 1}};
    for (const auto& [grid, col, row] : outside) {
        EXPECT_EQ(session.cellWorking(grid, col, row), "null") << grid << ' ' << col << ' ' << row;
    }
    // A figure cell without a working gives "", not null.
    EXPECT_EQ(EngineSession().cellWorking("sgQuotient", 3, 7), "\"\"");
}

// The exercise's requests against the exercise's core: the task, verdicts, tip and solution the
// session gives must be those the core gives for the same task.
class EngineSessionExercise : public DecimalCommaTest {
protected:
    EngineSession session;

    // Expects the task object `answer` to describe `aufgabe` with level `level` in force.
    static void ExpectTask(const JsonValue& answer, const Aufgabe& aufgabe, int level) {
        EXPECT_EQ(answer["title"].string, Uebungstitel(aufgabe.seite));
        EXPECT_EQ(answer["task"].string, Aufgabentext(aufgabe));
        EXPECT_EQ(answer["name"].string, Aufgabenname(aufgabe));
        EXPECT_EQ(answer["code"].string,
                  aufgabe.code ? SchreibeAufgabencode(*aufgabe.code) : std::string());
        EXPECT_EQ(answer["level"].number, level);
        ASSERT_EQ(answer["levels"].array.size(), 4u);
        EXPECT_EQ(answer["levels"].array[1].string, Stufenname(2));
        ASSERT_EQ(answer["fields"].array.size(), std::size_t(kFigurenzahl));
        for (int zeile = 1; zeile <= kFigurenzahl; ++zeile) {
            const JsonValue& field = answer["fields"].array[std::size_t(zeile - 1)];
            EXPECT_EQ(field["label"].string, Feldbeschriftung(zeile));
            EXPECT_EQ(field["name"].string, Feldname(zeile));
        }
        EXPECT_EQ(answer["texts"]["check"].string, kUebenPruefen);
        EXPECT_EQ(answer["texts"]["codeName"].string, kUebenCodefeld);
    }
};

TEST_F(EngineSessionExercise, RequestsBeforeOpeningOrForNoGridAnswerNull) {
    EXPECT_EQ(session.exerciseNew(1, 5), "null");
    EXPECT_EQ(session.exerciseFromCode("2-4711"), "null");
    EXPECT_EQ(session.exerciseCheck({}), "null");
    EXPECT_EQ(session.exerciseTip(1), "null");
    EXPECT_EQ(session.exerciseSolution(), "null");
    for (const char* grid : {"", "sgFoo", "Differenz", "sgdifferenz"}) {
        EXPECT_EQ(session.exerciseOpened(grid, 5), "null") << grid;
    }
    EXPECT_EQ(session.exerciseTip(1), "null");
}

TEST_F(EngineSessionExercise, TaskOfTheEntriesIsCheckedAsTheCoreChecksIt) {
    session.fieldLeft(1, "12,5", "");
    session.fieldLeft(2, "3", "");
    const JsonValue opened = parseJson(session.exerciseOpened("sgDifferenz", 77));
    const std::optional<Aufgabe> aufgabe =
        AufgabeAusEingaben(Ergebnisgitter::Differenz, {Eingabe{"12,5", ""}, Eingabe{"3", ""}});
    ASSERT_TRUE(aufgabe);
    ExpectTask(opened, *aufgabe, 1);
    EXPECT_EQ(opened["task"].string,
              "Berechne für 12,5 (Fehler autom.) und 3 (Fehler autom.) die Differenz.");

    // Right figures, the upper bound as O₁ − O₂, one left empty, one no number.
    const Antworten answers = {"9,5", "0,55", "5,79", "9,05", "", "1,1", "elf"};
    const JsonValue checked = parseJson(session.exerciseCheck(answers));
    const Pruefung expected = Pruefe(*aufgabe, answers);
    ASSERT_EQ(checked["verdicts"].array.size(), std::size_t(kFigurenzahl));
    for (std::size_t i = 0; i < expected.urteile.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const JsonValue& verdict = checked["verdicts"].array[i];
        const Urteil& urteil = expected.urteile[i];
        EXPECT_EQ(verdict["mark"].string, urteil.zeichen);
        EXPECT_EQ(verdict["description"].string, urteil.beschreibung);
        EXPECT_EQ(verdict["reason"].string,
                  urteil.beschreibung == "richtig" ? "" : urteil.beschreibung);
        if (urteil.wertung == Wertung::Leer)
            EXPECT_TRUE(verdict["right"].isNull());
        else
            EXPECT_EQ(verdict["right"].boolean, urteil.wertung == Wertung::Richtig);
    }
    EXPECT_EQ(checked["verdicts"].array[3]["mark"].string, "✗");
    EXPECT_TRUE(checked["verdicts"].array[4]["right"].isNull());
    EXPECT_EQ(checked["summary"].string, expected.zusammenfassung);
    EXPECT_EQ(checked["announcement"].string, expected.ansage);

    for (int row : {0, 1, 4, 7, 8}) {
        EXPECT_EQ(parseJson(session.exerciseTip(row)).string, Tipp(*aufgabe, row)) << row;
    }
    const Rechenwegseite weg = Musterloesung(*aufgabe).Loesungsweg();
    std::string solution = kUebenLoesungTitel;
    for (const std::string& schritt : weg.schritte)
        solution += "\n" + schritt;
    solution += "\n" + weg.zuverlaessig;
    EXPECT_EQ(parseJson(session.exerciseSolution()).string, solution);
}

TEST_F(EngineSessionExercise, CodesAndNewTasksAreTheGeneratorsAndSetTheLevel) {
    // Without entries: a new task of level 1, its number from the random number.
    const JsonValue opened = parseJson(session.exerciseOpened("sgProdukt", 4711));
    ExpectTask(opened, *ErzeugeAufgabe(Ergebnisgitter::Produkt, NeuerAufgabencode(1, 4711)), 1);

    const JsonValue coded = parseJson(session.exerciseFromCode(" Aufgabe 2-0815 "));
    const Aufgabe aufgabe = *ErzeugeAufgabe(Ergebnisgitter::Produkt, {2, 815});
    ExpectTask(coded, aufgabe, 2);
    // A text that is no code leaves the task as it was.
    for (const char* text : {"", "5-1", "2-0", "2-10000", "2 4711", "x"}) {
        EXPECT_EQ(parseJson(session.exerciseFromCode(text))["message"].string, kUebenCodeUngueltig)
            << text;
    }
    EXPECT_EQ(parseJson(session.exerciseTip(4)).string, Tipp(aufgabe, 4));

    // A level beyond 4 is 4; reopened, a page without all its entries gets that level.
    ExpectTask(parseJson(session.exerciseNew(9, 3)),
               *ErzeugeAufgabe(Ergebnisgitter::Produkt, NeuerAufgabencode(4, 3)), 4);
    ExpectTask(parseJson(session.exerciseOpened("sgEinzeln", 12)),
               *ErzeugeAufgabe(Ergebnisgitter::Einzeln, NeuerAufgabencode(4, 12)), 4);
    ExpectTask(parseJson(session.exerciseNew(0, 12)),
               *ErzeugeAufgabe(Ergebnisgitter::Einzeln, NeuerAufgabencode(1, 12)), 1);
}

} // namespace
