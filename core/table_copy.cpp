/*
 * Reads a grid into rows of texts and renders those rows as tab-separated text or HTML. Reading is
 * separate from rendering: a callback supplies each cell, so the renderers know nothing of grids
 * and take whatever rows they are given. The HTML document wraps the HTML table, and every cell
 * text and caption is escaped on its way into the markup.
 */
#include "core/table_copy.h"

#include "core/window_texts.h"

#include <algorithm>

Tabellenzeilen LiesTabelle(int spalten, int zeilen,
                           const std::function<std::string(int, int)>& zelle) {
    Tabellenzeilen tabelle;
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        std::vector<std::string> texte;
        for (int spalte = 0; spalte < spalten; ++spalte) {
            texte.push_back(zelle(spalte, zeile));
        }
        // Dropping a row moves the later ones up, so an index into the result need not be the
        // grid's row number. A single filled cell keeps the whole row, its empty cells included.
        if (std::any_of(texte.begin(), texte.end(), [](const auto& t) { return !t.empty(); })) {
            tabelle.push_back(std::move(texte));
        }
    }
    return tabelle;
}

Tabellenzeilen Ergebnistabelle(Ergebnisgitter gitter, const Zellen& zellen) {
    // The lambda captures by reference, which holds because LiesTabelle calls it only before
    // returning.
    return LiesTabelle(Spaltenzahl(gitter), kGitterzeilen, [&](int spalte, int zeile) {
        if (zeile == 0) {
            return Spaltenueberschrift(gitter, spalte);
        }
        return spalte == 0 ? Zeilenbeschriftung(zeile) : zellen.Lies(spalte, zeile);
    });
}

std::string TabelleAlsText(const Tabellenzeilen& zeilen) {
    std::string text;
    for (const std::vector<std::string>& zeile : zeilen) {
        for (std::size_t spalte = 0; spalte < zeile.size(); ++spalte) {
            // The tab goes before every cell but the first, so an empty corner still yields a
            // leading tab and the headings stay above their columns.
            text += (spalte > 0 ? "\t" : "") + zeile[spalte];
        }
        text += '\n';
    }
    return text;
}

std::string TabelleAlsHtml(const Tabellenzeilen& zeilen, std::string_view beschriftung) {
    std::string html = "<table border=\"1\">\n";
    if (!beschriftung.empty()) {
        html += "<caption>" + HtmlGeschuetzt(beschriftung) + "</caption>\n";
    }
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile) {
        html += "<tr>";
        for (std::size_t spalte = 0; spalte < zeilen[zeile].size(); ++spalte) {
            // Header cells go by position in the rows passed in, not by content.
            const std::string art = zeile == 0 || spalte == 0 ? "th" : "td";
            html += "<" + art + ">" + HtmlGeschuetzt(zeilen[zeile][spalte]) + "</" + art + ">";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string TabelleAlsHtmlDokument(const Tabellenzeilen& zeilen, std::string_view beschriftung) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           HtmlGeschuetzt(beschriftung) + "</title>\n</head>\n<body>\n" +
           TabelleAlsHtml(zeilen, beschriftung) + "</body>\n</html>\n";
}

// One pass into a separate string, so the ampersand of a reference just added is not escaped
// again. Bytes of multi-byte UTF-8 characters never equal these four ASCII characters and pass
// through unchanged.
std::string HtmlGeschuetzt(std::string_view text) {
    std::string geschuetzt;
    for (const char c : text) {
        switch (c) {
        case '&':
            geschuetzt += "&amp;";
            break;
        case '<':
            geschuetzt += "&lt;";
            break;
        case '>':
            geschuetzt += "&gt;";
            break;
        case '"':
            geschuetzt += "&quot;";
            break;
        default:
            geschuetzt += c;
        }
    }
    return geschuetzt;
}
