/*
 * Takes a fault from its message to the modal box the user sees, and on to the steps that wait for
 * that box. The first tests feed tables of names and messages through plain text functions. The
 * FaultBox tests report faults with MeldeFehler, which returns before a box opens, and then call
 * SchliesseMeldungen, which runs the event loop, presses OK and hands back what was shown.
 * Reporting must therefore come before closing, and the checks on focus need a window that really
 * became active.
 */
#include "controls/fault_box_probe.h"
#include "controls/fault_message.h"
#include "floating_point_fault.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The directories go before the name is cut: in "/opt/Tova.Lin/ToVaLiN.Exe" the point of
// "Tova.Lin" would otherwise end it. "ToVaLiN" is left, whose first letter stays as it is and
// whose rest is lowered to "Tovalin". A name that is empty or starts with its point gives an empty
// title.
TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithAllButTheFirstInLowerCase) {
    struct Fall {
        const char* datei;
        const char* titel;
    };
    for (const Fall& f :
         {Fall{"tovalin", "tovalin"}, Fall{"TOVALIN.EXE", "Tovalin"}, Fall{"Tovalin", "Tovalin"},
          Fall{"/usr/local/bin/tovalin", "tovalin"}, Fall{"/opt/Tova.Lin/ToVaLiN.Exe", "Tovalin"},
          Fall{"tovalin.1.0.exe", "tovalin"}, Fall{"x", "x"}, Fall{"übUNG", "übung"},
          Fall{"ÄRGER.exe", "Ärger"}, Fall{"ab_CD-2", "ab_cd-2"}, Fall{".versteckt", ""},
          Fall{"", ""}, Fall{"/bin/", ""}}) {
        EXPECT_EQ(AnwendungstitelAus(QString::fromUtf8(f.datei)), QString::fromUtf8(f.titel))
            << f.datei;
    }
}

TEST(ApplicationTitle, OfTheRunningProgramComesFromItsExecutable) {
    // The expected text is the name of the test executable, so renaming that breaks this test and
    // the box title checked further down.
    EXPECT_EQ(Anwendungstitel(), "fault_message_test");
}

// The last character's code is compared with that of the point, 46. '?' is 63, so "Warum?" becomes
// "Warum?.", while '!' (33), ',' (44), '-' (45) and the space (32) stay as they are. An empty
// message stays empty.
TEST(FaultMessageText, AddsAPeriodOnlyAfterACharacterAbovePoint) {
    struct Fall {
        const char* meldung;
        const char* text;
    };
    for (const Fall& f :
         {Fall{"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
          Fall{"Ungültige Gleitkommaoperation", "Ungültige Gleitkommaoperation."},
          Fall{"Gleitkommaüberlauf", "Gleitkommaüberlauf."}, Fall{"", ""},
          Fall{"Fertig.", "Fertig."}, Fall{"Warum?", "Warum?."}, Fall{"Halt!", "Halt!"},
          Fall{"eins,", "eins,"}, Fall{"minus-", "minus-"}, Fall{"a/b/", "a/b/."},
          Fall{"Null0", "Null0."}, Fall{"Grad°", "Grad°."}, Fall{"Leer ", "Leer "}}) {
        EXPECT_EQ(Meldungstext(QString::fromUtf8(f.meldung)), QString::fromUtf8(f.text))
            << f.meldung;
    }
}

class FaultBox : public ::testing::Test {
protected:
    // The window must be active before the field gets the focus, since a test later expects the
    // focus to return there.
    void SetUp() override {
        fenster = std::make_unique<QWidget>();
        fenster->resize(300, 100);
        feld = new QLineEdit(fenster.get());
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        feld->setFocus();
    }

    // Owns the field as its child, so `feld` dangles once a test resets the window.
    std::unique_ptr<QWidget> fenster;
    QLineEdit* feld = nullptr;
};

TEST_F(FaultBox, TheRealBoxOpensOnlyAfterTheEventThatReportedTheFault) {
    MeldeFehler(fenster.get(), EMathError(Gleitkommafehler::DivisionDurchNull).what());
    // The box is pending but not open: it comes from the event loop, not from within the call.
    EXPECT_TRUE(FehlermeldungAussteht());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const auto gesehen = SchliesseMeldungen();
    ASSERT_EQ(gesehen.size(), 1u);
    PruefeFehlerkasten(gesehen[0], "Gleitkommadivision durch Null.", "fault_message_test",
                       fenster.get());

    // The loop goes on, and the window has its focus back.
    EXPECT_FALSE(FehlermeldungAussteht());
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_EQ(QApplication::focusWidget(), feld);
}

TEST_F(FaultBox, EachFaultKindShowsItsMessageAndBoxesOpenInTurn) {
    for (Gleitkommafehler art :
         {Gleitkommafehler::DivisionDurchNull, Gleitkommafehler::UngueltigeOperation,
          Gleitkommafehler::Ueberlauf}) {
        // The loop does not run between the reports, so all three are queued before the first box
        // opens.
        MeldeFehler(fenster.get(), EMathError(art).what());
    }
    const auto gesehen = SchliesseMeldungen();
    ASSERT_EQ(gesehen.size(), 3u);
    EXPECT_EQ(gesehen[0].text, "Gleitkommadivision durch Null.");
    EXPECT_EQ(gesehen[1].text, "Ungültige Gleitkommaoperation.");
    EXPECT_EQ(gesehen[2].text, "Gleitkommaüberlauf.");
}

TEST_F(FaultBox, NoBoxOpensForAWindowThatIsGoneByThen) {
    MeldeFehler(fenster.get(), "Gleitkommaüberlauf");
    // The box is dropped together with its window. Were it still counted as pending,
    // SchliesseMeldungen would spin until its deadline of 5 seconds.
    fenster.reset();
    EXPECT_TRUE(SchliesseMeldungen().empty());
    EXPECT_FALSE(FehlermeldungAussteht());
}

// A step that waits for the boxes runs once every box is closed, in the order of the calls; one
// whose context is gone does not run, and a fault in one opens its box before the next step.
TEST_F(FaultBox, StepsAfterTheBoxesRunInTurnOnceTheyAreClosed) {
    std::vector<std::string> protokoll;
    // With no box pending the step runs inside the call itself.
    NachDenFehlermeldungen(feld, [&] { protokoll.push_back("at once"); });
    EXPECT_EQ(protokoll, (std::vector<std::string>{"at once"}));

    MeldeFehler(fenster.get(), "Gleitkommaüberlauf");
    auto* fort = new QObject;
    NachDenFehlermeldungen(feld, [&] {
        protokoll.push_back("first");
        MeldeFehler(fenster.get(), "Gleitkommadivision durch Null");
    });
    NachDenFehlermeldungen(fort, [&] { protokoll.push_back("gone"); });
    NachDenFehlermeldungen(feld, [&] { protokoll.push_back("second"); });
    delete fort;
    EXPECT_EQ(protokoll.size(), 1u);

    // Takes the length of the log while each box is open: 1 at the first box, when only "at once"
    // has run, and 2 at the second, which "first" raised and which still holds back "second".
    std::vector<std::size_t> gelaufenBeiOffenerBox;
    const auto gesehen =
        SchliesseMeldungen([&] { gelaufenBeiOffenerBox.push_back(protokoll.size()); });
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[1].text, "Gleitkommadivision durch Null.");
    EXPECT_EQ(gelaufenBeiOffenerBox, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(protokoll, (std::vector<std::string>{"at once", "first", "second"}));
}

} // namespace
