#pragma once

#include "cells.h"
#include "core/result_grids.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A grid as other programs take it, for every view alike: its cell texts with the headings and
// labels, as tab-separated text for a spreadsheet and as a small HTML document for a word
// processor. Texts are UTF-8 and stay as they are but for HTML's escapes.

using Tabellenzeilen = std::vector<std::vector<std::string>>;

// Takes a grid's column and row counts and its cell texts by (column, row); gives its rows, row 0
// first, each with every column's text. A row whose cells are all empty is left out.
Tabellenzeilen LiesTabelle(int spalten, int zeilen,
                           const std::function<std::string(int, int)>& zelle);

// The rows of result grid `gitter` as the window shows it with the figure cells `zellen`: the
// column headings in row 0 beside an empty corner, the row labels in column 0 (as Fenster() has
// them), the figures beside them; LiesTabelle of its kGitterzeilen rows, so the empty row 8 is left
// out.
Tabellenzeilen Ergebnistabelle(Ergebnisgitter gitter, const Zellen& zellen);

// The rows as tab-separated lines, each ended by a line break.
std::string TabelleAlsText(const Tabellenzeilen& zeilen);

// The rows as an HTML table: the first row and the first column as header cells, every text
// escaped (HtmlGeschuetzt); `beschriftung`, unless empty, as its caption.
std::string TabelleAlsHtml(const Tabellenzeilen& zeilen, std::string_view beschriftung = {});

// A small HTML document in UTF-8 (<meta charset="utf-8">), titled `beschriftung`, that holds
// TabelleAlsHtml with that caption: what a word processor pastes as a table with its heading.
std::string TabelleAlsHtmlDokument(const Tabellenzeilen& zeilen, std::string_view beschriftung);

// `text` with "&", "<", ">" and '"' written as HTML's character references.
std::string HtmlGeschuetzt(std::string_view text);
