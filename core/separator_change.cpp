#include "core/separator_change.h"

#include "grid_rows.h"

#include <algorithm>
#include <string>

char TrennerOderPunkt(char trenner) {
    const bool ascii = trenner > ' ' && trenner < '\x7f';
    const bool ziffer = trenner >= '0' && trenner <= '9';
    const bool buchstabe = (trenner >= 'A' && trenner <= 'Z') || (trenner >= 'a' && trenner <= 'z');
    const bool vorzeichen = trenner == '+' || trenner == '-';
    return ascii && !ziffer && !buchstabe && !vorzeichen ? trenner : '.';
}

void SchreibeMitTrenner(Ergebnisse& ergebnisse, char alt, char neu) {
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        Zellen& zellen = ergebnisse[gitter];
        for (int spalte = 1; spalte < Spaltenzahl(gitter); ++spalte) {
            for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
                std::string text = zellen.Lies(spalte, zeile);
                // A number text has at most one mark, and nothing else in it can be one.
                if (alt != neu && text.find(alt) != std::string::npos) {
                    std::replace(text.begin(), text.end(), alt, neu);
                    zellen.Schreibe(spalte, zeile, text);
                }
            }
        }
    }
}
