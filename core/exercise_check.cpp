#include "core/exercise_check.h"

#include "core/exercise_figures.h"
#include "core/figure_working.h"
#include "core/window_texts.h"
#include "decimal_rounding.h"
#include "decimal_separator.h"
#include "extended.h"
#include "floating_point_fault.h"
#include "grid_rows.h"
#include "number_text.h"
#include "quantity.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kGenugZiffern = 3;
constexpr int kFrueheZiffern = 2;
constexpr std::string_view kRichtig = "richtig";
constexpr std::string_view kFalsch = "falsch: ";

// ---- Numbers, exactly as written ----

// A decimal number as written: its value, the place of its last digit and its significant
// digits (from the first that is not 0 to the last written; none for 0).
struct Zahl {
    DecimalNumber wert;
    int stelle = 0;
    int ziffern = 0;
};

DecimalNumber OhneEndnullen(DecimalNumber x) {
    while (!x.digits.empty() && x.digits.back() == '0') {
        x.digits.pop_back();
        ++x.exponent;
    }
    if (x.digits.empty()) {
        x = {};
    }
    return x;
}

bool Gleich(const DecimalNumber& a, const DecimalNumber& b) {
    const DecimalNumber x = OhneEndnullen(a);
    const DecimalNumber y = OhneEndnullen(b);
    return x.negative == y.negative && x.digits == y.digits && x.exponent == y.exponent;
}

// A number worked out: as many places as its digits show.
Zahl AlsZahl(const DecimalNumber& x) {
    return {x, x.digits.empty() ? 0 : x.exponent, int(x.digits.size())};
}

std::string_view OhneLeerraum(std::string_view text) {
    constexpr std::string_view kLeer = " \t\u00a0";
    while (!text.empty()) {
        if (kLeer.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
        } else if (text.starts_with("\u00a0")) {
            text.remove_prefix(2);
        } else {
            break;
        }
    }
    while (!text.empty()) {
        if (text.back() == ' ' || text.back() == '\t') {
            text.remove_suffix(1);
        } else if (text.ends_with("\u00a0")) {
            text.remove_suffix(2);
        } else {
            break;
        }
    }
    return text;
}

// The text as a number text would write it: the typographic minus as "-", "e" as "E", and a 0
// before a leading mark (",5").
std::string Vereinheitlicht(std::string_view text, char trenner) {
    std::string t;
    if (text.starts_with("−")) {
        t = "-";
        text.remove_prefix(std::string_view("−").size());
    } else if (text.starts_with("-")) {
        t = "-";
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == trenner) {
        t += '0';
    }
    for (char c : text) {
        t += c == 'e' ? 'E' : c;
    }
    return t;
}

// A number as the pupil typed it, or as a grid cell shows it; nothing for any other text.
std::optional<Zahl> LiesZahltext(std::string_view roh, char trenner) {
    const std::string text = Vereinheitlicht(OhneLeerraum(roh), trenner);
    const std::optional<DecimalNumber> wert = parseNumberText(text, trenner);
    if (!wert) {
        return std::nullopt;
    }
    // The place is read off the text, for a 0 ("0,00") keeps it too.
    const std::size_t e = text.find('E');
    const std::string_view mantisse = std::string_view(text).substr(0, e);
    const std::size_t marke = mantisse.find(trenner);
    const int nachkomma = marke == std::string_view::npos ? 0 : int(mantisse.size() - marke - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return Zahl{*wert, exponent - nachkomma, int(wert->digits.size())};
}

// Whether t lies exactly halfway between two multiples of 10^stelle.
bool IstHalbe(const DecimalNumber& t, int stelle) {
    const DecimalNumber kurz = OhneEndnullen(t);
    return !kurz.digits.empty() && kurz.exponent == stelle - 1 && kurz.digits.back() == '5';
}

// Whether p is t rounded to the place of p's last digit, a tie either way.
bool Nahe(const Zahl& p, const Zahl& t) {
    if (Gleich(p.wert, roundToPlace(t.wert, p.stelle, Rounding::HalfAwayFromZero))) {
        return true;
    }
    return IstHalbe(t.wert, p.stelle) &&
           (Gleich(p.wert, roundToPlace(t.wert, p.stelle, Rounding::Down)) ||
            Gleich(p.wert, roundToPlace(t.wert, p.stelle, Rounding::Up)));
}

// At least three significant digits, or all of t's where it has fewer.
bool GenugZiffern(const Zahl& p, const Zahl& t) {
    return t.ziffern >= kGenugZiffern ? p.ziffern >= kGenugZiffern : p.stelle <= t.stelle;
}

bool Passt(const Zahl& p, const Zahl& t) {
    return GenugZiffern(p, t) && Nahe(p, t);
}

// Whether p agrees with t to t's first two significant digits only, not to three: a figure
// worked out from numbers rounded too early.
bool NurZweiZiffern(const Zahl& p, const Zahl& t) {
    if (t.wert.digits.empty() || p.wert.digits.empty()) {
        return false;
    }
    const auto stimmtBis = [&](int ziffern) {
        const int stelle = leadingPlace(t.wert) - (ziffern - 1);
        const Zahl gerundet{roundToPlace(p.wert, stelle, Rounding::HalfAwayFromZero), stelle,
                            ziffern};
        return Nahe(gerundet, t);
    };
    const int dritteStelle = leadingPlace(t.wert) - kFrueheZiffern;
    return p.stelle <= dritteStelle && stimmtBis(kFrueheZiffern) && !stimmtBis(kFrueheZiffern + 1);
}

Zahl Negiert(Zahl z) {
    if (!z.wert.digits.empty()) {
        z.wert.negative = !z.wert.negative;
    }
    return z;
}

// z / 10^potenz, or z · 10^-potenz, exactly.
Zahl Verschoben(const Zahl& z, int potenz) {
    return AlsZahl(shiftDown(z.wert, potenz));
}

// ---- Numbers worked out, as the arithmetic works ----

std::optional<Extended> AlsExtended(const Zahl& z) {
    const std::string text = std::string(z.wert.negative ? "-" : "") +
                             (z.wert.digits.empty() ? "0" : z.wert.digits) + "E" +
                             std::to_string(z.wert.exponent);
    try {
        return TextZuZahl(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// x as a grid cell would show it, and so with the digits a number text writes.
std::optional<Zahl> AlsGeschrieben(std::optional<Extended> x) {
    if (!x) {
        return std::nullopt;
    }
    return LiesZahltext(ZahlZuText(*x), Dezimaltrenner());
}

// The percentage that `anteil` makes of `wert`, by the rule of every relative figure
// (ProzentVomBetrag); nothing for the value 0.
std::optional<Extended> Prozent(Extended anteil, Extended wert) {
    try {
        return ProzentVomBetrag(anteil, wert);
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

// The absolute error of `wert` with `relativ` percent, by the quantity's own rule.
std::optional<Extended> AusRelativem(Extended wert, Extended relativ) {
    try {
        TGroesse g;
        g.Wert = SpeichereDouble(wert);
        g.RelativerFehler = SpeichereDouble(relativ);
        AusRelativemFehler(g);
        return Extended(g.AbsoluterFehler);
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

std::optional<Extended> Quotient(Extended a, Extended b) {
    try {
        return Dividiere(a, b);
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

// ---- Names and rules ----

bool IstProzent(int zeile) {
    return zeile == kZeileRelativerFehler || zeile == kZeileSchwankungsbreiteProzent;
}

const char* Genitiv(Ergebnisgitter seite) {
    switch (seite) {
    case Ergebnisgitter::Einzeln:
        return "";
    case Ergebnisgitter::Summe:
        return " der Summe";
    case Ergebnisgitter::Differenz:
        return " der Differenz";
    case Ergebnisgitter::Produkt:
        return " des Produkts";
    case Ergebnisgitter::Quotient:
        return " des Quotienten";
    }
    return "";
}

// "Obere Grenze der Differenz", "Relativer Fehler der Summe in %", "Untere Grenze".
std::string Name(Ergebnisgitter seite, int zeile) {
    std::string name = BenenneFigur(zeile);
    if (IstProzent(zeile)) {
        name.erase(name.size() - std::string_view(" in %").size());
    }
    return name + Genitiv(seite) + (IstProzent(zeile) ? " in %" : "");
}

const char* Verknuepfung(Ergebnisgitter seite) {
    switch (seite) {
    case Ergebnisgitter::Summe:
        return " + ";
    case Ergebnisgitter::Differenz:
        return " − ";
    case Ergebnisgitter::Produkt:
        return " · ";
    default:
        return " : ";
    }
}

std::string Eckenregel(Ergebnisgitter seite, bool obere) {
    if (seite == Ergebnisgitter::Produkt) {
        return std::string(obere ? "das größte" : "das kleinste") +
               " der vier Produkte O₁·O₂, O₁·U₂, U₁·O₂, U₁·U₂";
    }
    return std::string(obere ? "der größte" : "der kleinste") +
           " der vier Quotienten O₁ : O₂, O₁ : U₂, U₁ : O₂, U₁ : U₂";
}

// The value a percentage is taken of, as the working names it: its magnitude where it is
// negative.
std::string Bezugswert(bool negativ) {
    return negativ ? "|Größe|" : "Größe";
}

std::string RegelKombination(Ergebnisgitter seite, int zeile, bool negativ) {
    const bool ecken = seite == Ergebnisgitter::Produkt || seite == Ergebnisgitter::Quotient;
    switch (zeile) {
    case kZeileWert:
        return std::string("G₁") + Verknuepfung(seite) + "G₂";
    case kZeileObereGrenze:
        if (ecken) {
            return Eckenregel(seite, true);
        }
        return seite == Ergebnisgitter::Summe ? "O₁ + O₂" : "O₁ − U₂";
    case kZeileUntereGrenze:
        if (ecken) {
            return Eckenregel(seite, false);
        }
        return seite == Ergebnisgitter::Summe ? "U₁ + U₂" : "U₁ − O₂";
    case kZeileSchwankungsbreite:
        return "Obere Grenze − Untere Grenze";
    case kZeileAbsoluterFehler:
        return "Schwankungsbreite : 2";
    case kZeileRelativerFehler:
        return "Absoluter Fehler : " + Bezugswert(negativ) + " · 100";
    default:
        return "Schwankungsbreite : " + Bezugswert(negativ) + " · 100";
    }
}

// A quantity's value is never negative.
std::string RegelGroesse(const Aufgabengroesse& g, int zeile) {
    const bool relativ = g.quelle == Fehlerquelle::Manuell && g.art == Fehlerart::Relativ;
    switch (zeile) {
    case kZeileWert:
        return "der gegebene Wert";
    case kZeileAbsoluterFehler:
        if (g.quelle == Fehlerquelle::Automatisch) {
            return "eine halbe Einheit der letzten Ziffer der Größe";
        }
        return relativ ? "Größe · Relativer Fehler : 100" : "der gegebene Fehler";
    case kZeileRelativerFehler:
        return relativ ? "der gegebene Fehler" : "Absoluter Fehler : Größe · 100";
    case kZeileObereGrenze:
        return "Größe + Absoluter Fehler";
    case kZeileUntereGrenze:
        return "Größe − Absoluter Fehler";
    case kZeileSchwankungsbreite:
        return "2 · Absoluter Fehler";
    default:
        return "Schwankungsbreite : Größe · 100";
    }
}

// The rule of row `zeile`; `negativ` when Tovalin's value of the task is negative.
std::string Regel(const Aufgabe& aufgabe, int zeile, bool negativ) {
    return aufgabe.seite == Ergebnisgitter::Einzeln
               ? RegelGroesse(aufgabe.groessen[0], zeile)
               : RegelKombination(aufgabe.seite, zeile, negativ);
}

std::string Regeltext(const Aufgabe& aufgabe, int zeile, bool negativ) {
    return Name(aufgabe.seite, zeile) + " = " + Regel(aufgabe, zeile, negativ);
}

bool NegativerWert(const Musterloesung& muster) {
    return muster.Figur(kZeileWert).starts_with('-');
}

bool RelativGegeben(const Aufgabe& aufgabe) {
    const Aufgabengroesse& g = aufgabe.groessen[0];
    return aufgabe.seite == Ergebnisgitter::Einzeln && g.quelle == Fehlerquelle::Manuell &&
           g.art == Fehlerart::Relativ;
}

// The rows in the order Tovalin computes them.
std::array<int, kFigurenzahl> Rechenfolge(const Aufgabe& aufgabe) {
    if (aufgabe.seite != Ergebnisgitter::Einzeln) {
        return {kZeileWert,
                kZeileObereGrenze,
                kZeileUntereGrenze,
                kZeileSchwankungsbreite,
                kZeileAbsoluterFehler,
                kZeileRelativerFehler,
                kZeileSchwankungsbreiteProzent};
    }
    const bool relativ = RelativGegeben(aufgabe);
    return {kZeileWert,
            relativ ? kZeileRelativerFehler : kZeileAbsoluterFehler,
            relativ ? kZeileAbsoluterFehler : kZeileRelativerFehler,
            kZeileObereGrenze,
            kZeileUntereGrenze,
            kZeileSchwankungsbreite,
            kZeileSchwankungsbreiteProzent};
}

// Half a unit of the last digit, made a whole one: the value text's unit as an error text.
std::string GanzeEinheit(const std::string& wert) {
    const std::size_t marke = wert.find(',');
    const std::size_t nachkomma = marke == std::string::npos ? 0 : wert.size() - marke - 1;
    return nachkomma == 0 ? "1" : "0," + std::string(nachkomma - 1, '0') + "1";
}

// The task with the automatic error of the quantities in `welche` (bit i for quantity i + 1)
// typed by hand as a whole unit of the last digit.
Aufgabe MitGanzerEinheit(Aufgabe aufgabe, unsigned welche) {
    for (std::size_t i = 0; i < aufgabe.groessen.size(); ++i) {
        Aufgabengroesse& g = aufgabe.groessen[i];
        if ((welche >> i) & 1u) {
            g.quelle = Fehlerquelle::Manuell;
            g.art = Fehlerart::Absolut;
            g.fehler = GanzeEinheit(g.wert);
        }
    }
    return aufgabe;
}

// ---- The checker ----

// The pupil's text without blanks around it, and without the unit of a percentage, which the
// field's name already gives but a pupil may well type.
std::string Eintrag(std::string_view text, int zeile) {
    text = OhneLeerraum(text);
    if (IstProzent(zeile) && text.ends_with('%')) {
        text = OhneLeerraum(text.substr(0, text.size() - 1));
    }
    return std::string(text);
}

// One figure worked out from earlier ones: the pupil's where given, Tovalin's otherwise.
enum class Rechnung { Differenz, Haelfte, Doppelt, Summe, Prozent, AusRelativem };

struct Weg {
    Rechnung rechnung;
    std::vector<int> zeilen; // the operands' rows
};

struct Kandidat {
    std::optional<Zahl> zahl;
    std::string grund; // after "falsch: "
};

class Pruefer {
public:
    Pruefer(const Aufgabe& aufgabe, const Antworten& antworten)
        : aufgabe_(aufgabe), muster_(aufgabe), negativ_(NegativerWert(muster_)) {
        const char trenner = Dezimaltrenner();
        for (int zeile = kZeileWert; zeile <= kFigurenzahl; ++zeile) {
            texte_[zeile] = Eintrag(antworten[std::size_t(zeile - 1)], zeile);
            schueler_[zeile] = LiesZahltext(texte_[zeile], trenner);
            tovalin_[zeile] = LiesZahltext(muster_.Figur(zeile), trenner);
        }
        unsigned automatisch = 0;
        for (int i = 0; i < Groessenzahl(aufgabe.seite); ++i) {
            if (aufgabe.groessen[std::size_t(i)].quelle == Fehlerquelle::Automatisch) {
                automatisch |= 1u << i;
            }
        }
        for (unsigned welche = 1; welche <= automatisch; ++welche) {
            if ((welche & automatisch) == welche) {
                ganzeEinheit_.emplace_back(MitGanzerEinheit(aufgabe, welche));
            }
        }
    }

    Urteil Beurteile(int zeile) {
        const std::string& text = texte_[zeile];
        if (text.empty()) {
            return {};
        }
        const bool x = text == "x" || text == "X";
        if (!tovalin_[zeile]) {
            const std::string warum = muster_.Rechenweg(zeile);
            return x ? Richtig(kRichtig)
                     : Falsch("nicht berechenbar, trage x ein." +
                              (warum.empty() ? "" : " " + warum));
        }
        if (x) {
            return Falsch("berechenbar. " + Regeltext(aufgabe_, zeile, negativ_));
        }
        const std::optional<Zahl>& p = schueler_[zeile];
        if (!p) {
            return Falsch(KeineZahl(text));
        }
        const Zahl& t = *tovalin_[zeile];
        if (Passt(*p, t)) {
            stimmt_[zeile] = true;
            return Richtig(kRichtig);
        }
        for (const Weg& weg : Wege(zeile)) {
            std::vector<int> falsche;
            const std::optional<Zahl> eigene = Gerechnet(weg, falsche);
            if (eigene && Passt(*p, *eigene)) {
                return Richtig(falsche.empty() ? std::string(kRichtig) : Folgefehler(falsche));
            }
        }
        for (const Kandidat& kandidat : Kandidaten(zeile)) {
            if (kandidat.zahl && Passt(*p, *kandidat.zahl)) {
                return Falsch(kandidat.grund);
            }
        }
        if (Nahe(*p, t)) {
            return Falsch(t.ziffern >= kGenugZiffern
                              ? "zu stark gerundet, gib mindestens drei gültige Ziffern an."
                              : "zu stark gerundet, gib alle Ziffern an.");
        }
        if (NurZweiZiffern(*p, t)) {
            return Falsch("zu früh gerundet, nur die ersten zwei Ziffern stimmen.");
        }
        return Falsch(Regeltext(aufgabe_, zeile, negativ_));
    }

private:
    static Urteil Richtig(std::string_view beschreibung) {
        return {Wertung::Richtig, "✓", std::string(beschreibung)};
    }

    static Urteil Falsch(const std::string& grund) {
        return {Wertung::Falsch, "✗", std::string(kFalsch) + grund};
    }

    static std::string KeineZahl(const std::string& text) {
        const char trenner = Dezimaltrenner();
        const char andere = trenner == ',' ? '.' : ',';
        std::string getauscht = text;
        std::replace(getauscht.begin(), getauscht.end(), andere, trenner);
        if (getauscht != text && LiesZahltext(getauscht, trenner)) {
            return std::string("keine Zahl, das Dezimalzeichen ist „") + trenner + "“.";
        }
        return "keine Zahl.";
    }

    static std::string Folgefehler(const std::vector<int>& falsche) {
        std::string namen;
        for (std::size_t i = 0; i < falsche.size(); ++i) {
            namen += (i == 0 ? "" : " und ") + BenenneFigur(falsche[i]);
        }
        return std::string(kRichtig) + " (Folgefehler: richtig weitergerechnet mit " +
               (falsche.size() == 1 ? "deiner Angabe" : "deinen Angaben") + " für " + namen + ")";
    }

    Zahl Muster(int zeile) const { return *tovalin_[zeile]; }

    // Tovalin's figure of a quantity's column, as a number; nothing for "x" or an empty cell.
    std::optional<Extended> Operand(Groesse g, int zeile) const {
        const auto zahl = LiesZahltext(muster_.Operand(g, zeile), Dezimaltrenner());
        return zahl ? AlsExtended(*zahl) : std::nullopt;
    }

    // The operand of a route from row `zeile`: the pupil's number where given, else Tovalin's.
    // Notes the row in `falsche` when the pupil's number is not plainly right.
    std::optional<Extended> Eingang(int zeile, bool& vomSchueler, std::vector<int>& falsche) {
        if (schueler_[zeile]) {
            vomSchueler = true;
            if (!stimmt_[zeile]) {
                falsche.push_back(zeile);
            }
            return AlsExtended(*schueler_[zeile]);
        }
        return tovalin_[zeile] ? AlsExtended(*tovalin_[zeile]) : std::nullopt;
    }

    // The figure a route gives from the pupil's figures; nothing when none of them is the
    // pupil's (Tovalin's figure was judged already) or it cannot be worked out.
    std::optional<Zahl> Gerechnet(const Weg& weg, std::vector<int>& falsche) {
        bool vomSchueler = false;
        std::vector<Extended> werte;
        for (int zeile : weg.zeilen) {
            const std::optional<Extended> wert = Eingang(zeile, vomSchueler, falsche);
            if (!wert) {
                return std::nullopt;
            }
            werte.push_back(*wert);
        }
        if (!vomSchueler) {
            return std::nullopt;
        }
        return AlsGeschrieben(Rechne(weg.rechnung, werte));
    }

    static std::optional<Extended> Rechne(Rechnung rechnung, const std::vector<Extended>& w) {
        switch (rechnung) {
        case Rechnung::Differenz:
            return w[0] - w[1];
        case Rechnung::Haelfte:
            return w[0] / 2;
        case Rechnung::Doppelt:
            return w[0] * 2;
        case Rechnung::Summe:
            return w[0] + w[1];
        case Rechnung::Prozent:
            return Prozent(w[0], w[1]);
        case Rechnung::AusRelativem:
            return AusRelativem(w[0], w[1]);
        }
        return std::nullopt;
    }

    // The ways each figure is worked out from earlier ones, as the order above says.
    std::vector<Weg> Wege(int zeile) const {
        const bool einzeln = aufgabe_.seite == Ergebnisgitter::Einzeln;
        const bool relativ = RelativGegeben(aufgabe_);
        switch (zeile) {
        case kZeileAbsoluterFehler:
            if (!einzeln) {
                return {{Rechnung::Haelfte, {kZeileSchwankungsbreite}}};
            }
            if (relativ) {
                return {{Rechnung::AusRelativem, {kZeileWert, kZeileRelativerFehler}}};
            }
            return {};
        case kZeileRelativerFehler:
            if (relativ) {
                return {};
            }
            return {{Rechnung::Prozent, {kZeileAbsoluterFehler, kZeileWert}}};
        case kZeileObereGrenze:
            if (!einzeln) {
                return {};
            }
            return {{Rechnung::Summe, {kZeileWert, kZeileAbsoluterFehler}}};
        case kZeileUntereGrenze:
            if (!einzeln) {
                return {};
            }
            return {{Rechnung::Differenz, {kZeileWert, kZeileAbsoluterFehler}}};
        case kZeileSchwankungsbreite:
            if (!einzeln) {
                return {{Rechnung::Differenz, {kZeileObereGrenze, kZeileUntereGrenze}}};
            }
            return {{Rechnung::Doppelt, {kZeileAbsoluterFehler}},
                    {Rechnung::Differenz, {kZeileObereGrenze, kZeileUntereGrenze}}};
        case kZeileSchwankungsbreiteProzent:
            return {{Rechnung::Prozent, {kZeileSchwankungsbreite, kZeileWert}},
                    {Rechnung::Doppelt, {kZeileRelativerFehler}}};
        default:
            return {};
        }
    }

    // The pupil's figure of row `zeile` if given, for mistakes made with it.
    std::optional<Zahl> Eigene(int zeile) const { return schueler_[zeile]; }

    std::string Statt(int zeile, const std::string& falsch) const {
        return Name(aufgabe_.seite, zeile) + " ist " + Regel(aufgabe_, zeile, negativ_) +
               ", nicht " + falsch + ".";
    }

    // A percentage worked out by the pupil's route, without "· 100".
    std::optional<Zahl> OhneHundert(int anteilZeile) {
        std::vector<int> unbenutzt;
        const std::optional<Zahl> eigene =
            Gerechnet({Rechnung::Prozent, {anteilZeile, kZeileWert}}, unbenutzt);
        return eigene ? std::optional<Zahl>(Verschoben(*eigene, 2)) : std::nullopt;
    }

    // The typical mistakes for row `zeile`, in the order they are tried.
    std::vector<Kandidat> Kandidaten(int zeile) {
        const Ergebnisgitter seite = aufgabe_.seite;
        const bool einzeln = seite == Ergebnisgitter::Einzeln;
        const Zahl t = Muster(zeile);
        std::vector<Kandidat> k;
        const auto aus = [](std::optional<Extended> x) { return AlsGeschrieben(x); };

        // 1 to 4: the bounds.
        if (zeile == kZeileObereGrenze || zeile == kZeileUntereGrenze) {
            const bool obere = zeile == kZeileObereGrenze;
            const int andere = obere ? kZeileUntereGrenze : kZeileObereGrenze;
            k.push_back({tovalin_[andere], "Obere und untere Grenze sind vertauscht."});
            const auto o1 = Operand(Groesse::Eins, kZeileObereGrenze);
            const auto u1 = Operand(Groesse::Eins, kZeileUntereGrenze);
            const auto o2 = Operand(Groesse::Zwei, kZeileObereGrenze);
            const auto u2 = Operand(Groesse::Zwei, kZeileUntereGrenze);
            if (seite == Ergebnisgitter::Differenz && o1 && u1 && o2 && u2) {
                const Kandidat oo{aus(*o1 - *o2), Statt(zeile, "O₁ − O₂")};
                const Kandidat uu{aus(*u1 - *u2), Statt(zeile, "U₁ − U₂")};
                k.push_back(obere ? oo : uu);
                k.push_back(obere ? uu : oo);
            }
            const auto w1 = Operand(Groesse::Eins, kZeileWert);
            const auto w2 = Operand(Groesse::Zwei, kZeileWert);
            const auto e1 = Operand(Groesse::Eins, kZeileAbsoluterFehler);
            const auto e2 = Operand(Groesse::Zwei, kZeileAbsoluterFehler);
            if (seite == Ergebnisgitter::Produkt && w1 && w2 && e1 && e2) {
                const Extended produkt = *w1 * *w2;
                const Extended fehler = *e1 + *e2;
                k.push_back(
                    obere ? Kandidat{aus(produkt + fehler), Statt(zeile, "G₁ · G₂ + (E₁ + E₂)")}
                          : Kandidat{aus(produkt - fehler), Statt(zeile, "G₁ · G₂ − (E₁ + E₂)")});
            }
            if (seite == Ergebnisgitter::Quotient && o1 && u1 && o2 && u2) {
                k.push_back(obere ? Kandidat{aus(Quotient(*o1, *o2)), Statt(zeile, "O₁ : O₂")}
                                  : Kandidat{aus(Quotient(*u1, *u2)), Statt(zeile, "U₁ : U₂")});
            }
        }
        // 5: the absolute error of a combination from the operands' errors.
        if (zeile == kZeileAbsoluterFehler && !einzeln) {
            const auto e1 = Operand(Groesse::Eins, kZeileAbsoluterFehler);
            const auto e2 = Operand(Groesse::Zwei, kZeileAbsoluterFehler);
            if (e1 && e2 &&
                (seite == Ergebnisgitter::Summe || seite == Ergebnisgitter::Differenz)) {
                k.push_back({aus(*e1 - *e2), Statt(zeile, "E₁ − E₂")});
                k.push_back({aus(*e2 - *e1), Statt(zeile, "E₁ − E₂")});
            }
            if (e1 && e2 && seite == Ergebnisgitter::Produkt) {
                k.push_back({aus(*e1 * *e2), Statt(zeile, "E₁ · E₂")});
            }
        }
        // 6: the spread as the error, not twice it.
        if (zeile == kZeileSchwankungsbreite) {
            const std::string grund = "Die Schwankungsbreite ist doppelt so groß wie der "
                                      "absolute Fehler.";
            k.push_back({tovalin_[kZeileAbsoluterFehler], grund});
            k.push_back({Eigene(kZeileAbsoluterFehler), grund});
        }
        if (zeile == kZeileSchwankungsbreiteProzent) {
            const std::string grund = "Die Schwankungsbreite in % ist doppelt so groß wie der "
                                      "relative Fehler in %.";
            k.push_back({tovalin_[kZeileRelativerFehler], grund});
            k.push_back({Eigene(kZeileRelativerFehler), grund});
        }
        // 7: a percentage without · 100, or of the wrong value; the error from a relative
        // one without : 100.
        if (IstProzent(zeile) &&
            !(einzeln && RelativGegeben(aufgabe_) && zeile == kZeileRelativerFehler)) {
            const int anteil =
                zeile == kZeileRelativerFehler ? kZeileAbsoluterFehler : kZeileSchwankungsbreite;
            const std::string ohne = BenenneFigur(anteil) + " : " + Bezugswert(negativ_);
            k.push_back({Verschoben(t, 2), Statt(zeile, ohne)});
            k.push_back({OhneHundert(anteil), Statt(zeile, ohne)});
            if (!einzeln && tovalin_[anteil]) {
                const auto a = AlsExtended(*tovalin_[anteil]);
                for (const auto& [g, symbol] :
                     {std::pair{Groesse::Eins, "G₁"}, std::pair{Groesse::Zwei, "G₂"}}) {
                    const auto w = Operand(g, kZeileWert);
                    if (a && w) {
                        k.push_back(
                            {aus(Prozent(*a, *w)),
                             Statt(zeile, BenenneFigur(anteil) + " : " + symbol + " · 100")});
                    }
                }
            }
        }
        if (zeile == kZeileAbsoluterFehler && RelativGegeben(aufgabe_)) {
            k.push_back({Verschoben(t, -2), Statt(zeile, "Größe · Relativer Fehler")});
        }
        // 8: the automatic error as a whole unit.
        if (zeile != kZeileWert) {
            for (const Musterloesung& ganz : ganzeEinheit_) {
                k.push_back({LiesZahltext(ganz.Figur(zeile), Dezimaltrenner()),
                             "Der automatische Fehler ist eine halbe Einheit der letzten "
                             "Ziffer, nicht eine ganze."});
            }
        }
        // 9: the sign lost.
        if (!t.wert.digits.empty()) {
            k.push_back(
                {Negiert(t), t.wert.negative
                                 ? "Vorzeichen vergessen, " + Name(seite, zeile) + " ist negativ."
                                 : "falsches Vorzeichen, " + Name(seite, zeile) + " ist positiv."});
        }
        return k;
    }

    const Aufgabe& aufgabe_;
    Musterloesung muster_;
    bool negativ_; // Tovalin's value is negative
    std::vector<Musterloesung> ganzeEinheit_;
    // By row, index 1 to 7.
    std::array<std::string, kFigurenzahl + 1> texte_;
    std::array<std::optional<Zahl>, kFigurenzahl + 1> schueler_;
    std::array<std::optional<Zahl>, kFigurenzahl + 1> tovalin_;
    std::array<bool, kFigurenzahl + 1> stimmt_{};
};

std::string Zusammenfassung(int richtig, int leer) {
    std::string text =
        std::to_string(richtig) + " von " + std::to_string(kFigurenzahl) + " richtig";
    if (leer > 0) {
        text += ", " + std::to_string(leer) + " nicht ausgefüllt";
    }
    return text;
}

} // namespace

Pruefung Pruefe(const Aufgabe& aufgabe, const Antworten& antworten) {
    Pruefer pruefer(aufgabe, antworten);
    Pruefung pruefung;
    for (int zeile : Rechenfolge(aufgabe)) {
        pruefung.urteile[std::size_t(zeile - 1)] = pruefer.Beurteile(zeile);
    }
    int leer = 0;
    std::string falsche;
    for (int zeile = kZeileWert; zeile <= kFigurenzahl; ++zeile) {
        const Urteil& urteil = pruefung.urteile[std::size_t(zeile - 1)];
        if (urteil.wertung == Wertung::Richtig) {
            ++pruefung.richtig;
        } else if (urteil.wertung == Wertung::Leer) {
            ++leer;
        } else {
            falsche += (falsche.empty() ? "" : ", ") + BenenneFigur(zeile);
        }
    }
    pruefung.zusammenfassung = Zusammenfassung(pruefung.richtig, leer);
    pruefung.ansage =
        pruefung.zusammenfassung + "." + (falsche.empty() ? "" : " Falsch: " + falsche + ".");
    return pruefung;
}

std::string Tipp(const Aufgabe& aufgabe, int zeile) {
    if (zeile < kZeileWert || zeile > kFigurenzahl) {
        return "";
    }
    return Regeltext(aufgabe, zeile, NegativerWert(Musterloesung(aufgabe)));
}

std::string Feldname(int zeile) {
    const std::string name = BenenneFigur(zeile);
    return name.empty() ? "" : "Deine Lösung: " + name;
}

std::string Feldbeschriftung(int zeile) {
    if (zeile < kZeileWert || zeile > kFigurenzahl) {
        return "";
    }
    return Fenster().zeilenbeschriftungen[std::size_t(zeile - 1)];
}
