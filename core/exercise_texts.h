#pragma once

// The fixed texts of the "Üben" window, for every view of it (UTF-8).

// Where it is opened: a grid's context menu (F2).
inline constexpr const char* kUebenOeffnen = "Üben …";

// Its controls.
inline constexpr const char* kUebenAufgabe = "Aufgabe:";      // the label of the code field
inline constexpr const char* kUebenCodefeld = "Aufgabencode"; // the code field's accessible name
inline constexpr const char* kUebenCodeBeispiel = "z. B. 2-4711"; // shown in the empty code field
inline constexpr const char* kUebenStufe = "Stufe:";
inline constexpr const char* kUebenPruefen = "Prüfen";
inline constexpr const char* kUebenTipp = "Tipp";
inline constexpr const char* kUebenLoesung = "Lösung";
inline constexpr const char* kUebenNeueAufgabe = "Neue Aufgabe";
inline constexpr const char* kUebungsblattDrucken = "Übungsblatt drucken …";
inline constexpr const char* kUebungsblattAnzahl = "Anzahl der Aufgaben:";

// What it says.
inline constexpr const char* kUebenCodeUngueltig =
    "Kein gültiger Code: Stufe 1 bis 4, Bindestrich, Nummer 1 bis 9999, etwa 2-4711.";
inline constexpr const char* kUebenLoesungTitel = "Lösung:";
