#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

// A part of a widget that assistive technology sees as an object of its own but that has no
// QObject of its own (a grid cell, a status panel): a read-only leaf whose parent is the
// widget's interface. Holds the widget weakly; once the widget is gone the part is invalid.
class WidgetPartAccessible : public QAccessibleInterface {
public:
    explicit WidgetPartAccessible(QWidget* widget);

    // The widget the part belongs to; nullptr once it is gone.
    QWidget* Widget() const { return widget_; }

    // Gives nullptr: the part has no QObject.
    QObject* object() const override;
    // The widget's top-level window; nullptr once the widget is gone.
    QWindow* window() const override;
    // The widget's interface; nullptr once the widget is gone.
    QAccessibleInterface* parent() const override;
    // A part has no children: nullptr, 0 and -1.
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    // Only the program writes the parts: changes nothing.
    void setText(QAccessible::Text t, const QString& text) override;

protected:
    // The state of a part: just "invalid" unless `gueltig`; else read-only, invisible while the
    // widget is hidden, offscreen while it is hidden or `gezeichnet` (any of the part drawn
    // within the widget) is false. For the parts' own state().
    QAccessible::State Teilzustand(bool gueltig, bool gezeichnet) const;

private:
    QPointer<QWidget> widget_;
};
