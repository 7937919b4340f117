#include "core/exercise_generator.h"

#include "core/exercise_figures.h"
#include "decimal_rounding.h"
#include "decimal_separator.h"
#include "entry_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Every step below is part of what a code means: a change to a draw, its order or its range
// changes the tasks that teachers have already handed out. The tests pin a few of them.

namespace {

// splitmix64: one 64-bit state, its steps plain integer arithmetic.
class Zahlenfolge {
public:
    explicit Zahlenfolge(std::uint64_t keim) : zustand_(keim) {}

    std::uint64_t Naechste() {
        zustand_ += 0x9E3779B97F4A7C15u;
        std::uint64_t z = zustand_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // One of 0 to anzahl - 1 (the remainder's bias is far below anything a class would notice).
    int Bis(int anzahl) { return int(Naechste() % std::uint64_t(anzahl)); }

    // `erste` to `letzte`, both included.
    int Von(int erste, int letzte) { return erste + Bis(letzte - erste + 1); }

private:
    std::uint64_t zustand_;
};

// The pages' numbers in the seed; fixed, whatever order the enumeration has.
std::uint64_t Seitennummer(Ergebnisgitter seite) {
    switch (seite) {
    case Ergebnisgitter::Einzeln:
        return 0;
    case Ergebnisgitter::Summe:
        return 1;
    case Ergebnisgitter::Differenz:
        return 2;
    case Ergebnisgitter::Produkt:
        return 3;
    case Ergebnisgitter::Quotient:
        return 4;
    }
    return 0;
}

// A value drawn: its digits, the place of its first digit and its digits after the mark.
struct Wert {
    std::string ziffern;
    int ersteStelle = 0;
    int nachkomma = 0;
};

// Two to four significant digits, the first digit from 0,1 to 1000: "0,75", "12,5", "4711";
// with `nahe`, the first digit one place from that of the other value at most, as the values
// of one task in a school book are. A last digit 0 after the mark ("3,40") only with the
// automatic error, which it changes.
Wert ZieheWert(Zahlenfolge& folge, bool nullAmEnde, std::optional<int> nahe) {
    Wert w;
    const int stellen = folge.Von(2, 4);
    int hoechste = std::min(stellen - 1, 3);
    int niedrigste = -1;
    if (nahe) {
        niedrigste = std::clamp(*nahe - 1, niedrigste, hoechste);
        hoechste = std::min(hoechste, *nahe + 1);
    }
    w.ersteStelle = folge.Von(niedrigste, hoechste);
    w.nachkomma = stellen - 1 - w.ersteStelle;
    w.ziffern = std::string(1, char('0' + folge.Von(1, 9)));
    for (int i = 1; i < stellen - 1; ++i) {
        w.ziffern += char('0' + folge.Von(0, 9));
    }
    const bool nullErlaubt = nullAmEnde && w.nachkomma > 0;
    w.ziffern += char('0' + folge.Von(nullErlaubt ? 0 : 1, 9));
    return w;
}

// The digits `ziffern` with `nachkomma` of them after the mark ",".
std::string Text(const std::string& ziffern, int nachkomma) {
    if (nachkomma <= 0) {
        return ziffern;
    }
    const std::size_t vorne =
        ziffern.size() > std::size_t(nachkomma) ? ziffern.size() - std::size_t(nachkomma) : 0;
    const std::string ganz = vorne == 0 ? "0" : ziffern.substr(0, vorne);
    const std::string nullen(std::size_t(nachkomma) - (ziffern.size() - vorne), '0');
    return ganz + "," + nullen + ziffern.substr(vorne);
}

// One digit at the place 10^stelle: "0,03", "5", "200".
std::string Einstellig(int ziffer, int stelle) {
    const std::string text(1, char('0' + ziffer));
    return stelle >= 0 ? text + std::string(std::size_t(stelle), '0') : Text(text, -stelle);
}

// An absolute error of one significant digit, one or two places below the value's first digit
// (so below the value); or, `groesser`, at its first digit's place and above the value.
std::string ZieheAbsolutenFehler(Zahlenfolge& folge, const Wert& w, bool groesser) {
    if (!groesser) {
        const int stelle = w.ersteStelle - folge.Von(1, 2);
        return Einstellig(folge.Von(1, 9), stelle);
    }
    const int erste = w.ziffern.front() - '0';
    return erste == 9 ? Einstellig(1, w.ersteStelle + 1)
                      : Einstellig(folge.Von(erste + 1, 9), w.ersteStelle);
}

// Relative errors in percent as school books give them; above 100 % for `groesser` (never 100,
// which would put the lower bound on 0).
std::string ZieheRelativenFehler(Zahlenfolge& folge, bool groesser) {
    static constexpr std::array<const char*, 15> kUeblich = {
        "0,5", "1", "1,5", "2", "2,5", "3", "4", "5", "6", "8", "10", "12", "15", "20", "25"};
    static constexpr std::array<const char*, 4> kGroesser = {"120", "150", "200", "250"};
    return groesser ? kGroesser[std::size_t(folge.Bis(int(kGroesser.size())))]
                    : kUeblich[std::size_t(folge.Bis(int(kUeblich.size())))];
}

// A quantity of the task; `nahe` as for ZieheWert. Gives the place of its value's first digit
// in `ersteStelle`.
Aufgabengroesse ZieheGroesse(Zahlenfolge& folge, int stufe, bool groesser, std::optional<int> nahe,
                             int& ersteStelle) {
    Aufgabengroesse g;
    int art = stufe - 1; // 0 automatic, 1 absolute, 2 relative
    if (stufe == kGroessteStufe) {
        art = folge.Bis(3);
        // Half a unit of the last digit is always below the value.
        if (groesser && art == 0) {
            art = 1;
        }
    }
    const Wert w = ZieheWert(folge, art == 0, nahe);
    ersteStelle = w.ersteStelle;
    g.wert = Text(w.ziffern, w.nachkomma);
    if (art == 0) {
        return g;
    }
    g.quelle = Fehlerquelle::Manuell;
    g.art = art == 1 ? Fehlerart::Absolut : Fehlerart::Relativ;
    g.fehler =
        art == 1 ? ZieheAbsolutenFehler(folge, w, groesser) : ZieheRelativenFehler(folge, groesser);
    return g;
}

Aufgabe Ziehe(Zahlenfolge& folge, Ergebnisgitter seite, const Aufgabencode& code) {
    Aufgabe aufgabe;
    aufgabe.seite = seite;
    aufgabe.code = code;
    const int anzahl = Groessenzahl(seite);
    // On level 4 every other task has one error larger than its value: not the divisor's,
    // whose range would reach 0.
    int groesser = -1;
    if (code.stufe == kGroessteStufe && folge.Bis(2) == 0) {
        groesser = anzahl == 2 && seite != Ergebnisgitter::Quotient ? folge.Bis(2) : 0;
    }
    std::optional<int> nahe;
    for (int i = 0; i < anzahl; ++i) {
        int ersteStelle = 0;
        aufgabe.groessen[std::size_t(i)] =
            ZieheGroesse(folge, code.stufe, i == groesser, nahe, ersteStelle);
        nahe = ersteStelle;
    }
    return aufgabe;
}

// Whether every figure the task asks for is a number, none empty or "x".
bool NurZahlen(const Musterloesung& loesung) {
    for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
        if (!parseNumberText(loesung.Figur(zeile), Dezimaltrenner())) {
            return false;
        }
    }
    return true;
}

bool Gueltig(const std::string& text) {
    double wert = 0;
    double autoFehler = 0;
    return LiesZahl(text, wert, autoFehler) == 0;
}

std::string MitAufgabenmarke(std::string text) {
    std::replace(text.begin(), text.end(), Dezimaltrenner(), ',');
    return text;
}

} // namespace

std::optional<Aufgabe> ErzeugeAufgabe(Ergebnisgitter seite, const Aufgabencode& code) {
    if (code.stufe < kKleinsteStufe || code.stufe > kGroessteStufe ||
        code.nummer < kKleinsteNummer || code.nummer > kGroessteNummer) {
        return std::nullopt;
    }
    Zahlenfolge folge((Seitennummer(seite) << 32) | (std::uint64_t(code.stufe) << 16) |
                      std::uint64_t(code.nummer));
    // Only equal values on Differenz fail, so this ends after a draw or two.
    for (;;) {
        Aufgabe aufgabe = Ziehe(folge, seite, code);
        if (NurZahlen(Musterloesung(aufgabe))) {
            return aufgabe;
        }
    }
}

std::optional<Aufgabe> AufgabeAusEingaben(Ergebnisgitter seite,
                                          const std::array<std::optional<Eingabe>, 2>& eingaben) {
    Aufgabe aufgabe;
    aufgabe.seite = seite;
    for (int i = 0; i < Groessenzahl(seite); ++i) {
        const std::optional<Eingabe>& eingabe = eingaben[std::size_t(i)];
        if (!eingabe || !Gueltig(eingabe->wertText)) {
            return std::nullopt;
        }
        Aufgabengroesse& g = aufgabe.groessen[std::size_t(i)];
        g.wert = MitAufgabenmarke(eingabe->wertText);
        g.quelle = eingabe->quelle;
        if (g.quelle == Fehlerquelle::Manuell) {
            if (!Gueltig(eingabe->fehlerText)) {
                return std::nullopt;
            }
            g.art = eingabe->art;
            g.fehler = MitAufgabenmarke(eingabe->fehlerText);
        }
    }
    const Musterloesung loesung(aufgabe);
    for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
        const std::string figur = loesung.Figur(zeile);
        if (figur != kNichtBerechenbar && !parseNumberText(figur, Dezimaltrenner())) {
            return std::nullopt;
        }
    }
    return aufgabe;
}
