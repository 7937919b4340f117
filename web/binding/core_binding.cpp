// The page's binding to the window's core in WebAssembly: plain C functions over the one
// EngineSession of the page, each named after its function there with the prefix "tovalin", and
// the rules of its entry fields and its fault box. Each answer in text stays valid until the next
// call, and tovalinAnswerLength gives its length.

#include "core/fault_box.h"
#include "core/separator_change.h"
#include "core/visible_text.h"
#include "engine_session.h"
#include "json_text.h"
#include "working_json.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

// long double is binary128 here; the figures are the x87's only through the software type.
static_assert(std::is_same_v<Extended, SoftExtended>);

namespace {

EngineSession& session() {
    static EngineSession theSession;
    return theSession;
}

// The page's fault boxes, each by its text, and the steps waiting for them, each by a number
// the page gives it.
Meldungsfolge<std::string, int>& faults() {
    static Meldungsfolge<std::string, int> theFaults;
    return theFaults;
}

std::string& lastAnswer() {
    static std::string last;
    return last;
}

const char* keep(std::string text) {
    lastAnswer() = std::move(text);
    return lastAnswer().c_str();
}

} // namespace

extern "C" {

// The length in bytes of the last answer in text, so that the page reads it without looking for
// its end.
EMSCRIPTEN_KEEPALIVE unsigned tovalinAnswerLength() {
    return unsigned(lastAnswer().size());
}

EMSCRIPTEN_KEEPALIVE const char* tovalinFieldEntered() {
    return keep(session().fieldEntered());
}

EMSCRIPTEN_KEEPALIVE const char* tovalinFieldLeft(int quantity, const char* valueText,
                                                  const char* errorText) {
    return keep(session().fieldLeft(quantity, valueText, errorText));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinRadioSelected(const char* button, const char* valueText,
                                                      const char* errorText) {
    return keep(session().radioSelected(button, valueText, errorText));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinSeparatorChanged(int separator) {
    return keep(session().separatorChanged(static_cast<char>(separator)));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinCellWorking(const char* grid, int col, int row) {
    return keep(session().cellWorking(grid, col, row));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinPictures() {
    return keep(EngineSession::pictures());
}

// `random` is any random number of the page's, 0 to 2³² − 1.
EMSCRIPTEN_KEEPALIVE const char* tovalinExerciseOpened(const char* grid, unsigned random) {
    return keep(session().exerciseOpened(grid, random));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinExerciseNew(int level, unsigned random) {
    return keep(session().exerciseNew(level, random));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinExerciseFromCode(const char* codeText) {
    return keep(session().exerciseFromCode(codeText));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinExerciseCheck(const char* row1, const char* row2,
                                                      const char* row3, const char* row4,
                                                      const char* row5, const char* row6,
                                                      const char* row7) {
    return keep(session().exerciseCheck({row1, row2, row3, row4, row5, row6, row7}));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinExerciseTip(int row) {
    return keep(session().exerciseTip(row));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinExerciseSolution() {
    return keep(session().exerciseSolution());
}

// The Rechenweg of the page of `grid` ("sgProdukt") with what the quantities' fields hold now
// (workingJson).
EMSCRIPTEN_KEEPALIVE const char* tovalinWorking(const char* grid, const char* value1,
                                                const char* error1, const char* value2,
                                                const char* error2) {
    return keep(workingJson(session().core(), grid, {{{value1, error1}, {value2, error2}}}));
}

// The number line of the page of `grid` laid out `width` wide for lines `line` high, with the
// `count` widths at `widths` of its texts (numberLineJson).
EMSCRIPTEN_KEEPALIVE const char* tovalinNumberLine(const char* grid, double width, double line,
                                                   const double* widths, int count) {
    const std::vector<double> breiten(widths, widths + std::max(count, 0));
    return keep(numberLineJson(session().core(), grid, width, line, breiten));
}

// The grid `grid` as the clipboard takes it (tableCopyJson).
EMSCRIPTEN_KEEPALIVE const char* tovalinTableCopy(const char* grid) {
    return keep(tableCopyJson(session().core(), grid));
}

// The worksheet with `grid` the page in view (worksheetJson).
EMSCRIPTEN_KEEPALIVE const char* tovalinWorksheet(const char* grid) {
    return keep(worksheetJson(session().core(), grid));
}

// Takes `length` UTF-16 code units at `text` and a caret position at `position`; writes the text
// without its invisible characters over them and the caret's new place over the position, and
// gives the new length (NurSichtbares).
EMSCRIPTEN_KEEPALIVE int tovalinVisibleText(char16_t* text, int length, int* position) {
    const SichtbarerText kept =
        NurSichtbares({text, std::size_t(length)}, std::size_t(std::max(*position, 0)));
    std::copy(kept.text.begin(), kept.text.end(), text);
    *position = int(kept.stelle);
    return int(kept.text.size());
}

// `text` (UTF-8) spelt with the decimal mark `newMark` in place of `oldMark` (TextMitTrenner),
// as an entry field shows it after a change of the separator.
EMSCRIPTEN_KEEPALIVE const char* tovalinTextWithSeparator(const char* text, int oldMark,
                                                          int newMark) {
    return keep(TextMitTrenner(text, static_cast<char>(oldMark), static_cast<char>(newMark)));
}

// The text the fault box shows for `message`.
EMSCRIPTEN_KEEPALIVE const char* tovalinFaultText(const char* message) {
    return keep(Meldungstext(message));
}

// Queues the box for `message`; 1 when the page is to ask for the next turn once the event that
// runs now has ended.
EMSCRIPTEN_KEEPALIVE int tovalinFaultReported(const char* message) {
    return faults().Melde(message) ? 1 : 0;
}

// Takes step number `step` that waits for the boxes; 1 when the page is to run it at once.
EMSCRIPTEN_KEEPALIVE int tovalinAfterFaults(int step) {
    return faults().Danach(step) ? 1 : 0;
}

// 1 while a box is queued or open.
EMSCRIPTEN_KEEPALIVE int tovalinFaultPending() {
    return faults().Aussteht() ? 1 : 0;
}

// The next turn: {"box": text} to show, {"step": number} to run, or null when all is done.
EMSCRIPTEN_KEEPALIVE const char* tovalinNextFaultTurn() {
    auto zug = faults().Weiter();
    std::string out;
    if (zug.meldung) {
        out = "{\"box\":";
        appendJsonString(out, Meldungstext(*zug.meldung));
        out += '}';
    } else if (zug.schritt) {
        out = "{\"step\":" + std::to_string(*zug.schritt) + '}';
    } else {
        out = "null";
    }
    return keep(std::move(out));
}
}
