#pragma once

#include "core/window_core.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The working around the grids of the window's core as the page shows it, as JSON text (UTF-8):
// the Rechenweg of a page, its number line laid out for the page's font, a grid as the clipboard
// takes it and the worksheet. A grid is named as the page names it ("sgProdukt"); each function
// gives "null" for any other name. None changes the core.

// The Rechenweg of the page of `grid` (Fensterkern::Rechenweg) with `typed` what the quantities'
// fields hold now: {"title", "hints": [...], "bars": [{"name", "lower", "value", "upper",
// "description"}], "steps": [...], "reliable" ("" for none), "numberLine": {"description"
// (BeschreibeStrahl), "texts" (Strahltexte, for the page to measure), "lines"
// (StrahlhoeheInZeilen)}}.
std::string workingJson(const Fensterkern& core, std::string_view grid,
                        const std::array<Eintragstexte, 2>& typed);

// The number line of the page of `grid` laid out `width` wide from the top (PlaneStrahl) for a
// line of text `line` high and the widths `widths` of its texts in the order of "texts" above:
// {"width", "height", "left", "right", "axis", "bars": [{"x", "y", "width", "height", "colour"
// (0xRRGGBB), "mark": [x1, y1, x2, y2]}], "ticks": [[x1, y1, x2, y2]], "axisLine": [...],
// "texts": [{"x", "y", "width", "height", "text", "align": "left" | "right" | "middle"}],
// "guides": [[...]], "markWidth", "dotWidth"}; empty lists for a page without bars. Every number
// to a 2^-20 of a unit. A width that is not finite or beyond 2^24 counts as 0; "null" also when
// `width` or `line` is either.
std::string numberLineJson(const Fensterkern& core, std::string_view grid, double width,
                           double line, const std::vector<double>& widths);

// The grid `grid` as "Tabelle kopieren" puts it on the clipboard: {"caption"
// (Tabellenbeschriftung), "text" (TabelleAlsText), "html" (TabelleAlsHtmlDokument)}.
std::string tableCopyJson(const Fensterkern& core, std::string_view grid);

// The worksheet with `grid` the page in view (Erklaerungen::Arbeitsblatt): {"heading"
// (kArbeitsblattTitel), "head" (kArbeitsblattKopf), "entries": [...], "tables": [{"title",
// "rows": [[...]]}], "inView", "page"}, "page" as workingJson without "hints".
std::string worksheetJson(const Fensterkern& core, std::string_view grid);
