#include "radio_tab_stops.h"

#include <QRadioButton>

namespace {

void SetzeFokusart(QRadioButton& button, bool checked) {
    button.setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void HalteTabNurAmGewaehltenKnopf(QWidget& fenster) {
    for (QRadioButton* button : fenster.findChildren<QRadioButton*>()) {
        SetzeFokusart(*button, button->isChecked());
        QObject::connect(button, &QRadioButton::toggled, button,
                         [button](bool checked) { SetzeFokusart(*button, checked); });
    }
}
