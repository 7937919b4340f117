#include "radio_tab_stops.h"

#include <QApplication>
#include <QRadioButton>

namespace {

void SetzeFokusarten(QWidget& fenster) {
    for (QRadioButton* button : fenster.findChildren<QRadioButton*>())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void HalteTabNurAmGewaehltenKnopf(QWidget& fenster) {
    SetzeFokusarten(fenster);
    for (QRadioButton* button : fenster.findChildren<QRadioButton*>())
        QObject::connect(button, &QRadioButton::toggled, &fenster,
                         [&fenster] { SetzeFokusarten(fenster); });
    // Qt makes the last focused button of a group its tab stop when the button takes the focus,
    // and counts the buttons of nested groups (Panel1 inside GroupBox1) as its own: undo that
    // once the focus has moved.
    QObject::connect(qApp, &QApplication::focusChanged, &fenster,
                     [&fenster] { SetzeFokusarten(fenster); });
}
