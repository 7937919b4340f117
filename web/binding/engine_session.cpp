/*
 * Turns events and requests, named by strings and small numbers, into calls on the held core and
 * the exercise functions, and spells the results as JSON. The event methods run the core first and
 * hand its Antwort to answer(), which compares the figure cells with told_, writes those that
 * differ and updates told_; a view that drops an answer therefore misses those texts.
 * exerciseOpened, exerciseNew and exerciseFromCode end in exerciseAnswer(), which stores the task
 * that the check, tip and solution read later. An unknown name or a missing task gives "null" and
 * leaves the state as it was.
 */
#include "engine_session.h"

#include "core/exercise_figures.h"
#include "core/exercise_generator.h"
#include "core/exercise_texts.h"
#include "core/picture_data.h"
#include "core/window_texts.h"
#include "decimal_separator.h"
#include "json_text.h"

#include <optional>
#include <utility>

namespace {

// The figure columns of `grid`: 1 for Einzeln, 1 to 3 for the others.
int figureColumns(Ergebnisgitter grid) {
    // Column 0 holds the headings, so the count less one is also the index of the last figure
    // column: 4 columns give 3, and loops run up to and including it.
    return Spaltenzahl(grid) - 1;
}

// Whether (col, row) of `grid` holds a figure; the headings and row 8 do not.
bool isFigureCell(Ergebnisgitter grid, int col, int row) {
    // The column is tested against this grid's own width, so column 2 is refused for Einzeln
    // though the wider grids have it.
    return col >= 1 && col <= figureColumns(grid) && row >= kZeileWert &&
           row <= kZeileSchwankungsbreiteProzent;
}

// The protocol counts quantities from 1. The numbers are matched one by one rather than cast, so 0
// or 3 gives nothing and the caller can answer before the core is touched.
std::optional<Groesse> quantityOf(int quantity) {
    if (quantity == 1)
        return Groesse::Eins;
    if (quantity == 2)
        return Groesse::Zwei;
    return std::nullopt;
}

// Adds the controls of one quantity to the object open at the end of `out`; the caller writes the
// braces. The comma depends on the last character, so a second call for the other quantity
// continues the same object.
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
    // The name alone yields both the quantity and the kind of button, which is why no quantity
    // number is passed.
    const auto knopf = KnopfNamens(button);
    if (!knopf)
        return "null";
    return answer(core_.KnopfGewaehlt(knopf->first, knopf->second,
                                      {std::string(valueText), std::string(errorText)}));
}

std::string EngineSession::separatorChanged(char separator) {
    std::string out = answer(core_.TrennerGeaendert(separator));
    // Taking the brace off reopens the finished object for one more member; the return puts it
    // back.
    out.pop_back(); // the answer's closing brace
    out += ",\"separator\":";
    // Read back from the core after the event instead of echoing the argument, as the core may
    // have settled on another mark.
    appendJsonString(out, std::string(1, core_.Trenner()));
    return out + '}';
}

std::string EngineSession::cellWorking(std::string_view grid, int col, int row) const {
    const std::optional<Ergebnisgitter> g = GitterNamens(grid);
    // The grid must be tested first, since the cell test dereferences it.
    if (!g || !isFigureCell(*g, col, row))
        return "null";
    std::string out;
    appendJsonString(out, core_.Erklaerung().Rechenweg(*g, col, row));
    return out;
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
            // std::to_string writes the colour in decimal, as JSON has no hexadecimal numbers:
            // 0xFF0000 goes out as 16711680.
            out += '[' + std::to_string(f.x0) + ',' + std::to_string(f.y0) + ',' +
                   std::to_string(f.x1) + ',' + std::to_string(f.y1) + ',' +
                   std::to_string(f.farbe) + ']';
        }
        out += ']';
    }
    out += '}';
    return out;
}

std::string EngineSession::exerciseOpened(std::string_view grid, std::uint64_t random) {
    const std::optional<Ergebnisgitter> seite = GitterNamens(grid);
    if (!seite)
        return "null";
    // The entries come before chance: `random` and the level matter only when they make no task
    // for this page.
    if (const std::optional<Aufgabe> ausEingaben = AufgabeAusEingaben(
            *seite, {core_.Eingegeben(Groesse::Eins), core_.Eingegeben(Groesse::Zwei)}))
        return exerciseAnswer(*ausEingaben);
    return exerciseAnswer(*ErzeugeAufgabe(*seite, NeuerAufgabencode(exerciseLevel_, random)));
}

std::string EngineSession::exerciseNew(int level, std::uint64_t random) {
    if (!exercise_)
        return "null";
    // Only the page is kept from the current task. The level goes in as given, and exerciseAnswer
    // stores the one the code ended up with, so 9 is remembered as 4.
    return exerciseAnswer(*ErzeugeAufgabe(exercise_->seite, NeuerAufgabencode(level, random)));
}

std::string EngineSession::exerciseFromCode(std::string_view codeText) {
    if (!exercise_)
        return "null";
    const std::optional<Aufgabencode> code = LiesAufgabencode(codeText);
    // Leaving before exerciseAnswer keeps both the task and the level, so the pupil can go on with
    // the old task after a typing error.
    if (!code) {
        std::string out = "{\"message\":";
        appendJsonString(out, kUebenCodeUngueltig);
        return out + '}';
    }
    return exerciseAnswer(*ErzeugeAufgabe(exercise_->seite, *code));
}

std::string EngineSession::exerciseCheck(const Antworten& answers) const {
    if (!exercise_)
        return "null";
    const Pruefung pruefung = Pruefe(*exercise_, answers);
    std::string out = "{\"verdicts\":[";
    for (const Urteil& urteil : pruefung.urteile) {
        if (out.back() != '[')
            out += ',';
        out += "{\"mark\":";
        appendJsonString(out, urteil.zeichen);
        out += ",\"description\":";
        appendJsonString(out, urteil.beschreibung);
        // As the desktop: a plain "richtig" needs no words beside its mark.
        out += ",\"reason\":";
        // The text is compared, not `wertung`: a right verdict whose description says more than
        // the bare word would still show it.
        appendJsonString(out, urteil.beschreibung == "richtig" ? "" : urteil.beschreibung);
        out += ",\"right\":";
        // Three outcomes need three values: an empty field is null, so that a view does not mark
        // it as false.
        out += urteil.wertung == Wertung::Leer      ? "null"
               : urteil.wertung == Wertung::Richtig ? "true"
                                                    : "false";
        out += '}';
    }
    out += "],\"summary\":";
    appendJsonString(out, pruefung.zusammenfassung);
    out += ",\"announcement\":";
    appendJsonString(out, pruefung.ansage);
    return out + '}';
}

std::string EngineSession::exerciseTip(int row) const {
    if (!exercise_)
        return "null";
    std::string out;
    appendJsonString(out, Tipp(*exercise_, row));
    return out;
}

std::string EngineSession::exerciseSolution() const {
    if (!exercise_)
        return "null";
    const Rechenwegseite weg = Musterloesung(*exercise_).Loesungsweg();
    std::string text = kUebenLoesungTitel;
    for (const std::string& schritt : weg.schritte)
        text += '\n' + schritt;
    if (!weg.zuverlaessig.empty())
        text += '\n' + weg.zuverlaessig;
    std::string out;
    appendJsonString(out, text);
    return out;
}

// Makes `aufgabe` the current task and describes it. The level is updated first because "level"
// below reports exerciseLevel_. A task from the entries has no code and leaves the level alone:
// after a task of level 3 it still reports 3, and the next random task on opening uses 3.
std::string EngineSession::exerciseAnswer(const Aufgabe& aufgabe) {
    exercise_ = aufgabe;
    if (aufgabe.code)
        exerciseLevel_ = aufgabe.code->stufe;
    std::string out = "{";
    const std::pair<const char*, std::string> members[] = {
        {"title", Uebungstitel(aufgabe.seite)},
        {"task", Aufgabentext(aufgabe)},
        {"name", Aufgabenname(aufgabe)},
        {"code", aufgabe.code ? SchreibeAufgabencode(*aufgabe.code) : std::string()}};
    for (const auto& [key, text] : members) {
        if (out.back() != '{')
            out += ',';
        appendJsonString(out, key);
        out += ':';
        appendJsonString(out, text);
    }
    out += ",\"level\":" + std::to_string(exerciseLevel_) + ",\"levels\":[";
    // The names follow the levels without gaps, so a level's name stands at index level -
    // kKleinsteStufe.
    for (int stufe = kKleinsteStufe; stufe <= kGroessteStufe; ++stufe) {
        if (out.back() != '[')
            out += ',';
        appendJsonString(out, Stufenname(stufe));
    }
    out += "],\"fields\":[";
    // Rows count from 1 but the array from 0: row 1 is at index 0, the same order as the texts and
    // verdicts of exerciseCheck.
    for (int zeile = 1; zeile <= kFigurenzahl; ++zeile) {
        if (out.back() != '[')
            out += ',';
        out += "{\"label\":";
        appendJsonString(out, Feldbeschriftung(zeile));
        out += ",\"name\":";
        appendJsonString(out, Feldname(zeile));
        out += '}';
    }
    out += "],\"texts\":{";
    const std::pair<const char*, const char*> texts[] = {{"code", kUebenAufgabe},
                                                         {"codeName", kUebenCodefeld},
                                                         {"codeExample", kUebenCodeBeispiel},
                                                         {"level", kUebenStufe},
                                                         {"check", kUebenPruefen},
                                                         {"tip", kUebenTipp},
                                                         {"solution", kUebenLoesung},
                                                         {"new", kUebenNeueAufgabe}};
    for (const auto& [key, text] : texts) {
        if (out.back() != '{')
            out += ',';
        appendJsonString(out, key);
        out += ':';
        appendJsonString(out, text);
    }
    return out + "}}";
}

// Writes what the event changed. The event has already run when this starts, as its result is the
// argument, so core_ holds the new texts and told_ the old ones. A cell going from "" to "12,5" is
// named once; if the next event leaves it at "12,5", it is skipped.
std::string EngineSession::answer(const Antwort& antwort) {
    std::string out;
    // Room for an answer that names every figure cell, so that it is built without moving.
    out.reserve(8192);
    out += "{\"cells\":[";
    bool first = true;
    // A cell's column and row are single digits; each cell is written in few appends, as an
    // answer may name all 91.
    static_assert(kSpalteKombination < 10 && kZeileSchwankungsbreiteProzent < 10);
    for (const Ergebnisgitter grid : kErgebnisgitter) {
        // The table is indexed by the enumerator's value, so its order must follow Ergebnisgitter.
        const char* name = kBlattnamen[std::size_t(grid)].gitter;
        const Zellen& cells = core_.Gitter(grid);
        Zellen& told = told_[grid];
        // The part that is the same for a whole grid is escaped once here and then copied for each
        // changed cell.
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
                out += char('0' + col);
                out += ",\"row\":";
                out += char('0' + row);
                out += ",\"text\":";
                appendJsonString(out, text);
                out += '}';
                // Without this the same cell would be named again after every later event.
                told.Schreibe(col, row, text);
            }
        }
    }
    out += "],\"status\":";
    appendJsonString(out, antwort.hinweis);
    out += ",\"visibility\":{";
    appendVisibility(out, Groesse::Eins, antwort.anzeige[0]);
    appendVisibility(out, Groesse::Zwei, antwort.anzeige[1]);
    out += "},\"fault\":";
    // A fault is added to the answer and replaces nothing: cells changed before it are still told,
    // and told_ stays in step with the view.
    if (antwort.fehlermeldung)
        appendJsonString(out, *antwort.fehlermeldung);
    else
        out += "null";
    out += '}';
    return out;
}
