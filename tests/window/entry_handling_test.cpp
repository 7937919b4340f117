#include "controls/fault_box_probe.h"
#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "decimal_separator.h"
#include "form1.h"
#include "locale_environment.h"
#include "shown_window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using Spalte = std::vector<QString>; // rows 1 to 7 of one grid column

const QString kTab = QStringLiteral("Weiter mit <TAB> - Taste!");
const QString kUngueltig = QStringLiteral("Gültige Zahlen eingeben!");
const Spalte kLeer(7);

// Part of the worked example: 12,5 and 3, both with the automatic error.
const Spalte kGroesse12_5 = {"12,5", "0,05", "0,4", "12,55", "12,45", "0,1", "0,8"};
const Spalte kGroesse3 = {"3", "0,5", "16,6666666666667", "3,5", "2,5", "1", "33,3333333333333"};
const Spalte kX = {"x", "x", "x", "x", "x", "x", "x"};

// The shown, active main window under the decimal separator ",", driven by real keys and mouse
// clicks sent where a user's would go.
class EntryHandling : public ShownWindowTest {
protected:
    void SetUp() override {
        SetzeDezimaltrenner(',');
        ShownWindowTest::SetUp();
    }

    void TearDown() override {
        EXPECT_TRUE(SchliesseMeldungen().empty()) << "a fault box nobody expected";
        form.reset();
        SetzeDezimaltrenner('.');
    }

    TStringGrid* G(const char* name) const { return control<TStringGrid>(name); }
    QRadioButton* R(const char* name) const { return control<QRadioButton>(name); }
    QLineEdit* E(const char* name) const { return control<QLineEdit>(name); }

    QString Hinweis() const { return control<TStatusBar>("StatusBar1")->panelText(2); }

    static Spalte Lies(const TStringGrid* gitter, int spalte) {
        Spalte s;
        for (int zeile = 1; zeile <= 7; ++zeile) {
            s.push_back(gitter->cell(spalte, zeile));
        }
        return s;
    }
    Spalte Lies(const char* gitter, int spalte) const { return Lies(G(gitter), spalte); }

    // Every cell text of every grid.
    std::vector<QString> AlleZellen() const {
        std::vector<QString> alle;
        for (const char* name :
             {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
            const TStringGrid* g = G(name);
            for (int zeile = 0; zeile < g->rowCount(); ++zeile) {
                for (int spalte = 0; spalte < g->colCount(); ++spalte) {
                    alle.push_back(g->cell(spalte, zeile));
                }
            }
        }
        return alle;
    }

    static QWidget* Fokus() { return QApplication::focusWidget(); }

    static void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        ASSERT_NE(Fokus(), nullptr);
        QTest::keyClick(Fokus(), taste, mod);
    }
    static void Tab() { Taste(Qt::Key_Tab); }
    static void Tippe(const char* text) { QTest::keyClicks(Fokus(), QString::fromUtf8(text)); }

    // Into a field with the mouse, its text replaced by typing.
    void Eingabe(const char* feld, const char* text) {
        QLineEdit* e = E(feld);
        QTest::mouseClick(e, Qt::LeftButton);
        ASSERT_EQ(Fokus(), e);
        e->selectAll();
        Taste(Qt::Key_Delete);
        Tippe(text);
    }

    // On the indicator, the part of a radio button that always takes a click.
    void Klicke(const char* knopf) {
        QRadioButton* k = R(knopf);
        ASSERT_TRUE(k->isVisible()) << knopf;
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
    }

    void KlickeSeite(int seite) {
        QTabBar* leiste = control<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(seite).center());
    }
};

TEST_F(EntryHandling, KeyboardOnlyFromStartFillsEveryGridWithTheWorkedExample) {
    Tab();
    Tab();
    ASSERT_EQ(Fokus(), E("eGroesse1"));
    EXPECT_EQ(Hinweis(), kTab);
    Tippe("12,5");
    Tab();
    EXPECT_EQ(Fokus(), R("rbAuto1"));
    EXPECT_EQ(Hinweis(), "");
    // Quantity 1 alone: column 2 stays empty, the combinations take quantity 2 as all 0.
    for (const char* g : {"sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        EXPECT_EQ(Lies(g, 1), kGroesse12_5) << g;
        EXPECT_EQ(Lies(g, 2), kLeer) << g;
    }
    EXPECT_EQ(Lies("sgSumme", 3), kGroesse12_5);
    EXPECT_EQ(Lies("sgDifferenz", 3), kGroesse12_5);
    EXPECT_EQ(Lies("sgProdukt", 3), kX);
    EXPECT_EQ(Lies("sgQuotient", 3), kX);
    Tab();
    ASSERT_EQ(Fokus(), E("eGroesse2"));
    EXPECT_EQ(Hinweis(), kTab);
    Tippe("3");
    Tab();
    EXPECT_EQ(Fokus(), R("rbAuto2"));
    EXPECT_EQ(Hinweis(), "");

    for (const char* g : {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        EXPECT_EQ(Lies(g, 1), kGroesse12_5) << g;
    }
    for (const char* g : {"sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        EXPECT_EQ(Lies(g, 2), kGroesse3) << g;
    }
    EXPECT_EQ(Lies("sgSumme", 3), (Spalte{"15,5", "0,55", "3,54838709677419", "16,05", "14,95",
                                          "1,1", "7,09677419354839"}));
    EXPECT_EQ(Lies("sgDifferenz", 3), (Spalte{"9,5", "0,55", "5,78947368421053", "10,05", "8,95",
                                              "1,1", "11,5789473684211"}));
    EXPECT_EQ(Lies("sgProdukt", 3), (Spalte{"37,5", "6,4", "17,0666666666667", "43,925", "31,125",
                                            "12,8", "34,1333333333333"}));
    EXPECT_EQ(Lies("sgQuotient", 3),
              (Spalte{"4,16666666666667", "0,73142857142857", "17,5542857142857", "5,02",
                      "3,55714285714286", "1,46285714285714", "35,1085714285713"}));
    // Headings stay; row 8 stays empty.
    for (const char* g : {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        EXPECT_EQ(G(g)->cell(1, 0), "Größe 1:") << g;
        EXPECT_EQ(G(g)->cell(0, 1), "Größe:") << g;
        for (int spalte = 0; spalte < G(g)->colCount(); ++spalte) {
            EXPECT_EQ(G(g)->cell(spalte, 8), "") << g;
        }
    }
}

// What looks like 12,5 and 3 after a paste is read as 12,5 and 3: the line break copied with a
// cell and the direction marks of a right-to-left text do not reach the reader.
TEST_F(EntryHandling, PastedEntriesAreReadAsTheyShow) {
    struct Fall {
        const char* feld;
        QString eingefuegt;
        QString gezeigt;
        const char* gitter;
        int spalte;
        Spalte figuren;
    };
    const Fall faelle[] = {
        {"eGroesse1", "12,5\n", "12,5", "sgEinzeln", 1, kGroesse12_5},
        {"eGroesse2", "\u200F3\u200E", "3", "sgSumme", 2, kGroesse3},
    };
    for (const Fall& f : faelle) {
        QTest::mouseClick(E(f.feld), Qt::LeftButton);
        ASSERT_EQ(Fokus(), E(f.feld));
        QGuiApplication::clipboard()->setText(f.eingefuegt);
        Taste(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(E(f.feld)->text(), f.gezeigt) << f.feld;
        Tab();
        EXPECT_EQ(Hinweis(), "") << f.feld;
        EXPECT_EQ(Lies(f.gitter, f.spalte), f.figuren) << f.feld;
    }
}

TEST_F(EntryHandling, EnteringShowsTheHintAndAnEmptyEntryIsRefused) {
    EXPECT_EQ(Hinweis(), "");
    Tab();
    Tab();
    EXPECT_EQ(Hinweis(), kTab);
    Tab();
    EXPECT_EQ(Hinweis(), kUngueltig);
    for (const char* g : {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        for (int spalte = 1; spalte < G(g)->colCount(); ++spalte) {
            EXPECT_EQ(Lies(g, spalte), kLeer) << g << spalte;
        }
    }
    EXPECT_EQ(control<TStatusBar>("StatusBar1")->panelText(0), "");
    EXPECT_EQ(control<TStatusBar>("StatusBar1")->panelText(1), "");
}

TEST_F(EntryHandling, ErrorControlsFollowEverySequenceOfSourceAndKind) {
    struct Teil {
        const char *wert, *fehler, *prozent, *fehlerText, *automatisch, *manuell, *absolut,
            *relativ;
    };
    for (const Teil& t : {Teil{"eGroesse1", "eFehler1", "Label1", "Label3", "rbAuto1", "rbMan1",
                               "rbAbs1", "rbRel1"},
                          Teil{"eGroesse2", "eFehler2", "Label2", "Label4", "rbAuto2", "rbMan2",
                               "rbAbs2", "rbRel2"}}) {
        bool manuell = false;
        bool relativ = false;
        const auto pruefe = [&](const char* schritt) {
            EXPECT_EQ(control(t.fehler)->isVisible(), manuell) << schritt;
            EXPECT_EQ(control(t.prozent)->isVisible(), manuell && relativ) << schritt;
            EXPECT_EQ(R(t.absolut)->isVisible(), manuell) << schritt;
            EXPECT_EQ(R(t.relativ)->isVisible(), manuell) << schritt;
            EXPECT_EQ(R(t.manuell)->isChecked(), manuell) << schritt;
            EXPECT_EQ(R(t.relativ)->isChecked(), relativ) << schritt;
            for (const char* immer : {t.wert, t.fehlerText, t.automatisch, t.manuell}) {
                EXPECT_TRUE(control(immer)->isVisible()) << schritt << immer;
            }
            // Every selection ran the exit handler, which refuses the empty value.
            EXPECT_EQ(Hinweis(), kUngueltig) << schritt;
        };
        const auto klicke = [&](const char* knopf) {
            Klicke(knopf);
            if (knopf == t.automatisch || knopf == t.manuell) {
                manuell = knopf == t.manuell;
            } else {
                relativ = knopf == t.relativ;
            }
            pruefe(knopf);
        };
        // Every source and kind, reached from every other, each step checked against the table.
        for (bool zielManuell : {true, false}) {
            for (bool zielRelativ : {false, true, false}) {
                klicke(t.manuell);
                klicke(zielRelativ ? t.relativ : t.absolut);
                if (!zielManuell) {
                    klicke(t.automatisch);
                }
                for (const char* knopf : {t.automatisch, t.manuell, t.absolut, t.relativ}) {
                    if (R(knopf)->isVisible() && !R(knopf)->isChecked()) {
                        const bool warManuell = manuell;
                        const bool warRelativ = relativ;
                        klicke(knopf);
                        // and back
                        klicke(knopf == t.automatisch || knopf == t.manuell
                                   ? (warManuell ? t.manuell : t.automatisch)
                                   : (warRelativ ? t.relativ : t.absolut));
                    }
                }
            }
        }
    }
}

TEST_F(EntryHandling, ManualErrorsReachTheRecordAsAbsoluteOrRelative) {
    Eingabe("eGroesse1", "200");
    Klicke("rbMan1");
    Eingabe("eFehler1", "5");
    Klicke("rbRel1");
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgEinzeln", 1), (Spalte{"200", "10", "5", "210", "190", "20", "10"}));
    Klicke("rbAbs1");
    EXPECT_EQ(Lies("sgEinzeln", 1), (Spalte{"200", "5", "2,5", "205", "195", "10", "5"}));
    // With the automatic source the entered error has no effect.
    Klicke("rbAuto1");
    EXPECT_EQ(Lies("sgEinzeln", 1), (Spalte{"200", "0,5", "0,25", "200,5", "199,5", "1", "0,5"}));

    Eingabe("eGroesse2", "3");
    Klicke("rbMan2");
    Eingabe("eFehler2", "100");
    Klicke("rbRel2");
    EXPECT_EQ(Lies("sgSumme", 2), (Spalte{"3", "3", "100", "6", "0", "6", "200"}));
    // A lower bound of 0 leaves the product to its corners and gives the quotient no divisor.
    EXPECT_EQ(Lies("sgProdukt", 3),
              (Spalte{"600", "601,5", "100,25", "1203", "0", "1203", "200,5"}));
    EXPECT_EQ(Lies("sgQuotient", 3), kX);
}

// An error larger than its value puts the lower bound below 0: the product's bounds are still
// the extremes of what the two ranges give, and a quotient by a range that reaches 0 is "x".
TEST_F(EntryHandling, ErrorsAboveTheValueGiveTrueProductBoundsAndNoQuotient) {
    Eingabe("eGroesse1", "1");
    Klicke("rbMan1");
    Eingabe("eFehler1", "2");
    Eingabe("eGroesse2", "2");
    Klicke("rbMan2");
    Eingabe("eFehler2", "3");
    Tab();
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgSumme", 1), (Spalte{"1", "2", "200", "3", "-1", "4", "400"}));
    EXPECT_EQ(Lies("sgSumme", 2), (Spalte{"2", "3", "150", "5", "-1", "6", "300"}));
    EXPECT_EQ(Lies("sgProdukt", 3), (Spalte{"2", "10", "500", "15", "-5", "20", "1000"}));
    EXPECT_EQ(Lies("sgQuotient", 3), kX);
}

TEST_F(EntryHandling, QuantityOneAloneAndQuantityTwoAloneFillTheirColumns) {
    Eingabe("eGroesse2", "3");
    Tab();
    EXPECT_EQ(Lies("sgEinzeln", 1), kLeer);
    for (const char* g : {"sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        EXPECT_EQ(Lies(g, 1), kLeer) << g;
        EXPECT_EQ(Lies(g, 2), kGroesse3) << g;
    }
    EXPECT_EQ(Lies("sgSumme", 3), kGroesse3);
    EXPECT_EQ(Lies("sgDifferenz", 3),
              (Spalte{"-3", "0,5", "16,6666666666667", "-2,5", "-3,5", "1", "33,3333333333333"}));
    EXPECT_EQ(Lies("sgProdukt", 3), kX);
    EXPECT_EQ(Lies("sgQuotient", 3), kX);
}

TEST_F(EntryHandling, ARefusedEntryLeavesRecordAndGridsAsTheyWere) {
    Eingabe("eGroesse1", "12,5");
    Tab();
    const auto vorher = AlleZellen();
    for (const char* falsch : {"12.5", "-1", "1,2,3", " 5", "1E3", "abc"}) {
        Eingabe("eGroesse1", falsch);
        Tab();
        EXPECT_EQ(Hinweis(), kUngueltig) << falsch;
        EXPECT_EQ(AlleZellen(), vorher) << falsch;
    }
    // The record still holds 12,5: the combinations with quantity 2 show it.
    Eingabe("eGroesse2", "3");
    Tab();
    EXPECT_EQ(Lies("sgSumme", 3)[0], "15,5");
    EXPECT_EQ(Lies("sgQuotient", 3)[0], "4,16666666666667");
}

// The status bar says that an entry is refused, the refused field says why: in its tooltip and
// first in its accessible description, until its quantity is taken.
TEST_F(EntryHandling, ARefusedFieldSaysWhyInItsTooltipAndDescription) {
    QLineEdit* wert = E("eGroesse1");
    const QString eigene = wert->accessibleDescription();
    ASSERT_FALSE(eigene.isEmpty());
    const auto beschreibung = [](QWidget* feld) {
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(feld);
        return schnittstelle ? schnittstelle->text(QAccessible::Description) : QString();
    };
    const auto tipp = [](QWidget* feld) {
        const QPoint mitte = feld->rect().center();
        QHelpEvent hilfe(QEvent::ToolTip, mitte, feld->mapToGlobal(mitte));
        QApplication::sendEvent(feld, &hilfe);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString negativ = "Negative Größen werden nicht eingegeben.";

    Eingabe("eGroesse1", "-3");
    Tab();
    EXPECT_EQ(Hinweis(), kUngueltig);
    EXPECT_EQ(wert->toolTip(), negativ);
    EXPECT_EQ(tipp(wert), negativ);
    EXPECT_EQ(beschreibung(wert), negativ + ' ' + eigene);
    EXPECT_EQ(E("eGroesse2")->toolTip(), "");

    // Entering another field keeps the reason where it belongs.
    Eingabe("eGroesse2", "3,5E2");
    EXPECT_EQ(Hinweis(), kTab);
    Tab();
    EXPECT_EQ(E("eGroesse2")->toolTip(), "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5.");
    EXPECT_EQ(wert->toolTip(), negativ);

    Eingabe("eGroesse1", "12,5");
    Tab();
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(wert->toolTip(), "");
    EXPECT_EQ(tipp(wert), "");
    EXPECT_EQ(beschreibung(wert), eigene);

    // The error field of the manual source has a reason of its own.
    Klicke("rbMan1");
    Eingabe("eFehler1", "0.5");
    Tab();
    EXPECT_EQ(Hinweis(), kUngueltig);
    EXPECT_EQ(E("eFehler1")->toolTip(), "Dezimalzeichen ist „,“.");
    EXPECT_EQ(wert->toolTip(), "");
}

// A text left in the error field is not judged while the field is hidden; shown again, it is.
// Under a "." locale the point is the entry's decimal mark, as the comma is under ",".
TEST_F(EntryHandling, UnderAPointLocaleDecimalsAreTypedWithAPoint) {
    SetzeDezimaltrenner('.');
    Eingabe("eGroesse1", "12.5");
    Tab();
    EXPECT_EQ(Hinweis(), "");
    const Spalte zwoelfKommaFuenf = {"12.5", "0.05", "0.4", "12.55", "12.45", "0.1", "0.8"};
    EXPECT_EQ(Lies("sgEinzeln", 1), zwoelfKommaFuenf);
    Eingabe("eGroesse1", "12,5");
    Tab();
    EXPECT_EQ(Hinweis(), kUngueltig);
    EXPECT_EQ(Lies("sgEinzeln", 1), zwoelfKommaFuenf);
}

// The locale changes while the grids are full, as the platform tells the application: every
// figure cell and entry field shows the same digits with the new mark, its working reads them,
// the hint stays, and entries are typed with the new mark from then on.
TEST_F(EntryHandling, ALocaleChangeWritesEveryCellAnewWithItsDecimalPoint) {
    Klicke("rbMan2");
    Eingabe("eGroesse1", "12,5");
    Eingabe("eGroesse2", "3");
    Eingabe("eFehler2", "0,5");
    Tab();
    const auto vorher = AlleZellen();
    const QString hinweis = Hinweis();
    ASSERT_EQ(Lies("sgProdukt", 3)[3], "43,925");

    LocaleEnvironment schweiz("de_CH.UTF-8", std::nullopt, std::nullopt);
    QEvent aenderung(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &aenderung);

    auto erwartet = vorher;
    for (QString& text : erwartet)
        text.replace(',', '.');
    EXPECT_EQ(AlleZellen(), erwartet);
    EXPECT_EQ(Lies("sgProdukt", 3)[3], "43.925");
    EXPECT_EQ(G("sgProdukt")->description(3, 4), "Obere Grenze = O₁ · O₂ = 12.55 · 3.5 = 43.925");
    EXPECT_EQ(Hinweis(), hinweis);
    EXPECT_TRUE(E("eFehler2")->isVisible());
    // The fields show the same entries with the new mark, so the working page notes no new entry.
    EXPECT_EQ(E("eGroesse1")->text(), "12.5");
    EXPECT_EQ(E("eFehler2")->text(), "0.5");

    Eingabe("eGroesse1", "2,5");
    Tab();
    EXPECT_EQ(Hinweis(), kUngueltig);
    Eingabe("eGroesse1", "2.5");
    Tab();
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgSumme", 3)[0], "5.5");

    qputenv("LC_ALL", "de_DE.UTF-8");
    QCoreApplication::sendEvent(QCoreApplication::instance(), &aenderung);
    EXPECT_EQ(Lies("sgSumme", 3)[0], "5,5");
    EXPECT_EQ(Lies("sgEinzeln", 1), (Spalte{"2,5", "0,05", "2", "2,55", "2,45", "0,1", "4"}));
}

// A refused field's reason follows the locale's mark, as the field's text does: its tooltip names
// the new mark, and a text refused only for its mark has no reason left.
TEST_F(EntryHandling, ALocaleChangeGivesTheRefusedFieldsReasonsWithTheNewMark) {
    Klicke("rbMan2");
    Eingabe("eGroesse2", "1,5E5");
    Eingabe("eFehler2", "0.5");
    Tab();
    ASSERT_EQ(E("eGroesse2")->toolTip(), "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5.");
    ASSERT_EQ(E("eFehler2")->toolTip(), "Dezimalzeichen ist „,“.");

    LocaleEnvironment schweiz("de_CH.UTF-8", std::nullopt, std::nullopt);
    QEvent aenderung(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &aenderung);
    EXPECT_EQ(E("eGroesse2")->text(), "1.5E5");
    EXPECT_EQ(E("eGroesse2")->toolTip(), "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1.5E5.");
    EXPECT_EQ(E("eFehler2")->toolTip(), "");
    EXPECT_EQ(Hinweis(), kUngueltig);
}

TEST_F(EntryHandling, AHiddenErrorFieldIsNotJudgedInAutomaticMode) {
    Klicke("rbMan1");
    Eingabe("eFehler1", "abc");
    Klicke("rbAuto1");
    EXPECT_FALSE(E("eFehler1")->isVisible());
    Eingabe("eGroesse1", "5");
    Tab();
    EXPECT_EQ(Hinweis(), "");
    EXPECT_TRUE(SchliesseMeldungen().empty());
    const Spalte fuenf = {"5", "0,5", "10", "5,5", "4,5", "1", "20"};
    EXPECT_EQ(Lies("sgEinzeln", 1), fuenf);
    Klicke("rbMan1");
    EXPECT_EQ(E("eFehler1")->text(), "abc");
    EXPECT_EQ(Hinweis(), kUngueltig);
    EXPECT_EQ(Lies("sgEinzeln", 1), fuenf);
    Eingabe("eFehler1", "1");
    Tab();
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgEinzeln", 1), (Spalte{"5", "1", "20", "6", "4", "2", "40"}));
}

TEST_F(EntryHandling, MovingBetweenFieldsWithTheMouseLeavesTheHint) {
    Eingabe("eGroesse1", "");
    QTest::mouseClick(E("eGroesse2"), Qt::LeftButton);
    EXPECT_EQ(Hinweis(), kTab) << "the refusal came first, then the hint";
    Tippe("3");
    QTest::mouseClick(E("eGroesse1"), Qt::LeftButton);
    EXPECT_EQ(Hinweis(), kTab);
    EXPECT_EQ(Lies("sgSumme", 2), kGroesse3);
}

TEST_F(EntryHandling, ClickingTheSelectedAutomRunsOnlyTheExitOfTheFocusMove) {
    Eingabe("eGroesse1", "12,5");
    Klicke("rbAuto1");
    EXPECT_EQ(Fokus(), R("rbAuto1"));
    EXPECT_TRUE(R("rbAuto1")->isChecked());
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgEinzeln", 1), kGroesse12_5);

    // Counted by faults: each run of the exit handler on "0" brings one box.
    Eingabe("eGroesse1", "0");
    Klicke("rbAuto1");
    EXPECT_EQ(SchliesseMeldungen().size(), 1u);
}

TEST_F(EntryHandling, ReturnAndSwitchingWindowsRunNoExitHandler) {
    Eingabe("eGroesse1", "0");
    Taste(Qt::Key_Return);
    Taste(Qt::Key_Enter, Qt::KeypadModifier);
    QWidget anderes;
    anderes.resize(100, 100);
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(Fokus(), E("eGroesse1"));
    EXPECT_TRUE(SchliesseMeldungen().empty());
    EXPECT_EQ(Hinweis(), kTab);
    EXPECT_EQ(Lies("sgEinzeln", 1), kLeer);
}

TEST_F(EntryHandling, ClickingATabOrAGridAfterTypingRunsExactlyOneExitHandler) {
    Eingabe("eGroesse1", "0");
    KlickeSeite(1);
    EXPECT_EQ(Fokus(), control<QTabWidget>("PageControl1")->tabBar());
    EXPECT_EQ(control<QTabWidget>("PageControl1")->currentWidget(), control("tsSumme"));
    EXPECT_EQ(SchliesseMeldungen().size(), 1u);
    EXPECT_EQ(Hinweis(), "");

    Eingabe("eGroesse2", "3");
    QTest::mouseClick(G("sgSumme"), Qt::LeftButton, {}, G("sgSumme")->cellRect(2, 3).center());
    EXPECT_EQ(Fokus(), G("sgSumme"));
    EXPECT_EQ(SchliesseMeldungen().size(), 1u) << "the product of 0 and 3 has no percentages";
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgSumme", 2), kGroesse3);

    Eingabe("eGroesse1", "0");
    QTest::mouseClick(G("sgSumme"), Qt::LeftButton, {}, G("sgSumme")->cellRect(1, 1).center());
    EXPECT_EQ(Fokus(), G("sgSumme"));
    EXPECT_EQ(SchliesseMeldungen().size(), 1u);
}

// A page change passes the focus through no other control: no handler runs (the "0" in the value
// field would fault), the hint stays as it was, and the focus ends on the new page's grid, or on
// the tab bar when the tab is clicked. Ctrl+PageUp and Ctrl+PageDown belong to the grid.
TEST_F(EntryHandling, APageChangeRunsNoHandler) {
    Eingabe("eGroesse1", "0");
    QTest::mouseClick(G("sgEinzeln"), Qt::LeftButton, {}, G("sgEinzeln")->cellRect(1, 1).center());
    ASSERT_EQ(SchliesseMeldungen().size(), 1u);
    ASSERT_EQ(Fokus(), G("sgEinzeln"));
    int hinweise = 0;
    QObject::connect(control<TStatusBar>("StatusBar1"), &TStatusBar::panelTextChanged,
                     [&hinweise] { ++hinweise; });
    QTabWidget* seiten = control<QTabWidget>("PageControl1");
    const char* gitter[] = {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"};
    const Qt::KeyboardModifiers strg = Qt::ControlModifier;
    const Qt::KeyboardModifiers strgUmschalt = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        int seite;
    } schritte[] = {
        {Qt::Key_Tab, strg, 1},
        {Qt::Key_Tab, strg, 2},
        {Qt::Key_Backtab, strgUmschalt, 1},
        {Qt::Key_Backtab, strgUmschalt, 0},
        {Qt::Key_Backtab, strgUmschalt, 4},
        {Qt::Key_Tab, strg, 0},
        {Qt::Key_PageDown, strg, 0},
        {Qt::Key_PageUp, strg, 0},
    };
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(QKeySequence(schritt.taste | schritt.mod).toString().toStdString());
        Taste(schritt.taste, schritt.mod);
        EXPECT_EQ(seiten->currentIndex(), schritt.seite);
        EXPECT_EQ(Fokus(), G(gitter[schritt.seite]));
        EXPECT_TRUE(SchliesseMeldungen().empty());
        EXPECT_EQ(hinweise, 0);
    }

    // The wheel over the tab bar turns the pages without a focus move of its own.
    QTabBar* leiste = seiten->tabBar();
    const QPointF ueberLeiste = leiste->tabRect(0).center();
    QWheelEvent rad(ueberLeiste, leiste->mapToGlobal(ueberLeiste), {}, QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(leiste, &rad);
    EXPECT_EQ(seiten->currentIndex(), 1);
    EXPECT_EQ(Fokus(), G("sgSumme"));
    EXPECT_TRUE(SchliesseMeldungen().empty());

    KlickeSeite(3);
    EXPECT_EQ(seiten->currentIndex(), 3);
    EXPECT_EQ(Fokus(), leiste);
    EXPECT_TRUE(SchliesseMeldungen().empty());
    EXPECT_EQ(hinweise, 0);
}

// Neither a picture nor the bare page takes the focus: the field keeps it and no exit handler
// runs, not even the one that "0" would fault in.
TEST_F(EntryHandling, ClickingAPictureOrTheBarePageLeavesTheFieldFocused) {
    Eingabe("eGroesse1", "0");
    QWidget* bild = control("imEinzeln");
    QTest::mouseClick(bild, Qt::LeftButton, {}, bild->rect().center());
    EXPECT_EQ(Fokus(), E("eGroesse1")) << "picture";
    // Left of the grid, above the picture: nothing but the page itself.
    QWidget* seite = control("tsEinzeln");
    const QPoint leer(4, 30);
    ASSERT_EQ(seite->childAt(leer), nullptr);
    QTest::mouseClick(seite, Qt::LeftButton, {}, leer);
    EXPECT_EQ(Fokus(), E("eGroesse1")) << "page";
    EXPECT_TRUE(SchliesseMeldungen().empty());
    EXPECT_EQ(Hinweis(), kTab);
    EXPECT_EQ(Lies("sgEinzeln", 1), kLeer);
}

// 0 is a valid entry: after its one box every grid shows the 0 and nothing of the entry before,
// each figure that cannot be computed "x" with its reason as tooltip and accessible description.
TEST_F(EntryHandling, ValueZeroIsSetAndItsPercentagesShowXWithTheirReason) {
    Eingabe("eGroesse1", "5");
    Tab();
    Eingabe("eGroesse1", "0");
    QTest::mouseClick(E("eGroesse2"), Qt::LeftButton);
    // The hint of the field entered waits for the box: while it is up the panel shows what the
    // exit handler left.
    EXPECT_EQ(Hinweis(), "");
    QString hinweisBeiOffenerBox = "nicht gesehen";
    const auto gesehen = SchliesseMeldungen([&] { hinweisBeiOffenerBox = Hinweis(); });
    ASSERT_EQ(gesehen.size(), 1u);
    PruefeFehlerkasten(gesehen[0], "Gleitkommadivision durch Null.", "entry_handling_test",
                       form.get());
    EXPECT_EQ(hinweisBeiOffenerBox, "");

    // After OK the focus move into the field has completed, with its hint.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(Fokus(), E("eGroesse2"));
    EXPECT_EQ(Hinweis(), kTab);

    const QString kGroesseNull = QStringLiteral("Division durch Null: die Größe ist 0.");
    const Spalte null = {"0", "0,5", "x", "0,5", "-0,5", "1", "x"};
    for (const char* g : {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        EXPECT_EQ(Lies(g, 1), null) << g;
        EXPECT_EQ(G(g)->description(1, 3), kGroesseNull) << g;
        EXPECT_EQ(G(g)->description(1, 7), kGroesseNull) << g;
    }
    // Quantity 2 counts as 0 in the sum and the difference, which have the value 0 as well.
    EXPECT_EQ(Lies("sgSumme", 3), null);
    EXPECT_EQ(G("sgSumme")->description(3, 3), kGroesseNull);
    EXPECT_EQ(Lies("sgDifferenz", 3), null);
    EXPECT_EQ(Lies("sgProdukt", 3), kX);
    EXPECT_EQ(G("sgProdukt")->description(3, 1),
              "Nicht berechenbar: Größe 2 ist noch nicht eingegeben.");

    // The tooltip over the cell is that reason.
    TStringGrid* einzeln = G("sgEinzeln");
    const QPoint zelle = einzeln->cellRect(1, 3).center();
    QHelpEvent hilfe(QEvent::ToolTip, zelle, einzeln->mapToGlobal(zelle));
    QApplication::sendEvent(einzeln, &hilfe);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), kGroesseNull);
    QToolTip::hideText();

    // Beside 3 the product and the quotient are computed; their value 0 has no percentages, and
    // its box comes once.
    Tippe("3");
    Tab();
    const auto mitDrei = SchliesseMeldungen();
    ASSERT_EQ(mitDrei.size(), 1u);
    EXPECT_EQ(mitDrei[0].text, "Gleitkommadivision durch Null.");
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgSumme", 3),
              (Spalte{"3", "1", "33,3333333333333", "4", "2", "2", "66,6666666666667"}));
    EXPECT_EQ(Lies("sgDifferenz", 3),
              (Spalte{"-3", "1", "33,3333333333333", "-2", "-4", "2", "66,6666666666667"}));
    EXPECT_EQ(Lies("sgProdukt", 3), (Spalte{"0", "1,75", "x", "1,75", "-1,75", "3,5", "x"}));
    EXPECT_EQ(G("sgProdukt")->description(3, 7), kGroesseNull);
    EXPECT_EQ(Lies("sgQuotient", 3), (Spalte{"0", "0,2", "x", "0,2", "-0,2", "0,4", "x"}));
    EXPECT_EQ(G("sgQuotient")->description(3, 3), kGroesseNull);

    // The same for quantity 2, which the single grid does not show; no quotient by it.
    Eingabe("eGroesse2", "0");
    Tab();
    const auto zweiNull = SchliesseMeldungen();
    ASSERT_EQ(zweiNull.size(), 1u);
    EXPECT_EQ(zweiNull[0].text, "Gleitkommadivision durch Null.");
    EXPECT_EQ(Lies("sgEinzeln", 2), kLeer);
    EXPECT_EQ(Lies("sgSumme", 2), null);
    EXPECT_EQ(G("sgSumme")->description(2, 3), kGroesseNull);
    EXPECT_EQ(Lies("sgQuotient", 3), kX);
    EXPECT_EQ(G("sgQuotient")->description(3, 1),
              "Der Teiler kann 0 sein: untere Grenze von Größe 2 ≤ 0.");
}

// Before both quantities are entered product and quotient say which one is missing; then the
// product is computed whatever its lower bounds, the quotient unless its divisor can be 0.
TEST_F(EntryHandling, TheProductIsComputedOnceBothQuantitiesAreEntered) {
    const QString kNichtEingegeben2 =
        QStringLiteral("Nicht berechenbar: Größe 2 ist noch nicht eingegeben.");
    const QString kTeiler =
        QStringLiteral("Der Teiler kann 0 sein: untere Grenze von Größe 2 ≤ 0.");
    Tab();
    Tab();
    Tippe("12,5");
    Tab();
    for (const char* g : {"sgProdukt", "sgQuotient"}) {
        EXPECT_EQ(Lies(g, 3), kX) << g;
        for (int zeile = 1; zeile <= 7; ++zeile) {
            EXPECT_EQ(G(g)->description(3, zeile), kNichtEingegeben2) << g << zeile;
        }
    }

    Eingabe("eGroesse2", "0,5");
    Klicke("rbMan2");
    Eingabe("eFehler2", "0,5");
    Tab();
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Lies("sgSumme", 2), (Spalte{"0,5", "0,5", "100", "1", "0", "1", "200"}));
    EXPECT_EQ(Lies("sgProdukt", 3),
              (Spalte{"6,25", "6,275", "100,4", "12,55", "0", "12,55", "200,8"}));
    EXPECT_EQ(Lies("sgQuotient", 3), kX);
    for (int zeile = 1; zeile <= 7; ++zeile) {
        EXPECT_EQ(G("sgQuotient")->description(3, zeile), kTeiler) << zeile;
    }

    // 3 times 0 to 10 as 0 to 10 times 3.
    const Spalte dreiMalNullBisZehn = {"15", "17,5", "116,666666666667", "35",
                                       "0",  "35",   "233,333333333333"};
    Eingabe("eGroesse1", "3");
    Eingabe("eGroesse2", "5");
    Eingabe("eFehler2", "5");
    Tab();
    EXPECT_EQ(Lies("sgProdukt", 3), dreiMalNullBisZehn);
    // Turned round, by way of entries whose values differ, so that no difference is 0.
    Eingabe("eGroesse1", "7");
    Klicke("rbMan1");
    Eingabe("eGroesse2", "3");
    Klicke("rbAuto2");
    Eingabe("eGroesse1", "5");
    Eingabe("eFehler1", "5");
    Tab();
    EXPECT_EQ(Lies("sgSumme", 1), (Spalte{"5", "5", "100", "10", "0", "10", "200"}));
    EXPECT_EQ(Lies("sgSumme", 2), kGroesse3);
    EXPECT_EQ(Lies("sgProdukt", 3), dreiMalNullBisZehn);
    EXPECT_EQ(Lies("sgQuotient", 3)[0], "1,66666666666667");
    EXPECT_TRUE(SchliesseMeldungen().empty());
}

TEST_F(EntryHandling, ValueZeroWithTheStatusClearedBeforeTheFault) {
    Eingabe("eGroesse1", "");
    Tab();
    ASSERT_EQ(Hinweis(), kUngueltig);
    Eingabe("eGroesse1", "0,0");
    Tab();
    EXPECT_EQ(SchliesseMeldungen().size(), 1u);
    EXPECT_EQ(Hinweis(), "");
    EXPECT_EQ(Fokus(), R("rbAuto1"));
}

// The difference of equal values has no percent rows; the columns after it are computed all the
// same, and the box comes once.
TEST_F(EntryHandling, TwoEqualValuesEndOnlyTheDifferenceAndRefreshEveryColumn) {
    Eingabe("eGroesse1", "5");
    Tab();
    Eingabe("eGroesse2", "3");
    Tab();
    ASSERT_EQ(Lies("sgProdukt", 3)[0], "15");

    Eingabe("eGroesse2", "5");
    Tab();
    const auto gesehen = SchliesseMeldungen();
    ASSERT_EQ(gesehen.size(), 1u);
    EXPECT_EQ(gesehen[0].text, "Gleitkommadivision durch Null.");
    EXPECT_EQ(Hinweis(), "");
    const Spalte fuenf = {"5", "0,5", "10", "5,5", "4,5", "1", "20"};
    EXPECT_EQ(Lies("sgSumme", 2), fuenf);
    EXPECT_EQ(Lies("sgQuotient", 2), fuenf);
    EXPECT_EQ(Lies("sgSumme", 3), (Spalte{"10", "1", "10", "11", "9", "2", "20"}));
    EXPECT_EQ(Lies("sgDifferenz", 3), (Spalte{"0", "1", "x", "1", "-1", "2", "x"}));
    EXPECT_EQ(Lies("sgProdukt", 3), (Spalte{"25", "5", "20", "30,25", "20,25", "10", "40"}));
    EXPECT_EQ(Lies("sgQuotient", 3)[0], "1");
}

TEST_F(EntryHandling, AFaultInAClickHandlerKeepsItsVisibilityChanges) {
    Eingabe("eGroesse1", "0");
    Taste(Qt::Key_Tab); // to rbAuto1: one fault from the exit handler
    EXPECT_EQ(SchliesseMeldungen().size(), 1u);
    Taste(Qt::Key_Down); // selects rbMan1: manual, absolute, entered error 0: 0 / 0
    EXPECT_TRUE(R("rbMan1")->isChecked());
    const auto gesehen = SchliesseMeldungen();
    ASSERT_EQ(gesehen.size(), 1u);
    EXPECT_EQ(gesehen[0].text, "Ungültige Gleitkommaoperation.");
    EXPECT_TRUE(E("eFehler1")->isVisible());
    EXPECT_TRUE(R("rbAbs1")->isVisible());
    EXPECT_TRUE(R("rbRel1")->isVisible());
    EXPECT_FALSE(control("Label1")->isVisible());
    EXPECT_EQ(Fokus(), R("rbMan1"));
}

TEST_F(EntryHandling, APressOnARadioButtonWhoseFocusMoveFaultedDoesNotSelectIt) {
    Eingabe("eGroesse1", "0");
    Klicke("rbMan1");
    EXPECT_EQ(SchliesseMeldungen().size(), 1u);
    EXPECT_EQ(Fokus(), R("rbMan1"));
    EXPECT_TRUE(R("rbAuto1")->isChecked());
    EXPECT_FALSE(E("eFehler1")->isVisible());
    Klicke("rbMan1");
    EXPECT_TRUE(R("rbMan1")->isChecked());
    EXPECT_TRUE(E("eFehler1")->isVisible());
    EXPECT_EQ(SchliesseMeldungen().size(), 1u) << "0 / 0 with the entered error 0";
}

TEST_F(EntryHandling, ArrowKeysOnTheRadioButtonsMoveAndSelectInTabOrder) {
    Eingabe("eGroesse1", "5");
    Tab();
    ASSERT_EQ(Fokus(), R("rbAuto1"));
    Taste(Qt::Key_Down);
    EXPECT_EQ(Fokus(), R("rbMan1"));
    EXPECT_TRUE(R("rbMan1")->isChecked());
    EXPECT_TRUE(E("eFehler1")->isVisible());
    EXPECT_EQ(Lies("sgEinzeln", 1), (Spalte{"5", "0", "0", "5", "5", "0", "0"}));
    Taste(Qt::Key_Right); // wraps within the panel
    EXPECT_EQ(Fokus(), R("rbAuto1"));
    EXPECT_TRUE(R("rbAuto1")->isChecked());
    Taste(Qt::Key_Up);
    EXPECT_EQ(Fokus(), R("rbMan1"));
    EXPECT_EQ(Lies("sgEinzeln", 1), (Spalte{"5", "0", "0", "5", "5", "0", "0"}));

    // In the group box: Tab stops only at the selected kind button; the arrows go on to the
    // fields around it.
    Eingabe("eGroesse1", "5");
    Tab();
    EXPECT_EQ(Fokus(), R("rbAbs1"));
    Taste(Qt::Key_Down);
    EXPECT_EQ(Fokus(), R("rbRel1"));
    EXPECT_TRUE(R("rbRel1")->isChecked());
    EXPECT_TRUE(control("Label1")->isVisible());
    Taste(Qt::Key_Down);
    EXPECT_EQ(Fokus(), E("eFehler1"));
    EXPECT_EQ(Hinweis(), kTab);
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), R("rbRel1"));
    Taste(Qt::Key_Up);
    Taste(Qt::Key_Up);
    EXPECT_EQ(Fokus(), E("eGroesse1"));
    EXPECT_TRUE(R("rbAbs1")->isChecked());
    EXPECT_FALSE(control("Label1")->isVisible());
    Tab();
    Tab();
    Tab();
    EXPECT_EQ(Fokus(), R("rbMan1")) << "past the selected kind button and the error field";
}

} // namespace
