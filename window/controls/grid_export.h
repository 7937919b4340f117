#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TStringGrid;

// A grid as other programs take it: its cell texts with the headings and labels, built as the
// core builds every copied table (core/table_copy.h).

// Gives the grid's rows, row 0 first, each with every column's text; a row whose cells are all
// empty is left out.
QList<QStringList> gridRows(const TStringGrid& grid);

// Gives gridRows as tab-separated lines, each ended by a line break, for a spreadsheet.
QString gridAsTabSeparated(const TStringGrid& grid);

// Gives gridRows as an HTML table, for a word processor: the heading row and the label column
// as header cells, every text escaped; `caption`, unless empty, as its caption.
QString gridAsHtmlTable(const TStringGrid& grid, const QString& caption = {});

// Gives a small HTML document in UTF-8, titled `caption`, that holds gridAsHtmlTable with that
// caption: what a word processor pastes as a table with its heading.
QString gridAsHtmlDocument(const TStringGrid& grid, const QString& caption);

// Puts the text of the grid's current cell on the clipboard as plain text.
void copyCurrentCell(const TStringGrid& grid);

// Puts the whole grid on the clipboard, as gridAsTabSeparated (text/plain) and as
// gridAsHtmlDocument with `caption` (text/html).
void copyGrid(const TStringGrid& grid, const QString& caption);
