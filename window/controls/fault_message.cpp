#include "fault_message.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

#include <deque>
#include <utility>

namespace {

constexpr QChar kPunkt = u'.';

struct Meldung {
    QPointer<QWidget> fenster;
    QString text;
};

struct Nachher {
    QPointer<QObject> kontext;
    std::function<void()> schritt;
};

// Boxes queued and not yet opened, whether one is open, and the steps that wait for them.
std::deque<Meldung> warteschlange;
bool zeigtMeldung = false;
std::deque<Nachher> nachDenMeldungen;

// Shows the modal fault box over `fenster` (a stop icon, one OK button, the application title as
// caption) and returns once the user has pressed OK.
void ZeigeFehlermeldung(QWidget* fenster, const QString& meldung) {
    // The window may close while the box's loop runs, and take the box with it.
    const QPointer<QWidget> ziel(fenster);
    const QPointer<QMessageBox> box = new QMessageBox(
        QMessageBox::Critical, Anwendungstitel(), Meldungstext(meldung), QMessageBox::Ok, fenster);
    box->exec();
    delete box.data();
    // Desktops give the activation back to the window under a closed box, but not every
    // platform does; the window's focus widget gets the focus back with it.
    if (ziel) {
        ziel->activateWindow();
    }
}

// A waiting step may fault and queue a box of its own, which opens before the next step.
void ZeigeWartendeMeldungen() {
    zeigtMeldung = true;
    while (!warteschlange.empty() || !nachDenMeldungen.empty()) {
        if (!warteschlange.empty()) {
            const Meldung meldung = warteschlange.front();
            warteschlange.pop_front();
            if (meldung.fenster) {
                ZeigeFehlermeldung(meldung.fenster, meldung.text);
            }
        } else {
            const Nachher nachher = nachDenMeldungen.front();
            nachDenMeldungen.pop_front();
            if (nachher.kontext) {
                nachher.schritt();
            }
        }
    }
    zeigtMeldung = false;
}

} // namespace

QString AnwendungstitelAus(const QString& programmdatei) {
    const QString name = QFileInfo(programmdatei).fileName();
    const QString ohneEndung = name.left(name.indexOf(kPunkt));
    if (ohneEndung.isEmpty()) {
        return ohneEndung;
    }
    return ohneEndung.front() + ohneEndung.mid(1).toLower();
}

QString Anwendungstitel() {
    return AnwendungstitelAus(QCoreApplication::applicationFilePath());
}

QString Meldungstext(const QString& meldung) {
    if (!meldung.isEmpty() && meldung.back() > kPunkt) {
        return meldung + kPunkt;
    }
    return meldung;
}

void MeldeFehler(QWidget* fenster, const QString& meldung) {
    // Opening the box at once would take the focus in the middle of a focus move and cut it
    // short; the event loop opens it when the move has ended. Boxes open one after the other,
    // not one inside another's loop.
    warteschlange.push_back({fenster, meldung});
    if (warteschlange.size() == 1 && !zeigtMeldung) {
        QMetaObject::invokeMethod(qApp, &ZeigeWartendeMeldungen, Qt::QueuedConnection);
    }
}

bool FehlermeldungAussteht() {
    return !warteschlange.empty();
}

void NachDenFehlermeldungen(QObject* kontext, std::function<void()> schritt) {
    if (warteschlange.empty() && !zeigtMeldung) {
        schritt();
        return;
    }
    nachDenMeldungen.push_back({kontext, std::move(schritt)});
}
