/*
 * Answers four kinds of request about a grid with JSON text. Each request first turns the grid's
 * name into an Ergebnisgitter and gives up with "null" if there is none; then it takes finished
 * texts or geometry from the core and writes them out. The string grows only at its end, and list
 * entries look at its last character to decide whether a comma is due. workingJson and
 * worksheetJson share appendPage, whose "texts" fix the order in which numberLineJson later
 * expects the measured widths.
 */
#include "working_json.h"

#include "core/number_line_layout.h"
#include "core/window_texts.h"
#include "json_text.h"

#include <cmath>
#include <optional>

namespace {

// Lengths are written to a 2^-20 of a unit, exactly, without the C library's formatting of
// floating-point numbers (which would bring its long double arithmetic into the WebAssembly
// build): a number the page reads back is that multiple of 2^-20 as a double. Lengths stay within
// kLargest, so that every multiple is a whole number below 2^53.
constexpr int kFractionBits = 20;
// 2^24 in units of 2^-20 is 2^44, which leaves room below 2^53.
constexpr double kLargest = 1 << 24;

// Rounds to whole units of 2^-20 and writes those in decimal without loss. 0.75 becomes 786432
// units: the whole part is 0, then 7864320 >> 20 gives the digit 7 and leaves 524288, and 5242880
// >> 20 gives 5 and leaves 0, so "0.75" is written. The number must be finite and small enough for
// its units to fit a long long, since llround has no defined result otherwise.
void appendNumber(std::string& out, double number) {
    const long long units = std::llround(std::ldexp(number, kFractionBits));
    // Negated as an unsigned number, because negating the smallest long long would overflow.
    const unsigned long long magnitude =
        units < 0 ? -static_cast<unsigned long long>(units) : units;
    // The sign comes from the rounded units, so a tiny negative number such as -2^-22 is written
    // as "0" and not as "-0".
    if (units < 0)
        out += '-';
    out += std::to_string(magnitude >> kFractionBits);
    unsigned long long fraction = magnitude & ((1ULL << kFractionBits) - 1);
    if (fraction != 0)
        out += '.';
    // Ends after at most 20 digits: each multiplication by 10 brings in another factor of 2, until
    // the lower 20 bits are all 0. A whole number gets neither point nor digits.
    while (fraction != 0) {
        fraction *= 10;
        out += static_cast<char>('0' + (fraction >> kFractionBits));
        fraction &= (1ULL << kFractionBits) - 1;
    }
}

// A length the page gives, when it is one: finite and within kLargest.
bool isLength(double number) {
    return std::isfinite(number) && std::fabs(number) <= kLargest;
}

void appendNumberMember(std::string& out, std::string_view key, double number) {
    appendKey(out, key);
    appendNumber(out, number);
}

// Serves both as an entry of a list and as the value of a key: after '[' or ':' no comma is due,
// after an earlier entry one is. `out` must not be empty, because its last character is read.
void appendLine(std::string& out, const Strecke& line) {
    if (out.back() != '[' && out.back() != ':')
        out += ',';
    out += '[';
    appendNumber(out, line.x1);
    out += ',';
    appendNumber(out, line.y1);
    out += ',';
    appendNumber(out, line.x2);
    out += ',';
    appendNumber(out, line.y2);
    out += ']';
}

void appendBox(std::string& out, const Rechteck& box) {
    appendNumberMember(out, "x", box.links);
    appendNumberMember(out, "y", box.oben);
    appendNumberMember(out, "width", box.breite);
    appendNumberMember(out, "height", box.hoehe);
}

const char* alignment(Textausrichtung ausrichtung) {
    switch (ausrichtung) {
    case Textausrichtung::Links:
        return "left";
    case Textausrichtung::Rechts:
        return "right";
    case Textausrichtung::Mitte:
        return "middle";
    }
    // Reached only by a value that is none of the three enumerators.
    return "middle";
}

// The members of a page's working but its hints, without the braces.
void appendPage(std::string& out, const Rechenwegseite& seite) {
    appendMember(out, "title", seite.titel);
    appendKey(out, "bars");
    out += '[';
    for (const Strahlbalken& bar : seite.balken) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        appendMember(out, "name", bar.name);
        appendMember(out, "lower", bar.untereText);
        appendMember(out, "value", bar.wertText);
        appendMember(out, "upper", bar.obereText);
        appendMember(out, "description", bar.beschreibung);
        out += '}';
    }
    out += ']';
    appendKey(out, "steps");
    appendStringArray(out, seite.schritte);
    appendMember(out, "reliable", seite.zuverlaessig);
    appendKey(out, "numberLine");
    out += '{';
    appendMember(out, "description", BeschreibeStrahl(seite.balken));
    appendKey(out, "texts");
    appendStringArray(out, Strahltexte(seite.balken));
    // The height in lines of text; numberLineJson multiplies the same figure by the height of a
    // line, so both must use the same number of bars.
    appendNumberMember(out, "lines", StrahlhoeheInZeilen(seite.balken.size()));
    out += '}';
}

} // namespace

std::string workingJson(const Fensterkern& core, std::string_view grid,
                        const std::array<Eintragstexte, 2>& typed) {
    const std::optional<Ergebnisgitter> gitter = GitterNamens(grid);
    if (!gitter)
        return "null";
    const Rechenwegseite seite = core.Rechenweg(*gitter, typed);
    std::string out = "{";
    appendPage(out, seite);
    // Added here and not in appendPage, because the worksheet's page goes without hints.
    appendKey(out, "hints");
    appendStringArray(out, seite.hinweise);
    return out + '}';
}

std::string numberLineJson(const Fensterkern& core, std::string_view grid, double width,
                           double line, const std::vector<double>& widths) {
    const std::optional<Ergebnisgitter> gitter = GitterNamens(grid);
    if (!gitter || !isLength(width) || !isLength(line))
        return "null";
    // A width that is no length becomes 0 instead of being dropped, so that every later width
    // keeps its place beside its text.
    std::vector<double> breiten;
    for (const double w : widths)
        breiten.push_back(isLength(w) ? w : 0);
    // Takes the bars from the core's Erklaerung, without the typed entries that workingJson passes
    // along.
    const std::vector<Strahlbalken> balken = core.Erklaerung().Rechenweg(*gitter).balken;
    // The frame starts at 0, 0 and is as high as its lines of text: 5 lines of 18 would make it 90
    // high. The height reported below is the plan's own.
    const Strahlplan plan = PlaneStrahl(
        balken, {0, 0, width, line * StrahlhoeheInZeilen(balken.size())}, line, breiten);

    std::string out = "{";
    appendNumberMember(out, "width", width);
    appendNumberMember(out, "height", plan.hoehe);
    appendNumberMember(out, "left", plan.links);
    appendNumberMember(out, "right", plan.rechts);
    appendNumberMember(out, "axis", plan.achse);
    appendKey(out, "bars");
    out += '[';
    for (const Balkenbild& bar : plan.balken) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        appendBox(out, bar.rahmen);
        // A colour 0xRRGGBB is at most 16777215, just below kLargest, and is written as a whole
        // number without a point.
        appendNumberMember(out, "colour", double(bar.farbe));
        appendKey(out, "mark");
        appendLine(out, bar.wertstrich);
        out += '}';
    }
    out += ']';
    appendKey(out, "ticks");
    out += '[';
    for (const Strecke& tick : plan.teilstriche)
        appendLine(out, tick);
    out += ']';
    appendKey(out, "axisLine");
    // A single line, not a list of lines: it follows the key directly, so appendLine puts no comma
    // before it.
    appendLine(out, plan.achsenlinie);
    appendKey(out, "texts");
    out += '[';
    for (const Strahlbeschriftung& text : plan.texte) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        appendBox(out, text.rahmen);
        appendMember(out, "text", text.text);
        appendMember(out, "align", alignment(text.ausrichtung));
        out += '}';
    }
    out += ']';
    appendKey(out, "guides");
    out += '[';
    for (const Strecke& guide : plan.hilfslinien)
        appendLine(out, guide);
    out += ']';
    appendNumberMember(out, "markWidth", plan.wertstrichstaerke);
    appendNumberMember(out, "dotWidth", plan.punktstaerke);
    return out + '}';
}

std::string tableCopyJson(const Fensterkern& core, std::string_view grid) {
    const std::optional<Ergebnisgitter> gitter = GitterNamens(grid);
    if (!gitter)
        return "null";
    // One Erklaerungen object serves caption and rows, so that both describe the same state of the
    // core.
    const Erklaerungen erklaerung = core.Erklaerung();
    const std::string caption = erklaerung.Tabellenbeschriftung(*gitter);
    const Tabellenzeilen rows = erklaerung.Tabelle(*gitter);
    std::string out = "{";
    appendMember(out, "caption", caption);
    appendMember(out, "text", TabelleAlsText(rows));
    appendMember(out, "html", TabelleAlsHtmlDokument(rows, caption));
    return out + '}';
}

std::string worksheetJson(const Fensterkern& core, std::string_view grid) {
    const std::optional<Ergebnisgitter> gitter = GitterNamens(grid);
    if (!gitter)
        return "null";
    const Arbeitsblattinhalt blatt = core.Erklaerung().Arbeitsblatt(*gitter);
    std::string out = "{";
    appendMember(out, "heading", kArbeitsblattTitel);
    appendKey(out, "head");
    appendStringArray(out, kArbeitsblattKopf);
    appendKey(out, "entries");
    appendStringArray(out, blatt.eingaben);
    appendKey(out, "tables");
    out += '[';
    for (const Blatttabelle& table : blatt.tabellen) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        appendMember(out, "title", table.titel);
        appendKey(out, "rows");
        out += '[';
        for (const std::vector<std::string>& row : table.zeilen) {
            // The comma between rows is set here; the one between tables is set the same way in
            // the outer loop.
            if (out.back() != '[')
                out += ',';
            appendStringArray(out, row);
        }
        out += "]}";
    }
    out += ']';
    appendNumberMember(out, "inView", double(blatt.inSicht));
    appendKey(out, "page");
    out += '{';
    appendPage(out, blatt.seite);
    // Closes the page's object and then the whole worksheet.
    return out + "}}";
}
