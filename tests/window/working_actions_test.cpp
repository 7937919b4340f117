/*
 * Drives the shown main window with keys, mouse clicks and sent events, and compares what comes
 * out with the texts of the worked example. The fixture enters both quantities under the comma, a
 * test turns to a page with Blaettere, sets off an action there, and reads the result from the
 * working window, the tooltip, the clipboard or a printed PDF. The decimal separator, the
 * application font and the clipboard outlive a single window, so the first two are put back after
 * use and the clipboard is read before the next copy. After a window opens or closes, the tests
 * wait for the activation before they send further keys. The PDF tests read the pages back with
 * the poppler tools and skip when a tool they look for is missing.
 */
#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "decimal_separator.h"
#include "number_line.h"
#include "printed_pages.h"
#include "shown_window_test.h"
#include "worked_example.h"
#include "working_window.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The status text that stands while a field holds typed text it has not yet been left with.
// Finding it unchanged is the sign that no leaving handler has run, as that would have replaced it
// with a refusal.
const QString kTab = QStringLiteral("Weiter mit <TAB> - Taste!");

// The worked example entered with real keys, under the decimal separator ",".
class WorkingActions : public ShownWindowTest {
protected:
    void SetUp() override {
        // The separator comes before the base SetUp and the entries, because "12,5" is meant as a
        // number with a decimal comma from the start.
        SetzeDezimaltrenner(',');
        ShownWindowTest::SetUp();
        Eingabe("eGroesse1", kBeispielEingabe1);
        Eingabe("eGroesse2", kBeispielEingabe2);
    }

    void TearDown() override {
        // The window goes first, while the comma still holds. The point is then put back, since
        // the separator is not part of the form and would carry over into the next test.
        form.reset();
        SetzeDezimaltrenner('.');
    }

    // Searches by object name among the children of the form, so the result is null until the
    // window has been opened once. Closing it with Escape only hides it: a null result means never
    // opened, not closed.
    RechenwegFenster* Fenster() const { return form->findChild<RechenwegFenster*>("Rechenweg"); }

    // Panels count from 0, so this is the third one.
    QString Hinweis() const { return control<TStatusBar>("StatusBar1")->panelText(2); }

    // Opens the context menu of `gitter` at cell (spalte, zeile), as the platform does for a
    // right click there (after the press has moved the focus), and hands the open menu to
    // `imMenue`, which must close it.
    void Kontextmenue(const char* gitter, int spalte, int zeile,
                      const std::function<void(QMenu&)>& imMenue) const {
        auto* g = control<TStringGrid>(gitter);
        bool geoeffnet = false;
        // Queued before any event is sent, because the menu may run its own event loop and hold up
        // sendEvent until it closes; the timer then fires inside that loop. Without an open popup
        // `imMenue` is not called and `geoeffnet` stays false, which fails the check at the end.
        QTimer::singleShot(0, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menue) {
                geoeffnet = true;
                imMenue(*menue);
            }
        });
        // One point serves the press, the context menu event and the release, so all three concern
        // the same cell.
        const QPoint pos = g->cellRect(spalte, zeile).center();
        QTest::mousePress(g, Qt::RightButton, {}, pos);
        QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, pos, g->mapToGlobal(pos));
        QApplication::sendEvent(g, &rechtsklick);
        QTest::mouseRelease(g, Qt::RightButton, {}, pos);
        // Gives the timer its turn if no event loop has run until now. It must fire before this
        // method returns, as its lambda refers to the local variables here.
        QApplication::processEvents();
        EXPECT_TRUE(geoeffnet) << "no context menu";
    }
};

// One line for each of the seven rows of the product's column, in the order of the grid. Lines may
// use a figure that is worked out further down: the absolute error 6,4 is half the spread 12,8,
// which itself is 43,925 − 31,125 from the two bounds.
const QString kSchritteProdukt =
    "Größe = G₁ · G₂ = 12,5 · 3 = 37,5\n"
    "Absoluter Fehler = Schwankungsbreite : 2 = 12,8 : 2 = 6,4\n"
    "Relativer Fehler in % = Absoluter Fehler : Größe · 100 = 6,4 : 37,5 · 100 = "
    "17,0666666666667\n"
    "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925\n"
    "Untere Grenze = U₁ · U₂ = 12,45 · 2,5 = 31,125\n"
    "Schwankungsbreite = Obere Grenze − Untere Grenze = 43,925 − 31,125 = 12,8\n"
    "Schwankungsbreite in % = Schwankungsbreite : Größe · 100 = 12,8 : 37,5 · 100 = "
    "34,1333333333333";

TEST_F(WorkingActions, F1ShowsTheWorkingOfThePageInViewAndEscapeClosesIt) {
    Blaettere("sgProdukt");
    EXPECT_EQ(Fenster(), nullptr);
    // The key goes to the widget that has the focus after turning the page, as a real key press
    // would, so F1 has to work from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    RechenwegFenster* fenster = Fenster();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    EXPECT_EQ(fenster->windowTitle(), "Rechenweg: Produkt");
    EXPECT_EQ(fenster->Titel(), "Rechenweg: Produkt");
    EXPECT_EQ(fenster->Schritte(), kSchritteProdukt);
    // The rounded range still covers the exact bounds: 38 − 7 = 31 lies below 31,125 and 38 + 7 =
    // 45 above 43,925.
    EXPECT_EQ(fenster->Zuverlaessig(), "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45");
    // One bar for each quantity and one for the result. This is an ASSERT because the next line
    // reads index 2.
    ASSERT_EQ(fenster->Strahl().balken().size(), 3u);
    EXPECT_EQ(fenster->Strahl().balken()[2].obereText, "43,925");
    EXPECT_TRUE(fenster->Strahl().isVisible());

    QTest::keyClick(fenster, Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
    // Until the form is active again, the application's focus widget need not be one of the
    // form's, and the next F1 would miss it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // Opened again from another page, it shows that page.
    Blaettere("sgEinzeln");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // The pointer from the first opening is still good, as the same window is shown again with new
    // content.
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->Titel(), "Rechenweg: Größe 1");
    // The page of a single quantity has no result to draw beside it. Its value is written 12,50
    // below, with as many decimals as its error 0,05.
    EXPECT_EQ(fenster->Strahl().balken().size(), 1u);
    EXPECT_EQ(fenster->Zuverlaessig(),
              "Zuverlässige Stellen: 12,5 ± 0,05 → 12,50 ± 0,05; 12,45 ≤ x ≤ 12,55");
}

TEST_F(WorkingActions, TheWorkingWindowFollowsThePageAndTheNextAcceptedEntry) {
    Blaettere("sgQuotient");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    RechenwegFenster* fenster = Fenster();
    ASSERT_NE(fenster, nullptr);
    // An error of 0,8 around 4,2 would end at 5,0, short of the upper bound 5,02 of the quotient;
    // 0,9 reaches 5,1 and covers it.
    EXPECT_EQ(fenster->Zuverlaessig(),
              "Zuverlässige Stellen: 4,16666666666667 ± 0,73142857142857 → 4,2 ± 0,9; "
              "3,3 ≤ x ≤ 5,1");

    // The working window stays open behind the form, so the checks that follow see it change
    // without a new F1.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Blaettere("sgSumme");
    EXPECT_EQ(fenster->Titel(), "Rechenweg: Summe");
    // The line break at the end of the expected text makes sure that the first line ends there and
    // the figure has no further digits.
    EXPECT_TRUE(fenster->Schritte().startsWith("Größe = G₁ + G₂ = 12,5 + 3 = 15,5\n"));
    EXPECT_EQ(fenster->Zuverlaessig(),
              "Zuverlässige Stellen: 15,5 ± 0,55 → 15,5 ± 0,6; 14,9 ≤ x ≤ 16,1");

    Eingabe("eGroesse2", "4");
    EXPECT_TRUE(fenster->Schritte().startsWith("Größe = G₁ + G₂ = 12,5 + 4 = 16,5\n"));
    // Bar 1 is quantity 2. Its automatic error is half a unit of the last digit, so 4 reaches up
    // to 4 + 0,5 = 4,5.
    EXPECT_EQ(fenster->Strahl().balken()[1].obereText, "4,5");
    // A refused entry changes no figure, so neither does the window.
    const QString vorher = fenster->Schritte();
    Eingabe("eGroesse2", "vier");
    EXPECT_EQ(fenster->Schritte(), vorher);

    // Closed, it shows the latest figures when it opens again.
    QTest::keyClick(fenster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // This entry is taken while the window is hidden, so the reopened window must fetch the
    // figures anew: 12,5 + 5 = 17,5 instead of the 16,5 it showed last.
    Eingabe("eGroesse2", "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(fenster->Schritte().startsWith("Größe = G₁ + G₂ = 12,5 + 5 = 17,5\n"));
}

// The Rechenweg window takes the focus as another window does: the entry field that had it
// runs no handler, neither on leaving nor on coming back.
TEST_F(WorkingActions, OpeningAndClosingTheWorkingWindowRunsNoEntryHandler) {
    auto* feld = control<QLineEdit>("eGroesse1");
    QTest::mouseClick(feld, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), feld);
    feld->selectAll();
    QTest::keyClicks(feld, "abc");
    // A precondition: only if this text stands now does finding it again after F1 prove that
    // nothing was refused in between.
    ASSERT_EQ(Hinweis(), kTab);

    QTest::keyClick(feld, Qt::Key_F1);
    RechenwegFenster* fenster = Fenster();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    EXPECT_EQ(Hinweis(), kTab) << "the refused entry would have said so";
    // Column 1, row 1 is the value of quantity 1. It keeps the last accepted 12,5 although the
    // field reads "abc".
    EXPECT_EQ(control<TStringGrid>("sgEinzeln")->cell(1, 1), "12,5");
    EXPECT_EQ(fenster->Schritte().section('\n', 0, 0), "Größe = 12,5 (eingegeben)");
    EXPECT_EQ(fenster->Hinweise(), "Größe 1: Die Zahlen gehören zur zuletzt übernommenen "
                                   "Eingabe; die Tab-Taste übernimmt die neue.");

    QTest::keyClick(fenster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Both the focus and the unfinished text have to survive the detour, so that the user can go
    // on typing.
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(feld->text(), "abc");
    EXPECT_EQ(Hinweis(), kTab);

    // The field still runs its handlers: leaving it now refuses the text.
    QTest::keyClick(feld, Qt::Key_Tab);
    // Guards against passing for the wrong reason: a field whose handlers had been lost altogether
    // would also have kept its status text up to here.
    EXPECT_EQ(Hinweis(), "Gültige Zahlen eingeben!");
}

// An open window says why an entry was refused, and that a text typed and not yet left is not
// taken; its figures stay those of the entry taken.
TEST_F(WorkingActions, TheWorkingWindowSaysWhatTheFiguresDoNotShow) {
    Blaettere("sgSumme");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    RechenwegFenster* fenster = Fenster();
    ASSERT_NE(fenster, nullptr);
    // Both fields hold what was last accepted, so there is nothing to explain. The note is
    // compared again after each step below.
    EXPECT_EQ(fenster->Hinweise(), "");
    const QString schritte = fenster->Schritte();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    Eingabe("eGroesse2", "-3");
    EXPECT_EQ(Hinweis(), "Gültige Zahlen eingeben!");
    // The status bar gives the same general text as for "abc", while the window names the quantity
    // and the reason.
    EXPECT_EQ(fenster->Hinweise(),
              "Größe 2: Eingabe nicht übernommen. Negative Größen werden nicht eingegeben.");
    EXPECT_EQ(fenster->Schritte(), schritte);

    auto* feld = control<QLineEdit>("eGroesse1");
    QTest::mouseClick(feld, Qt::LeftButton);
    feld->selectAll();
    QTest::keyClicks(feld, "13");
    // The notes stand in the order of the quantities, not in the order in which they arose: the
    // refusal of quantity 2 is older but comes second.
    EXPECT_EQ(fenster->Hinweise(),
              "Größe 1: Die Zahlen gehören zur zuletzt übernommenen Eingabe; die Tab-Taste "
              "übernimmt die neue.\n"
              "Größe 2: Eingabe nicht übernommen. Negative Größen werden nicht eingegeben.");
    EXPECT_EQ(fenster->Schritte(), schritte);
    QTest::keyClick(feld, Qt::Key_Tab);
    // Quantity 2 counts with its last accepted 3, not with the refused -3, hence 13 + 3 = 16.
    // Accepting quantity 1 clears its own note and leaves the other one.
    EXPECT_TRUE(fenster->Schritte().startsWith("Größe = G₁ + G₂ = 13 + 3 = 16\n"));
    EXPECT_EQ(fenster->Hinweise(),
              "Größe 2: Eingabe nicht übernommen. Negative Größen werden nicht eingegeben.");
}

// Long lines wrap: even in a large font the window fits the screen's width and shows every
// line whole. Its texts take no text cursor when clicked.
TEST_F(WorkingActions, TheWorkingWindowFitsTheScreenAndShowsNoTextCursor) {
    // Enlarges the application font for as long as it lives. The destructor restores it even when
    // an ASSERT leaves the test early, so later tests do not run with large text.
    struct GrosseSchrift {
        GrosseSchrift() {
            QFont gross = vorher;
            gross.setPointSizeF(vorher.pointSizeF() * 1.6);
            QApplication::setFont(gross);
        }
        ~GrosseSchrift() { QApplication::setFont(vorher); }
        // Initialised before the constructor body runs, so it holds the font from before the
        // change.
        const QFont vorher = QApplication::font();
    };
    // Held in an optional so that the test can put the normal font back halfway through, before it
    // compares images.
    std::optional<GrosseSchrift> schrift(std::in_place);
    Blaettere("sgQuotient");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    RechenwegFenster* fenster = Fenster();
    ASSERT_NE(fenster, nullptr);
    // The sizes below mean something only once the window is on the screen with its layout done.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    const int verfuegbar = fenster->screen()->availableGeometry().width();
    // The frame geometry counts the window's border too, which must also fit.
    EXPECT_LE(fenster->frameGeometry().width(), verfuegbar);
    QLabel* schritte = nullptr;
    bool umbrochen = false;
    for (QLabel* text : fenster->findChildren<QLabel*>()) {
        if (!text->isVisible()) {
            continue;
        }
        SCOPED_TRACE(text->accessibleName().toStdString());
        EXPECT_LE(text->geometry().right(), fenster->width());
        // The height the text needs at its present width must not exceed the height the label has,
        // or its last lines would be hidden.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "cut off";
        // A text with n line breaks has n + 1 lines before wrapping. One further line is allowed
        // for, so seven lines have to need more than eight line heights before the label counts as
        // wrapped.
        umbrochen =
            umbrochen || text->heightForWidth(text->width()) >
                             text->fontMetrics().lineSpacing() * (text->text().count('\n') + 2);
        if (text->accessibleName() == "Rechenweg") {
            schritte = text;
        }
    }
    EXPECT_TRUE(umbrochen) << "the test's font is too small to need a wrap";
    // From here on the normal font holds. The events are processed before the first image is
    // taken, as a late change of layout would otherwise make the two images differ.
    schrift.reset();
    ASSERT_NE(schritte, nullptr);

    QApplication::processEvents();
    const QImage ohneFokus = schritte->grab().toImage();
    // Clicks near the corner to give the label the focus. The two images may then not differ by a
    // single pixel, which a text cursor or a focus mark would cause.
    QTest::mouseClick(schritte, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(QApplication::focusWidget(), schritte) << "a click still selects";
    EXPECT_EQ(schritte->grab().toImage(), ohneFokus) << "a text cursor shows";
}

TEST_F(WorkingActions, TheTooltipOfAFigureCellIsItsWorking) {
    Blaettere("sgProdukt");
    auto* gitter = control<TStringGrid>("sgProdukt");
    // Sends the help event straight to the grid, so there is no hovering delay to wait for. It
    // gives an empty text when no tooltip is shown.
    const auto tipp = [&](int spalte, int zeile) {
        const QPoint pos = gitter->cellRect(spalte, zeile).center();
        QHelpEvent hilfe(QEvent::ToolTip, pos, gitter->mapToGlobal(pos));
        QApplication::sendEvent(gitter, &hilfe);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipp(3, 4), "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925");
    // Column 2, row 2 is the absolute error of quantity 2. The last digit of 3 counts whole units,
    // and half of one is 0,5.
    EXPECT_EQ(tipp(2, 2), "Absoluter Fehler = halbe Einheit der letzten Ziffer von 3: 0,5");
}

TEST_F(WorkingActions, CtrlCCopiesTheCurrentCellOfAGridOnly) {
    Blaettere("sgProdukt");
    auto* gitter = control<TStringGrid>("sgProdukt");
    // The click makes the cell current as well as giving the grid the focus; Ctrl+C depends on
    // both.
    QTest::mouseClick(gitter, Qt::LeftButton, {}, gitter->cellRect(3, 4).center());
    ASSERT_EQ(QApplication::focusWidget(), gitter);
    QTest::keyClick(gitter, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "43,925");

    // Elsewhere Ctrl+C is not the grid's: an entry field copies its selection, as ever, and
    // the tab bar copies nothing.
    auto* feld = control<QLineEdit>("eGroesse2");
    QTest::mouseClick(feld, Qt::LeftButton);
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    // The text differs from the cell's 43,925, so it can only have come from the field.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
    QTabBar* reiter = control<QTabWidget>("PageControl1")->tabBar();
    reiter->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), reiter);
    QTest::keyClick(reiter, Qt::Key_C, Qt::ControlModifier);
    // The cell (3, 4) was clicked before. If the grid still answered the key from here, the
    // clipboard would hold 43,925 again.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
}

TEST_F(WorkingActions, TheContextMenuCopiesTheTableAndOpensTheWorking) {
    Blaettere("sgProdukt");
    QStringList texte;
    Kontextmenue("sgProdukt", 3, 4, [&](QMenu& menue) {
        for (const QAction* aktion : menue.actions()) {
            // The texts are gathered while the menu is open and compared after it has closed. The
            // dash only marks the separator's place in the list.
            texte << (aktion->isSeparator() ? "—"
                                            : aktion->text() + " " + aktion->shortcut().toString());
        }
        // The second item, by keys.
        QTest::keyClick(&menue, Qt::Key_Down);
        QTest::keyClick(&menue, Qt::Key_Down);
        QTest::keyClick(&menue, Qt::Key_Return);
    });
    EXPECT_EQ(texte,
              QStringList({"Kopieren Ctrl+C", "Tabelle kopieren Ctrl+Shift+C", "—",
                           "Rechenweg anzeigen F1", "Arbeitsblatt drucken … Ctrl+P",
                           "Arbeitsblatt ohne Lösungen drucken … Ctrl+Shift+P", "Üben … F2"}));
    // The clipboard owns this object, so it is read here, before anything else is copied.
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    const QString tabelle = daten->text();
    // The leading tab stands for the empty corner cell above the row headings.
    EXPECT_TRUE(tabelle.startsWith("\tGröße 1:\tGröße 2:\tProdukt:\nGröße:\t12,5\t3\t37,5\n"))
        << tabelle.toStdString();
    EXPECT_TRUE(tabelle.contains("\nObere Grenze:\t12,55\t3,5\t43,925\n"));
    // Every row ends in a line break: one for the headings and seven for the figures make 8.
    EXPECT_EQ(tabelle.count('\n'), 8) << "the headings and seven figures, no empty row";
    EXPECT_TRUE(daten->html().contains("<tr><th>Obere Grenze:</th><td>12,55</td><td>3,5</td>"
                                       "<td>43,925</td></tr>"));
    EXPECT_TRUE(daten->html().startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(daten->html().contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(daten->html().contains(
        "<caption>Produkt: 12,5 (Fehler autom.) und 3 (Fehler autom.)</caption>"));
    // Also shows that the keys hit the second item and did not run on to the one that opens the
    // window.
    EXPECT_EQ(Fenster(), nullptr) << "copying opens nothing";

    Kontextmenue("sgProdukt", 3, 4, [&](QMenu& menue) {
        for (int i = 0; i < 3; ++i) // the separator is skipped
            QTest::keyClick(&menue, Qt::Key_Down);
        QTest::keyClick(&menue, Qt::Key_Return);
    });
    ASSERT_NE(Fenster(), nullptr);
    EXPECT_TRUE(Fenster()->isVisible());
    EXPECT_EQ(Fenster()->Schritte(), kSchritteProdukt);
}

// A right click on a cell makes it current before the menu opens: its Kopieren copies that
// cell, not the one current before.
TEST_F(WorkingActions, TheContextMenuCopiesTheCellRightClicked) {
    Blaettere("sgProdukt");
    auto* gitter = control<TStringGrid>("sgProdukt");
    // Makes another cell current first. Without the move by the right click, Kopieren would give
    // 43,925 instead of 0,5.
    QTest::mouseClick(gitter, Qt::LeftButton, {}, gitter->cellRect(3, 4).center());
    Kontextmenue("sgProdukt", 2, 2, [&](QMenu& menue) {
        QTest::keyClick(&menue, Qt::Key_Down);
        // Checks which item the first Down has reached before Return sets it off.
        ASSERT_EQ(menue.activeAction()->text(), "Kopieren");
        QTest::keyClick(&menue, Qt::Key_Return);
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0,5");
    EXPECT_EQ(QPoint(gitter->col(), gitter->row()), QPoint(2, 2));
}

TEST_F(WorkingActions, TheWorksheetIsOneA4PageWithTheFiguresAndTheWorking) {
    if (Programm("pdftotext").isEmpty() || Programm("pdfinfo").isEmpty()) {
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils, scripts/setup) are missing";
    }
    Blaettere("sgProdukt");
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath("arbeitsblatt.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setOutputFileName(pdf);
    // Without a second argument the sheet comes with its figures, on a single page.
    ASSERT_TRUE(form->DruckeArbeitsblatt(drucker));

    const QString info = Ausgabe(Programm("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

    const QString text = Ausgabe(Programm("pdftotext"), {"-layout", pdf, "-"});
    // Pieces from each part of the sheet: the entries, the five grids and the working of the
    // product. The -layout option keeps the words of a printed line together, so whole steps can
    // be searched for.
    const QString erwartet[] = {
        "Arbeitsblatt", "Größe 1: 12,5; Fehler automatisch", "Größe 2: 3; Fehler automatisch",
        // the five grids
        "Einzelne Größe", "Quotient:", "Relativer Fehler in %:", "16,6666666666667", "15,5",
        "7,09677419354839", "11,5789473684211", "43,925", "4,16666666666667", "35,1085714285713",
        // the page in view
        "Rechenweg: Produkt", "31,125", "Obere Grenze = O₁ · O₂ = 12,55 · 3,5 = 43,925",
        "Schwankungsbreite = Obere Grenze − Untere Grenze = 43,925 − 31,125 = 12,8",
        "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45"};
    for (const QString& stueck : erwartet) {
        EXPECT_TRUE(text.contains(stueck)) << stueck.toStdString();
    }
}

// The worksheet of the page in view as a PDF file in `ordner`, printed without a dialog.
QString ArbeitsblattAlsPdf(const TForm1& form, const QTemporaryDir& ordner, Arbeitsblattart art) {
    // Each kind has its own file name, so a test can keep both in the same folder and compare
    // them.
    const QString pdf =
        ordner.filePath(art == Arbeitsblattart::MitLoesungen ? "mit.pdf" : "ohne.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setOutputFileName(pdf);
    // An EXPECT, as ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(form.DruckeArbeitsblatt(drucker, art));
    return pdf;
}

// Margins of 15 mm, table texts of at least 8 and other texts of at least 9 points, the page
// filled down to its bottom margin; the same for the pupil's page and the teacher's after it.
TEST_F(WorkingActions, TheWorksheetKeepsItsMarginsAndFontSizesAndFillsThePage) {
    for (const char* programm : {"pdftotext", "pdftoppm", "pdffonts"}) {
        if (Programm(programm).isEmpty()) {
            GTEST_SKIP() << programm << " (poppler-utils, scripts/setup) is missing";
        }
    }
    Blaettere("sgProdukt");
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Measured once and used for all pages, to judge the heights of the words found in the PDF as
    // font sizes in points.
    const double hoeheJePunkt = WorthoeheJePunkt(ordner);
    const QRectF innen = InnerhalbDerRaender();
    const QRectF erlaubt = innen.adjusted(-0.5, -0.5, 0.5, 0.5); // a pixel of the image
    // Words that PruefeSchrift has to come across among the other texts. It hands back those it
    // found, and the count is compared below, so a check that matched nothing cannot pass.
    const QStringList grundtext = {"Name:", "Klasse:", "Datum:", "automatisch", "Zuverlässige"};

    // The second number is how many pages each kind has, and each page goes through the same
    // checks.
    for (const auto& [art, seiten] : {std::pair{Arbeitsblattart::MitLoesungen, 1},
                                      std::pair{Arbeitsblattart::OhneLoesungen, 2}}) {
        const QString pdf = ArbeitsblattAlsPdf(*form, ordner, art);
        const QString schriften = Ausgabe(Programm("pdffonts"), {pdf});
        // The space at the end matters: it matches the regular face and not a name that goes on,
        // such as one with "-Bold".
        EXPECT_TRUE(schriften.contains("DejaVuSans ")) << schriften.toStdString();
        // In the table of pdffonts the columns embedded, subset and unicode stand before the
        // object number. A "no" followed by two more such words and a number is therefore the
        // embedded column.
        EXPECT_FALSE(schriften.contains(QRegularExpression(" no +(no|yes) +(no|yes) +\\d+")))
            << "a font not embedded:\n"
            << schriften.toStdString();
        for (int seite = 1; seite <= seiten; ++seite) {
            SCOPED_TRACE("page " + std::to_string(seite) + " of " + std::to_string(seiten));
            const QRectF tinte = Tinte(pdf, seite, ordner);
            EXPECT_TRUE(erlaubt.contains(tinte)) << tinte.left() << " " << tinte.top() << " "
                                                 << tinte.right() << " " << tinte.bottom();
            // The lowest ink has to lie in the last tenth of the area within the margins.
            EXPECT_GT(tinte.bottom(), innen.bottom() - innen.height() / 10)
                << "the lower part of the page is left empty";
            EXPECT_LT(tinte.top(), innen.top() + 20);

            const std::vector<Wort> woerter = Woerter(pdf, seite);
            // Makes sure that enough text was read for the font check to say something about the
            // page.
            ASSERT_GT(woerter.size(), 100u);
            const QStringList gefunden = PruefeSchrift(woerter, erlaubt, hoeheJePunkt, grundtext);
            EXPECT_EQ(gefunden.size(), grundtext.size()) << gefunden.join(' ').toStdString();
        }
    }
}

// Without the solutions: the pupil's page leaves the figures of the page in view and its
// working open, and the teacher's page after it is the worksheet with the figures.
TEST_F(WorkingActions, TheWorksheetWithoutSolutionsIsThePupilsPageThenTheFilledOne) {
    if (Programm("pdftotext").isEmpty() || Programm("pdfinfo").isEmpty()) {
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils, scripts/setup) are missing";
    }
    Blaettere("sgProdukt");
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString mit = ArbeitsblattAlsPdf(*form, ordner, Arbeitsblattart::MitLoesungen);
    const QString ohne = ArbeitsblattAlsPdf(*form, ordner, Arbeitsblattart::OhneLoesungen);
    const QString info = Ausgabe(Programm("pdfinfo"), {ohne});
    // The first page is the pupil's and the second the teacher's.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();

    // Equal first and last page numbers limit the output to that page, and the "-" at the end
    // sends it to standard output.
    const auto seite = [](const QString& pdf, const char* nummer) {
        return Ausgabe(Programm("pdftotext"), {"-layout", "-f", nummer, "-l", nummer, pdf, "-"});
    };
    const QString schueler = seite(ohne, "1");
    for (const char* da : {"Name:", "Klasse:", "Datum:", "Größe 1: 12,5; Fehler automatisch",
                           "Produkt:", "Obere Grenze:", "Rechenweg: Produkt",
                           "Obere Grenze =", "Schwankungsbreite in % =", "Zuverlässige Stellen:",
                           // the other pages keep their figures
                           "15,5", "4,16666666666667"}) {
        // The labels of the working remain with nothing filled in, and the sum and the quotient
        // keep their figures because only the page in view is left open.
        EXPECT_TRUE(schueler.contains(da)) << da;
    }
    // Figures of the product alone, and its working.
    for (const char* fort : {"37,5", "43,925", "31,125", "17,0666666666667", "34,1333333333333",
                             "O₁ · O₂", "38 ± 7"}) {
        // None of these pieces occurs in the other grids, so a hit would mean that the product or
        // its working shows through.
        EXPECT_FALSE(schueler.contains(fort)) << fort;
    }
    // Compares the whole text of the page, so any difference in wording or layout from the normal
    // worksheet would show.
    EXPECT_EQ(seite(ohne, "2"), seite(mit, "1"));
}

TEST_F(WorkingActions, AWorksheetThatCannotBeWrittenFails) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName("/nonexistent/directory/arbeitsblatt.pdf");
    // The directory does not exist, so the printer cannot open its file. The failure has to come
    // back as false for the caller to learn of it.
    EXPECT_FALSE(form->DruckeArbeitsblatt(drucker));
}

} // namespace
