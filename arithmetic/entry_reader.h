#pragma once

#include <string_view>

// Judges one entry text as the user typed it (UTF-8, possibly empty).
// A valid text is not empty, holds only digits and at most one decimal mark, the decimal separator
// in force ("," under ",", "." under "."), and has a value that fits a finite double.
// Gives 0 when it is valid: `wert` is its value rounded to double and `autoFehler` half a unit
// of its last digit after the mark. Gives -1 when it is invalid: `wert` is 0 and `autoFehler`
// keeps what it held. `wert` is written on every call. Never throws.
int LiesZahl(std::string_view text, double& wert, double& autoFehler) noexcept;
