#include "engine_session.h"

#include "core/picture_data.h"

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

constexpr int kFirstFigureRow = 1;
constexpr int kLastFigureRow = 7;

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

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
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

std::string EngineSession::separatorChanged(char separator) {
    std::string out = answer(core_.TrennerGeaendert(separator));
    out.pop_back(); // the answer's closing brace
    out += ",\"separator\":";
    appendJsonString(out, std::string(1, core_.Trenner()));
    return out + '}';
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
    return out + '}';
}

std::string EngineSession::answer(const Antwort& antwort) const {
    std::string out = "{\"cells\":[";
    bool first = true;
    for (const auto& [grid, name] : kGrids) {
        const Zellen& cells = core_.Gitter(grid);
        for (int col = 1; col < Spaltenzahl(grid); ++col) {
            for (int row = kFirstFigureRow; row <= kLastFigureRow; ++row) {
                if (!first)
                    out += ',';
                first = false;
                out += "{\"grid\":";
                appendJsonString(out, name);
                out += ",\"col\":" + std::to_string(col) + ",\"row\":" + std::to_string(row) +
                       ",\"text\":";
                appendJsonString(out, cells.Lies(col, row));
                out += ",\"working\":";
                appendJsonString(out, core_.Erklaerung().Rechenweg(grid, col, row));
                out += '}';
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
    return out + '}';
}
