#pragma once

#include <string>

// The text cells of one result grid, addressed by (column, row). This is all the arithmetic
// knows of a grid: a read gives exactly the text last written into that cell ("" if none).
class Zellen {
public:
    virtual ~Zellen() = default;
    virtual std::string Lies(int spalte, int zeile) const = 0;
    virtual void Schreibe(int spalte, int zeile, const std::string& text) = 0;
};
