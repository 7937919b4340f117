#pragma once

#include "core/working.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;

// One grid as the window shows it: the title of its page and its rows (controls/grid_export.h).
struct Tabelle {
    QString titel;
    QList<QStringList> zeilen;
};

// What the worksheet shows: both quantities as entered, the five grids as shown, and the
// number line and working of the page in view.
struct Arbeitsblatt {
    QStringList eingaben;
    std::vector<Tabelle> tabellen;
    Rechenwegseite seite;
};

// Paints `blatt` onto one page of `drucker`, fitted to the page's printable area (laid out for
// A4 portrait): the heading (kArbeitsblattTitel) and entries, the grids two abreast in the largest
// font up to 9 points in which each fits its column, then the page's number line, working and
// reliable digits. Gives false when the printer cannot be painted on (an unwritable file, for one).
bool ZeichneArbeitsblatt(QPrinter& drucker, const Arbeitsblatt& blatt);
