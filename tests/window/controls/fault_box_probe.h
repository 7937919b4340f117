#pragma once

#include "controls/fault_message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

// What one fault box showed while it was open.
struct GeseheneMeldung {
    QString text;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
    int knopfzahl = 0;
    bool modal = false;
    QWidget* eltern = nullptr;
};

// Runs the event loop until every queued fault box has opened, presses OK on each as a user
// would and gives what each showed; `waehrendOffen`, if set, runs while each box is open. A box
// without an OK button is closed all the same (and so shows up in the result), so that a fault
// cannot hang the test.
inline std::vector<GeseheneMeldung>
SchliesseMeldungen(const std::function<void()>& waehrendOffen = {}) {
    std::vector<GeseheneMeldung> gesehen;
    QTimer suche;
    suche.setInterval(5);
    QObject::connect(&suche, &QTimer::timeout, [&gesehen, &waehrendOffen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        if (waehrendOffen) {
            waehrendOffen();
        }
        gesehen.push_back({box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                           int(box->buttons().size()), box->isModal(), box->parentWidget()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->done(0);
        }
    });
    suche.start();
    const QDeadlineTimer frist(5000);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while ((FehlermeldungAussteht() || QApplication::activeModalWidget() != nullptr) &&
             !frist.hasExpired());
    // Let the window take the focus back.
    QTest::qWait(20);
    return gesehen;
}

// Checks that `meldung` was a fault box as the program shows one: `text` under the title
// `titel`, the error icon, OK as its only button, modal over `eltern`.
inline void PruefeFehlerkasten(const GeseheneMeldung& meldung, const QString& text,
                               const QString& titel, const QWidget* eltern) {
    EXPECT_EQ(meldung.text, text);
    EXPECT_EQ(meldung.titel, titel);
    EXPECT_EQ(meldung.symbol, QMessageBox::Critical);
    EXPECT_EQ(meldung.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(meldung.knopfzahl, 1);
    EXPECT_TRUE(meldung.modal);
    EXPECT_EQ(meldung.eltern, eltern);
}
