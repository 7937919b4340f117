#include "visible_entry.h"

#include "core/visible_text.h"

#include <QLineEdit>
#include <QValidator>

#include <string_view>

namespace {

// A validator sees every change of the text before the field takes it, whichever way it came,
// and may rewrite it; the field then shows what it gives back.
class VisibleTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const SichtbarerText sichtbar =
            NurSichtbares(std::u16string_view(reinterpret_cast<const char16_t*>(input.utf16()),
                                              std::size_t(input.size())),
                          std::size_t(pos));
        if (qsizetype(sichtbar.text.size()) != input.size()) {
            input = QString::fromUtf16(sichtbar.text.data(), qsizetype(sichtbar.text.size()));
            pos = int(sichtbar.stelle);
        }
        return Acceptable;
    }
};

} // namespace

void ZeigeNurSichtbares(QLineEdit& feld) {
    feld.setValidator(new VisibleTextValidator(&feld));
}
