#include "visible_entry.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

bool IsInvisible(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\t' || QChar::category(c) == QChar::Other_Format;
}

// A validator sees every change of the text before the field takes it, whichever way it came,
// and may rewrite it; the field then shows what it gives back.
class VisibleTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptPos = pos;
        bool changed = false;
        for (qsizetype i = 0; i < input.size();) {
            const bool pair =
                input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
            const qsizetype length = pair ? 2 : 1;
            const char32_t c =
                pair ? QChar::surrogateToUcs4(input[i], input[i + 1]) : input[i].unicode();
            if (IsInvisible(c)) {
                changed = true;
                if (i < pos)
                    keptPos -= int(std::min<qsizetype>(length, pos - i));
            } else {
                kept += QStringView(input).mid(i, length);
            }
            i += length;
        }
        if (changed) {
            input = kept;
            pos = keptPos;
        }
        return Acceptable;
    }
};

} // namespace

void ZeigeNurSichtbares(QLineEdit& feld) {
    feld.setValidator(new VisibleTextValidator(&feld));
}
