#pragma once

#include "quantity.h"

#include <array>
#include <optional>
#include <string>

// The words of the window's events and answers, which the core and the window's texts share.

// The error source and kind of both quantities at start.
inline constexpr Fehlerquelle kStartquelle = Fehlerquelle::Automatisch;
inline constexpr Fehlerart kStartart = Fehlerart::Absolut;

// The radio buttons of one quantity: its error source pair and its error kind pair.
enum class Optionsknopf { Automatisch, Manuell, Absolut, Relativ };

// Which of a quantity's error controls are shown; its value field, source pair and "Fehler:"
// label always are.
struct Fehleranzeige {
    bool fehlerFeld = false;
    bool prozent = false;    // the "%" label
    bool artKnoepfe = false; // "absolut" and "  relativ"

    bool operator==(const Fehleranzeige&) const = default;
};

// The two entry texts of a quantity as the user typed them (UTF-8).
struct Eintragstexte {
    std::string wert;
    std::string fehler;
};

// Why the entry texts of a quantity that were refused when it was last left are refused under
// the decimal separator in force (GrundDerAblehnung), each "" when its text is not; the error
// text is judged with the manual source only. Both are "" once the quantity's entry is accepted.
struct Ablehnung {
    std::string wert;
    std::string fehler;

    bool operator==(const Ablehnung&) const = default;
};

// What to show after an event. The figure cells are read from Fensterkern::Gitter.
struct Antwort {
    std::string hinweis;                  // the third status panel
    std::array<Fehleranzeige, 2> anzeige; // by Groesse
    // By Groesse: the tooltip and accessible description of each refused entry field.
    std::array<Ablehnung, 2> ablehnung;
    // The message of the fault that ended the event, for the fault box (without its period).
    std::optional<std::string> fehlermeldung;
};
