#pragma once

#include "core/exercise_sheet.h"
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

// Paints `blatt` in the worksheet's layout (its heading, paragraphs and tables), fitted to the
// printable area of `drucker` (laid out for A4 portrait): the heading, level and how to answer,
// then the tasks two abreast, each its text and a table of the seven figures with empty answer
// cells, as many pages as they take; then, from a new page on, the same tables with the
// solutions. Gives false when the printer cannot be painted on or given a new page.
bool ZeichneUebungsblatt(QPrinter& drucker, const Uebungsblatt& blatt);
