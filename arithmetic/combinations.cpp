#include "combinations.h"

#include "extended.h"
#include "floating_point_fault.h"
#include "grid_rows.h"
#include "number_text.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The order in which the seven cells are written, both for "x" and for figures.
constexpr int kSchreibfolge[] = {kZeileWert,
                                 kZeileObereGrenze,
                                 kZeileUntereGrenze,
                                 kZeileSchwankungsbreite,
                                 kZeileAbsoluterFehler,
                                 kZeileRelativerFehler,
                                 kZeileSchwankungsbreiteProzent};

void Schreibe(Zellen& gitter, int zeile, Extended x) {
    gitter.Schreibe(kSpalteKombination, zeile, ZahlZuText(x));
}

// The derived rows work on what the cells show, not on the unrounded results.
Extended Lies(const Zellen& gitter, int zeile) {
    return TextZuZahl(gitter.Lies(kSpalteKombination, zeile));
}

// Percent of the value that the figure in `zeile` makes; the figure's cell is read first.
Extended AnteilAmWert(const Zellen& gitter, int zeile) {
    const Extended anteil = Lies(gitter, zeile);
    return ProzentVomBetrag(anteil, Lies(gitter, kZeileWert));
}

void SchreibeNichtBerechenbar(Zellen& gitter) {
    for (int zeile : kSchreibfolge) {
        gitter.Schreibe(kSpalteKombination, zeile, kNichtBerechenbar);
    }
}

// Both percent rows divide by the value as its cell reads back. When that is 0 neither can be
// computed: both show "x", never an earlier figure, and the division's fault is given back.
std::optional<EMathError> SchreibeAnteile(Zellen& gitter) {
    try {
        Schreibe(gitter, kZeileRelativerFehler, AnteilAmWert(gitter, kZeileAbsoluterFehler));
        Schreibe(gitter, kZeileSchwankungsbreiteProzent,
                 AnteilAmWert(gitter, kZeileSchwankungsbreite));
    } catch (const EMathError& fehler) {
        for (int zeile : {kZeileRelativerFehler, kZeileSchwankungsbreiteProzent}) {
            gitter.Schreibe(kSpalteKombination, zeile, kNichtBerechenbar);
        }
        return fehler;
    }
    return std::nullopt;
}

// Writes value, bounds and the four figures derived from their texts, in the order of
// kSchreibfolge. Gives the fault of the percent rows, if any, once all seven cells are written.
std::optional<EMathError> SchreibeKombination(Zellen& gitter, Extended wert, Extended obere,
                                              Extended untere) {
    Schreibe(gitter, kZeileWert, wert);
    Schreibe(gitter, kZeileObereGrenze, obere);
    Schreibe(gitter, kZeileUntereGrenze, untere);
    const Extended gelesenObere = Lies(gitter, kZeileObereGrenze);
    Schreibe(gitter, kZeileSchwankungsbreite, gelesenObere - Lies(gitter, kZeileUntereGrenze));
    Schreibe(gitter, kZeileAbsoluterFehler, Lies(gitter, kZeileSchwankungsbreite) / 2);
    return SchreibeAnteile(gitter);
}

// Widens a stored figure exactly, so that the combination is computed in extended.
Extended Erweitert(double wert) {
    return wert;
}

// A quantity not given yet counts as 0 in the sum and the difference.
const TGroesse& OderNull(const std::optional<TGroesse>& g) {
    static const TGroesse kNull;
    return g ? *g : kNull;
}

struct Grenzen {
    Extended obere;
    Extended untere;
};

// The largest and the smallest of the four combinations of the bounds, each computed in extended
// from the stored doubles. With every lower bound above 0 these are O1 op O2 and U1 op U2 for the
// product, O1 / U2 and U1 / O2 for the quotient; a range reaching below 0 turns them round.
template <class Operation>
Grenzen Eckgrenzen(const TGroesse& g1, const TGroesse& g2, Operation operation) {
    const Extended ecken[] = {operation(Erweitert(g1.UntereGrenze), g2.UntereGrenze),
                              operation(Erweitert(g1.UntereGrenze), g2.ObereGrenze),
                              operation(Erweitert(g1.ObereGrenze), g2.UntereGrenze),
                              operation(Erweitert(g1.ObereGrenze), g2.ObereGrenze)};
    const auto [kleinste, groesste] = std::minmax_element(std::begin(ecken), std::end(ecken));
    return {*groesste, *kleinste};
}

} // namespace

std::optional<EMathError> BerechneSumme(const std::optional<TGroesse>& groesse1,
                                        const std::optional<TGroesse>& groesse2, Zellen& gitter) {
    const TGroesse& g1 = OderNull(groesse1);
    const TGroesse& g2 = OderNull(groesse2);
    return SchreibeKombination(gitter, Erweitert(g1.Wert) + g2.Wert,
                               Erweitert(g1.ObereGrenze) + g2.ObereGrenze,
                               Erweitert(g1.UntereGrenze) + g2.UntereGrenze);
}

std::optional<EMathError> BerechneDifferenz(const std::optional<TGroesse>& groesse1,
                                            const std::optional<TGroesse>& groesse2,
                                            Zellen& gitter) {
    const TGroesse& g1 = OderNull(groesse1);
    const TGroesse& g2 = OderNull(groesse2);
    return SchreibeKombination(gitter, Erweitert(g1.Wert) - g2.Wert,
                               Erweitert(g1.ObereGrenze) - g2.UntereGrenze,
                               Erweitert(g1.UntereGrenze) - g2.ObereGrenze);
}

std::optional<EMathError> BerechneProdukt(const std::optional<TGroesse>& g1,
                                          const std::optional<TGroesse>& g2, Zellen& gitter) {
    // The bounds come from the four corners, whatever their signs: only a missing factor stops it.
    if (!g1 || !g2) {
        SchreibeNichtBerechenbar(gitter);
        return std::nullopt;
    }
    const Grenzen grenzen = Eckgrenzen(*g1, *g2, std::multiplies<Extended>());
    return SchreibeKombination(gitter, Erweitert(g1->Wert) * g2->Wert, grenzen.obere,
                               grenzen.untere);
}

std::optional<EMathError> BerechneQuotient(const std::optional<TGroesse>& g1,
                                           const std::optional<TGroesse>& g2, Zellen& gitter) {
    // A divisor range that reaches 0 holds divisors as near 0 as you like: no bounds. A dividend
    // of 0 is no obstacle.
    if (!g1 || !g2 || g2->Wert == 0 || g2->UntereGrenze <= 0 || g2->ObereGrenze == 0) {
        SchreibeNichtBerechenbar(gitter);
        return std::nullopt;
    }
    // The guard has ruled out every zero divisor, so these divisions cannot fault.
    const Grenzen grenzen = Eckgrenzen(*g1, *g2, std::divides<Extended>());
    return SchreibeKombination(gitter, Erweitert(g1->Wert) / g2->Wert, grenzen.obere,
                               grenzen.untere);
}
