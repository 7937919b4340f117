#include "core/number_line_scale.h"

#include "extended_format.h"
#include "leading_digits.h"
#include "number_text.h"

#include <algorithm>

namespace {

constexpr int kTeilstricheEtwa = 4;
constexpr int kHoechstensTeilstriche = 12;

// Halves keep the differences of values near the ends of the extended range finite.
class Massstab {
public:
    Massstab(Extended kleinste, Extended groesste)
        : halbeKleinste_(kleinste / 2), halbeSpanne_(groesste / 2 - kleinste / 2) {}

    double anteil(Extended wert) const {
        return double((wert / 2 - halbeKleinste_) / halbeSpanne_);
    }

private:
    Extended halbeKleinste_;
    Extended halbeSpanne_;
};

// The scale works with Extended's own operations and the number texts alone, so that its marks
// are the same wherever Extended is not the x87 unit's long double.

Extended Betrag(Extended x) {
    return x < 0 ? -x : x;
}

// 10^k rounded to extended, as the number text "1E<k>" reads.
Extended Zehnerpotenz(int k) {
    return TextZuZahl("1E" + std::to_string(k));
}

// The k with 10^k <= u < 10^(k+1), for a finite u > 0.
int Zehnerexponent(Extended u) {
    const ExtendedBits bits = bitsOf(u);
    const int binaer = lowestBitExponent(bits.biasedExponent) + kSignificandBits - 1;
    int k = floorLog10OfPowerOf2(binaer); // from the top bit of a normal u; below it otherwise
    while (Zehnerpotenz(k + 1) <= u) {
        ++k;
    }
    while (Zehnerpotenz(k) > u) {
        --k;
    }
    return k;
}

// The smallest whole number not below x, for a finite x.
Extended Aufgerundet(Extended x) {
    const ExtendedBits bits = bitsOf(x);
    const int niedrigstesBit = lowestBitExponent(bits.biasedExponent);
    if (niedrigstesBit >= 0 || bits.significand == 0) {
        return x; // whole already
    }
    const bool bruchteil = niedrigstesBit <= -kSignificandBits ||
                           (bits.significand << (kSignificandBits + niedrigstesBit)) != 0;
    const Extended ganz =
        niedrigstesBit <= -kSignificandBits ? 0 : Extended(bits.significand >> -niedrigstesBit);
    if (bits.negative) {
        return ganz == 0 ? -Extended{0} : -ganz;
    }
    return bruchteil ? ganz + 1 : ganz;
}

Extended RundeSchrittweite(Extended ungefaehr) {
    const Extended zehnerpotenz = Zehnerpotenz(Zehnerexponent(ungefaehr));
    const Extended faktor = ungefaehr / zehnerpotenz;
    const Extended rund = faktor < 1.5 ? 1 : faktor < 3.5 ? 2 : faktor < 7.5 ? 5 : 10;
    return rund * zehnerpotenz;
}

std::vector<Skalenstrich> Striche(Extended kleinste, Extended groesste, const Massstab& massstab) {
    const Extended schritt =
        RundeSchrittweite((groesste / 2 - kleinste / 2) / (kTeilstricheEtwa / 2));
    std::vector<Skalenstrich> striche;
    const Extended erster = Aufgerundet(kleinste / schritt) * schritt;
    Extended vorher = 0;
    for (int i = 0; i < kHoechstensTeilstriche; ++i) {
        Extended wert = (erster / 2 + i * (schritt / 2)) * 2;
        if (wert > groesste + schritt / 1e9) { // a mark on the end despite rounding
            break;
        }
        if (i > 0 && wert == vorher) {
            continue; // a step below the resolution of the numbers
        }
        vorher = wert;
        if (Betrag(wert) < schritt / 1e9) {
            wert = 0; // no "-0" and no rest of a sum that should be 0
        }
        striche.push_back({massstab.anteil(wert), ZahlZuText(wert)});
    }
    return striche;
}

} // namespace

Strahlskala SkaliereStrahl(const std::vector<Strahlbalken>& balken) {
    if (balken.empty()) {
        return {};
    }
    Extended kleinste = balken.front().untere;
    Extended groesste = balken.front().obere;
    for (const Strahlbalken& b : balken) {
        kleinste = std::min({kleinste, b.untere, b.wert});
        groesste = std::max({groesste, b.obere, b.wert});
    }
    if (kleinste == groesste) {
        const Extended rand = kleinste == 0 ? 1 : Betrag(kleinste) / 10;
        kleinste -= rand;
        groesste += rand;
    }
    const Massstab massstab(kleinste, groesste);
    Strahlskala skala;
    for (const Strahlbalken& b : balken) {
        skala.balken.push_back(
            {massstab.anteil(b.untere), massstab.anteil(b.wert), massstab.anteil(b.obere)});
    }
    skala.striche = Striche(kleinste, groesste, massstab);
    return skala;
}
