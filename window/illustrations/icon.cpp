/*
 * Paints the program's icon from a character map held in the source. Each character of the map
 * stands for one pixel and is turned into a colour, then written at the same row and column of the
 * image, so changing the icon means changing characters.
 */
#include "icon.h"

#include <array>

namespace {

// Side of both the image and the map. The array type fixes only the number of rows, so each string
// must itself hold 32 characters, or the inner loop reads its terminator and beyond.
constexpr int kSeite = 32;

// One character a pixel, row 0 at the top: K black, . green, r red, b blue.
constexpr std::array<const char*, kSeite> kPixelkarte = {
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "K..............................K",
    "K..............................K", "K..............................K",
    "K..............................K", "K.....r........rrrr............K",
    "K....rr.......r....r...........K", "K...r.r............r...........K",
    "K.....r............r...........K", "K.....r............r...........K",
    "K.....r...........r............K", "K.....r..........r.............K",
    "K.....r.........r..............K", "K.....r........r...............K",
    "K.....r.....r.rrrrrr...........K", "K...........r..................K",
    "K...........r..................K", "K..............................K",
    "K..............................K", "K............b.................K",
    "K............b.................K", "K............b.................K",
    "K............b.bb...b.bb..bb...K", "K............bb..b..bb..bb..b..K",
    "K............b...b..b...b...b..K", "K............b...b..b...b...b..K",
    "K............b...b..b...b...b..K", "K............b...b..b...b...b..K",
    "K............b...b..b...b...b..K", "K..............................K",
    "K..............................K", "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
};

// Green has no case of its own: the dot, like any character without a case, ends in the default.
QRgb Farbe(char zeichen) {
    switch (zeichen) {
    case 'K':
        return qRgb(0x00, 0x00, 0x00);
    case 'r':
        return qRgb(0xFF, 0x00, 0x00);
    case 'b':
        return qRgb(0x00, 0x00, 0xFF);
    default:
        return qRgb(0x00, 0xFF, 0x00);
    }
}

} // namespace

QImage Programmsymbol() {
    QImage symbol(kSeite, kSeite, QImage::Format_RGB32);
    for (int y = 0; y < kSeite; ++y)
        for (int x = 0; x < kSeite; ++x)
            symbol.setPixel(x, y, Farbe(kPixelkarte[std::size_t(y)][x]));
    return symbol;
}
