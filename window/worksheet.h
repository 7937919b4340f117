#pragma once

#include "core/exercise_sheet.h"
#include "core/working.h"

class QPrinter;

// A worksheet with its figures on one page, or a pupil's page without the solutions of the page
// in view followed by the filled page for the teacher.
enum class Arbeitsblattart { MitLoesungen, OhneLoesungen };

// Paints `blatt` (Erklaerungen::Arbeitsblatt) onto A4 portrait pages of `drucker`, within margins
// of at least 15 mm (more where the printer cannot print so near the edge). A page holds the fields
// a pupil fills in (kArbeitsblattKopf), the heading (kArbeitsblattTitel) and entries beside the
// grid Einzeln, the other grids one under another across the width, each titled in its corner cell,
// then the number line, working and reliable digits of the page in view. Everything is scaled alike
// to fill the page, table texts from 8 points and other texts from 9 points up; content that does
// not fit at those sizes goes on to a next page. The pupil's page (OhneLoesungen) is the same
// page with the figure cells of the page in view empty, an empty space for the number line and
// the working as gaps (LeererRechenweg). Gives false when the printer cannot be painted on (an
// unwritable file, for one).
bool ZeichneArbeitsblatt(QPrinter& drucker, const Arbeitsblattinhalt& blatt, Arbeitsblattart art);

// Paints `blatt` in the worksheet's layout onto A4 portrait pages of `drucker`, with the same
// margins, fonts and scaling as ZeichneArbeitsblatt: the fields a pupil fills in
// (kArbeitsblattKopf), the heading, level and how to answer, then the tasks two abreast, each its
// text over a table of the seven figures with empty answer cells, as many pages as they take;
// then, from a new page on, the heading and the same tasks with their solutions. Both parts take
// one scale: the largest at which each of them would fit one page with every table in its half
// of the width, or the least sizes when one of them does not. Gives false when the printer cannot
// be painted on or given a new page for the solutions.
bool ZeichneUebungsblatt(QPrinter& drucker, const Uebungsblatt& blatt);
