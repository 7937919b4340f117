// The window's core on any sequence of events, as a view could send them: typing any bytes into
// the four entry fields, entering and leaving fields, moves from field to field, the radio
// choices the view can make (a button that is shown and not yet selected) and changes of the
// decimal separator to any byte. After every answer: no exception has escaped, the hint is one
// of the window's texts, a fault is one of the three messages, the error controls are those of
// the selected source and kind, every figure cell is empty, "x" (in a combination column) or a
// number text under the separator in force that reads back to itself, each quantity's columns
// show its record, a refusal changes no cell, an acceptance without a fault fills every
// combination, a separator change re-spells the cells and nothing else, the working of every cell
// can be given, and the floating-point control words are as they were.

#include "core/separator_change.h"
#include "core/window_core.h"
#include "fuzz_input.h"
#include "grid_rows.h"
#include "number_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fpu_control.h>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <xmmintrin.h>

namespace {

const std::string kHinweisTab = "Weiter mit <TAB> - Taste!";
const std::string kHinweisUngueltig = "Gültige Zahlen eingeben!";
const std::array<std::string, 3> kMeldungen = {
    "Gleitkommadivision durch Null", "Ungültige Gleitkommaoperation", "Gleitkommaüberlauf"};

// The input read from the front; an exhausted input gives zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool leer() const { return pos_ >= size_; }
    std::uint8_t naechstes() { return leer() ? 0 : data_[pos_++]; }
    // A length byte; 255 is followed by two more bytes of a longer length, for the entries of
    // hundreds of digits that leave the double range.
    std::size_t laenge() {
        const std::size_t kurz = naechstes();
        if (kurz < 255) {
            return kurz;
        }
        const std::size_t hoch = naechstes();
        return hoch << 8 | naechstes();
    }
    std::string text(std::size_t n) {
        n = std::min(n, size_ - std::min(pos_, size_));
        std::string t(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return t;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// What the view holds: the texts of the entry fields and the selected buttons.
struct Ansicht {
    std::array<Eintragstexte, 2> texte = {Eintragstexte{"", "0"}, Eintragstexte{"", "0"}};
    std::array<Fehlerquelle, 2> quelle = {Fehlerquelle::Automatisch, Fehlerquelle::Automatisch};
    std::array<Fehlerart, 2> art = {Fehlerart::Absolut, Fehlerart::Absolut};
};

using Alle = std::vector<std::string>; // every cell of every grid, headings and row 8 included

constexpr int kSpalten = 4;
constexpr int kZeilen = 9;

std::size_t Stelle(Ergebnisgitter gitter, int spalte, int zeile) {
    return (std::size_t(gitter) * kSpalten + std::size_t(spalte)) * kZeilen + std::size_t(zeile);
}

Alle AlleZellen(const Fensterkern& kern) {
    Alle alle(kErgebnisgitter.size() * kSpalten * kZeilen);
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        for (int spalte = 0; spalte < kSpalten; ++spalte) {
            for (int zeile = 0; zeile < kZeilen; ++zeile) {
                alle[Stelle(gitter, spalte, zeile)] = kern.Gitter(gitter).Lies(spalte, zeile);
            }
        }
    }
    return alle;
}

bool IstFigurenzelle(Ergebnisgitter gitter, int spalte, int zeile) {
    return spalte >= 1 && spalte < Spaltenzahl(gitter) && zeile >= kZeileWert &&
           zeile <= kZeileSchwankungsbreiteProzent;
}

// The figures of a record by grid row.
std::array<double, 7> NachZeilen(const TGroesse& g) {
    return {g.Wert,         g.AbsoluterFehler,   g.RelativerFehler,         g.ObereGrenze,
            g.UntereGrenze, g.Schwankungsbreite, g.SchwankungsbreiteProzent};
}

bool IstZahltext(const std::string& text, char trenner) {
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && c != '-' && c != 'E' && c != trenner) {
            return false;
        }
    }
    try {
        return ZahlZuText(TextZuZahl(text)) == text;
    } catch (const EConvertError&) {
        return false;
    }
}

Fehleranzeige Erwartet(Fehlerquelle quelle, Fehlerart art) {
    const bool manuell = quelle == Fehlerquelle::Manuell;
    return {manuell, manuell && art == Fehlerart::Relativ, manuell};
}

// One input's run: the core, the view around it, and what the checks keep from one answer to
// the next.
class Lauf {
public:
    // A fresh core under ",", as the desktop starts under a German locale; the separator is the
    // process's, so each run sets it first.
    Lauf() {
        _FPU_GETCW(x87_);
        sse_ = _mm_getcsr() & ~_MM_EXCEPT_MASK;
        Pruefe(kern_.TrennerGeaendert(','));
    }

    // Typing changes a field's text and nothing else.
    void Tippe(Groesse g, bool fehlerFeld, std::string text) {
        Eintragstexte& texte = ansicht_.texte[std::size_t(g)];
        (fehlerFeld ? texte.fehler : texte.wert) = std::move(text);
    }

    void Betrete() {
        const Antwort antwort = kern_.FeldBetreten();
        Pruefe(antwort);
        require(antwort.hinweis == kHinweisTab && !antwort.fehlermeldung);
    }

    void Verlasse(Groesse g) {
        VerlasseMit(g, [&] { return kern_.FeldVerlassen(g, ansicht_.texte[std::size_t(g)]); });
    }

    // One of the buttons of `g` that the view can press for a change: the other source button,
    // and in manual mode the other kind button.
    void Waehle(Groesse g, std::uint8_t auswahl) {
        const std::size_t i = std::size_t(g);
        Optionsknopf knopf;
        if (ansicht_.quelle[i] == Fehlerquelle::Automatisch) {
            knopf = Optionsknopf::Manuell;
            ansicht_.quelle[i] = Fehlerquelle::Manuell;
        } else if (auswahl % 2 == 0) {
            knopf = Optionsknopf::Automatisch;
            ansicht_.quelle[i] = Fehlerquelle::Automatisch;
        } else {
            const bool absolut = ansicht_.art[i] == Fehlerart::Absolut;
            knopf = absolut ? Optionsknopf::Relativ : Optionsknopf::Absolut;
            ansicht_.art[i] = absolut ? Fehlerart::Relativ : Fehlerart::Absolut;
        }
        VerlasseMit(g, [&] { return kern_.KnopfGewaehlt(g, knopf, ansicht_.texte[i]); });
    }

    // Only the mark changes: the same cells with the new one, the records, hint and error
    // controls as they were.
    void Trenne(char trenner) {
        const char neu = TrennerOderPunkt(trenner);
        Alle erwartet = zellen_;
        for (std::string& text : erwartet) {
            std::ranges::replace(text, kern_.Trenner(), neu);
        }
        const auto figuren1 = NachZeilen(kern_.Werte(Groesse::Eins));
        const auto figuren2 = NachZeilen(kern_.Werte(Groesse::Zwei));
        const std::string hinweis = hinweis_;
        const Antwort antwort = kern_.TrennerGeaendert(trenner);
        require(kern_.Trenner() == neu);
        zahltexte_.clear();
        Pruefe(antwort);
        require(zellen_ == erwartet && antwort.hinweis == hinweis && !antwort.fehlermeldung);
        require(NachZeilen(kern_.Werte(Groesse::Eins)) == figuren1 &&
                NachZeilen(kern_.Werte(Groesse::Zwei)) == figuren2);
    }

    // The working of every cell and page, as a view asks for it: a figure has a working, an
    // empty cell none.
    void PruefeRechenweg() const {
        const Erklaerungen erklaerung = kern_.Erklaerung();
        for (Ergebnisgitter gitter : kErgebnisgitter) {
            for (int spalte = 1; spalte < Spaltenzahl(gitter); ++spalte) {
                for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
                    const std::string weg = erklaerung.Rechenweg(gitter, spalte, zeile);
                    require(weg.empty() == zellen_[Stelle(gitter, spalte, zeile)].empty());
                }
                erklaerung.ZuverlaessigeStellen(gitter, spalte);
            }
            erklaerung.Rechenweg(gitter);
        }
        erklaerung.Eingabetext(Groesse::Eins);
        erklaerung.Eingabetext(Groesse::Zwei);
    }

private:
    // Leaving a field of `g`, by itself or after a choice of its buttons: a refusal changes
    // nothing but the hint (and the error controls), and after a fault the hint stays cleared.
    template <class Ereignis> void VerlasseMit(Groesse g, Ereignis&& ereignis) {
        const Alle vorher = zellen_;
        const auto figuren = NachZeilen(kern_.Werte(g));
        const Antwort antwort = ereignis();
        Pruefe(antwort);
        if (antwort.hinweis == kHinweisUngueltig) {
            require(!antwort.fehlermeldung && zellen_ == vorher);
            require(NachZeilen(kern_.Werte(g)) == figuren);
            return;
        }
        require(antwort.hinweis.empty());
        if (!antwort.fehlermeldung) {
            // Accepted: all four combinations stand, as figures or "x".
            for (Ergebnisgitter gitter : kErgebnisgitter) {
                for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
                    require(gitter == Ergebnisgitter::Einzeln ||
                            !zellen_[Stelle(gitter, kSpalteKombination, zeile)].empty());
                }
            }
        }
    }

    // What holds after every answer.
    void Pruefe(const Antwort& antwort) {
        require(antwort.hinweis.empty() || antwort.hinweis == kHinweisTab ||
                antwort.hinweis == kHinweisUngueltig);
        if (antwort.fehlermeldung) {
            require(std::ranges::find(kMeldungen, *antwort.fehlermeldung) != kMeldungen.end());
        }
        for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
            const std::size_t i = std::size_t(g);
            require(kern_.Quelle(g) == ansicht_.quelle[i] && kern_.Art(g) == ansicht_.art[i]);
            require(antwort.anzeige[i] == Erwartet(ansicht_.quelle[i], ansicht_.art[i]));
        }
        hinweis_ = antwort.hinweis;
        zellen_ = AlleZellen(kern_);
        PruefeZellen();
        fpu_control_t x87;
        _FPU_GETCW(x87);
        require(x87 == x87_ && (_mm_getcsr() & ~_MM_EXCEPT_MASK) == sse_);
    }

    void PruefeZellen() {
        const char trenner = kern_.Trenner();
        for (Ergebnisgitter gitter : kErgebnisgitter) {
            for (int spalte = 0; spalte < kSpalten; ++spalte) {
                for (int zeile = 0; zeile < kZeilen; ++zeile) {
                    const std::string& text = zellen_[Stelle(gitter, spalte, zeile)];
                    if (!IstFigurenzelle(gitter, spalte, zeile)) {
                        require(text.empty()); // headings are the view's, row 8 stays empty
                        continue;
                    }
                    const bool x = spalte == kSpalteKombination && text == kNichtBerechenbar;
                    if (text.empty() || x || zahltexte_.contains(text)) {
                        continue;
                    }
                    require(IstZahltext(text, trenner));
                    zahltexte_.insert(text);
                }
            }
        }
        // Each quantity's column, in every grid that shows it, is its record; empty while the
        // record is still all 0.
        for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
            const auto figuren = NachZeilen(kern_.Werte(g));
            const bool leer = zellen_[Stelle(Ergebnisgitter::Summe, Spalte(g), kZeileWert)].empty();
            for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
                const double figur = figuren[std::size_t(zeile - kZeileWert)];
                require(!leer || figur == 0);
                const std::string erwartet = leer ? "" : ZahlZuText(static_cast<Extended>(figur));
                for (Ergebnisgitter gitter : kErgebnisgitter) {
                    if (ZeigtGroesse(gitter, g)) {
                        require(zellen_[Stelle(gitter, Spalte(g), zeile)] == erwartet);
                    }
                }
            }
        }
    }

    Fensterkern kern_;
    Ansicht ansicht_;
    Alle zellen_;         // as the last answer left them
    std::string hinweis_; // likewise
    // The texts already found to be number texts under the separator in force; most cells
    // stay as they were from one event to the next.
    std::set<std::string> zahltexte_;
    fpu_control_t x87_;
    unsigned sse_;
};

enum Art { Tippen, Betreten, Verlassen, Wechseln, Knopf, Trennen, kArten };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    Lauf lauf;
    while (!bytes.leer()) {
        const std::uint8_t befehl = bytes.naechstes();
        const Groesse g = (befehl & 0x10) != 0 ? Groesse::Zwei : Groesse::Eins;
        switch (befehl % kArten) {
        case Tippen: {
            const bool fehlerFeld = (bytes.naechstes() & 1) != 0;
            lauf.Tippe(g, fehlerFeld, bytes.text(bytes.laenge()));
            break;
        }
        case Betreten:
            lauf.Betrete();
            break;
        case Verlassen:
            lauf.Verlasse(g);
            break;
        case Wechseln:
            // From one field straight to another: the exit first, then the entry's hint.
            lauf.Verlasse(g);
            lauf.Betrete();
            break;
        case Knopf:
            lauf.Waehle(g, bytes.naechstes());
            break;
        case Trennen:
            lauf.Trenne(static_cast<char>(bytes.naechstes()));
            break;
        }
    }
    lauf.PruefeRechenweg();
    return 0;
}
