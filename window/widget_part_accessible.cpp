/*
 * Common ground for the accessible interfaces of parts that a widget draws itself and that have no
 * QObject or children of their own. Window, parent and visibility come from the widget, while the
 * derived class says through isValid() and IstGezeichnet() whether the part exists and is drawn.
 */
#include "widget_part_accessible.h"

#include <QWindow>

TWidgetPartAccessible::TWidgetPartAccessible(QWidget* widget) : widget_(widget) {}

QObject* TWidgetPartAccessible::object() const {
    return nullptr;
}

QWindow* TWidgetPartAccessible::window() const {
    return widget_ ? widget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TWidgetPartAccessible::parent() const {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
}

QAccessibleInterface* TWidgetPartAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* TWidgetPartAccessible::child(int) const {
    return nullptr;
}

int TWidgetPartAccessible::childCount() const {
    return 0;
}

int TWidgetPartAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

void TWidgetPartAccessible::setText(QAccessible::Text, const QString&) {}

QAccessible::State TWidgetPartAccessible::state() const {
    QAccessible::State zustand;
    // A derived isValid() must give false once the widget is gone, because the lines below use
    // widget_ untested.
    if (!isValid()) {
        zustand.invalid = true;
        return zustand;
    }
    zustand.readOnly = true;
    zustand.invisible = !widget_->isVisible();
    zustand.offscreen = zustand.invisible || !IstGezeichnet();
    return zustand;
}
