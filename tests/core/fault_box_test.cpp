#include "core/fault_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Folge = Meldungsfolge<std::string, std::string>;

// Every turn the view takes until none is left, each as "box: <text>" or "step: <name>";
// `waehrendDesZugs` runs in each turn, as the view's box or step would, and may queue more.
std::vector<std::string>
Zuege(Folge& folge, const std::function<void(const std::string&)>& waehrendDesZugs = {}) {
    std::vector<std::string> zuege;
    for (auto zug = folge.Weiter(); zug.meldung || zug.schritt; zug = folge.Weiter()) {
        zuege.push_back(zug.meldung ? "box: " + *zug.meldung : "step: " + *zug.schritt);
        if (waehrendDesZugs)
            waehrendDesZugs(zuege.back());
    }
    return zuege;
}

TEST(FaultBoxQueue, WithNothingQueuedAStepRunsAtOnceAndAFaultAsksForATurn) {
    Folge folge;
    EXPECT_FALSE(folge.Aussteht());
    EXPECT_EQ(folge.Danach("enter"), "enter");
    EXPECT_TRUE(Zuege(folge).empty());
    EXPECT_TRUE(folge.Melde("Gleitkommaüberlauf"));
    EXPECT_TRUE(folge.Aussteht());
}

// Boxes one after the other, the steps once all are closed, in the order they came; a box that a
// step or an open box queues comes before the next step, and no one asks for a turn of its own.
TEST(FaultBoxQueue, BoxesOpenInTurnAndTheStepsWaitForThem) {
    Folge folge;
    EXPECT_TRUE(folge.Melde("eins"));
    EXPECT_FALSE(folge.Melde("zwei"));
    EXPECT_EQ(folge.Danach("erster"), std::nullopt);
    EXPECT_EQ(folge.Danach("zweiter"), std::nullopt);

    std::vector<bool> ausstehend;
    const auto zuege = Zuege(folge, [&](const std::string& zug) {
        ausstehend.push_back(folge.Aussteht());
        if (zug == "box: eins") {
            EXPECT_EQ(folge.Danach("dritter"), std::nullopt);
        } else if (zug == "step: erster") {
            EXPECT_FALSE(folge.Melde("drei"));
        }
    });
    EXPECT_EQ(zuege, (std::vector<std::string>{"box: eins", "box: zwei", "step: erster",
                                               "box: drei", "step: zweiter", "step: dritter"}));
    // A box is pending while it is open, a step's turn is none.
    EXPECT_EQ(ausstehend, (std::vector<bool>{true, true, false, true, false, false}));
    EXPECT_FALSE(folge.Aussteht());
    EXPECT_EQ(folge.Danach("danach"), "danach");
    EXPECT_TRUE(folge.Melde("vier"));
}

} // namespace
