#include "radio_keys.h"

#include "fault_message.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <utility>

namespace {

bool KannFokusNehmen(const QWidget& w) {
    return w.isVisible() && w.isEnabled() && w.focusPolicy() != Qt::NoFocus;
}

bool IstPfeiltaste(int taste) {
    return taste == Qt::Key_Left || taste == Qt::Key_Up || taste == Qt::Key_Right ||
           taste == Qt::Key_Down;
}

bool PfeilGehtVorwaerts(int taste) {
    return taste == Qt::Key_Right || taste == Qt::Key_Down;
}

class Optionsfeldbeobachter final : public QObject {
public:
    Optionsfeldbeobachter(QRadioButton& knopf, std::function<void()> beimAuswaehlen)
        : QObject(&knopf), knopf_(knopf), beimAuswaehlen_(std::move(beimAuswaehlen)) {
        knopf.installEventFilter(this);
        // toggled(true) comes exactly when the button becomes selected; clicked would also come
        // for a press on the button already selected.
        connect(&knopf, &QRadioButton::toggled, this, [this](bool ausgewaehlt) {
            if (ausgewaehlt) {
                beimAuswaehlen_();
            }
        });
    }

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override {
        if (empfaenger != &knopf_) {
            return false;
        }
        switch (ereignis->type()) {
        case QEvent::KeyPress: {
            // Qt's own arrow handling keeps to the button group and orders by position; the
            // window's runs through all controls of the parent in tab order.
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (!IstPfeiltaste(taste)) {
                return false;
            }
            GeheZu(*Pfeilziel(knopf_, PfeilGehtVorwaerts(taste)));
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The focus has already moved when the press gets here; a box queued by that move
            // means the press is not acted on.
            return FehlermeldungAussteht();
        default:
            return false;
        }
    }

private:
    static void GeheZu(QWidget& ziel) {
        ziel.setFocus(Qt::TabFocusReason);
        if (auto* knopf = qobject_cast<QRadioButton*>(&ziel)) {
            knopf->setChecked(true);
        }
    }

    QRadioButton& knopf_;
    std::function<void()> beimAuswaehlen_;
};

} // namespace

QWidget* Pfeilziel(const QRadioButton& knopf, bool vorwaerts) {
    const auto weiter = [vorwaerts](const QWidget& w) {
        return vorwaerts ? w.nextInFocusChain() : w.previousInFocusChain();
    };
    const QWidget* eltern = knopf.parentWidget();
    // The focus chain holds every widget of the window once, so a full turn ends at the button.
    QWidget* kandidat = weiter(knopf);
    while (kandidat != &knopf &&
           (kandidat->parentWidget() != eltern || !KannFokusNehmen(*kandidat))) {
        kandidat = weiter(*kandidat);
    }
    return kandidat;
}

void BildeOptionsgruppen(QWidget& fenster) {
    for (QWidget* eltern : fenster.findChildren<QWidget*>()) {
        const auto knoepfe = eltern->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        if (knoepfe.isEmpty()) {
            continue;
        }
        auto* gruppe = new QButtonGroup(eltern);
        for (QRadioButton* knopf : knoepfe) {
            gruppe->addButton(knopf);
        }
    }
}

void BeobachteOptionsfeld(QRadioButton& knopf, std::function<void()> beimAuswaehlen) {
    new Optionsfeldbeobachter(knopf, std::move(beimAuswaehlen));
}
