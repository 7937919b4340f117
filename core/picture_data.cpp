#include "core/picture_data.h"

#include "core/window_texts.h"

#include <initializer_list>

namespace {

using Farbwert = std::uint32_t;

// The fills every picture shares.
constexpr Farbwert kHintergrund = 0xD4D0C8;
constexpr Farbwert kWertGelb = 0xFFCC33;
constexpr Farbwert kFehlerRot = 0xFF0033;
constexpr Farbwert kWertSchwarz = 0x000000;
constexpr Farbwert kGrenzOrange = 0xFF6633;
constexpr Farbwert kProduktOrange = 0xFF6600;
constexpr Farbwert kBandKante = 0xF08A46;

// The edge of a bar blends into the background, so each picture picks the set that suits its
// colours.
struct Kantenfarben {
    Farbwert blass;  // next to yellow, and the bottom row
    Farbwert fehler; // above and beside an error block
    Farbwert linie;  // above a value line
    Farbwert grenze; // above a boundary line
};
constexpr Kantenfarben kKantensatz1{0xDFCE9F, 0xF04867, 0x6A6864, 0xDFB29F};
constexpr Kantenfarben kKantensatz2{0xD5D0C5, 0xE48A98, 0xA09D98, 0xD5CDC5};

// What a rectangle of a bar shape is painted with; the edges depend on the set.
enum class Farbe { Blass, Fehlerkante, Linienkante, Grenzkante, Gelb, Rot, Schwarz, Grenze };

// Inclusive pixel ranges, relative to the shape's outer top-left corner.
struct Rechteck {
    int x0, y0, x1, y1;
    Farbe farbe;
};
using Form = std::initializer_list<Rechteck>;

// The single bar: 466 wide.
constexpr Form kFormS = {
    {0, 0, 465, 25, Farbe::Blass},        {430, 0, 465, 24, Farbe::Fehlerkante},
    {448, 0, 448, 0, Farbe::Linienkante}, {1, 1, 429, 24, Farbe::Gelb},
    {430, 1, 464, 24, Farbe::Rot},        {448, 1, 448, 24, Farbe::Schwarz},
};

// Quantity 1 in the sum and the difference: 266 wide, error block at the right.
constexpr Form kFormA = {
    {0, 0, 265, 25, Farbe::Blass},       {246, 0, 265, 24, Farbe::Fehlerkante},
    {245, 0, 245, 0, Farbe::Grenzkante}, {255, 0, 255, 0, Farbe::Linienkante},
    {1, 1, 244, 24, Farbe::Gelb},        {245, 1, 245, 24, Farbe::Grenze},
    {246, 1, 264, 24, Farbe::Rot},       {255, 1, 255, 24, Farbe::Schwarz},
};

// Quantity 2 in the sum: 200 wide, error block at the left.
constexpr Form kFormB = {
    {0, 0, 199, 25, Farbe::Blass},    {0, 0, 14, 24, Farbe::Fehlerkante},
    {7, 0, 7, 0, Farbe::Linienkante}, {15, 0, 15, 0, Farbe::Grenzkante},
    {1, 1, 14, 24, Farbe::Rot},       {7, 1, 7, 24, Farbe::Schwarz},
    {15, 1, 15, 24, Farbe::Grenze},   {16, 1, 198, 24, Farbe::Gelb},
};

// Quantity 2 in the difference: 200 wide, error block at the right.
constexpr Form kFormC = {
    {0, 0, 199, 25, Farbe::Blass},       {185, 0, 199, 24, Farbe::Fehlerkante},
    {184, 0, 184, 0, Farbe::Grenzkante}, {192, 0, 192, 0, Farbe::Linienkante},
    {1, 1, 183, 24, Farbe::Gelb},        {184, 1, 184, 24, Farbe::Grenze},
    {185, 1, 198, 24, Farbe::Rot},       {192, 1, 192, 24, Farbe::Schwarz},
};

struct PlatzierteForm {
    const Form& form;
    int x, y;
};

Farbwert Wert(Farbe farbe, const Kantenfarben& kanten) {
    switch (farbe) {
    case Farbe::Blass:
        return kanten.blass;
    case Farbe::Fehlerkante:
        return kanten.fehler;
    case Farbe::Linienkante:
        return kanten.linie;
    case Farbe::Grenzkante:
        return kanten.grenze;
    case Farbe::Gelb:
        return kWertGelb;
    case Farbe::Rot:
        return kFehlerRot;
    case Farbe::Schwarz:
        return kWertSchwarz;
    case Farbe::Grenze:
        return kGrenzOrange;
    }
    return kHintergrund;
}

std::vector<Bildflaeche> Hintergrund() {
    return {{0, 0, kBildBreite - 1, kBildHoehe - 1, kHintergrund}};
}

std::vector<Bildflaeche> Formen(const Kantenfarben& kanten,
                                std::initializer_list<PlatzierteForm> formen) {
    std::vector<Bildflaeche> flaechen = Hintergrund();
    for (const PlatzierteForm& p : formen)
        for (const Rechteck& r : p.form)
            flaechen.push_back(
                {p.x + r.x0, p.y + r.y0, p.x + r.x1, p.y + r.y1, Wert(r.farbe, kanten)});
    return flaechen;
}

// The product is a rectangle of the lower bounds inside the band of the upper bounds, not bars.
std::vector<Bildflaeche> Produkt() {
    std::vector<Bildflaeche> flaechen = Hintergrund();
    flaechen.insert(flaechen.end(), {
                                        {186, 5, 457, 115, kBandKante},
                                        {186, 5, 427, 90, kKantensatz1.blass},
                                        {442, 5, 442, 5, kKantensatz1.linie},
                                        {186, 103, 186, 103, kKantensatz1.linie},
                                        {187, 6, 456, 114, kProduktOrange},
                                        {187, 6, 427, 90, kWertGelb},
                                        {442, 6, 442, 102, kWertSchwarz},
                                        {187, 103, 441, 103, kWertSchwarz},
                                    });
    return flaechen;
}

} // namespace

std::vector<Bildflaeche> Flaechen(Schaubild bild) {
    switch (bild) {
    case Schaubild::Einzeln:
        return Formen(kKantensatz1, {{kFormS, 103, 47}});
    case Schaubild::Summe:
        return Formen(kKantensatz2,
                      {{kFormA, 103, 2}, {kFormB, 369, 29}, {kFormA, 103, 66}, {kFormB, 332, 93}});
    case Schaubild::Differenz:
        return Formen(kKantensatz1,
                      {{kFormA, 185, 2}, {kFormC, 230, 29}, {kFormA, 185, 66}, {kFormC, 268, 93}});
    case Schaubild::Produkt:
        return Produkt();
    }
    return Hintergrund();
}

const char* Bildname(Schaubild bild) {
    Ergebnisgitter seite = Ergebnisgitter::Einzeln;
    switch (bild) {
    case Schaubild::Einzeln:
        break;
    case Schaubild::Summe:
        seite = Ergebnisgitter::Summe;
        break;
    case Schaubild::Differenz:
        seite = Ergebnisgitter::Differenz;
        break;
    case Schaubild::Produkt:
        seite = Ergebnisgitter::Produkt;
        break;
    }
    return kBlattnamen[std::size_t(seite)].bild;
}
