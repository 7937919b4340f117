#include "fault_message.h"

#include "core/fault_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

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

// The boxes of the application and the steps that wait for them, in the core's order.
Meldungsfolge<Meldung, Nachher>& Folge() {
    static Meldungsfolge<Meldung, Nachher> folge;
    return folge;
}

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

// Every turn until none is left; a box for a window that is gone, or a step whose context is,
// is passed over.
void ZeigeWartendeMeldungen() {
    for (;;) {
        auto zug = Folge().Weiter();
        if (zug.meldung) {
            if (zug.meldung->fenster) {
                ZeigeFehlermeldung(zug.meldung->fenster, zug.meldung->text);
            }
        } else if (zug.schritt) {
            if (zug.schritt->kontext) {
                zug.schritt->schritt();
            }
        } else {
            return;
        }
    }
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
    return QString::fromStdString(Meldungstext(meldung.toStdString()));
}

void MeldeFehler(QWidget* fenster, const QString& meldung) {
    // Opening the box at once would take the focus in the middle of a focus move and cut it
    // short; the event loop opens it when the move has ended.
    if (Folge().Melde({fenster, meldung})) {
        QMetaObject::invokeMethod(qApp, &ZeigeWartendeMeldungen, Qt::QueuedConnection);
    }
}

bool FehlermeldungAussteht() {
    return Folge().Aussteht();
}

void NachDenFehlermeldungen(QObject* kontext, std::function<void()> schritt) {
    if (auto sofort = Folge().Danach({kontext, std::move(schritt)})) {
        sofort->schritt();
    }
}
