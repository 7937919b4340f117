/*
 * Drives the exercise window opened from the main form and checks what a user sees, hears through
 * a screen reader and prints. The fixture enters two quantities, F2 opens the window for the page
 * in view, and the tests then send keys to whatever widget has the focus, so the focus order is
 * part of what they check. Accessibility events are collected in one shared list, which has to be
 * switched on before the action whose events matter. The printing tests write PDFs and read them
 * back with the poppler tools, skipping where those are missing.
 */
#include "controls/string_grid.h"
#include "core/exercise_figures.h"
#include "core/exercise_generator.h"
#include "core/exercise_texts.h"
#include "decimal_separator.h"
#include "exercise_window.h"
#include "printed_pages.h"
#include "shown_window_test.h"
#include "worked_example.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// Qt hands accessibility events on only while assistive technology is active; Qt's own
// accessibility tests switch it on headless with this.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Readable failures of QString comparisons.
inline void PrintTo(const QString& text, std::ostream* aus) {
    *aus << '"' << text.toStdString() << '"';
}

namespace {

// One accessibility event as noted by the handler. The object pointer serves for comparing with a
// widget's address; the tests do not dereference it.
struct Ereignis {
    QAccessible::Event art;
    QObject* objekt;
};

// The update handler is a plain function pointer and cannot capture anything, so the list it fills
// has to be reachable from outside the fixture. It is shared by the tests of one process, hence
// the clearing on every switch.
std::vector<Ereignis>& Ereignisse() {
    static std::vector<Ereignis> liste;
    return liste;
}

// The event object belongs to the caller and is good only during this call, so type and object are
// copied out of it.
void Sammle(QAccessibleEvent* ereignis) {
    Ereignisse().push_back({ereignis->type(), ereignis->object()});
}

// With a handler installed Qt hands the events to it in place of the platform's bridge; nullptr
// takes it out again. The list is cleared last, so a test starts empty even if the activation
// itself caused events.
void SchalteZugangstechnik(bool an) {
    QAccessible::installUpdateHandler(an ? Sammle : nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(an);
    Ereignisse().clear();
}

// The worked example entered with real keys, under the decimal separator ",".
class ExerciseWindow : public ShownWindowTest {
protected:
    // The separator is set before the base fixture sets up, so that everything built there already
    // works with ",".
    void SetUp() override {
        SetzeDezimaltrenner(',');
        ShownWindowTest::SetUp();
    }

    // googletest runs this after a failed ASSERT too, so a test that switched the accessibility on
    // need not switch it off. The handler goes first, so that destroying the form records nothing;
    // the separator is global state and goes back to "." once the form is gone.
    void TearDown() override {
        SchalteZugangstechnik(false);
        form.reset();
        SetzeDezimaltrenner('.');
    }

    // Gives 12,5 and 3, both without a stated error, as the task texts below show. The automatic
    // errors are then 0,05 and 0,5, which the expected figures in the tests rest on.
    void Beispiel() const {
        Eingabe("eGroesse1", kBeispielEingabe1);
        Eingabe("eGroesse2", kBeispielEingabe2);
    }

    // Looked up by object name at each call. It gives nullptr until F2 has been pressed for the
    // first time; Escape hides the window, so afterwards the pointer is still valid.
    UebenFenster* Fenster() const { return form->findChild<UebenFenster*>("Ueben"); }

    // F2 where the focus is; gives the window, shown and active.
    UebenFenster* Oeffne() const {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QApplication::processEvents();
        UebenFenster* fenster = Fenster();
        // ASSERT would need a function returning void, so a missing window is recorded here and
        // nullptr handed back; the callers stop with their own ASSERT_NE.
        EXPECT_NE(fenster, nullptr);
        if (fenster) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
        }
        return fenster;
    }

    // Finds a widget of the exercise window by name and type. Fenster() is dereferenced unchecked,
    // so Oeffne() has to have succeeded before. A wrong name or type records a failure with the
    // name and returns nullptr.
    template <typename T = QWidget> T* Teil(const QString& name) const {
        T* gefunden = Fenster()->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }

    // The answer fields count from 1 to 7, in the order of the names listed in the first test;
    // arrays of expectations are therefore read at zeile - 1.
    QLineEdit* Feld(int zeile) const {
        return Teil<QLineEdit>(QStringLiteral("eLoesung%1").arg(zeile));
    }

    QString Text(const char* label) const { return Teil<QLabel>(label)->text(); }

    // Sends the key to the widget focused at this moment, as a keyboard would, and lets pending
    // events run, so that the next line sees the new focus and texts.
    static void Taste(Qt::Key taste) {
        QTest::keyClick(QApplication::focusWidget(), taste);
        QApplication::processEvents();
    }

    static void Tippe(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    static QString Beschreibung(QWidget* w) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Description) : QStringLiteral("<none>");
    }

    static QString Name(QWidget* w) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
    }
};

TEST_F(ExerciseWindow, F2OpensThePageInViewWithTheQuantitiesAsEntered) {
    Beispiel();
    Blaettere("sgDifferenz");
    // The window is not there before the first F2, so what follows tests its creation too.
    EXPECT_EQ(Fenster(), nullptr);
    UebenFenster* fenster = Oeffne();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), "Üben: Differenz");
    EXPECT_EQ(Text("lAufgabe"),
              "Berechne für 12,5 (Fehler autom.) und 3 (Fehler autom.) die Differenz.");
    EXPECT_EQ(QApplication::focusWidget(), Teil("lAufgabe")) << "the task is read first";
    // A task made from the user's own entries has no code; a generated one shows its code here.
    EXPECT_EQ(Teil<QLineEdit>("eCode")->text(), "");
    const char* namen[] = {"Deine Lösung: Größe",
                           "Deine Lösung: Absoluter Fehler",
                           "Deine Lösung: Relativer Fehler in %",
                           "Deine Lösung: Obere Grenze",
                           "Deine Lösung: Untere Grenze",
                           "Deine Lösung: Schwankungsbreite",
                           "Deine Lösung: Schwankungsbreite in %"};
    for (int zeile = 1; zeile <= 7; ++zeile) {
        EXPECT_EQ(Name(Feld(zeile)), namen[zeile - 1]);
        EXPECT_TRUE(Feld(zeile)->text().isEmpty());
    }

    // Escape closes it; the main window comes back as it was.
    Taste(Qt::Key_Escape);
    // Closing leaves the object alive, so the pointer may still be asked after Escape.
    EXPECT_FALSE(fenster->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // 12,5 − 3 = 9,5: the results in the main window are untouched by the exercise.
    EXPECT_EQ(control<TStringGrid>("sgDifferenz")->cell(3, 1), "9,5");
}

TEST_F(ExerciseWindow, TypedFiguresAreCheckedWithEnterAndTheVerdictsRead) {
    Beispiel();
    Blaettere("sgDifferenz");
    ASSERT_NE(Oeffne(), nullptr);
    // Switched on after the opening, so the list holds only what typing and checking cause.
    SchalteZugangstechnik(true);
    // Value, error, relative error, bounds (the upper one as O1 - O2), spread, spread in %.
    const char* texte[] = {"9,5", "0,55", "", "9,05", "8,95", "0,1", "11,6"};
    // The focus starts on the task, so the Tab before each text leads to field 1 first and to
    // field 7 last. The empty text types nothing and leaves field 3 blank.
    for (const char* text : texte) {
        Taste(Qt::Key_Tab);
        Tippe(QString::fromUtf8(text));
    }
    ASSERT_EQ(QApplication::focusWidget(), Feld(7));
    Taste(Qt::Key_Return);

    // The bounds of the quantities are 12,45 to 12,55 and 2,5 to 3,5. The right upper bound is
    // 12,55 − 2,5 = 10,05; the 9,05 typed is 12,55 − 3,5. The spread 0,1 follows from it as 9,05 −
    // 8,95 and counts as right. The 11,6 % comes from the true spread, 1,1 / 9,5, and is right as
    // well, although it does not fit the 0,1 above it.
    const char* erwartet[] = {
        "richtig",
        "richtig",
        "",
        "falsch: Obere Grenze der Differenz ist O₁ − U₂, nicht O₁ − O₂.",
        "richtig",
        "richtig (Folgefehler: richtig weitergerechnet mit deiner Angabe für Obere Grenze)",
        "richtig"};
    const char* zeichen[] = {"✓", "✓", "", "✗", "✓", "✓", "✓"};
    for (int zeile = 1; zeile <= 7; ++zeile) {
        EXPECT_EQ(Beschreibung(Feld(zeile)), QString::fromUtf8(erwartet[zeile - 1])) << zeile;
        EXPECT_EQ(Text(QStringLiteral("lUrteil%1").arg(zeile).toUtf8()),
                  QString::fromUtf8(zeichen[zeile - 1]))
            << zeile;
    }
    EXPECT_EQ(Text("lGrund4"), "falsch: Obere Grenze der Differenz ist O₁ − U₂, nicht O₁ − O₂.");
    EXPECT_EQ(Text("lGrund1"), "") << "a plain right needs no words beside its mark";
    // Fields 1, 2, 5, 6 and 7 count as right, the consequential one included; field 4 is wrong and
    // the blank field 3 is counted apart.
    EXPECT_EQ(Text("lErgebnis"), "5 von 7 richtig, 1 nicht ausgefüllt");
    // The accessible name says more than the visible text: it also names the wrong field, which
    // sighted users find by its mark.
    EXPECT_EQ(Name(Teil("lErgebnis")),
              "5 von 7 richtig, 1 nicht ausgefüllt. Falsch: Obere Grenze.");
    EXPECT_EQ(QApplication::focusWidget(), Feld(7)) << "checking leaves the focus";

    // Assistive technology heard of the verdicts: each field's description, and the summary.
    bool beschreibung = false;
    bool ansage = false;
    // Other events may lie between, so the list is searched for the two wanted ones without regard
    // to order or number.
    for (const Ereignis& e : Ereignisse()) {
        beschreibung =
            beschreibung || (e.art == QAccessible::DescriptionChanged && e.objekt == Feld(4));
        ansage = ansage || (e.art == QAccessible::NameChanged && e.objekt == Teil("lErgebnis"));
    }
    EXPECT_TRUE(beschreibung);
    EXPECT_TRUE(ansage);

    // Each reason is shown whole, on two lines where it needs them.
    for (int zeile = 1; zeile <= 7; ++zeile) {
        // heightForWidth is the height the wrapped text needs at the label's present width; a
        // smaller label would cut off its last line.
        auto* grund = Teil<QLabel>(QStringLiteral("lGrund%1").arg(zeile));
        EXPECT_GE(grund->height(), grund->heightForWidth(grund->width())) << zeile;
    }

    // Mended and checked again: the spread from the old bound is no longer right.
    Feld(4)->setFocus(Qt::TabFocusReason);
    // Selecting first makes the typing replace 9,05 instead of adding to it.
    Feld(4)->selectAll();
    Tippe("10,05");
    Taste(Qt::Key_Enter);
    EXPECT_EQ(Beschreibung(Feld(4)), "richtig");
    EXPECT_EQ(Beschreibung(Feld(6)),
              "falsch: Schwankungsbreite der Differenz = Obere Grenze − Untere Grenze");
    // The same total from other fields: 4 is now right, while 6 is wrong, as 10,05 − 8,95 = 1,1
    // and not 0,1.
    EXPECT_EQ(Text("lErgebnis"), "5 von 7 richtig, 1 nicht ausgefüllt");
}

TEST_F(ExerciseWindow, TabRunsFromTheTaskThroughTheFieldsToTheButtons) {
    Beispiel();
    ASSERT_NE(Oeffne(), nullptr);
    QStringList folge;
    // Fourteen stops follow the task; the fifteenth Tab shows that the order closes into a ring.
    for (int i = 0; i < 15; ++i) {
        Taste(Qt::Key_Tab);
        folge << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(folge,
              QStringList({"eLoesung1", "eLoesung2", "eLoesung3", "eLoesung4", "eLoesung5",
                           "eLoesung6", "eLoesung7", "bPruefen", "bTipp", "bLoesung",
                           "bNeueAufgabe", "cbStufe", "eCode", "bUebungsblatt", "lAufgabe"}));
}

TEST_F(ExerciseWindow, TheTipIsTheRuleOfTheFieldLastInFocus) {
    Beispiel();
    Blaettere("sgProdukt");
    ASSERT_NE(Oeffne(), nullptr);
    // The focus is set before the recording starts, so that the events looked at below come from
    // F1.
    Feld(4)->setFocus(Qt::TabFocusReason);
    SchalteZugangstechnik(true);
    Taste(Qt::Key_F1);
    bool gehoert = false;
    for (const Ereignis& e : Ereignisse()) {
        gehoert = gehoert || (e.art == QAccessible::NameChanged && e.objekt == Teil("lHinweis"));
    }
    EXPECT_TRUE(gehoert) << "the tip is heard";
    EXPECT_EQ(Text("lHinweis"), "Obere Grenze des Produkts = das größte der vier Produkte O₁·O₂, "
                                "O₁·U₂, U₁·O₂, U₁·U₂");
    // The button takes the focus, the tip stays with the field.
    Feld(6)->setFocus(Qt::TabFocusReason);
    // The focus moves from field 6 to the button before the press, so the window has to remember
    // the field last left; otherwise there would be no rule to show.
    auto* tipp = Teil<QPushButton>("bTipp");
    tipp->setFocus(Qt::TabFocusReason);
    Taste(Qt::Key_Space);
    EXPECT_EQ(Text("lHinweis"), "Schwankungsbreite des Produkts = Obere Grenze − Untere Grenze");
    // Enter on a button presses that button.
    Teil<QPushButton>("bLoesung")->setFocus(Qt::TabFocusReason);
    Taste(Qt::Key_Return);
    EXPECT_TRUE(Text("lHinweis").startsWith("Lösung:\nGröße = G₁ · G₂ = 12,5 · 3 = 37,5\n"))
        << Text("lHinweis").toStdString();
    // The rounded result and its bounds belong together: 38 − 7 = 31 and 38 + 7 = 45.
    EXPECT_TRUE(
        Text("lHinweis").endsWith("Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45"));
    // The summary is filled by checking, so an empty one proves that Return reached the button
    // alone.
    EXPECT_EQ(Text("lErgebnis"), "") << "Enter on Lösung did not check";
}

TEST_F(ExerciseWindow, ACodeTypedInGivesItsTaskAndTheLevelFollows) {
    Beispiel();
    Blaettere("sgSumme");
    ASSERT_NE(Oeffne(), nullptr);
    auto* code = Teil<QLineEdit>("eCode");
    code->setFocus(Qt::TabFocusReason);
    Tippe("2-4711");
    Taste(Qt::Key_Return);
    EXPECT_EQ(Text("lAufgabe"),
              "Berechne für 3,3 (Fehler ± 0,3) und 10,96 (Fehler ± 0,9) die Summe.");
    EXPECT_EQ(Teil<QComboBox>("cbStufe")->currentText(), "Stufe 2: absolute Fehler");
    // The same page and code give an equal task, so the expected one can be made anew here: level
    // 2, number 4711.
    EXPECT_EQ(Fenster()->Aktuell(), *ErzeugeAufgabe(Ergebnisgitter::Summe, {2, 4711}));
    EXPECT_EQ(Text("lErgebnis"), "") << "Enter in the code field does not check";
    EXPECT_EQ(QApplication::focusWidget(), Teil("lAufgabe"));

    // The accepted code moved the focus to the task, so it has to be brought back before typing
    // again.
    code->setFocus(Qt::TabFocusReason);
    code->selectAll();
    Tippe("7-1");
    QTest::keyClick(code, Qt::Key_Enter, Qt::KeypadModifier); // the number block's
    EXPECT_EQ(Text("lHinweis"), QString::fromUtf8(kUebenCodeUngueltig));
    // Level 7 is refused with a message, and the task before it stays in place.
    EXPECT_EQ(Fenster()->Aktuell(), *ErzeugeAufgabe(Ergebnisgitter::Summe, {2, 4711}));
}

TEST_F(ExerciseWindow, ANewTaskComesFromTheLevelChosenAndShowsItsCode) {
    Beispiel();
    Blaettere("sgQuotient");
    ASSERT_NE(Oeffne(), nullptr);
    Feld(1)->setFocus(Qt::TabFocusReason);
    // 12,5 / 3 = 4,1666…, rounded to 4,17. A verdict has to be there first, so that its
    // disappearance with the new task can be seen.
    Tippe("4,17");
    Taste(Qt::Key_Return);
    ASSERT_EQ(Beschreibung(Feld(1)), "richtig");

    // Level 3 by keys: the choice makes a new task at once.
    auto* stufe = Teil<QComboBox>("cbStufe");
    stufe->setFocus(Qt::TabFocusReason);
    // Two steps down, each of which already makes a task; what is checked below is the one from
    // the second step.
    Taste(Qt::Key_Down);
    Taste(Qt::Key_Down);
    ASSERT_EQ(stufe->currentText(), "Stufe 3: relative Fehler");
    EXPECT_EQ(QApplication::focusWidget(), stufe) << "the arrow keys go on choosing";
    const QString code = Teil<QLineEdit>("eCode")->text();
    // The number in the code is not known beforehand, so the test reads it from the field and
    // makes the expected task from it.
    const std::optional<Aufgabencode> gelesen = LiesAufgabencode(code.toStdString());
    ASSERT_TRUE(gelesen) << code.toStdString();
    EXPECT_EQ(gelesen->stufe, 3);
    EXPECT_EQ(Fenster()->Aktuell(), *ErzeugeAufgabe(Ergebnisgitter::Quotient, *gelesen));
    EXPECT_EQ(Text("lAufgabe"), QString::fromStdString(Aufgabentext(Fenster()->Aktuell())));
    EXPECT_TRUE(Text("lAufgabe").endsWith("den Quotienten."));
    // Answer, description and mark belong to the old task and must not stand beside the new one.
    EXPECT_TRUE(Feld(1)->text().isEmpty());
    EXPECT_EQ(Beschreibung(Feld(1)), "");
    EXPECT_EQ(Text("lUrteil1"), "");

    Teil<QPushButton>("bNeueAufgabe")->setFocus(Qt::TabFocusReason);
    Taste(Qt::Key_Space);
    EXPECT_TRUE(Teil<QLineEdit>("eCode")->text().startsWith("3-"));
    // Unlike the choice of a level, the button gives the focus away, to the task.
    EXPECT_EQ(QApplication::focusWidget(), Teil("lAufgabe")) << "the new task is read";
}

TEST_F(ExerciseWindow, WithoutEntriesItStartsWithANewTask) {
    // No Beispiel() here: both quantities are empty, so there is nothing to build a task from and
    // one of level 1 is generated.
    ASSERT_NE(Oeffne(), nullptr);
    EXPECT_EQ(Fenster()->windowTitle(), "Üben: Einzelne Größe");
    const std::optional<Aufgabencode> code =
        LiesAufgabencode(Teil<QLineEdit>("eCode")->text().toStdString());
    ASSERT_TRUE(code);
    EXPECT_EQ(code->stufe, 1);
    EXPECT_TRUE(Text("lAufgabe")
                    .endsWith("(Fehler autom.) die Fehler, die Grenzen und die "
                              "Schwankungsbreite."))
        << Text("lAufgabe").toStdString();
    // Quantity 1 alone makes the task of its own page, not of a combination.
    Taste(Qt::Key_Escape);
    // The keys for the next entry need the main window active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Eingabe("eGroesse1", "12,5");
    Blaettere("sgSumme");
    ASSERT_NE(Oeffne(), nullptr);
    // A sum needs both quantities. With only the first one entered the code is not empty, which
    // tells a generated task from one of the user's own.
    EXPECT_FALSE(Teil<QLineEdit>("eCode")->text().isEmpty());
    Taste(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Blaettere("sgEinzeln");
    ASSERT_NE(Oeffne(), nullptr);
    EXPECT_EQ(Text("lAufgabe"), "Berechne für 12,5 (Fehler autom.) die Fehler, die Grenzen und die "
                                "Schwankungsbreite.");
}

TEST_F(ExerciseWindow, TheContextMenuOpensIt) {
    Beispiel();
    Blaettere("sgProdukt");
    auto* gitter = control<TStringGrid>("sgProdukt");
    bool geoeffnet = false;
    // Queued before the menu is opened, because a menu running its own event loop would hold up
    // sendEvent below until it is closed; the timer fires inside that loop and chooses the item.
    // The flag tells a menu that did not appear from one whose item did not open the window.
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menue) {
            geoeffnet = true;
            QTest::keyClick(menue, Qt::Key_Up); // the last item
            QTest::keyClick(menue, Qt::Key_Return);
        }
    });
    const QPoint pos = gitter->cellRect(3, 4).center();
    QTest::mousePress(gitter, Qt::RightButton, {}, pos);
    // QTest sends the mouse press straight to the widget, without the context menu event that a
    // platform adds to a right click, so it is sent by hand.
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, pos, gitter->mapToGlobal(pos));
    QApplication::sendEvent(gitter, &rechtsklick);
    QTest::mouseRelease(gitter, Qt::RightButton, {}, pos);
    QApplication::processEvents();
    ASSERT_TRUE(geoeffnet);
    ASSERT_NE(Fenster(), nullptr);
    EXPECT_TRUE(Fenster()->isVisible());
    EXPECT_EQ(Fenster()->windowTitle(), "Üben: Produkt");
    EXPECT_EQ(Text("lAufgabe"),
              "Berechne für 12,5 (Fehler autom.) und 3 (Fehler autom.) das Produkt.");
}

TEST_F(ExerciseWindow, TheUebungsblattHasTheTasksAndTheirSolutionsOnPagesOfTheirOwn) {
    // Without the tools the PDF cannot be read back, so the test is skipped and does not fail.
    if (Programm("pdftotext").isEmpty() || Programm("pdfinfo").isEmpty()) {
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils, scripts/setup) are missing";
    }
    Beispiel();
    Blaettere("sgDifferenz");
    ASSERT_NE(Oeffne(), nullptr);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const int anzahl = 14;
    // Once with two tasks, which take one page and one page of solutions, and once with fourteen,
    // which need more.
    for (bool viele : {false, true}) {
        const QString pdf = ordner.filePath(viele ? "viele.pdf" : "zwei.pdf");
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setOutputFileName(pdf);
        ASSERT_TRUE(Fenster()->DruckeUebungsblatt(drucker, viele ? anzahl : 2, 9998));

        const QString info = Ausgabe(Programm("pdfinfo"), {pdf});
        const QRegularExpressionMatch seiten =
            QRegularExpression("Pages:\\s+(\\d+)\\n").match(info);
        ASSERT_TRUE(seiten.hasMatch()) << info.toStdString();
        const int zahl = seiten.captured(1).toInt();
        // The two halves of the document are read separately below, which presupposes an even
        // number of pages.
        EXPECT_EQ(zahl % 2, 0) << "as many pages of solutions as of tasks";
        EXPECT_EQ(zahl > 2, viele) << zahl;
        // Text of the pages from erste to letzte, both included; the "-" makes pdftotext write to
        // standard output.
        const auto seite = [&](int erste, int letzte) {
            return Ausgabe(Programm("pdftotext"),
                           {"-f", QString::number(erste), "-l", QString::number(letzte), pdf, "-"});
        };
        const QString aufgaben = seite(1, zahl / 2);
        const QString loesungen = seite(zahl / 2 + 1, zahl);
        EXPECT_TRUE(aufgaben.contains("Übungsblatt: Differenz"));
        EXPECT_TRUE(aufgaben.contains("Stufe 1: automatische Fehler"));
        EXPECT_TRUE(loesungen.contains("Lösungen"));
        EXPECT_FALSE(aufgaben.contains("Lösungen"));
        // The numbers run on past 9999 from 1.
        const int nummern = viele ? anzahl : 2;
        for (int i = 0; i < nummern; ++i) {
            // Wraps within 1 to 9999: i = 0 gives 9998, i = 1 gives 9999, and i = 2 gives 9999 %
            // 9999 + 1 = 1. The fourteenth task thus has the number 12.
            const Aufgabencode code{1, (9998 + i - 1) % 9999 + 1};
            const Aufgabe aufgabe = *ErzeugeAufgabe(Ergebnisgitter::Differenz, code);
            const QString name = QString::fromStdString(Aufgabenname(aufgabe));
            // The colon closes the name, so that a name which merely begins like this one is not
            // counted along with it.
            EXPECT_EQ(aufgaben.count(name + ":"), 1) << name.toStdString();
            EXPECT_EQ(loesungen.count(name + ":"), 1) << name.toStdString();
            // The figures stand on the solution pages only (spread in % has many digits).
            const QString figur = QString::fromStdString(Musterloesung(aufgabe).Figur(7));
            EXPECT_TRUE(loesungen.contains(figur)) << figur.toStdString();
            EXPECT_FALSE(aufgaben.contains(figur)) << figur.toStdString();
        }
        // One answer table per task: a heading or last row missing, or printed twice at a page
        // break, would change the count.
        EXPECT_EQ(aufgaben.count("Deine Lösung"), nummern);
        EXPECT_EQ(aufgaben.count("Schwankungsbreite in %:"), nummern);
    }
}

// The Übungsblatt in the worksheet's layout: margins of 15 mm, table texts of at least 8 and
// other texts of at least 9 points, the head line for name, class and date on the first page; a
// sheet of two tasks scaled up beyond one of many, which runs over pages at the least sizes.
TEST_F(ExerciseWindow, TheUebungsblattKeepsTheWorksheetsMarginsAndFontSizes) {
    // All three tools are needed, so they are looked for before any window is opened or page
    // printed.
    for (const char* programm : {"pdftotext", "pdftoppm", "pdfinfo"}) {
        if (Programm(programm).isEmpty()) {
            GTEST_SKIP() << programm << " (poppler-utils, scripts/setup) is missing";
        }
    }
    Beispiel();
    Blaettere("sgDifferenz");
    ASSERT_NE(Oeffne(), nullptr);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Measured word height per point of font size; dividing a word's height in the PDF by it gives
    // its size in points.
    const double hoeheJePunkt = WorthoeheJePunkt(ordner);
    // Half a unit of tolerance on each side, so that rounding in the measurement does not count as
    // ink in the margin.
    const QRectF erlaubt = InnerhalbDerRaender().adjusted(-0.5, -0.5, 0.5, 0.5);
    const QStringList grundtext = {"Name:", "Klasse:", "Datum:", "Berechne"};

    std::vector<double> aufgabenschrift; // the points of "Berechne", by sheet
    for (int anzahl : {2, 14}) {
        // Names the sheet, and below it the page, in each failure message, also in those from the
        // helper functions.
        SCOPED_TRACE(std::to_string(anzahl) + " tasks");
        const QString pdf = ordner.filePath(QString::number(anzahl) + ".pdf");
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setOutputFileName(pdf);
        ASSERT_TRUE(Fenster()->DruckeUebungsblatt(drucker, anzahl, 1));
        const QRegularExpressionMatch seiten =
            QRegularExpression("Pages:\\s+(\\d+)\\n").match(Ausgabe(Programm("pdfinfo"), {pdf}));
        ASSERT_TRUE(seiten.hasMatch());
        const int zahl = seiten.captured(1).toInt();
        // Two tasks take one page and one of solutions; fourteen take two of each.
        EXPECT_EQ(zahl, anzahl == 2 ? 2 : 4);
        // Starts far above any font size, so that the first "Berechne" found replaces it; the
        // smallest over all pages of the sheet is kept.
        double kleinste = 1e9;
        for (int seite = 1; seite <= zahl; ++seite) {
            SCOPED_TRACE("page " + std::to_string(seite));
            const QRectF tinte = Tinte(pdf, seite, ordner);
            EXPECT_TRUE(erlaubt.contains(tinte)) << tinte.left() << " " << tinte.top() << " "
                                                 << tinte.right() << " " << tinte.bottom();
            const std::vector<Wort> woerter = Woerter(pdf, seite);
            const QStringList gefunden = PruefeSchrift(woerter, erlaubt, hoeheJePunkt, grundtext);
            for (const Wort& wort : woerter) {
                if (wort.text == "Berechne")
                    kleinste = std::min(kleinste, wort.rahmen.height() / hoeheJePunkt);
            }
            // The first page has the head line with name, class and date as well as a task, so all
            // four words are expected there, and on each later page a single one.
            EXPECT_EQ(gefunden.size(), seite == 1 ? grundtext.size() : 1)
                << gefunden.join(' ').toStdString();
        }
        aufgabenschrift.push_back(kleinste);
    }
    // As far as the tables fit their half of the width.
    EXPECT_GT(aufgabenschrift[0], 1.1 * aufgabenschrift[1]) << "the short sheet is not scaled up";
    // The least size is 9 points; the half point above it leaves room for the inaccuracy of
    // measuring.
    EXPECT_LT(aufgabenschrift[1], 9.5) << "the long sheet is not at the least size";
}

} // namespace
