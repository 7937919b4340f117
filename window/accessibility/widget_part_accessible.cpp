/*
 * Default answers for a leaf in the accessibility tree, leaving text, rectangle, role and state to
 * the derived parts.
 */
#include "widget_part_accessible.h"

#include <QWindow>

WidgetPartAccessible::WidgetPartAccessible(QWidget* widget) : widget_(widget) {}

QObject* WidgetPartAccessible::object() const {
    return nullptr;
}

QWindow* WidgetPartAccessible::window() const {
    // Also null while the top-level widget has no native window yet.
    return widget_ ? widget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* WidgetPartAccessible::parent() const {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
}

QAccessibleInterface* WidgetPartAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* WidgetPartAccessible::child(int) const {
    return nullptr;
}

int WidgetPartAccessible::childCount() const {
    return 0;
}

int WidgetPartAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

void WidgetPartAccessible::setText(QAccessible::Text, const QString&) {}

// Callers must pass `gueltig` as false once the widget is gone, because the valid path
// dereferences `widget_` unchecked. A cell scrolled out of a visible grid gets offscreen without
// invisible.
QAccessible::State WidgetPartAccessible::Teilzustand(bool gueltig, bool gezeichnet) const {
    QAccessible::State zustand;
    if (!gueltig) {
        zustand.invalid = true;
        return zustand;
    }
    zustand.readOnly = true;
    zustand.invisible = !widget_->isVisible();
    zustand.offscreen = zustand.invisible || !gezeichnet;
    return zustand;
}
