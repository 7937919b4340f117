// The page's binding to the window's core in WebAssembly: plain C functions over the one
// EngineSession of the page, each named after its function there with the prefix "tovalin".
// Each answer stays valid until the next call.

#include "engine_session.h"

#include <emscripten/emscripten.h>

#include <string>
#include <type_traits>

// long double is binary128 here; the figures are the x87's only through the software type.
static_assert(std::is_same_v<Extended, SoftExtended>);

namespace {

EngineSession& session() {
    static EngineSession theSession;
    return theSession;
}

const char* keep(std::string text) {
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

} // namespace

extern "C" {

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

EMSCRIPTEN_KEEPALIVE const char* tovalinCellWorking(const char* grid, int col, int row) {
    return keep(session().cellWorking(grid, col, row));
}

EMSCRIPTEN_KEEPALIVE void tovalinSetDecimalSeparator(int separator) {
    EngineSession::setDecimalSeparator(static_cast<char>(separator));
}

EMSCRIPTEN_KEEPALIVE const char* tovalinPictures() {
    return keep(EngineSession::pictures());
}
}
