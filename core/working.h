#pragma once

#include "core/figure_working.h"
#include "core/result_grids.h"
#include "core/table_copy.h"
#include "extended.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What a view shows of the working of one result page: its number line, the working of its
// result's seven figures and that result to its reliable digits. All texts are German (UTF-8)
// with the decimal separator in force, and all come from the figure cells as the grids show them.

// One quantity or result on the number line: its bounds as the ends of a bar, its value marked.
struct Strahlbalken {
    std::string name;       // "Größe 1", "Größe 2", "Produkt"
    std::string untereText; // the number texts of the grid
    std::string wertText;
    std::string obereText;
    Extended untere = 0; // the same as numbers
    Extended wert = 0;
    Extended obere = 0;
    std::string beschreibung; // for assistive technology: "Größe 1: 12,5, von 12,45 bis 12,55"
};

// The working of the page of one result grid.
struct Rechenwegseite {
    std::string titel; // "Rechenweg: Produkt", "Rechenweg: Größe 1"
    // The page's quantities and its result, in this order; a column that is empty or shows no
    // numbers for its value and bounds has no bar.
    std::vector<Strahlbalken> balken;
    // The working of each figure of the result that has one, rows 1 to 7 in order, each
    // beginning with the figure's name; one line that says so when there is none yet.
    std::vector<std::string> schritte;
    // "Zuverlässige Stellen: 37,5 ± 6,4 → 38 ± 7; 31 ≤ x ≤ 45", or "" without figures.
    std::string zuverlaessig;
    // What the entry fields of the page's quantities hold that its figures do not show: why a
    // text was refused, or that a text typed is not yet taken (Fensterkern::Rechenweg); none
    // from the figures alone.
    std::vector<std::string> hinweise;
};

// One grid on a worksheet: its page's tab caption and its rows.
struct Blatttabelle {
    std::string titel; // "Einzelne Größe", "Summe", ...
    Tabellenzeilen zeilen;
};

// What a worksheet of the window's figures shows, in every view alike.
struct Arbeitsblattinhalt {
    std::array<std::string, 2> eingaben; // Eingabetext of quantity 1 and 2
    std::vector<Blatttabelle> tabellen;  // the five grids in the order of the pages
    std::size_t inSicht = 0;             // which of them is the page in view
    Rechenwegseite seite;                // its working, without hinweise
};

// The working of the figures as the grids show them, for the grids `ergebnisse` and the last
// accepted entry of each quantity (`eingaben`, by Groesse; none before the first). It keeps
// references to both, so it lives no longer than they do. None of its functions throws.
class Erklaerungen {
public:
    Erklaerungen(const Ergebnisse& ergebnisse,
                 const std::array<std::optional<Eingabe>, 2>& eingaben)
        : ergebnisse_(ergebnisse), eingaben_(eingaben) {}

    // The working of figure cell (spalte, zeile) of `gitter`, its tooltip and accessible
    // description: BeschreibeRechenwegGroesse for a quantity column, with the texts and error
    // choice of the quantity's last accepted entry, BeschreibeRechenwegKombination for column 3.
    // "" for an empty cell and for any cell that holds no figure.
    std::string Rechenweg(Ergebnisgitter gitter, int spalte, int zeile) const;
    // The figures of column `spalte` of `gitter` to their reliable digits (RundeZuverlaessig);
    // nothing for a column without figures or outside the figure columns.
    std::optional<std::string> ZuverlaessigeStellen(Ergebnisgitter gitter, int spalte) const;
    // What the working of the page of `gitter` shows: its quantities and result on a number
    // line, the working of the result's figures and the result to its reliable digits. The
    // result is quantity 1 on the page Einzeln, column 3 on the others.
    Rechenwegseite Rechenweg(Ergebnisgitter gitter) const;
    // How quantity `g` was last accepted: "Größe 1: 12,5; Fehler automatisch (halbe Einheit der
    // letzten Ziffer)", "…; Fehler von Hand, absolut: 0,1", "…; Fehler von Hand, relativ: 2 %",
    // or "Größe 2: noch nicht eingegeben".
    std::string Eingabetext(Groesse g) const;
    // The caption of `gitter` as a copied table: its result and the entries of its quantities as
    // last accepted, "Produkt: 12,5 (Fehler autom.) und 3 (Fehler autom.)", "Größe 1: 12,5
    // (Fehler 0,1)", "… und 3 (Fehler 2 %)"; a quantity not yet accepted is "Größe 2 (noch nicht
    // eingegeben)".
    std::string Tabellenbeschriftung(Ergebnisgitter gitter) const;
    // The rows of `gitter` as the window shows them (Ergebnistabelle), for copying and printing.
    Tabellenzeilen Tabelle(Ergebnisgitter gitter) const;
    // The worksheet with `inSicht` the page in view: both entries (Eingabetext), the five grids
    // (Tabelle) with their tab captions, and the working of the page in view (Rechenweg).
    Arbeitsblattinhalt Arbeitsblatt(Ergebnisgitter inSicht) const;

private:
    const Ergebnisse& ergebnisse_;
    const std::array<std::optional<Eingabe>, 2>& eingaben_;
};

// The heading of a worksheet of the window's figures, and the fields a pupil fills in above it.
inline constexpr const char* kArbeitsblattTitel = "Tovalin – Arbeitsblatt";
inline constexpr std::array<const char*, 3> kArbeitsblattKopf = {"Name:", "Klasse:", "Datum:"};

// The working of a result with gaps for a pupil: each figure's name with "=", rows 1 to 7 in
// order ("Größe =", …, "Schwankungsbreite in % ="), then the heading of the reliable digits.
std::vector<std::string> LeererRechenweg();
