#include "page_focus.h"

#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

class Seitenbeobachter final : public QObject {
public:
    explicit Seitenbeobachter(QTabWidget& seiten) : QObject(&seiten), seiten_(seiten) {
        for (int i = 0; i < seiten.count(); ++i) {
            seiten.widget(i)->installEventFilter(this);
        }
    }

protected:
    // The hidden page hears of it before Qt looks for the focus's next stop.
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Hide && !ereignis->spontaneous()) {
            const auto* seite = static_cast<QWidget*>(empfaenger);
            // A window that closes or hides takes its pages along; that is no page change.
            if (seite->window()->isVisible() && seite->isAncestorOf(QApplication::focusWidget())) {
                seiten_.tabBar()->setFocus(Qt::OtherFocusReason);
            }
        }
        return false;
    }

private:
    QTabWidget& seiten_;
};

} // namespace

void HalteFokusInDenSeiten(QTabWidget& seiten) {
    new Seitenbeobachter(seiten);
}
