#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "controls/window_position.h"
#include "form1.h"
#include "shown_window_test.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The main window on a screen smaller than itself, as a scale factor of 1,25 or more makes a
// small screen: its main() gives the offscreen platform that screen before the application
// starts (--bildschirm=<width>x<height>@<scale factor>, 800x600@1.25 unless given).

namespace {

// The window placed on the small screen as the program places it, before it is shown.
class SmallScreen : public ShownWindowTest {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        PlatziereAufDemBildschirm(*form);
        Zeige();
    }

    QScrollArea* rollbereich() const { return control<QScrollArea>("Rollbereich"); }

    // The part of `w` that its parents inside the scrolled form let show, in the coordinates
    // of the scroll area's viewport, which does not clip it here.
    QRect teilImRollbereich(const QWidget* w) const {
        const QWidget* viewport = rollbereich()->viewport();
        QRect teil = w->rect();
        for (const QWidget* p = w; p != viewport; p = p->parentWidget()) {
            teil.translate(p->pos());
            if (p->parentWidget() != viewport)
                teil &= p->parentWidget()->rect();
        }
        return teil;
    }
};

TEST_F(SmallScreen, TheWindowLiesInsideTheFreePartOfTheScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect frei = screen->availableGeometry();
    ASSERT_LT(frei.width(), kAeussereFenstergroesse.width()) << "the screen is not small";
    const QRect lage = FensterFuer(screen->geometry(), frei);
    // The client area, 689 x 453 where the screen is large enough, loses what the screen lacks.
    EXPECT_EQ(form->size(), QSize(689, 453) - (kAeussereFenstergroesse - lage.size()));
    EXPECT_TRUE(frei.contains(form->frameGeometry())) << form->frameGeometry().width();

    // The status bar stays at the window's foot, on the screen, with its three panels.
    auto* bar = control<TStatusBar>("StatusBar1");
    EXPECT_EQ(bar->geometry().bottom(), form->height() - 1);
    EXPECT_TRUE(frei.contains(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    EXPECT_EQ(bar->panelRect(2).left(), 100);

    // The form inside scrolls, as it does when the user makes the window smaller.
    EXPECT_EQ(control("Klientenbereich")->size(), QSize(689, 434));
    EXPECT_TRUE(rollbereich()->horizontalScrollBar()->isVisible());
}

// Tab reaches every control, those of the manual error included, and each comes into view on
// the screen, whole, as it takes the focus: quantity 2, the error fields, the grids and the page
// control.
TEST_F(SmallScreen, EveryControlComesIntoViewAsItTakesTheFocus) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<QString> gesehen;
    for (int schritt = 0; schritt < 24; ++schritt) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        // Manual errors for both quantities, chosen with the arrow key as a user would.
        if (auto* knopf = qobject_cast<QRadioButton*>(fokus);
            knopf && knopf->objectName().startsWith("rbAuto"))
            QTest::keyClick(fokus, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The page control takes the focus on its tab bar, which must come into view.
        const QWidget* neu = QApplication::focusWidget();
        const QString name = qobject_cast<const QTabBar*>(neu) ? neu->parentWidget()->objectName()
                                                               : neu->objectName();
        gesehen.push_back(name);
        const QWidget* viewport = rollbereich()->viewport();
        const QRect teil = teilImRollbereich(neu);
        EXPECT_TRUE(viewport->rect().contains(teil)) << name.toStdString();
        EXPECT_TRUE(frei.contains(QRect(viewport->mapToGlobal(teil.topLeft()), teil.size())))
            << name.toStdString();
    }
    for (const char* name : {"eGroesse1", "eFehler1", "rbMan1", "eGroesse2", "eFehler2", "rbMan2",
                             "rbAbs2", "sgEinzeln", "PageControl1"})
        EXPECT_NE(std::find(gesehen.begin(), gesehen.end(), name), gesehen.end()) << name;
}

// Scrolled to its ends, the form shows its last pixels: all of quantity 2's box at the top
// right, the lower rows of every grid at the bottom.
TEST_F(SmallScreen, ScrolledToItsEndsTheFormShowsItsLastRowsAndColumns) {
    QScrollBar* waagrecht = rollbereich()->horizontalScrollBar();
    QScrollBar* senkrecht = rollbereich()->verticalScrollBar();
    const QWidget* viewport = rollbereich()->viewport();
    waagrecht->setValue(waagrecht->maximum());
    EXPECT_TRUE(viewport->rect().contains(teilImRollbereich(control("GroupBox2"))));

    senkrecht->setValue(senkrecht->maximum());
    const QWidget* klient = control("Klientenbereich");
    EXPECT_TRUE(viewport->rect().contains(klient->mapTo(viewport, QPoint(688, 433))));
    auto* seiten = control<QTabWidget>("PageControl1");
    for (const char* name : {"sgEinzeln", "sgSumme", "sgDifferenz", "sgProdukt", "sgQuotient"}) {
        auto* gitter = control<TStringGrid>(name);
        seiten->setCurrentWidget(gitter->parentWidget());
        QApplication::processEvents();
        for (int spalte = 1; spalte < gitter->colCount(); ++spalte) {
            const QRect zelle =
                gitter->cellRect(spalte, 7).translated(teilImRollbereich(gitter).topLeft());
            EXPECT_TRUE(viewport->rect().contains(zelle)) << name << " " << spalte;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QByteArray bildschirm = "800x600@1.25";
    std::vector<char*> argumente;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--bildschirm="))
            bildschirm = argument.mid(int(sizeof "--bildschirm=") - 1);
        else
            argumente.push_back(argv[i]);
    }
    const QList<QByteArray> teile = bildschirm.split('@');
    const QList<QByteArray> masse = teile.value(0).split('x');
    if (teile.size() != 2 || masse.size() != 2)
        return 2;
    QTemporaryDir ordner;
    QFile beschreibung(ordner.filePath("bildschirm.json"));
    if (!ordner.isValid() || !beschreibung.open(QIODevice::WriteOnly))
        return 2;
    beschreibung.write(R"({"screens": [{"name": "klein", "x": 0, "y": 0, "width": )" + masse[0] +
                       R"(, "height": )" + masse[1] +
                       R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    beschreibung.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + beschreibung.fileName().toUtf8());
    qputenv("QT_SCALE_FACTOR", teile[1]);

    int anzahl = int(argumente.size());
    argumente.push_back(nullptr);
    QApplication app(anzahl, argumente.data());
    testing::InitGoogleTest(&anzahl, argumente.data());
    return RUN_ALL_TESTS();
}
