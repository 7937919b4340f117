#pragma once

#include "status_bar.h"

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

// The status bar as assistive technology sees it: a status bar whose children are its three
// text panels, child index = panel index. The size grip is left out: it is for the mouse only.
class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(TStatusBar* leiste);
    ~TStatusBarAccessible() override;

    int childCount() const override;
    // The panel's interface, made on first use and kept until the bar goes; nullptr for an
    // index outside the panels.
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TStatusBar* leiste() const;

    mutable std::array<QAccessible::Id, TStatusBar::PanelCount> felder_{}; // 0: not made yet
};

// One panel: static text whose name is the panel's text, read live from the bar.
class TStatusPanelAccessible : public QAccessibleInterface {
public:
    TStatusPanelAccessible(TStatusBar* leiste, int index);

    TStatusBar* Leiste() const { return leiste_; }
    int Index() const { return index_; }

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    // Name: the panel's text; description: which panel it is ("Statusfeld 3").
    QString text(QAccessible::Text t) const override;
    // Only the program writes the panels: changes nothing.
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<TStatusBar> leiste_;
    int index_;
};

// Tells assistive technology of every change of a panel's text, as a name change of that
// panel. Sends nothing while no assistive technology listens.
void MeldeStatusaenderungen(TStatusBar& leiste);
