#pragma once

#include "core/working.h"

#include <string>
#include <vector>

// The scale of the number line on which a page's quantities and result stand: one linear scale
// from the smallest lower bound to the largest upper bound, and a few round marks on it. Every
// position is a share of the scale's length, 0 at its left end and 1 at its right end, so that
// each view lays the same scale into a frame of its own.

// Where a bar's ends and its value lie: on the scale as shares of its length, or in a frame.
struct Balkenlage {
    double untere = 0;
    double wert = 0;
    double obere = 0;
};

// One round mark on the scale and its number text.
struct Skalenstrich {
    double anteil = 0;
    std::string text;
};

struct Strahlskala {
    std::vector<Balkenlage> balken;    // one for each bar, in order, as shares
    std::vector<Skalenstrich> striche; // from left to right
};

// Takes the bars of a page (Rechenwegseite::balken). Gives their places on one linear scale from
// the smallest lower bound (0) to the largest upper bound (1), values within bounds included; a
// scale of no length is widened evenly about its number, so that it lies in the middle. The
// marks are multiples of 1, 2 or 5 times a power of ten, about four over the scale, with their
// number texts (ZahlZuText, with the decimal separator in force). Nothing for no bars. Never
// fails for finite numbers, also at the ends of the extended range.
Strahlskala SkaliereStrahl(const std::vector<Strahlbalken>& balken);
