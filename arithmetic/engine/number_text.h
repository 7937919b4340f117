#pragma once

#include "extended.h"

#include <stdexcept>
#include <string>
#include <string_view>

// A text that is not a number text under the current decimal separator, or whose value leaves
// the extended range. what() is "'<text>' ist kein gültiger Gleitkommawert" (UTF-8).
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);
};

// Takes any extended value; gives its number text (general form, at most 15 significant digits,
// the current decimal separator): "12,5", "0,0001", "1E-5", "-1,5E-7", "1E600", "0", "INF", "NAN".
// Never fails and raises no floating-point fault.
std::string ZahlZuText(Extended x);

// Takes a text: blanks, optional sign, digits with at most one decimal separator, optional
// exponent ("E" or "e", optional sign, digits), blanks. Gives its value rounded to extended
// (exactly rounded for up to 19 digits with |p| <= 27).
// Fails with EConvertError for any other text and for a value beyond the extended range.
Extended TextZuZahl(std::string_view text);
