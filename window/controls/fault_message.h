#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// Takes a program's path or file name; gives its application title: the file name without its
// directory and without everything from its first "." on, every character after the first in
// lower case, the first unchanged ("/opt/TOVALIN.EXE" -> "Tovalin"). Gives "" when nothing is
// left.
QString AnwendungstitelAus(const QString& programmdatei);

// Gives the application title of the running program, formed from its executable's file name.
QString Anwendungstitel();

// Takes a fault's message; gives the text its message box shows, by the core's rule (Meldungstext
// of core/fault_box.h): the message, with a period added when it is not empty and its last
// character's code lies above that of ".".
QString Meldungstext(const QString& meldung);

// Queues the fault box for `fenster` in the core's order (Meldungsfolge): it opens once the event
// that raised the fault, a focus move included, has been handled to its end, and after the boxes
// queued before it have closed. Nothing is shown when `fenster` is gone by then.
void MeldeFehler(QWidget* fenster, const QString& meldung);

// True while a queued box has not opened yet or a box is open.
bool FehlermeldungAussteht();

// Runs `schritt` at once when no fault box is queued or open; else once every such box has been
// closed, in the order of the calls, and not at all when `kontext` is gone by then.
void NachDenFehlermeldungen(QObject* kontext, std::function<void()> schritt);
