#pragma once

#include <string>
#include <string_view>

// Judges one entry text as the user typed it (UTF-8, possibly empty).
// A valid text is not empty, holds only digits and at most one decimal mark, the decimal separator
// in force ("," under ",", "." under "."), and has a value that fits a finite double.
// Gives 0 when it is valid: `wert` is its value rounded to double and `autoFehler` half a unit
// of its last digit after the mark. Gives -1 when it is invalid: `wert` is 0 and `autoFehler`
// keeps what it held. `wert` is written on every call. Never throws.
int LiesZahl(std::string_view text, double& wert, double& autoFehler) noexcept;

// Takes an entry text as LiesZahl does. Gives why LiesZahl refuses it, in the user's words, ""
// when LiesZahl accepts it; both come from one reading of the text. The first character that is
// neither a digit nor the first decimal mark decides:
//   a minus sign at the start        "Negative Größen werden nicht eingegeben."
//   the other decimal mark           "Dezimalzeichen ist „,“." (the mark in force)
//   a blank                          "Ohne Leerzeichen eingeben."
//   "E" or "e" with digits after it  "Zehnerpotenzen ausschreiben, z. B. 150000 statt 1,5E5."
//   any other                        "Nur Ziffern und ein Dezimalzeichen."
// A text without such a character is refused only when it is empty ("Eine Zahl eingeben.") or
// its value lies beyond the largest double ("Zahl zu groß."). Never fails.
std::string GrundDerAblehnung(std::string_view text);
