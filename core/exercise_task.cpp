/*
 * Holds the text side of a task: it reads and writes codes, words the question and turns
 * quantities into window entries. A typed code is consumed from the front of a string_view, each
 * Nimm helper cutting off what it recognises and leaving the view untouched when it fails. In the
 * other direction, Aufgabentext joins one Angabe per quantity with the object from Gesucht.
 * Quantities keep "," inside and pass through MitTrenner on the way out, so the separator is
 * looked up at each call.
 */
#include "core/exercise_task.h"

#include "core/window_texts.h"
#include "decimal_separator.h"

#include <algorithm>
#include <cstddef>

namespace {

// The mark a task keeps in its texts, whatever the separator.
constexpr char kAufgabenmarke = ',';

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool IstLeer(char c) {
    return c == ' ' || c == '\t';
}

std::string_view OhneLeerraum(std::string_view text) {
    while (!text.empty() && IstLeer(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IstLeer(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The prefix `wort`, in any case of its ASCII letters, taken off `text`.
bool NimmWort(std::string_view& text, std::string_view wort) {
    if (text.size() < wort.size()) {
        return false;
    }
    // Only the letters of `text` are lowered, so `wort` has to be given in lower case.
    for (std::size_t i = 0; i < wort.size(); ++i) {
        const char a = text[i];
        const char b = wort[i];
        const char klein = a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a;
        if (klein != b) {
            return false;
        }
    }
    text.remove_prefix(wort.size());
    return true;
}

// A run of digits taken off `text`, as a number up to kGroessteNummer; nothing for no digits
// or a larger number.
std::optional<int> NimmZahl(std::string_view& text) {
    std::size_t ende = 0;
    while (ende < text.size() && IstZiffer(text[ende])) {
        ++ende;
    }
    if (ende == 0) {
        return std::nullopt;
    }
    long long zahl = 0;
    for (std::size_t i = 0; i < ende; ++i) {
        // zahl is at most 9999 before this step, so it cannot overflow however long the run is.
        // Leading zeros leave it at 0: "0042" gives 42.
        zahl = zahl * 10 + (text[i] - '0');
        if (zahl > kGroessteNummer) {
            return std::nullopt;
        }
    }
    text.remove_prefix(ende);
    return int(zahl);
}

// A hyphen, or the dashes a word processor or a board puts in its place.
bool NimmStrich(std::string_view& text) {
    // The two dashes take several bytes in UTF-8, so a match is removed by its whole size, not as
    // one char.
    for (std::string_view strich : {"-", "–", "−"}) {
        if (text.starts_with(strich)) {
            text.remove_prefix(strich.size());
            return true;
        }
    }
    return false;
}

std::string MitTrenner(std::string text) {
    std::replace(text.begin(), text.end(), kAufgabenmarke, Dezimaltrenner());
    return text;
}

// The caption of the control named `name` in the main window.
const std::string& Beschriftung(std::string_view name) {
    // The result is used without a check, so `name` must be one that TexteVon has texts for.
    return TexteVon(name)->text;
}

std::string Fehlerangabe(const Aufgabengroesse& g) {
    // The source is tested before the kind: with the automatic source, art still holds a value but
    // fehler is empty, and there would be no number to show.
    if (g.quelle == Fehlerquelle::Automatisch) {
        // As the button that chooses it reads: "(Fehler autom.)".
        return "(Fehler " +
               Beschriftung(kGroessenbedienung[0].knoepfe[std::size_t(Optionsknopf::Automatisch)]) +
               ")";
    }
    return g.art == Fehlerart::Absolut ? "(Fehler ± " + MitTrenner(g.fehler) + ")"
                                       : "(Fehler " + MitTrenner(g.fehler) + " %)";
}

std::string Angabe(const Aufgabengroesse& g) {
    return MitTrenner(g.wert) + " " + Fehlerangabe(g);
}

// What is to be computed, as the object of "Berechne".
const char* Gesucht(Ergebnisgitter seite) {
    switch (seite) {
    case Ergebnisgitter::Einzeln:
        return "die Fehler, die Grenzen und die Schwankungsbreite";
    case Ergebnisgitter::Summe:
        return "die Summe";
    case Ergebnisgitter::Differenz:
        return "die Differenz";
    case Ergebnisgitter::Produkt:
        return "das Produkt";
    case Ergebnisgitter::Quotient:
        return "den Quotienten";
    }
    return "";
}

// The caption of the page's tab: "Einzelne Größe", "Differenz".
const std::string& Seitenname(Ergebnisgitter seite) {
    // The page's enumerator value is the index, so kBlattnamen must stay in the order of
    // Ergebnisgitter.
    return Beschriftung(kBlattnamen[std::size_t(seite)].blatt);
}

} // namespace

int Groessenzahl(Ergebnisgitter seite) {
    return seite == Ergebnisgitter::Einzeln ? 1 : 2;
}

// Takes the parts strictly from left to right, dropping blanks between them: "Aufgabe 2 – 4711"
// shrinks to "2 – 4711", "– 4711" and "4711", and then to nothing.
std::optional<Aufgabencode> LiesAufgabencode(std::string_view text) {
    text = OhneLeerraum(text);
    if (NimmWort(text, "aufgabe")) {
        text = OhneLeerraum(text);
    }
    const std::optional<int> stufe = NimmZahl(text);
    text = OhneLeerraum(text);
    if (!stufe || !NimmStrich(text)) {
        return std::nullopt;
    }
    text = OhneLeerraum(text);
    const std::optional<int> nummer = NimmZahl(text);
    // NimmZahl has already refused numbers above 9999, so only the lower limit is tested here:
    // "2-0" fails on it. Text left after the number, as in "2-47a", fails too.
    if (!nummer || !OhneLeerraum(text).empty() || *stufe < kKleinsteStufe ||
        *stufe > kGroessteStufe || *nummer < kKleinsteNummer) {
        return std::nullopt;
    }
    return Aufgabencode{*stufe, *nummer};
}

std::string SchreibeAufgabencode(const Aufgabencode& code) {
    return std::to_string(code.stufe) + "-" + std::to_string(code.nummer);
}

Aufgabencode NeuerAufgabencode(int stufe, std::uint64_t zufall) {
    constexpr std::uint64_t kNummern = kGroessteNummer - kKleinsteNummer + 1;
    // The remainder is taken in 64 bits and is at most 9998, so the cast to int loses nothing:
    // 9998 gives number 9999, and 9999 gives 1.
    return {std::clamp(stufe, kKleinsteStufe, kGroessteStufe),
            kKleinsteNummer + int(zufall % kNummern)};
}

Eingabe AlsEingabe(const Aufgabengroesse& groesse) {
    return {MitTrenner(groesse.wert), MitTrenner(groesse.fehler), groesse.quelle, groesse.art};
}

std::string Aufgabentext(const Aufgabe& aufgabe) {
    std::string angaben = Angabe(aufgabe.groessen[0]);
    if (Groessenzahl(aufgabe.seite) == 2) {
        angaben += " und " + Angabe(aufgabe.groessen[1]);
    }
    return "Berechne für " + angaben + " " + Gesucht(aufgabe.seite) + ".";
}

std::string Aufgabenname(const Aufgabe& aufgabe) {
    return aufgabe.code ? "Aufgabe " + SchreibeAufgabencode(*aufgabe.code)
                        : "Aufgabe aus deinen Eingaben";
}

std::string Uebungstitel(Ergebnisgitter seite) {
    return "Üben: " + Seitenname(seite);
}

std::string Stufenname(int stufe) {
    switch (stufe) {
    case 1:
        return "Stufe 1: automatische Fehler";
    case 2:
        return "Stufe 2: absolute Fehler";
    case 3:
        return "Stufe 3: relative Fehler";
    case 4:
        return "Stufe 4: gemischt";
    default:
        return "";
    }
}
