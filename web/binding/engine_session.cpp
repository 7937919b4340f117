#include "engine_session.h"

#include "core/picture_data.h"
#include "core/window_texts.h"
#include "decimal_separator.h"
#include "json_text.h"

#include <optional>
#include <utility>

namespace {

constexpr int kFirstFigureRow = 1;
constexpr int kLastFigureRow = 7;

std::optional<Groesse> quantityOf(int quantity) {
    if (quantity == 1)
        return Groesse::Eins;
    if (quantity == 2)
        return Groesse::Zwei;
    return std::nullopt;
}

void appendVisibility(std::string& out, Groesse g, const Fehleranzeige& shown) {
    for (const auto& [name, visible] : Fehlersteuerelemente(g, shown)) {
        if (out.back() != '{')
            out += ',';
        appendJsonString(out, name);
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
    const auto knopf = KnopfNamens(button);
    if (!knopf)
        return "null";
    return answer(core_.KnopfGewaehlt(knopf->first, knopf->second,
                                      {std::string(valueText), std::string(errorText)}));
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
    for (const Ergebnisgitter grid : kErgebnisgitter) {
        const char* name = kBlattnamen[std::size_t(grid)].gitter;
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
    appendVisibility(out, Groesse::Eins, antwort.anzeige[0]);
    appendVisibility(out, Groesse::Zwei, antwort.anzeige[1]);
    out += "},\"fault\":";
    if (antwort.fehlermeldung)
        appendJsonString(out, *antwort.fehlermeldung);
    else
        out += "null";
    return out + '}';
}
