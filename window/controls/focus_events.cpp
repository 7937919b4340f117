#include "focus_events.h"

#include "fault_message.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <utility>

namespace {

// Focus that leaves or comes back with the whole window, or with a popup such as the context
// menu, has not moved between controls.
bool BewegtFokusImFenster(Qt::FocusReason grund) {
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

class Fokusbeobachter final : public QObject {
public:
    Fokusbeobachter(QLineEdit& feld, std::function<void()> beimEintreten,
                    std::function<void()> beimVerlassen)
        : QObject(&feld), feld_(feld), beimEintreten_(std::move(beimEintreten)),
          beimVerlassen_(std::move(beimVerlassen)) {
        feld.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override {
        if (empfaenger != &feld_) {
            return false;
        }
        if (ereignis->type() == QEvent::FocusIn &&
            BewegtFokusImFenster(static_cast<QFocusEvent*>(ereignis)->reason())) {
            // A fault of the exit handler of this move shows its box first.
            NachDenFehlermeldungen(this, beimEintreten_);
        } else if (ereignis->type() == QEvent::FocusOut &&
                   BewegtFokusImFenster(static_cast<QFocusEvent*>(ereignis)->reason()) &&
                   GehtAnNachbarn()) {
            beimVerlassen_();
        }
        return false;
    }

private:
    // Qt names the control that gains the focus before it tells the one that loses it.
    bool GehtAnNachbarn() const {
        const QWidget* neu = QApplication::focusWidget();
        return neu != nullptr && neu != &feld_ && neu->window() == feld_.window();
    }

    QLineEdit& feld_;
    std::function<void()> beimEintreten_;
    std::function<void()> beimVerlassen_;
};

} // namespace

void BeobachteFokus(QLineEdit& feld, std::function<void()> beimEintreten,
                    std::function<void()> beimVerlassen) {
    new Fokusbeobachter(feld, std::move(beimEintreten), std::move(beimVerlassen));
}
