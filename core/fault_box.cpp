#include "core/fault_box.h"

namespace {

constexpr char kPunkt = '.';

} // namespace

// The last byte decides as the last character's code would: a character beyond ASCII ends in a
// byte above 0x7F, which lies above "." as the character's code does.
std::string Meldungstext(std::string_view meldung) {
    std::string text(meldung);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > kPunkt) {
        text += kPunkt;
    }
    return text;
}
