/*
 * Checks in which order the handlers for entering a field, leaving a field and selecting a radio
 * button run, under keys, mouse clicks, window changes, popups and faults. The fixture builds a
 * small window whose handlers append their names to one log. A test puts the focus on a control,
 * which empties the log, then acts as a user would and compares the whole log, so a surplus call
 * fails as well as a missing one. A fault reported by a handler queues a message box, which the
 * test has to close with SchliesseMeldungen before it ends.
 */
#include "controls/fault_box_probe.h"
#include "controls/fault_message.h"
#include "controls/focus_events.h"
#include "controls/radio_keys.h"
#include "floating_point_fault.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Protokoll = std::vector<std::string>;

// A window built like one quantity's group box: value field, kind pair, error field and a
// panel with the source pair, then a second field and a push button elsewhere in the window.
// Every handler writes its name into the log; `fehlerfeldFaultet` makes the exit handler of
// the error field report a division by zero after logging, as the form reports a fault.
class EventOrder : public ::testing::Test {
protected:
    void SetUp() override {
        // The window owns all the controls created below, so the raw pointers in the fixture are
        // valid as long as it lives.
        fenster = std::make_unique<QWidget>();
        fenster->resize(500, 200);
        gruppe = new QGroupBox("1. Größe:", fenster.get());
        gruppe->setGeometry(0, 0, 337, 49);
        // The order of creation is also the tab order: value, kind pair, error field, source pair,
        // then the second field and the push button. Moving a line here changes where Tab and the
        // arrow keys lead.
        wert = Feld("wert", gruppe, 8);
        abs = Knopf("abs", gruppe, 192, 10);
        rel = Knopf("rel", gruppe, 192, 26);
        fehler = Feld("fehler", gruppe, 256);
        panel = new QFrame(gruppe);
        panel->setGeometry(120, 8, 65, 33);
        autom = Knopf("autom", panel, 8, 2);
        man = Knopf("man", panel, 8, 18);
        anderes = Feld("anderes", fenster.get(), 8);
        anderes->move(8, 80);
        schalter = new QPushButton("ok", fenster.get());
        schalter->move(100, 80);
        // Selected before the buttons are watched, so set-up leaves no "click" entries. Both stay
        // checked at once because radio buttons exclude only siblings, and the two pairs have
        // different parents.
        abs->setChecked(true);
        autom->setChecked(true);
        for (QRadioButton* k : {abs, rel, autom, man}) {
            BeobachteOptionsfeld(*k, Handler("click " + k->objectName().toStdString()));
        }
        fenster->show();
        fenster->activateWindow();
        // Focus moves between controls count only in an active window, so no test may start before
        // this one is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }

    void TearDown() override {
        // No box may be left queued for the next test.
        EXPECT_TRUE(SchliesseMeldungen().empty());
    }

    // Keeps its own copy of the name, since the handler runs long after the call that made it.
    std::function<void()> Handler(std::string name) {
        return [this, name] {
            protokoll.push_back(name);
            // The flag is read when the handler runs, not when it is made, so a test can set it
            // after SetUp.
            if (name == "exit fehler" && fehlerfeldFaultet) {
                // The exception object only supplies the message text and is not thrown, so the
                // handler returns normally.
                MeldeFehler(fenster.get(), EMathError(Gleitkommafehler::DivisionDurchNull).what());
            }
        };
    }

    // Watches the field from the start, under the log entries "enter <name>" and "exit <name>".
    // The height in the parent is fixed, so a field placed elsewhere is moved afterwards.
    QLineEdit* Feld(const char* name, QWidget* eltern, int links) {
        auto* feld = new QLineEdit(eltern);
        feld->setObjectName(name);
        feld->setGeometry(links, 16, 57, 21);
        BeobachteFokus(*feld, Handler(std::string("enter ") + name),
                       Handler(std::string("exit ") + name));
        return feld;
    }

    // Does not watch the button; the caller does that, so it can set a selection first without a
    // log entry.
    static QRadioButton* Knopf(const char* name, QWidget* eltern, int links, int oben) {
        auto* knopf = new QRadioButton(name, eltern);
        knopf->setObjectName(name);
        knopf->setGeometry(links, oben, 60, 17);
        return knopf;
    }

    // Keys go where a user's keys go: to the control with the focus.
    static void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        // Some control must hold the focus, so tests call FokusAuf or click before they send keys.
        QTest::keyClick(QApplication::focusWidget(), taste, mod);
    }

    // On the indicator, which is the part of a radio button that always takes a click.
    static void KlickeAuf(QRadioButton* knopf) {
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    }

    // Emptied after the move, because setting the focus can itself run exit and enter handlers
    // that are not part of the test.
    void FokusAuf(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        protokoll.clear();
    }

    std::unique_ptr<QWidget> fenster;
    QGroupBox* gruppe = nullptr;
    QLineEdit* wert = nullptr;
    QRadioButton* abs = nullptr;
    QRadioButton* rel = nullptr;
    QLineEdit* fehler = nullptr;
    QFrame* panel = nullptr;
    QRadioButton* autom = nullptr;
    QRadioButton* man = nullptr;
    QLineEdit* anderes = nullptr;
    QPushButton* schalter = nullptr;
    // Names of the handlers in the order they ran, from the last FokusAuf on.
    Protokoll protokoll;
    bool fehlerfeldFaultet = false;
};

// The kind pair is hidden so that Tab leads straight from the value field to the error field.
TEST_F(EventOrder, TabRunsTheExitHandlerToItsEndBeforeTheNextEnterHandler) {
    abs->hide();
    rel->hide();
    FokusAuf(wert);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fehler);
    Taste(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), wert);
    EXPECT_EQ(protokoll, (Protokoll{"exit wert", "enter fehler", "exit fehler", "enter wert"}));

    // The push button is last in the tab order and has no handlers, so the round trip logs only
    // the field's own two entries.
    FokusAuf(schalter);
    Taste(Qt::Key_Tab); // wraps round to the first control
    Taste(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), schalter);
    EXPECT_EQ(protokoll, (Protokoll{"enter wert", "exit wert"}));
}

TEST_F(EventOrder, AMouseClickFromFieldToFieldRunsExitThenEnter) {
    FokusAuf(wert);
    QTest::mouseClick(anderes, Qt::LeftButton);
    EXPECT_EQ(protokoll, (Protokoll{"exit wert", "enter anderes"}));
    // A click into the field that already has the focus moves nothing, so the log is the same as
    // before.
    QTest::mouseClick(anderes, Qt::LeftButton);
    EXPECT_EQ(protokoll, (Protokoll{"exit wert", "enter anderes"}));
}

TEST_F(EventOrder, ReturnEnterAndTypingRunNothing) {
    FokusAuf(wert);
    QTest::keyClicks(wert, "12,5");
    Taste(Qt::Key_Return);
    Taste(Qt::Key_Enter, Qt::KeypadModifier);
    Taste(Qt::Key_Escape);
    EXPECT_EQ(wert->text(), "12,5");
    EXPECT_EQ(QApplication::focusWidget(), wert);
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(EventOrder, SwitchingToAnotherWindowAndBackRunsNothing) {
    FokusAuf(wert);
    QWidget anderesFenster;
    anderesFenster.resize(100, 100);
    anderesFenster.show();
    anderesFenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderesFenster));
    // Proves that the focus really went away; otherwise the empty log at the end would say
    // nothing.
    EXPECT_FALSE(wert->hasFocus());
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_EQ(QApplication::focusWidget(), wert);
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(EventOrder, APopupTakingAndReturningTheFocusRunsNothing) {
    FokusAuf(wert);
    QMenu menue;
    menue.addAction("Kopieren");
    // popup() returns at once, unlike exec(), so the test can go on and close the menu itself.
    menue.popup(wert->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
    menue.close();
    // Gives the event loop time to hand the focus back before it is checked.
    QTest::qWait(10);
    EXPECT_EQ(QApplication::focusWidget(), wert);
    EXPECT_TRUE(protokoll.empty());
}

// An exit entry needs another control that takes the focus. clearFocus names none, so the field
// does not count as left.
TEST_F(EventOrder, LosingTheFocusToNoControlRunsNoExitHandler) {
    FokusAuf(wert);
    wert->clearFocus();
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(EventOrder, HidingAndShowingControlsRunsNothing) {
    FokusAuf(wert);
    // The list type is written out because the pointers have different classes and no common type
    // could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{fehler, rel, anderes, panel}) {
        w->hide();
        w->show();
    }
    EXPECT_EQ(QApplication::focusWidget(), wert);
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(EventOrder, AMousePressOnARadioButtonRunsTheFieldsExitBeforeTheClick) {
    FokusAuf(wert);
    KlickeAuf(man);
    EXPECT_TRUE(man->isChecked());
    EXPECT_FALSE(autom->isChecked());
    EXPECT_EQ(protokoll, (Protokoll{"exit wert", "click man"}));
}

// autom is selected from SetUp on. The first press only moves the focus, and the second press and
// the space bar change nothing, so no "click" entry appears.
TEST_F(EventOrder, PressingTheSelectedButtonRunsOnlyTheExitOfTheFocusMove) {
    FokusAuf(wert);
    KlickeAuf(autom);
    EXPECT_EQ(QApplication::focusWidget(), autom);
    KlickeAuf(autom);
    Taste(Qt::Key_Space);
    EXPECT_TRUE(autom->isChecked());
    EXPECT_EQ(protokoll, (Protokoll{"exit wert"}));
}

TEST_F(EventOrder, SpaceSelectsAFocusedButtonThatIsNotSelected) {
    FokusAuf(man); // as after Tab stopped there
    Taste(Qt::Key_Space);
    EXPECT_TRUE(man->isChecked());
    EXPECT_EQ(protokoll, (Protokoll{"click man"}));
}

// With two buttons, forward and backward lead to the same neighbour, so each of the four arrow
// keys must reach the other button from either side.
TEST_F(EventOrder, ArrowKeysInAPanelWrapBetweenItsTwoButtonsAndSelectThem) {
    struct Fall {
        Qt::Key taste;
        QRadioButton* von;
        QRadioButton* nach;
    };
    for (const Fall& f : {Fall{Qt::Key_Down, autom, man}, Fall{Qt::Key_Down, man, autom},
                          Fall{Qt::Key_Right, autom, man}, Fall{Qt::Key_Right, man, autom},
                          Fall{Qt::Key_Up, autom, man}, Fall{Qt::Key_Up, man, autom},
                          Fall{Qt::Key_Left, autom, man}, Fall{Qt::Key_Left, man, autom}}) {
        // Comes before FokusAuf, since selecting a watched button logs a click that has to be
        // cleared.
        f.von->setChecked(true);
        FokusAuf(f.von);
        Taste(f.taste);
        EXPECT_EQ(QApplication::focusWidget(), f.nach) << f.taste;
        EXPECT_TRUE(f.nach->isChecked()) << f.taste;
        EXPECT_EQ(protokoll, (Protokoll{"click " + f.nach->objectName().toStdString()})) << f.taste;
    }
}

// In the group box the arrow keys pass through entry fields as well as buttons. Reaching a button
// selects it; reaching a field leaves the selection as it was.
TEST_F(EventOrder, ArrowKeysInAGroupBoxRunThroughItsFieldsInTabOrder) {
    FokusAuf(abs);
    Taste(Qt::Key_Up); // back past the first kind button to the value field
    EXPECT_EQ(QApplication::focusWidget(), wert);
    EXPECT_TRUE(abs->isChecked());
    EXPECT_EQ(protokoll, (Protokoll{"enter wert"}));

    FokusAuf(abs);
    Taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), rel);
    EXPECT_TRUE(rel->isChecked());
    EXPECT_FALSE(abs->isChecked());
    Taste(Qt::Key_Right); // on into the error field; the selection stays
    EXPECT_EQ(QApplication::focusWidget(), fehler);
    EXPECT_TRUE(rel->isChecked());
    EXPECT_EQ(protokoll, (Protokoll{"click rel", "enter fehler"}));

    // Hidden controls are skipped, and the turn wraps to the first control of the box.
    fehler->hide();
    // With the error field hidden, the next stop after rel is the value field again; the buttons
    // inside the panel take no part in this turn.
    FokusAuf(rel);
    Taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), wert);
    EXPECT_EQ(protokoll, (Protokoll{"enter wert"}));
    FokusAuf(abs);
    // rel was selected last, so this selection logs a click, which the next line removes.
    abs->setChecked(true);
    protokoll.clear();
    // The first Left goes from abs to the value field. The second is an ordinary key inside that
    // field, so only one entry follows.
    Taste(Qt::Key_Left);
    Taste(Qt::Key_Left);
    EXPECT_EQ(protokoll, (Protokoll{"enter wert"})) << "arrows in a field move its cursor";
}

// With man hidden, both directions give the button itself, and pressing an arrow key causes
// neither a focus move nor a new selection.
TEST_F(EventOrder, ArrowTargetIsTheOnlyButtonWhenItStandsAlone) {
    man->hide();
    EXPECT_EQ(Pfeilziel(*autom, true), autom);
    EXPECT_EQ(Pfeilziel(*autom, false), autom);
    FokusAuf(autom);
    Taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), autom);
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(EventOrder, SelectionsSetBeforeTheButtonsAreWatchedRunNothing) {
    // A third button in the same panel takes the selection from autom, which is already watched.
    // The log stays empty, so losing a selection does not count as a click.
    auto* spaeter = Knopf("spaeter", panel, 8, 34);
    spaeter->setChecked(true);
    BeobachteOptionsfeld(*spaeter, Handler("click spaeter"));
    EXPECT_TRUE(protokoll.empty());
    man->setChecked(true); // a selection by the program is a selection too
    EXPECT_EQ(protokoll, (Protokoll{"click man"}));
}

// The box comes between the two handlers of the move, as on the classic platform: the enter
// handler runs once it is closed.
TEST_F(EventOrder, AFaultInTheExitHandlerShowsTheBoxBeforeTheEnterHandler) {
    fehlerfeldFaultet = true;
    FokusAuf(fehler);
    // The focus moves at once, but the enter handler of the new field is held back until the box
    // has been closed.
    QTest::mouseClick(anderes, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), anderes);
    EXPECT_EQ(protokoll, (Protokoll{"exit fehler"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box waits for the event loop";
    EXPECT_TRUE(FehlermeldungAussteht());

    Protokoll beiOffenerBox;
    // The callback copies the log while the box is open, which shows that the enter handler had
    // not run by then.
    const auto gesehen = SchliesseMeldungen([&] { beiOffenerBox = protokoll; });
    EXPECT_EQ(beiOffenerBox, (Protokoll{"exit fehler"}));
    ASSERT_EQ(gesehen.size(), 1u);
    EXPECT_EQ(gesehen[0].text, "Gleitkommadivision durch Null.");
    EXPECT_EQ(gesehen[0].eltern, fenster.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_EQ(QApplication::focusWidget(), anderes);
    EXPECT_EQ(protokoll, (Protokoll{"exit fehler", "enter anderes"}))
        << "the box took and gave back the focus without a handler";
}

// The press moves the focus first, and that move runs the faulting exit handler. The button keeps
// the focus, but the selection stays with autom.
TEST_F(EventOrder, APressWhoseFocusMoveFaultedDoesNotSelectTheButton) {
    fehlerfeldFaultet = true;
    FokusAuf(fehler);
    KlickeAuf(man);
    EXPECT_EQ(QApplication::focusWidget(), man);
    EXPECT_FALSE(man->isChecked());
    EXPECT_TRUE(autom->isChecked());
    EXPECT_EQ(SchliesseMeldungen().size(), 1u);
    EXPECT_EQ(protokoll, (Protokoll{"exit fehler"}));

    // Once the box is closed, the next press selects as usual.
    KlickeAuf(man);
    // The focus is already on man, so this press leaves no field and raises no second fault.
    EXPECT_TRUE(man->isChecked());
    EXPECT_EQ(protokoll, (Protokoll{"exit fehler", "click man"}));
}

} // namespace
