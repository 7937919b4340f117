#include "radio_tab_stops.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

void SetzeFokusarten(QWidget& fenster) {
    for (QRadioButton* button : fenster.findChildren<QRadioButton*>())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Qt makes the last focused button of a group its tab stop whenever a button takes the focus,
// and counts the buttons of nested groups (Panel1 inside GroupBox1) as its own. So the tab
// stops are set again just before Tab or Shift+Tab moves the focus within the window.
class TabWaechter : public QObject {
public:
    explicit TabWaechter(QWidget& fenster) : QObject(&fenster), fenster_(fenster) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            QWidget* target = qobject_cast<QWidget*>(watched);
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && target &&
                fenster_.isAncestorOf(target))
                SetzeFokusarten(fenster_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& fenster_;
};

} // namespace

void HalteTabNurAmGewaehltenKnopf(QWidget& fenster) {
    SetzeFokusarten(fenster);
    for (QRadioButton* button : fenster.findChildren<QRadioButton*>())
        QObject::connect(button, &QRadioButton::toggled, &fenster,
                         [&fenster] { SetzeFokusarten(fenster); });
    new TabWaechter(fenster);
}
