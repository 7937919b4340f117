// The window's core on any sequence of events, as a view could send them: typing any bytes into
// the four entry fields, entering and leaving fields, moves from field to field, the radio
// choices the view can make (a button that is shown and not yet selected) and changes of the
// decimal separator to any byte. After every answer: no exception has escaped, the hint is one
// of the window's texts, a fault is one of the three messages, the error controls are those of
// the selected source and kind, and the floating-point control words are as they were. The
// cells: every figure cell is empty, "x" or a number text under the separator in force that
// reads back to itself; a quantity's columns are empty while it has no record and then show its
// record, "x" only for a percentage (rows 3 and 7) of the value 0; every combination column is
// empty while neither quantity has a record and then full, all "x" for a product or
// quotient without both quantities and for a quotient whose divisor's lower bound is at or below
// 0, else "x" in rows 3 and 7 exactly when its value reads 0; bounds lie around the value and
// spread, errors and percentages are never negative.
// The events: entering a field changes the hint only. Leaving one, by itself or after a radio
// choice, is refused exactly when the entry reader refuses the value text or, with the manual
// source, the error text; a refusal changes no cell and no record and gives the reader's reason
// for each refused field and none for the others. An acceptance clears the reasons and sets the
// record from the texts entered, unless the figures overflow, which only a manual error can make
// and which leaves record and cells as they were; its fault otherwise comes from the value 0
// first, then from the first combination whose value reads 0. The other quantity's record and
// reasons stay. A separator change re-spells the cells and gives the reasons for the texts last
// refused anew, read from the re-spelt texts under the new mark, each naming it where a reason
// names a mark; it changes nothing else. At the end the working of every cell and page can be
// given, and a page gives the reasons for a quantity whose fields still hold the texts refused,
// and else notes a quantity once taken exactly when its fields hold texts other than those taken.

#include "core/separator_change.h"
#include "core/window_core.h"
#include "core/window_texts.h"
#include "entry_reader.h"
#include "fuzz_input.h"
#include "grid_rows.h"
#include "number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fpu_control.h>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <xmmintrin.h>

namespace {

const std::string kHinweisTab = "Weiter mit <TAB> - Taste!";
const std::string kHinweisUngueltig = "Gültige Zahlen eingeben!";
const std::string kDurchNull = "Gleitkommadivision durch Null";
const std::string kUngueltigeOperation = "Ungültige Gleitkommaoperation";
const std::string kUeberlauf = "Gleitkommaüberlauf";
const std::array<std::string, 3> kMeldungen = {kDurchNull, kUngueltigeOperation, kUeberlauf};
const std::string kX = kNichtBerechenbar;

// Whether `grund` is one of the entry reader's reasons for refusing `text` under the mark
// `trenner`, and the one its rule gives where the text alone decides: an empty text; a text of
// digits and at most one mark (too large, then); a minus sign at the start; an ASCII letter other
// than "E" as the first character that is neither a digit nor the first mark.
bool PasstGrund(std::string_view text, const std::string& grund, char trenner) {
    const std::string marke(1, trenner);
    const std::string leer = "Eine Zahl eingeben.";
    const std::string negativ = "Negative Größen werden nicht eingegeben.";
    const std::string nurZiffern = "Nur Ziffern und ein Dezimalzeichen.";
    const std::string zuGross = "Zahl zu groß.";
    const std::array<std::string, 7> gruende = {
        leer,
        negativ,
        "Dezimalzeichen ist „" + marke + "“.",
        "Ohne Leerzeichen eingeben.",
        "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1" + marke + "5E5.",
        nurZiffern,
        zuGross};
    if (std::ranges::find(gruende, grund) == gruende.end()) {
        return false;
    }
    if (text.empty()) {
        return grund == leer;
    }
    const std::size_t ersteMarke = text.find(trenner);
    std::size_t fremd = 0;
    while (fremd < text.size() &&
           (fremd == ersteMarke || (text[fremd] >= '0' && text[fremd] <= '9'))) {
        ++fremd;
    }
    if (fremd == text.size()) {
        return grund == zuGross;
    }
    if (text[0] == '-') {
        return grund == negativ;
    }
    const char c = text[fremd];
    if (((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && c != 'E' && c != 'e') {
        return grund == nurZiffern;
    }
    return grund != leer && grund != zuGross;
}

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
constexpr std::array kGroessen = {Groesse::Eins, Groesse::Zwei};
constexpr std::array kKombinationen = {Ergebnisgitter::Summe, Ergebnisgitter::Differenz,
                                       Ergebnisgitter::Produkt, Ergebnisgitter::Quotient};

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

bool IstProzentzeile(int zeile) {
    return zeile == kZeileRelativerFehler || zeile == kZeileSchwankungsbreiteProzent;
}

// The figures of a record by grid row, none for a record not yet set.
using Figuren = std::array<std::optional<double>, 7>;
std::optional<Figuren> NachZeilen(const std::optional<TGroesse>& g) {
    if (!g) {
        return std::nullopt;
    }
    return Figuren{
        g->Wert,         g->AbsoluterFehler,   g->RelativerFehler,         g->ObereGrenze,
        g->UntereGrenze, g->Schwankungsbreite, g->SchwankungsbreiteProzent};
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

// The fault of a percentage of 0: of 0 itself an invalid operation, else a division by zero.
const std::string& FehlerDerNull(bool anteilNull) {
    return anteilNull ? kUngueltigeOperation : kDurchNull;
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
        const Antwort antwort = kern_.TrennerGeaendert(',');
        Pruefe(antwort);
        require(antwort.hinweis.empty() && !antwort.fehlermeldung);
        require(antwort.ablehnung[0] == Ablehnung{} && antwort.ablehnung[1] == Ablehnung{});
        require(!kern_.Werte(Groesse::Eins) && !kern_.Werte(Groesse::Zwei));
    }

    // Typing changes a field's text and nothing else.
    void Tippe(Groesse g, bool fehlerFeld, std::string text) {
        Eintragstexte& texte = ansicht_.texte[std::size_t(g)];
        (fehlerFeld ? texte.fehler : texte.wert) = std::move(text);
    }

    // Only the hint changes.
    void Betrete() {
        const Stand vorher = Jetzt();
        const Antwort antwort = kern_.FeldBetreten();
        Pruefe(antwort);
        require(antwort.hinweis == kHinweisTab && !antwort.fehlermeldung);
        const Stand jetzt = Jetzt();
        require(!zellenGeaendert_ && jetzt.werte == vorher.werte &&
                jetzt.ablehnung == vorher.ablehnung);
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
    // controls as they were. The entries the core keeps are spelt anew as well, and so are the
    // fields, as both views spell them anew; the reasons for the texts refused are those of the
    // re-spelt texts under the new mark, which they name.
    void Trenne(char trenner) {
        const char neu = TrennerOderPunkt(trenner);
        const char alt = kern_.Trenner();
        const auto neuGeschrieben = [&](std::string& text) {
            text = TextMitTrenner(text, alt, neu);
        };
        for (std::size_t i = 0; i < kGroessen.size(); ++i) {
            neuGeschrieben(ansicht_.texte[i].wert);
            neuGeschrieben(ansicht_.texte[i].fehler);
            if (abgelehnt_[i]) {
                neuGeschrieben(abgelehnt_[i]->wert);
                neuGeschrieben(abgelehnt_[i]->fehler);
            }
            if (genommen_[i]) {
                neuGeschrieben(genommen_[i]->wertText);
                neuGeschrieben(genommen_[i]->fehlerText);
            }
        }
        Alle erwartet = zellen_;
        for (std::string& text : erwartet) {
            std::ranges::replace(text, kern_.Trenner(), neu);
        }
        const Stand vorher = Jetzt();
        const Antwort antwort = kern_.TrennerGeaendert(trenner);
        require(kern_.Trenner() == neu);
        zahltexte_.clear();
        Pruefe(antwort);
        require(zellen_ == erwartet && !antwort.fehlermeldung);
        const Stand jetzt = Jetzt();
        require(jetzt.werte == vorher.werte && jetzt.hinweis == vorher.hinweis);
        for (std::size_t i = 0; i < kGroessen.size(); ++i) {
            PruefeGruende(i, antwort.ablehnung[i]);
        }
    }

    // The working of every cell and page, as a view asks for it: a figure or "x" has a working,
    // an empty cell none, and an empty column no reliable digits; the notes of each page.
    void PruefeRechenweg() const {
        const Erklaerungen erklaerung = kern_.Erklaerung();
        for (Ergebnisgitter gitter : kErgebnisgitter) {
            for (int spalte = 1; spalte < Spaltenzahl(gitter); ++spalte) {
                bool leer = true;
                for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
                    const std::string weg = erklaerung.Rechenweg(gitter, spalte, zeile);
                    const bool zelleLeer = zellen_[Stelle(gitter, spalte, zeile)].empty();
                    require(weg.empty() == zelleLeer);
                    leer = leer && zelleLeer;
                }
                require(!leer || !erklaerung.ZuverlaessigeStellen(gitter, spalte));
            }
            erklaerung.Rechenweg(gitter);
            PruefeHinweise(gitter, kern_.Rechenweg(gitter, ansicht_.texte).hinweise);
        }
        erklaerung.Eingabetext(Groesse::Eins);
        erklaerung.Eingabetext(Groesse::Zwei);
    }

private:
    // What an event may leave as it was besides the cells: both records, both quantities'
    // reasons and the hint.
    struct Stand {
        std::array<std::optional<Figuren>, 2> werte;
        std::array<Ablehnung, 2> ablehnung;
        std::string hinweis;
    };

    Stand Jetzt() const {
        return {{NachZeilen(kern_.Werte(Groesse::Eins)), NachZeilen(kern_.Werte(Groesse::Zwei))},
                ablehnung_,
                hinweis_};
    }

    // Leaving a field of `g`, by itself or after a choice of its buttons, judged by the entry
    // reader as the core must judge it: the value text always, the error text with the manual
    // source only.
    template <class Ereignis> void VerlasseMit(Groesse g, Ereignis&& ereignis) {
        const std::size_t i = std::size_t(g);
        const std::size_t andere = 1 - i;
        const Eintragstexte texte = ansicht_.texte[i];
        const bool manuell = ansicht_.quelle[i] == Fehlerquelle::Manuell;
        double wert = 0, autoFehler = 0, fehler = 0, unbenutzt = 0;
        const bool wertGueltig = LiesZahl(texte.wert, wert, autoFehler) == 0;
        const bool fehlerGueltig = !manuell || LiesZahl(texte.fehler, fehler, unbenutzt) == 0;
        const Stand vorher = Jetzt();

        const Antwort antwort = ereignis();
        Pruefe(antwort);
        const Stand jetzt = Jetzt();
        require(jetzt.werte[andere] == vorher.werte[andere] &&
                jetzt.ablehnung[andere] == vorher.ablehnung[andere]);
        const Ablehnung& grund = antwort.ablehnung[i];

        if (!wertGueltig || !fehlerGueltig) {
            // Refused: the hint and a reason at each refused field, nothing else.
            require(antwort.hinweis == kHinweisUngueltig && !antwort.fehlermeldung);
            require(!zellenGeaendert_ && jetzt.werte[i] == vorher.werte[i]);
            require(wertGueltig == grund.wert.empty() && fehlerGueltig == grund.fehler.empty());
            abgelehnt_[i] = texte;
            PruefeGruende(i, grund);
            return;
        }
        require(antwort.hinweis.empty() && grund == Ablehnung{});
        abgelehnt_[i].reset();
        if (antwort.fehlermeldung == kUeberlauf) {
            // The automatic error is at most half a unit and cannot carry a value past the
            // double range; nothing of the entry is taken.
            require(manuell && !zellenGeaendert_ && jetzt.werte[i] == vorher.werte[i]);
            return;
        }
        // Taken: the record holds what was entered, also for the value 0.
        const std::optional<TGroesse>& neu = kern_.Werte(g);
        require(neu && neu->Wert == wert);
        if (!manuell) {
            require(neu->AbsoluterFehler == autoFehler);
        } else if (ansicht_.art[i] == Fehlerart::Absolut) {
            require(neu->AbsoluterFehler == fehler);
        } else {
            require(neu->RelativerFehler == fehler);
        }
        genommen_[i] = Eingabe{texte.wert, texte.fehler, ansicht_.quelle[i], ansicht_.art[i]};
        PruefeWerte(*neu, manuell && ansicht_.art[i] == Fehlerart::Relativ);
        require(antwort.fehlermeldung == ErwarteteMeldung(*neu));
    }

    // A record just set: only the percentages of the value 0 are none, the spread in percent
    // always, the relative error unless it was entered; the bounds lie around the value, and
    // neither the value, an error, the spread nor a percentage is negative.
    static void PruefeWerte(const TGroesse& w, bool relativEingegeben) {
        require(w.SchwankungsbreiteProzent.has_value() == (w.Wert != 0));
        require(w.RelativerFehler.has_value() == (w.Wert != 0 || relativEingegeben));
        require(w.Wert >= 0 && w.AbsoluterFehler >= 0 && w.Schwankungsbreite >= 0);
        require(w.UntereGrenze <= w.Wert && w.Wert <= w.ObereGrenze);
        require(w.RelativerFehler.value_or(0) >= 0 && w.SchwankungsbreiteProzent.value_or(0) >= 0);
    }

    // The fault of an accepted entry: the record's percentages of the value 0 first, then the
    // percent rows of the first combination, in grid order, whose value reads 0.
    std::optional<std::string> ErwarteteMeldung(const TGroesse& neu) const {
        if (neu.Wert == 0) {
            return FehlerDerNull(neu.AbsoluterFehler == 0);
        }
        for (Ergebnisgitter gitter : kKombinationen) {
            const std::string& wert = zellen_[Stelle(gitter, kSpalteKombination, kZeileWert)];
            if (wert != kX && TextZuZahl(wert) == 0) {
                return FehlerDerNull(
                    TextZuZahl(
                        zellen_[Stelle(gitter, kSpalteKombination, kZeileAbsoluterFehler)]) == 0);
            }
        }
        return std::nullopt;
    }

    // The reasons `grund` of quantity `i`: for each of the texts it was refused for when last
    // left, the entry reader's reason under the separator in force, which names that mark where a
    // reason names one; none for a text not refused or not judged, and none at all once taken.
    void PruefeGruende(std::size_t i, const Ablehnung& grund) const {
        if (!abgelehnt_[i]) {
            require(grund == Ablehnung{});
            return;
        }
        const char trenner = kern_.Trenner();
        const auto passt = [trenner](const std::string& text, const std::string& warum) {
            return warum == GrundDerAblehnung(text) &&
                   (warum.empty() || PasstGrund(text, warum, trenner));
        };
        const bool manuell = ansicht_.quelle[i] == Fehlerquelle::Manuell;
        require(passt(abgelehnt_[i]->wert, grund.wert));
        require(manuell ? passt(abgelehnt_[i]->fehler, grund.fehler) : grund.fehler.empty());
    }

    // What holds after every answer.
    void Pruefe(const Antwort& antwort) {
        require(antwort.hinweis.empty() || antwort.hinweis == kHinweisTab ||
                antwort.hinweis == kHinweisUngueltig);
        if (antwort.fehlermeldung) {
            require(std::ranges::find(kMeldungen, *antwort.fehlermeldung) != kMeldungen.end());
        }
        for (Groesse g : kGroessen) {
            const std::size_t i = std::size_t(g);
            require(kern_.Quelle(g) == ansicht_.quelle[i] && kern_.Art(g) == ansicht_.art[i]);
            require(antwort.anzeige[i] == Erwartet(ansicht_.quelle[i], ansicht_.art[i]));
            require(kern_.Anzeige(g) == antwort.anzeige[i]);
        }
        hinweis_ = antwort.hinweis;
        ablehnung_ = antwort.ablehnung;
        Alle zellen = AlleZellen(kern_);
        zellenGeaendert_ = zellen != zellen_;
        zellen_ = std::move(zellen);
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
                    if (text.empty() || text == kX || zahltexte_.contains(text)) {
                        continue;
                    }
                    require(IstZahltext(text, trenner));
                    zahltexte_.insert(text);
                }
            }
        }
        for (Groesse g : kGroessen) {
            PruefeGroesse(g);
        }
        for (Ergebnisgitter gitter : kKombinationen) {
            PruefeKombination(gitter);
        }
    }

    // Each quantity's column, in every grid that shows it, is its record: empty while it has none,
    // "x" for a figure that is none, every other figure finite.
    void PruefeGroesse(Groesse g) const {
        const std::optional<Figuren> figuren = NachZeilen(kern_.Werte(g));
        for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
            std::string erwartet;
            if (figuren) {
                const std::optional<double>& figur = (*figuren)[std::size_t(zeile - kZeileWert)];
                erwartet = figur ? ZahlZuText(static_cast<Extended>(*figur)) : kX;
                require(!figur || std::isfinite(*figur));
            }
            // Only a percentage of the value 0 cannot be computed.
            require(erwartet != kX || (IstProzentzeile(zeile) && (*figuren)[0] == 0));
            for (Ergebnisgitter gitter : kErgebnisgitter) {
                if (ZeigtGroesse(gitter, g)) {
                    require(zellen_[Stelle(gitter, Spalte(g), zeile)] == erwartet);
                }
            }
        }
    }

    // Column 3 of a two-quantity grid: empty while neither quantity has a record, then all seven
    // cells written; all "x" where the combination has no bounds, else "x" exactly in the percent
    // rows of a value that reads 0, the bounds around the value, and no error, spread or
    // percentage below 0.
    void PruefeKombination(Ergebnisgitter gitter) const {
        const std::optional<TGroesse>& g1 = kern_.Werte(Groesse::Eins);
        const std::optional<TGroesse>& g2 = kern_.Werte(Groesse::Zwei);
        std::array<std::string, 8> t; // by row
        for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
            t[std::size_t(zeile)] = zellen_[Stelle(gitter, kSpalteKombination, zeile)];
        }
        const auto alle = [&](const std::string& text) {
            return std::all_of(t.begin() + 1, t.end(), [&](const auto& s) { return s == text; });
        };
        if (!g1 && !g2) {
            require(alle(""));
            return;
        }
        const bool beide = g1 && g2;
        const bool ohneGrenzen =
            (gitter == Ergebnisgitter::Produkt && !beide) ||
            (gitter == Ergebnisgitter::Quotient && (!beide || g2->UntereGrenze <= 0));
        if (ohneGrenzen) {
            require(alle(kX));
            return;
        }
        for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
            require(!t[std::size_t(zeile)].empty());
            require(IstProzentzeile(zeile) || t[std::size_t(zeile)] != kX);
        }
        const auto zahl = [&](int zeile) { return TextZuZahl(t[std::size_t(zeile)]); };
        const bool null = zahl(kZeileWert) == 0;
        for (int zeile : {kZeileRelativerFehler, kZeileSchwankungsbreiteProzent}) {
            require((t[std::size_t(zeile)] == kX) == null);
            require(null || zahl(zeile) >= 0);
        }
        require(zahl(kZeileUntereGrenze) <= zahl(kZeileWert) &&
                zahl(kZeileWert) <= zahl(kZeileObereGrenze));
        require(zahl(kZeileAbsoluterFehler) >= 0 && zahl(kZeileSchwankungsbreite) >= 0);
    }

    // The notes of the page of `gitter`: each begins with the name of a quantity the page shows.
    // A quantity whose fields still hold the texts last refused has each of its reasons noted;
    // any other that has been taken has notes exactly when its fields hold other texts than
    // those taken (the error text counting with the manual source only).
    void PruefeHinweise(Ergebnisgitter gitter, const std::vector<std::string>& hinweise) const {
        for (const std::string& hinweis : hinweise) {
            require(std::ranges::any_of(kGroessen, [&](Groesse g) {
                return ZeigtGroesse(gitter, g) && hinweis.starts_with(Groessenname(g) + ": ");
            }));
        }
        for (Groesse g : kGroessen) {
            if (!ZeigtGroesse(gitter, g)) {
                continue;
            }
            const std::size_t i = std::size_t(g);
            const Eintragstexte& jetzt = ansicht_.texte[i];
            const bool manuell = ansicht_.quelle[i] == Fehlerquelle::Manuell;
            const auto gleich = [&](const std::string& wert, const std::string& fehler) {
                return jetzt.wert == wert && (!manuell || jetzt.fehler == fehler);
            };
            const Ablehnung& grund = ablehnung_[i];
            const bool nochAbgelehnt = (!grund.wert.empty() || !grund.fehler.empty()) &&
                                       gleich(abgelehnt_[i]->wert, abgelehnt_[i]->fehler);
            std::vector<std::string> eigene;
            for (const std::string& hinweis : hinweise) {
                if (hinweis.starts_with(Groessenname(g) + ": ")) {
                    eigene.push_back(hinweis);
                }
            }
            if (nochAbgelehnt) {
                for (const std::string& warum : {grund.wert, grund.fehler}) {
                    require(warum.empty() || std::ranges::any_of(eigene, [&](const auto& h) {
                                return h.ends_with(warum);
                            }));
                }
            } else if (genommen_[i]) {
                require(eigene.empty() == gleich(genommen_[i]->wertText, genommen_[i]->fehlerText));
            }
        }
    }

    Fensterkern kern_;
    Ansicht ansicht_;
    Alle zellen_;                        // as the last answer left them
    bool zellenGeaendert_ = false;       // by the last answer
    std::string hinweis_;                // likewise
    std::array<Ablehnung, 2> ablehnung_; // likewise
    // The texts of each quantity refused when it was last left; none once taken.
    std::array<std::optional<Eintragstexte>, 2> abgelehnt_;
    std::array<std::optional<Eingabe>, 2> genommen_; // each quantity's entry last taken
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
