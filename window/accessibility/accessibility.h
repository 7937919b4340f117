#pragma once

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;
class TStatusBar;
class TStringGrid;

// The entry controls of one quantity.
struct GroessenSteuerelemente {
    QGroupBox& gruppe;
    QLabel& fehlerBeschriftung; // "Fehler:"
    QLineEdit& wert;
    QLineEdit& fehler;
    QFrame& quellenfeld; // the panel that holds the error source pair
    QRadioButton& automatisch;
    QRadioButton& manuell;
    QRadioButton& absolut;
    QRadioButton& relativ;
};

// One page of results: its tab sheet, its grid and the picture beneath.
struct Ergebnisseite {
    QWidget& blatt;
    TStringGrid& gitter;
    QLabel& bild;
};

// The controls of the main window that assistive technology is told about.
struct FensterSteuerelemente {
    std::array<GroessenSteuerelemente, 2> groessen;
    QTabWidget& seiten;
    Ergebnisseite einzeln;
    Ergebnisseite summe;
    Ergebnisseite differenz;
    Ergebnisseite produkt;
    Ergebnisseite quotient;
    TStatusBar& statusleiste;
};

// Gives every control its German accessible name and description, formed from the visible texts
// where there are any, and makes the grids (as tables), the status bar (with its panels) and the
// pictures readable by assistive technology. Changes nothing a sighted user sees. Call once, at
// the end of the window's construction, after the headings are written. Cannot fail.
void MacheZugaenglich(const FensterSteuerelemente& fenster);
