#include "entry_reader.h"

#include "decimal_separator.h"
#include "extended.h"
#include "floating_point_fault.h"
#include "number_text.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

constexpr int kGueltig = 0;
constexpr int kUngueltig = -1;

constexpr double kHalbeEinheit = 0.5;
const Extended kZehn = 10;

// How the reading of a text ends.
enum class Befund {
    Gueltig,
    Leer,
    Minus,
    AnderesDezimalzeichen,
    Leerzeichen,
    Zehnerpotenz,
    AnderesZeichen,
    ZuGross,
};

struct Lesung {
    Befund befund = Befund::Gueltig;
    double wert = 0; // when valid
};

// The text's value rounded to double, or nothing when the conversion refuses the text or the
// value is too large for a finite double.
std::optional<double> WertAlsDouble(std::string_view text) {
    try {
        return SpeichereDouble(TextZuZahl(text));
    } catch (const EConvertError&) {
        return std::nullopt;
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The first character that is neither a digit nor the first decimal mark; npos when there is
// none.
std::size_t ErstesFremdesZeichen(std::string_view text, char trenner) {
    const std::size_t marke = text.find(trenner);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != marke && !IstZiffer(text[i])) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The blanks a pupil may type or paste between digits: ASCII white space, the no-break space
// and the thin spaces that set off thousands.
bool BeginntMitLeerzeichen(std::string_view rest) {
    constexpr std::array<std::string_view, 9> kLeerzeichen = {
        " ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u2009", "\u202F"};
    for (std::string_view leer : kLeerzeichen) {
        if (rest.starts_with(leer)) {
            return true;
        }
    }
    return false;
}

// An "E" after the number that is followed by an exponent: an optional sign and digits.
bool IstExponent(std::string_view text, std::size_t i) {
    if (i == 0 || (text[i] != 'E' && text[i] != 'e')) {
        return false;
    }
    std::size_t ziffer = i + 1;
    if (ziffer < text.size() && (text[ziffer] == '+' || text[ziffer] == '-')) {
        ++ziffer;
    }
    return ziffer < text.size() && IstZiffer(text[ziffer]);
}

Befund BefundDesZeichens(std::string_view text, std::size_t i, char trenner) {
    const std::string_view rest = text.substr(i);
    if (i == 0 && (rest.starts_with('-') || rest.starts_with("\u2212"))) {
        return Befund::Minus;
    }
    if (text[i] == (trenner == ',' ? '.' : ',')) {
        return Befund::AnderesDezimalzeichen;
    }
    if (BeginntMitLeerzeichen(rest)) {
        return Befund::Leerzeichen;
    }
    if (IstExponent(text, i)) {
        return Befund::Zehnerpotenz;
    }
    return Befund::AnderesZeichen;
}

// The one reading behind LiesZahl and GrundDerAblehnung. The digit test comes before the
// conversion: digits with at most one mark are never negative, so a text that passes it is
// refused only when it is empty or too large, and every refusal has its reason.
Lesung Lies(std::string_view text, char trenner) {
    if (const std::size_t fremd = ErstesFremdesZeichen(text, trenner);
        fremd != std::string_view::npos) {
        return {BefundDesZeichens(text, fremd, trenner)};
    }
    if (text.empty()) {
        return {Befund::Leer};
    }
    const std::optional<double> wert = WertAlsDouble(text);
    if (!wert) {
        return {Befund::ZuGross};
    }
    return {Befund::Gueltig, *wert};
}

// Half a unit of the last digit: 0.5 divided by 10 once per character after the first mark,
// each quotient stored as a double before the next division. From 6 digits on this lies a unit
// or two above the double nearest to 5E-(n+1); the number text is the same. It only shrinks, so
// it cannot overflow, and below the double range it ends as a subnormal or 0.
double AutomatischerFehler(std::string_view text, char trenner) {
    const std::size_t marke = text.find(trenner);
    const std::size_t stellen = marke == std::string_view::npos ? 0 : text.size() - marke - 1;
    double fehler = kHalbeEinheit;
    for (std::size_t i = 0; i < stellen && fehler != 0; ++i) {
        fehler = static_cast<double>(fehler / kZehn);
    }
    return fehler;
}

} // namespace

int LiesZahl(std::string_view text, double& wert, double& autoFehler) noexcept {
    wert = 0;
    // The entry's decimal mark is the separator the numbers are written with, as in the
    // conversion.
    const char trenner = Dezimaltrenner();
    const Lesung lesung = Lies(text, trenner);
    if (lesung.befund != Befund::Gueltig) {
        return kUngueltig;
    }
    wert = lesung.wert;
    autoFehler = AutomatischerFehler(text, trenner);
    return kGueltig;
}

std::string GrundDerAblehnung(std::string_view text) {
    const char trenner = Dezimaltrenner();
    switch (Lies(text, trenner).befund) {
    case Befund::Gueltig:
        return "";
    case Befund::Leer:
        return "Eine Zahl eingeben.";
    case Befund::Minus:
        return "Negative Größen werden nicht eingegeben.";
    case Befund::AnderesDezimalzeichen:
        return std::string("Dezimalzeichen ist „") + trenner + "“.";
    case Befund::Leerzeichen:
        return "Ohne Leerzeichen eingeben.";
    case Befund::Zehnerpotenz:
        return std::string("Zehnerpotenzen ausschreiben, z. B. 150000 statt 1") + trenner + "5E5.";
    case Befund::AnderesZeichen:
        return "Nur Ziffern und ein Dezimalzeichen.";
    case Befund::ZuGross:
        return "Zahl zu groß.";
    }
    return "";
}
