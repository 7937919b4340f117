#include "engine_session.h"

#include "core/picture_data.h"
#include "decimal_separator.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

struct GridName {
    Ergebnisgitter grid;
    const char* name;
};
constexpr std::array<GridName, 5> kGrids = {{{Ergebnisgitter::Einzeln, "sgEinzeln"},
                                             {Ergebnisgitter::Summe, "sgSumme"},
                                             {Ergebnisgitter::Differenz, "sgDifferenz"},
                                             {Ergebnisgitter::Produkt, "sgProdukt"},
                                             {Ergebnisgitter::Quotient, "sgQuotient"}}};

// The figure columns of `grid`: 1 for Einzeln, 1 to 3 for the others.
int figureColumns(Ergebnisgitter grid) {
    return Spaltenzahl(grid) - 1;
}

// Whether (col, row) of `grid` holds a figure; the headings and row 8 do not.
bool isFigureCell(Ergebnisgitter grid, int col, int row) {
    return col >= 1 && col <= figureColumns(grid) && row >= kZeileWert &&
           row <= kZeileSchwankungsbreiteProzent;
}

std::optional<Ergebnisgitter> gridNamed(std::string_view name) {
    for (const auto& [grid, gridName] : kGrids) {
        if (name == gridName)
            return grid;
    }
    return std::nullopt;
}

struct ButtonName {
    const char* prefix;
    Optionsknopf button;
};
constexpr std::array<ButtonName, 4> kButtons = {{{"rbAuto", Optionsknopf::Automatisch},
                                                 {"rbMan", Optionsknopf::Manuell},
                                                 {"rbAbs", Optionsknopf::Absolut},
                                                 {"rbRel", Optionsknopf::Relativ}}};

std::optional<Groesse> quantityOf(int quantity) {
    if (quantity == 1)
        return Groesse::Eins;
    if (quantity == 2)
        return Groesse::Zwei;
    return std::nullopt;
}

// Appends `text` as the inside of a JSON string; the runs that need no escape are copied whole,
// as an answer is mostly such runs.
void appendEscaped(std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        out.append(text.substr(run, i - run));
        run = i + 1;
        if (c == '"' || c == '\\') {
            const char escape[] = {'\\', c};
            out.append(escape, sizeof escape);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        }
    }
    out.append(text.substr(run));
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    appendEscaped(out, text);
    out += '"';
}

void appendVisibility(std::string& out, int quantity, const Fehleranzeige& shown) {
    const std::pair<const char*, bool> controls[] = {{"eFehler", shown.fehlerFeld},
                                                     {"Label", shown.prozent},
                                                     {"rbAbs", shown.artKnoepfe},
                                                     {"rbRel", shown.artKnoepfe}};
    for (const auto& [name, visible] : controls) {
        if (out.back() != '{')
            out += ',';
        appendJsonString(out, name + std::to_string(quantity));
        out += visible ? ":true" : ":false";
    }
}

} // namespace

std::string EngineSession::fieldEntered() {
    return answer(core_.FeldBetreten());
}

std::string EngineSession::fieldLeft(int quantity, std::string_view valueText,
                                     std::string_view errorText) {
    const std::optional<Groesse> g = quantityOf(quantity);
    if (!g)
        return "null";
    return answer(core_.FeldVerlassen(*g, {std::string(valueText), std::string(errorText)}));
}

std::string EngineSession::radioSelected(std::string_view button, std::string_view valueText,
                                         std::string_view errorText) {
    for (const auto& [prefix, knopf] : kButtons) {
        const std::string_view p(prefix);
        if (button.size() != p.size() + 1 || !button.starts_with(p))
            continue;
        const std::optional<Groesse> g = quantityOf(button.back() - '0');
        if (!g)
            return "null";
        return answer(
            core_.KnopfGewaehlt(*g, knopf, {std::string(valueText), std::string(errorText)}));
    }
    return "null";
}

std::string EngineSession::cellWorking(std::string_view grid, int col, int row) const {
    const std::optional<Ergebnisgitter> g = gridNamed(grid);
    if (!g || !isFigureCell(*g, col, row))
        return "null";
    std::string out;
    appendJsonString(out, core_.Erklaerung().Rechenweg(*g, col, row));
    return out;
}

void EngineSession::setDecimalSeparator(char separator) {
    SetzeDezimaltrenner(separator);
}

std::string EngineSession::pictures() {
    std::string out = "{";
    for (const Schaubild bild : kSchaubilder) {
        if (out.size() > 1)
            out += ',';
        appendJsonString(out, Bildname(bild));
        out += ":[";
        bool first = true;
        for (const Bildflaeche& f : Flaechen(bild)) {
            if (!first)
                out += ',';
            first = false;
            out += '[' + std::to_string(f.x0) + ',' + std::to_string(f.y0) + ',' +
                   std::to_string(f.x1) + ',' + std::to_string(f.y1) + ',' +
                   std::to_string(f.farbe) + ']';
        }
        out += ']';
    }
    out += '}';
    return out;
}

std::string EngineSession::answer(const Antwort& antwort) {
    std::string out;
    // Room for an answer that names every figure cell, so that it is built without moving.
    out.reserve(8192);
    out += "{\"cells\":[";
    bool first = true;
    // A cell's column and row are single digits; each cell is written in few appends, as an
    // answer may name all 91.
    static_assert(kSpalteKombination < 10 && kZeileSchwankungsbreiteProzent < 10);
    for (const auto& [grid, name] : kGrids) {
        const Zellen& cells = core_.Gitter(grid);
        Zellen& told = told_[grid];
        std::string head = "{\"grid\":";
        appendJsonString(head, name);
        head += ",\"col\":";
        for (int col = 1; col <= figureColumns(grid); ++col) {
            for (int row = kZeileWert; row <= kZeileSchwankungsbreiteProzent; ++row) {
                const std::string text = cells.Lies(col, row);
                if (text == told.Lies(col, row))
                    continue;
                if (!first)
                    out += ',';
                first = false;
                out += head;
                const char place[] = {char('0' + col),
                                      ',',
                                      '"',
                                      'r',
                                      'o',
                                      'w',
                                      '"',
                                      ':',
                                      char('0' + row),
                                      ',',
                                      '"',
                                      't',
                                      'e',
                                      'x',
                                      't',
                                      '"',
                                      ':'};
                out.append(place, sizeof place);
                appendJsonString(out, text);
                out += '}';
                told.Schreibe(col, row, text);
            }
        }
    }
    out += "],\"status\":";
    appendJsonString(out, antwort.hinweis);
    out += ",\"visibility\":{";
    appendVisibility(out, 1, antwort.anzeige[0]);
    appendVisibility(out, 2, antwort.anzeige[1]);
    out += "},\"fault\":";
    if (antwort.fehlermeldung)
        appendJsonString(out, *antwort.fehlermeldung);
    else
        out += "null";
    out += '}';
    return out;
}
