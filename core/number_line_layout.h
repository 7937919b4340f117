#pragma once

#include "core/number_line_scale.h"
#include "core/working.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The number line of a page laid out in a frame, for any view that draws it: one bar for each
// quantity and the result from its lower to its upper bound, its value marked across it, each
// end and the value labelled with the grid's number texts, the names on the left; beneath them
// an axis with the round marks of the scale (SkaliereStrahl), and dotted lines from the frame's
// top down to the marks, broken where they would come near a label. Lengths are in the frame's
// units (a view's pixels or points); the text widths and the height of a line come from the
// view, which alone knows its font.

struct Rechteck {
    double links = 0;
    double oben = 0;
    double breite = 0;
    double hoehe = 0;

    double rechts() const { return links + breite; }
    double unten() const { return oben + hoehe; }
    bool operator==(const Rechteck&) const = default;
};

struct Strecke {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    bool operator==(const Strecke&) const = default;
};

// Where a text stands in its frame across; it is centred in the frame's height.
enum class Textausrichtung { Links, Rechts, Mitte };

struct Strahlbeschriftung {
    Rechteck rahmen; // as wide as the text, one line high
    std::string text;
    Textausrichtung ausrichtung = Textausrichtung::Links;
};

// One bar as drawn: its rectangle filled with its colour (0xRRGGBB) and outlined, and the mark
// of its value, a line across it that stands out above and below.
struct Balkenbild {
    Rechteck rahmen;
    Strecke wertstrich;
    std::uint32_t farbe = 0;
};

// The bars' colours in order: quantity 1, quantity 2, the result; a further bar takes the last.
inline constexpr std::array<std::uint32_t, 3> kBalkenfarben = {0x4682b4, 0x3ca05a, 0xdc7828};

struct Strahlplan {
    double zeile = 0; // the height of a line of text, as given
    double hoehe = 0; // of the whole line, StrahlhoeheInZeilen lines
    double links = 0; // the scale's ends and the axis
    double rechts = 0;
    double achse = 0;
    Strahlskala skala;
    std::vector<Balkenbild> balken;
    // Each mark's tick, down from the axis, in the scale's order; the axis itself.
    std::vector<Strecke> teilstriche;
    Strecke achsenlinie;
    // For each bar its name, lower bound, upper bound and value, then each mark's number.
    std::vector<Strahlbeschriftung> texte;
    std::vector<Strecke> hilfslinien; // dotted
    double wertstrichstaerke = 0;     // the pen of the value marks
    double punktstaerke = 0;          // the pen of the dotted lines: dots as long, twice apart
};

// The height of the number line of `balken` bars, in lines of text.
double StrahlhoeheInZeilen(std::size_t balken);

// The texts of the number line of `balken` whose widths PlaneStrahl takes, in the order of
// Strahlplan::texte: for each bar its name, lower bound text, upper bound text and value text,
// then the number text of each mark of SkaliereStrahl. None for no bars.
std::vector<std::string> Strahltexte(const std::vector<Strahlbalken>& balken);

// Takes the vertical line at `x` from `oben` to `unten`; gives its pieces that keep at least
// `luft` away from every rectangle of `frei`, from the top down; none when nothing is left.
std::vector<Strecke> Hilfslinie(double x, double oben, double unten,
                                const std::vector<Rechteck>& frei, double luft);

// Lays out the number line of `balken` in `rahmen`, from its top, for a line of text `zeile`
// high and the texts of Strahltexte as wide as `breiten` gives them, in that order (a width
// missing counts as 0). The scale leaves room for the names and the lower bounds on its left and
// the upper bounds on its right; it is at least one unit long however narrow the frame. The
// dotted lines keep a quarter of a line away from every label of the bars. Empty for no bars.
// Cannot fail.
Strahlplan PlaneStrahl(const std::vector<Strahlbalken>& balken, const Rechteck& rahmen,
                       double zeile, const std::vector<double>& breiten);

// What assistive technology hears of the number line: the bars' descriptions, joined by "; ".
std::string BeschreibeStrahl(const std::vector<Strahlbalken>& balken);
