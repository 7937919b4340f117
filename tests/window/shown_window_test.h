#pragma once

#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A shown, active main window, as the user first sees it; each test gets a new one.
class ShownWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        Zeige();
    }

    // Shows the window and waits until it is active.
    void Zeige() const {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The window's control named `name`, as a T; null, and a failed test, if there is none.
    template <typename T = QWidget> T* control(const char* name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types into an entry field and leaves it with Tab, as a user does.
    void Eingabe(const char* feld, const QString& text) const {
        auto* edit = control<QLineEdit>(feld);
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Clicks the tab of the page that holds `gitter`.
    void Blaettere(const char* gitter) const {
        auto* seiten = control<QTabWidget>("PageControl1");
        const int seite = seiten->indexOf(control(gitter)->parentWidget());
        QTest::mouseClick(seiten->tabBar(), Qt::LeftButton, {},
                          seiten->tabBar()->tabRect(seite).center());
        ASSERT_EQ(seiten->currentIndex(), seite);
    }

    std::unique_ptr<TForm1> form;
};
