/*
 * Builds the German captions, accessible names and descriptions of the window and of the page, and
 * answers lookups by control name. Beschreibe puts the window's description together from constant
 * tables and the heading functions; BeschreibeSeite does the same for the page and starts its tab
 * order from the window's. Fenster and Seite each build their description at the first call and
 * hand out that one object from then on. The tables are read by enum value, so their entries must
 * stay in the order of the enumerators. Headings, row labels, key texts and button or grid lookups
 * work straight from constants, without building a description.
 */
#include "core/window_texts.h"

#include "core/figure_working.h"
#include "grid_rows.h"

namespace {

// The tab captions by Ergebnisgitter.
constexpr std::array<const char*, 5> kBlatttitel = {"Einzelne Größe", "Summe", "Differenz",
                                                    "Produkt", "Quotient"};

// What each picture shows, by Ergebnisgitter; the lengths in them are schematic, not the entered
// numbers. The quotient has no picture.
constexpr std::array<const char*, 5> kBildinhalte = {
    "Ein waagrechter Balken stellt eine Größe dar: Der gelbe Teil reicht bis zur unteren "
    "Grenze, der rote Fehlerblock von der unteren bis zur oberen Grenze, und eine schwarze "
    "Linie im Fehlerblock markiert den Wert.",
    "Zwei Balkenpaare zur Summe. Oben beginnt der Balken der 2. Größe, Fehlerblock voran, "
    "direkt am rechten Ende des Balkens der 1. Größe; unten beginnt sein gelber Teil an der "
    "unteren Grenze der 1. Größe. Die rechten Enden der beiden Paare stehen für die obere und "
    "die untere Grenze der Summe; ihr Abstand ist die Breite beider Fehlerblöcke zusammen.",
    "Zwei Balkenpaare zur Differenz. In jedem Paar liegt der Balken der 2. Größe unter dem "
    "rechten Teil des Balkens der 1. Größe: oben endet er an der unteren Grenze der 1. Größe, "
    "unten endet sein gelber Teil an der oberen Grenze der 1. Größe. Die frei bleibenden "
    "linken Teile des Balkens der 1. Größe stehen für die untere und die obere Grenze der "
    "Differenz.",
    "Ein Rechteck, dessen Seiten für die beiden Größen stehen: Das gelbe Rechteck ist das "
    "Produkt der unteren Grenzen, zwei schwarze Linien schließen das Rechteck der Werte ab, "
    "und das orange Band reicht bis zum Produkt der oberen Grenzen.",
    nullptr,
};

// The row heights as the grids were drawn, by Ergebnisgitter.
constexpr std::array<std::array<int, kGitterzeilen>, 5> kZeilenhoehen = {{
    {24, 24, 24, 24, 25, 24, 24, 26, 24},
    {24, 24, 24, 24, 24, 24, 24, 24, 24},
    {24, 24, 24, 24, 24, 24, 24, 24, 24},
    {24, 23, 24, 24, 24, 24, 24, 24, 24},
    {24, 24, 24, 24, 24, 24, 24, 24, 24},
}};

// The captions of the radio buttons, by Optionsknopf.
constexpr std::array<const char*, 4> kKnopftexte = {"autom.", "manuell", "absolut", "  relativ"};

// Spoken in addition to the captions: BeschrifteGroesse reads both arrays with the same index, so
// an entry moved in one must move in the other.
constexpr std::array<const char*, 4> kKnopfbeschreibungen = {
    "Fehler automatisch: eine halbe Einheit der letzten eingegebenen Stelle",
    "Fehler von Hand eingeben",
    "Der eingegebene Fehler ist ein absoluter Betrag",
    "Der eingegebene Fehler ist in Prozent des Werts angegeben",
};

// Gives, for example, "rbMan2" for Groesse::Zwei and Manuell. The pointer is to a string literal,
// so views made from it stay valid for the whole run.
const char* Knopf(Groesse g, Optionsknopf knopf) {
    return kGroessenbedienung[std::size_t(g)].knoepfe[std::size_t(knopf)];
}

// "1. Größe:" -> "1. Größe", " Fehler: " -> "Fehler"; blanks around a text are not read out.
std::string Getrimmt(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    // An empty or all-blank text has no first character to keep; substr would throw for the
    // position npos.
    if (anfang == std::string_view::npos) {
        return "";
    }
    // " Fehler: " has its first non-blank at 1 and its last at 7, so 7 - 1 + 1 = 7 characters
    // remain: "Fehler:". The last position always exists here, as a first one was found.
    return std::string(text.substr(anfang, text.find_last_not_of(' ') - anfang + 1));
}

// Trimming comes first, as a blank after the colon would otherwise hide it from the test of the
// last character. One colon at most is taken off, and a text without one is only trimmed.
std::string OhneDoppelpunkt(std::string_view text) {
    std::string getrimmt = Getrimmt(text);
    if (!getrimmt.empty() && getrimmt.back() == ':') {
        getrimmt.pop_back();
    }
    return getrimmt;
}

// Texts joined by ", ", each without its colon.
template <class Texte> std::string Aufzaehlung(const Texte& texte) {
    std::string liste;
    for (const auto& text : texte) {
        // The separator goes in front of a text and only once the list holds something, so none is
        // left over at the end.
        liste += (liste.empty() ? "" : ", ") + OhneDoppelpunkt(text);
    }
    return liste;
}

// The controls of one quantity; their names begin with the group box's caption.
void BeschrifteGroesse(Groesse g, std::vector<Steuertext>& texte) {
    const Groessenbedienung& b = kGroessenbedienung[std::size_t(g)];
    const std::string titel = std::to_string(int(g) + 1) + ". Größe:";
    const std::string fehler = "Fehler:";
    // Trims the caption for the accessible name only: "  relativ" is shown with its leading blanks
    // but is spoken as "1. Größe: relativ".
    const auto mitTitel = [&](std::string_view text) { return titel + ' ' + Getrimmt(text); };
    const auto knopf = [&](Optionsknopf k) {
        const char* text = kKnopftexte[std::size_t(k)];
        return Steuertext{Knopf(g, k), text, mitTitel(text), kKnopfbeschreibungen[std::size_t(k)]};
    };

    // The group box goes first, since the list promises each container before what it holds.
    texte.push_back(
        {b.gruppe, titel, OhneDoppelpunkt(titel), "Wert und Fehler der " + OhneDoppelpunkt(titel)});
    texte.push_back({b.prozent, "%", "", ""});
    texte.push_back({b.fehlerwort, fehler, "", ""});
    // Which texts are numbers depends on the decimal separator, so no example is given.
    texte.push_back({b.wert, "", mitTitel("Wert"),
                     "Nicht negative Zahl; sie gilt, sobald das Feld verlassen wird, etwa mit "
                     "der Tab-Taste"});
    texte.push_back(knopf(Optionsknopf::Absolut));
    texte.push_back(knopf(Optionsknopf::Relativ));
    texte.push_back({b.fehler, "0", mitTitel(OhneDoppelpunkt(fehler)),
                     "Fehler von Hand: absolut, oder in Prozent, wenn relativ gewählt ist"});
    // The panel must stay ahead of its two source buttons for the same reason.
    texte.push_back({b.quelle, "", mitTitel("Fehlerquelle"), "Fehler automatisch oder von Hand"});
    texte.push_back(knopf(Optionsknopf::Automatisch));
    texte.push_back(knopf(Optionsknopf::Manuell));
}

// Column 0 belongs to the row labels, so the loop starts at 1 and the heading of column n lies at
// index n - 1.
Ergebnisblatt Blatt(Ergebnisgitter gitter) {
    Ergebnisblatt blatt{kBlattnamen[std::size_t(gitter)], {}, kZeilenhoehen[std::size_t(gitter)]};
    for (int spalte = 1; spalte < Spaltenzahl(gitter); ++spalte) {
        blatt.ueberschriften.push_back(Spaltenueberschrift(gitter, spalte));
    }
    return blatt;
}

// Runs while Fenster's static object is being initialised, so nothing called from here may call
// Fenster, TexteVon or Seite: entering that initialisation again is undefined behaviour. The
// sheets and row labels are filled first because the grids' descriptions below are made from them.
Fenstertexte Beschreibe() {
    Fenstertexte f;
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        f.blaetter[std::size_t(gitter)] = Blatt(gitter);
    }
    for (int zeile = kZeileWert; zeile <= kZeileSchwankungsbreiteProzent; ++zeile) {
        // Row 1 goes to index 0 and row 7 to index 6, as row 0 is the heading row and has no
        // label.
        f.zeilenbeschriftungen[std::size_t(zeile - 1)] = Zeilenbeschriftung(zeile);
    }

    f.steuertexte.push_back({kFenstername, "Tovalin", "", ""});
    BeschrifteGroesse(Groesse::Eins, f.steuertexte);
    BeschrifteGroesse(Groesse::Zwei, f.steuertexte);
    // Pages, grids and pictures take their names from the tab captions.
    f.steuertexte.push_back({kSeitenname, "", "Ergebnisse", "Seiten: " + Aufzaehlung(kBlatttitel)});
    // Joined once, since every grid has the same rows; the colons drop out, giving "Größe,
    // Absoluter Fehler, ...".
    const std::string zeilen = Aufzaehlung(f.zeilenbeschriftungen);
    for (Ergebnisgitter gitter : kErgebnisgitter) {
        const Ergebnisblatt& blatt = f.blaetter[std::size_t(gitter)];
        const std::string titel = Blatttitel(gitter);
        f.steuertexte.push_back({blatt.namen.blatt, titel, titel, ""});
        f.steuertexte.push_back(
            {blatt.namen.gitter, "", titel,
             "Spalten: " + Aufzaehlung(blatt.ueberschriften) + ". Zeilen: " + zeilen + '.'});
        // The quotient's entry is null, so its picture control gets no texts and TexteVon finds
        // nothing for "imQuotient".
        if (const char* inhalt = kBildinhalte[std::size_t(gitter)]) {
            f.steuertexte.push_back({blatt.namen.bild, "", "Schaubild: " + titel, inhalt});
        }
    }
    f.steuertexte.push_back(
        {kStatusleistenname, "", "Statusleiste", "Hinweise zur Eingabe im dritten Feld"});

    f.arbeitstexte = {
        {kKopieren, "Kopieren", "Kopieren", ""},
        {kTabelleKopieren, "Tabelle kopieren", "Tabelle kopieren",
         "Die Tabelle der gezeigten Seite mit ihren Überschriften kopieren, für eine "
         "Tabellenkalkulation oder ein Textdokument"},
        {kRechenwegZeigen, "Rechenweg anzeigen", "Rechenweg anzeigen",
         "Zahlenstrahl, Rechenweg und zuverlässige Stellen der gezeigten Seite"},
        {kArbeitsblattDrucken, "Arbeitsblatt drucken …", "Arbeitsblatt drucken",
         "Eine A4-Seite mit beiden Eingaben, den fünf Tabellen und dem Rechenweg der gezeigten "
         "Seite"},
        {kArbeitsblattOhneLoesungen, "Arbeitsblatt ohne Lösungen drucken …",
         "Arbeitsblatt ohne Lösungen drucken", ""},
        {kRechenwegtitel, "", "Titel", ""},
        {kRechenweghinweise, "", "Hinweise zur Eingabe", ""},
        {kZahlenstrahl, "", "Zahlenstrahl", ""},
        {kRechenwegschritte, "", "Rechenweg", ""},
        {kZuverlaessig, "", "Zuverlässige Stellen", ""},
        {kRechenwegSchliessen, "Schließen", "Rechenweg schließen", ""},
    };

    // The page control, the grids (only the one on the page shown counts), then each quantity:
    // its value field, its kind pair and error field when shown, its source pair.
    f.tabfolge.push_back(kSeitenname);
    for (const Blattnamen& blatt : kBlattnamen) {
        f.tabfolge.push_back(blatt.gitter);
    }
    for (const Groessenbedienung& b : kGroessenbedienung) {
        // Lists all stops, whatever is selected or shown; a view has to skip the others itself.
        // With the page control and five grids, the six names per quantity make 18 entries.
        f.tabfolge.insert(f.tabfolge.end(),
                          {b.wert, b.knoepfe[std::size_t(Optionsknopf::Absolut)],
                           b.knoepfe[std::size_t(Optionsknopf::Relativ)], b.fehler,
                           b.knoepfe[std::size_t(Optionsknopf::Automatisch)],
                           b.knoepfe[std::size_t(Optionsknopf::Manuell)]});
    }
    return f;
}

// Takes the tab order from Fenster, which may build the window's description on the way. The
// dependence must stay one-way: Beschreibe may not ask for Seite in turn.
Seitentexte BeschreibeSeite() {
    Seitentexte s;
    const std::string wahl = "Dezimalzeichen:";
    s.steuertexte.push_back({kTrennerwahl, wahl, OhneDoppelpunkt(wahl),
                             "Das Zeichen vor den Nachkommastellen, in den Eingaben und in den "
                             "Ergebnissen; die Seite merkt sich die Wahl"});
    // Matched by index with kTrennerknoepfe, so "Komma" must stay first as long as "rbKomma" is
    // first there.
    const std::array<std::pair<const char*, const char*>, 2> knoepfe = {
        {{"Komma", "Zahlen mit Komma, etwa 12,5"}, {"Punkt", "Zahlen mit Punkt, etwa 12.5"}}};
    for (std::size_t i = 0; i < kTrennerknoepfe.size(); ++i) {
        const auto& [text, beschreibung] = knoepfe[i];
        s.steuertexte.push_back(
            {kTrennerknoepfe[i].name, text, OhneDoppelpunkt(wahl) + ": " + text, beschreibung});
    }
    s.steuertexte.push_back({kLadehinweis, "Der Rechenkern wird geladen …", "", ""});
    s.steuertexte.push_back(
        {kKernhinweis,
         "Der Rechenkern konnte nicht geladen werden: Die Seite zeigt keine Ergebnisse.", "", ""});
    s.steuertexte.push_back({kNeuLaden, "Neu laden", "", "Die Seite neu laden"});
    s.steuertexte.push_back({kFehlerOK, "OK", "", ""});
    const std::string zellweg = "Rechenweg der gewählten Zelle:";
    s.steuertexte.push_back({kZellweg, zellweg, OhneDoppelpunkt(zellweg), ""});
    s.steuertexte.push_back(
        {kZellwegStart,
         "Tippen Sie auf eine Zelle oder gehen Sie mit den Pfeiltasten durch ein Gitter.", "", ""});
    s.steuertexte.push_back({kZellwegLeer, "Diese Zelle hat keinen Rechenweg.", "", ""});

    // A copy, so the buttons appended below do not show up in the window's own tab order.
    s.tabfolge = Fenster().tabfolge;
    for (const Trennerknopf& knopf : kTrennerknoepfe) {
        s.tabfolge.push_back(knopf.name);
    }
    s.beschreibung = "Lehrprogramm zum Rechnen mit gerundeten Größen";
    return s;
}

} // namespace

const Fenstertexte& Fenster() {
    // Initialised once, even if several threads make the first call together; references and
    // pointers into it hold until the program ends.
    static const Fenstertexte fenster = Beschreibe();
    return fenster;
}

const Seitentexte& Seite() {
    static const Seitentexte seite = BeschreibeSeite();
    return seite;
}

// Searches the window's controls, then the working's parts, and gives the first match. The page's
// own controls are not covered: "NeuLaden" gives null. The pointer leads into Fenster's object, so
// the caller must not free it.
const Steuertext* TexteVon(std::string_view name) {
    for (const auto* liste : {&Fenster().steuertexte, &Fenster().arbeitstexte}) {
        for (const Steuertext& texte : *liste) {
            if (texte.name == name) {
                return &texte;
            }
        }
    }
    return nullptr;
}

std::string_view TastenVon(std::string_view aktion) {
    for (const Tastenkuerzel& kuerzel : kTastenkuerzel) {
        // Compares characters, not addresses, because one side is a string_view; a name from any
        // source will match.
        if (aktion == kuerzel.aktion) {
            return kuerzel.tasten;
        }
    }
    return "";
}

std::string Groessenname(Groesse g) {
    return "Größe " + std::to_string(Spalte(g));
}

// The single grid is the exception: its column is headed with the quantity's name, while its tab
// says "Einzelne Größe".
std::string Ergebnisname(Ergebnisgitter gitter) {
    return gitter == Ergebnisgitter::Einzeln ? Groessenname(Groesse::Eins)
                                             : kBlatttitel[std::size_t(gitter)];
}

std::string Blatttitel(Ergebnisgitter gitter) {
    return kBlatttitel[std::size_t(gitter)];
}

std::string Spaltenueberschrift(Ergebnisgitter gitter, int spalte) {
    if (spalte < 1 || spalte >= Spaltenzahl(gitter)) {
        return "";
    }
    // The combination's column has to be tested first, because the inner choice takes any column
    // but 1 for the second quantity. For the sum this gives "Größe 1:", "Größe 2:" and "Summe:".
    return (spalte == kSpalteKombination
                ? Ergebnisname(gitter)
                : Groessenname(spalte == 1 ? Groesse::Eins : Groesse::Zwei)) +
           ':';
}

// The range is tested before BenenneFigur is asked, so the heading row 0 gives "" and not a lone
// colon.
std::string Zeilenbeschriftung(int zeile) {
    return zeile >= kZeileWert && zeile <= kZeileSchwankungsbreiteProzent
               ? BenenneFigur(zeile) + ':'
               : "";
}

// The quantity is left unnamed because both start alike. Without a default branch, compilers can
// warn when a new Optionsknopf has no case here.
bool AmStartGewaehlt(Groesse, Optionsknopf knopf) {
    switch (knopf) {
    case Optionsknopf::Automatisch:
        return kStartquelle == Fehlerquelle::Automatisch;
    case Optionsknopf::Manuell:
        return kStartquelle == Fehlerquelle::Manuell;
    case Optionsknopf::Absolut:
        return kStartart == Fehlerart::Absolut;
    case Optionsknopf::Relativ:
        return kStartart == Fehlerart::Relativ;
    }
    return false;
}

// Both kind buttons take the same flag, so they appear and vanish together, while the field and
// the "%" label each have their own.
Fehlersichtbarkeit Fehlersteuerelemente(Groesse g, const Fehleranzeige& anzeige) {
    const Groessenbedienung& b = kGroessenbedienung[std::size_t(g)];
    return {{{b.fehler, anzeige.fehlerFeld},
             {b.prozent, anzeige.prozent},
             {Knopf(g, Optionsknopf::Absolut), anzeige.artKnoepfe},
             {Knopf(g, Optionsknopf::Relativ), anzeige.artKnoepfe}}};
}

// Matches grid names only; the name of a tab sheet or picture, such as "tsSumme", gives nothing.
std::optional<Ergebnisgitter> GitterNamens(std::string_view name) {
    for (const Ergebnisgitter gitter : kErgebnisgitter) {
        if (name == kBlattnamen[std::size_t(gitter)].gitter)
            return gitter;
    }
    return std::nullopt;
}

// The reverse of Knopf: tries the eight pairs of quantity and button until the name fits, so
// "rbMan2" gives Groesse::Zwei with Manuell. A new Optionsknopf must be added to the inner list
// too, or its name is never found.
std::optional<std::pair<Groesse, Optionsknopf>> KnopfNamens(std::string_view name) {
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        for (Optionsknopf knopf : {Optionsknopf::Automatisch, Optionsknopf::Manuell,
                                   Optionsknopf::Absolut, Optionsknopf::Relativ}) {
            if (Knopf(g, knopf) == name) {
                return std::pair(g, knopf);
            }
        }
    }
    return std::nullopt;
}
