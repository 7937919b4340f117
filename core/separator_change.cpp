/*
 * Picks a usable decimal mark and swaps it into texts already written, working on characters alone
 * and parsing no number. The grids are changed in place, cell by cell.
 */
#include "core/separator_change.h"

#include "grid_rows.h"

#include <algorithm>
#include <string>

char TrennerOderPunkt(char trenner) {
    // Bytes above ASCII fail here whether char is signed (negative, so below the blank) or
    // unsigned (above 0x7f).
    const bool ascii = trenner > ' ' && trenner < '\x7f';
    const bool ziffer = trenner >= '0' && trenner <= '9';
    const bool buchstabe = (trenner >= 'A' && trenner <= 'Z') || (trenner >= 'a' && trenner <= 'z');
    const bool vorzeichen = trenner == '+' || trenner == '-';
    return ascii && !ziffer && !buchstabe && !vorzeichen ? trenner : '.';
}

std::string TextMitTrenner(std::string_view text, char alt, char neu) {
    std::string neuerText(text);
    std::replace(neuerText.begin(), neuerText.end(), alt, neu);
    return neuerText;
}

void SchreibeMitTrenner(Ergebnisse& ergebnisse, char alt, char neu) {
    if (alt == neu) {
        return;
    }
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        Zellen& zellen = ergebnisse[gitter];
        // Column 0 holds the labels; this covers column 1 in Einzeln and columns 1 to 3 elsewhere.
        for (int spalte = 1; spalte < Spaltenzahl(gitter); ++spalte) {
            for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
                const std::string text = zellen.Lies(spalte, zeile);
                // With "," to ".", "12,5" is rewritten as "12.5", while "300" is not written at
                // all.
                if (text.find(alt) != std::string::npos) {
                    zellen.Schreibe(spalte, zeile, TextMitTrenner(text, alt, neu));
                }
            }
        }
    }
}
