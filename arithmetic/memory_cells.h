#pragma once

#include "cells.h"

#include <map>
#include <string>
#include <utility>

// Result-grid cells held in memory, for computing combinations without a window.
class Zellenspeicher final : public Zellen {
public:
    std::string Lies(int spalte, int zeile) const override {
        auto it = texte_.find({spalte, zeile});
        return it == texte_.end() ? std::string() : it->second;
    }
    void Schreibe(int spalte, int zeile, const std::string& text) override {
        texte_[{spalte, zeile}] = text;
    }

private:
    std::map<std::pair<int, int>, std::string> texte_;
};
