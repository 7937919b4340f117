#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The fixed pictures beneath the result grids as data, without a toolkit, so that every view
// paints the same pixels: each is kBildBreite x kBildHoehe pixels, a list of filled rectangles
// painted in order over the background. The quotient has none.
inline constexpr int kBildBreite = 657;
inline constexpr int kBildHoehe = 121;

enum class Schaubild { Einzeln, Summe, Differenz, Produkt };
inline constexpr std::array kSchaubilder = {Schaubild::Einzeln, Schaubild::Summe,
                                            Schaubild::Differenz, Schaubild::Produkt};

// One filled rectangle: inclusive pixel ranges, colour as 0xRRGGBB.
struct Bildflaeche {
    int x0, y0, x1, y1;
    std::uint32_t farbe;

    bool operator==(const Bildflaeche&) const = default;
};

// The rectangles of `bild` in painting order; the first covers the whole picture with the
// background. Cannot fail.
std::vector<Bildflaeche> Flaechen(Schaubild bild);

// The name of the picture's control in the window: "imEinzeln", "imSumme", ...
const char* Bildname(Schaubild bild);
