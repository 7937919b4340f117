#pragma once

#include "cells.h"
#include "entry_reader.h"
#include "memory_cells.h"
#include "quantity.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records and grid columns as the arithmetic's and the core's tests set them up.

// A quantity as the window sets it from a value text with the automatic error.
inline TGroesse Automatisch(const char* text) {
    double wert = 0;
    double autoFehler = 0;
    EXPECT_EQ(LiesZahl(text, wert, autoFehler), 0) << text;
    TGroesse g;
    SetzeGroesse(g, wert, autoFehler, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut);
    return g;
}

inline TGroesse Manuell(double wert, double fehler, Fehlerart art) {
    TGroesse g;
    SetzeGroesse(g, wert, 0, fehler, Fehlerquelle::Manuell, art);
    return g;
}

inline Spaltentexte LiesSpalte(const Zellen& gitter, int spalte) {
    Spaltentexte texte;
    for (int zeile = 1; zeile <= 7; ++zeile) {
        texte[zeile - 1] = gitter.Lies(spalte, zeile);
    }
    return texte;
}

inline Spaltentexte Spalte3(const Zellen& gitter) {
    return LiesSpalte(gitter, 3);
}

inline void FuelleSpalte3(Zellen& gitter, const std::string& text) {
    for (int zeile = 1; zeile <= 7; ++zeile) {
        gitter.Schreibe(3, zeile, text);
    }
}

// Records every access, to see the order of writes and reads.
class Protokoll final : public Zellen {
public:
    std::string Lies(int spalte, int zeile) const override {
        zugriffe.push_back("L" + Zelle(spalte, zeile));
        return speicher_.Lies(spalte, zeile);
    }
    void Schreibe(int spalte, int zeile, const std::string& text) override {
        zugriffe.push_back("S" + Zelle(spalte, zeile));
        speicher_.Schreibe(spalte, zeile, text);
    }
    mutable std::vector<std::string> zugriffe;

private:
    static std::string Zelle(int spalte, int zeile) {
        return std::to_string(spalte) + std::to_string(zeile);
    }
    Zellenspeicher speicher_;
};
