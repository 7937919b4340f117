#pragma once

#include "core/result_grids.h"
#include "core/window_answer.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The window's texts and names without a toolkit, written once for every view: what each control
// shows and what assistive technology hears of it, the result grids' headings and measures, the
// radio buttons selected at start, the error controls an answer shows or hides, and the tab
// order. Controls are named as in the window's description (the desktop's form), and the page
// takes these names as its element ids. All texts are German, UTF-8. The names alone are
// constants, for a view that needs no texts (the page's binding to the core).

// A result grid's rows, its heading row included, and the width of each of its columns.
inline constexpr int kGitterzeilen = 9;
inline constexpr int kSpaltenbreite = 160;

// What one control shows and what assistive technology hears of it; each may be empty.
struct Steuertext {
    std::string name;         // the control: "eGroesse1"
    std::string text;         // its caption, title, tab caption or start text: "1. Größe:", "0"
    std::string zugangsname;  // its accessible name: "1. Größe: Wert"
    std::string beschreibung; // its accessible description
};

// The controls of one quantity, by name.
struct Groessenbedienung {
    const char* gruppe;     // the group box: "GroupBox1"
    const char* wert;       // the value field: "eGroesse1"
    const char* fehler;     // the error field: "eFehler1"
    const char* prozent;    // the "%" label: "Label1"
    const char* fehlerwort; // the "Fehler:" label: "Label3"
    const char* quelle;     // the panel of the error source pair: "Panel1"
    // The radio buttons, by Optionsknopf: "rbAuto1", "rbMan1", "rbAbs1", "rbRel1".
    std::array<const char*, 4> knoepfe;
};

// Both quantities' controls, by Groesse.
inline constexpr std::array<Groessenbedienung, 2> kGroessenbedienung = {{
    {"GroupBox1",
     "eGroesse1",
     "eFehler1",
     "Label1",
     "Label3",
     "Panel1",
     {"rbAuto1", "rbMan1", "rbAbs1", "rbRel1"}},
    {"GroupBox2",
     "eGroesse2",
     "eFehler2",
     "Label2",
     "Label4",
     "Panel3",
     {"rbAuto2", "rbMan2", "rbAbs2", "rbRel2"}},
}};

// One page of results, by name.
struct Blattnamen {
    const char* blatt;  // the tab sheet: "tsSumme"
    const char* gitter; // its result grid: "sgSumme"
    const char* bild;   // the picture control beneath: "imSumme" (it stays empty on the quotient's)
};

// The five pages, by Ergebnisgitter.
inline constexpr std::array<Blattnamen, 5> kBlattnamen = {{
    {"tsEinzeln", "sgEinzeln", "imEinzeln"},
    {"tsSumme", "sgSumme", "imSumme"},
    {"tsDifferenz", "sgDifferenz", "imDifferenz"},
    {"tsProdukt", "sgProdukt", "imProdukt"},
    {"tsQuotient", "sgQuotient", "imQuotient"},
}};

// One page of results with its grid's headings and row heights.
struct Ergebnisblatt {
    Blattnamen namen;
    // Row 0 from column 1: "Größe 1:", and for the grids of two quantities "Größe 2:", "Summe:".
    std::vector<std::string> ueberschriften;
    std::array<int, kGitterzeilen> zeilenhoehen; // rows 0 to 8
};

// The working around the grids, which each view offers in its own form (the desktop in each
// grid's context menu and its Rechenweg window, the page as buttons and a panel), by name: the
// actions, then the parts of the Rechenweg.
inline constexpr const char* kKopieren = "acKopieren";
inline constexpr const char* kTabelleKopieren = "acTabelleKopieren";
inline constexpr const char* kRechenwegZeigen = "acRechenweg";
inline constexpr const char* kArbeitsblattDrucken = "acArbeitsblattDrucken";
inline constexpr const char* kArbeitsblattOhneLoesungen = "acArbeitsblattOhneLoesungen";
inline constexpr const char* kRechenwegtitel = "Rechenwegtitel";
inline constexpr const char* kRechenweghinweise = "Rechenweghinweise";
inline constexpr const char* kZahlenstrahl = "Zahlenstrahl";
inline constexpr const char* kRechenwegschritte = "Rechenwegschritte";
inline constexpr const char* kZuverlaessig = "ZuverlaessigeStellen";
inline constexpr const char* kRechenwegSchliessen = "RechenwegSchliessen";

// The keys of the working's actions, as Qt's portable text writes them ("Ctrl+Shift+C"): the
// cell's and the table's copy in a grid, the others anywhere in the window.
struct Tastenkuerzel {
    const char* aktion;
    const char* tasten;
};
inline constexpr std::array<Tastenkuerzel, 5> kTastenkuerzel = {{
    {kKopieren, "Ctrl+C"},
    {kTabelleKopieren, "Ctrl+Shift+C"},
    {kRechenwegZeigen, "F1"},
    {kArbeitsblattDrucken, "Ctrl+P"},
    {kArbeitsblattOhneLoesungen, "Ctrl+Shift+P"},
}};

// The keys of the working's action `aktion`; "" for any other name.
std::string_view TastenVon(std::string_view aktion);

inline constexpr const char* kFenstername = "Form1";
inline constexpr const char* kSeitenname = "PageControl1";
inline constexpr const char* kStatusleistenname = "StatusBar1";

// The whole description.
struct Fenstertexte {
    // Every control that shows a text or has an accessible name, the window first, each
    // container before what it holds.
    std::vector<Steuertext> steuertexte;
    // The working's actions and the parts of the Rechenweg, by the names above: an action's
    // text is its caption (with "…" where a dialog follows), its accessible name the caption
    // without it.
    std::vector<Steuertext> arbeitstexte;
    std::array<Ergebnisblatt, 5> blaetter; // by Ergebnisgitter
    // Column 0, rows 1 to 7, of every grid: "Größe:", "Absoluter Fehler:", ...
    std::array<std::string, 7> zeilenbeschriftungen;
    // The tab stops in the order Tab walks them. Of a radio group only its selected button is
    // one, and a hidden control or a grid of a hidden page is none.
    std::vector<std::string> tabfolge;
};

// The description; the same object at every call. Cannot fail.
const Fenstertexte& Fenster();

// The page's own controls and notes, which the desktop window has not: the switch of the
// decimal mark, the note while the core loads, the note that it could not be loaded and that
// note's button, which loads the page anew, the button of the fault box (the desktop's box is
// the platform's message box, whose button the platform names), and the panel with a cell's
// working.
inline constexpr const char* kTrennerwahl = "Trennerwahl";
inline constexpr const char* kLadehinweis = "Ladehinweis";
inline constexpr const char* kKernhinweis = "Kernhinweis";
inline constexpr const char* kNeuLaden = "NeuLaden";
inline constexpr const char* kFehlerOK = "FehlerOK";
// The panel with the working of a grid's current cell, its text before any cell is current and
// its text for a cell without working.
inline constexpr const char* kZellweg = "Zellweg";
inline constexpr const char* kZellwegStart = "ZellwegStart";
inline constexpr const char* kZellwegLeer = "ZellwegLeer";

// A button of the switch and the decimal mark it chooses (one that TrennerOderPunkt keeps).
struct Trennerknopf {
    const char* name; // "rbKomma"
    char trenner;     // ','
};

inline constexpr std::array<Trennerknopf, 2> kTrennerknoepfe = {
    {{"rbKomma", ','}, {"rbPunkt", '.'}}};

// The page's description beside the window's.
struct Seitentexte {
    // The switch ("Dezimalzeichen:") and its buttons, the notes and the buttons, by the names
    // above; none of them a name of the window's.
    std::vector<Steuertext> steuertexte;
    // The window's tab order, then the switch's buttons (only the selected one is a stop).
    std::vector<std::string> tabfolge;
    // What the page says of itself where it is listed or linked, beside its title (the window's
    // caption): "Lehrprogramm zum Rechnen mit gerundeten Größen".
    std::string beschreibung;
};

// The page's description; the same object at every call. Cannot fail.
const Seitentexte& Seite();

// The texts of the control or the part of the working named `name`; nothing for a name the
// description does not hold.
const Steuertext* TexteVon(std::string_view name);

// How headings and working name quantity `g`: "Größe 1", "Größe 2".
std::string Groessenname(Groesse g);

// How headings and working name the result of `gitter`: "Größe 1" for Einzeln, else the
// combination: "Summe", "Differenz", "Produkt", "Quotient".
std::string Ergebnisname(Ergebnisgitter gitter);

// The parts of Fenster() that a view also needs one by one, without the whole description: the
// tab caption of the page of `gitter` ("Einzelne Größe", "Summe", ...); the heading of its
// column `spalte` (1 to Spaltenzahl - 1: "Größe 1:", "Größe 2:", "Summe:"), "" for any other
// column; the label of row `zeile` (1 to 7: "Größe:", ..., "Schwankungsbreite in %:"), "" for any
// other row.
std::string Blatttitel(Ergebnisgitter gitter);
std::string Spaltenueberschrift(Ergebnisgitter gitter, int spalte);
std::string Zeilenbeschriftung(int zeile);

// Whether `knopf` of quantity `g` is selected at start: as the core starts (kStartquelle,
// kStartart), the same for both quantities.
bool AmStartGewaehlt(Groesse g, Optionsknopf knopf);

// The error controls of quantity `g` by name, each with whether `anzeige` shows it: the error
// field, the "%" label and the two kind buttons.
using Fehlersichtbarkeit = std::array<std::pair<std::string_view, bool>, 4>;
Fehlersichtbarkeit Fehlersteuerelemente(Groesse g, const Fehleranzeige& anzeige);

// The radio button named `name` ("rbMan2") as its quantity and button; nothing for any other
// name.
std::optional<std::pair<Groesse, Optionsknopf>> KnopfNamens(std::string_view name);

// The result grid named `name` ("sgProdukt"); nothing for any other name.
std::optional<Ergebnisgitter> GitterNamens(std::string_view name);
