#pragma once

#include "controls/status_bar.h"

#include <QAccessibleWidget>
#include <array>

// The status bar as assistive technology sees it: a status bar whose children are its three
// text panels, child index = panel index. The size grip is left out: it is for the mouse only.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(TStatusBar* leiste);
    ~StatusBarAccessible() override;

    int childCount() const override;
    // The panel's interface, made on first use and kept until the bar goes; nullptr for an
    // index outside the panels.
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TStatusBar* leiste() const;

    mutable std::array<QAccessible::Id, TStatusBar::kPanelCount> felder_{}; // 0: not made yet
};

// Tells assistive technology of every change of a panel's text, as a name change of that
// panel. Sends nothing while no assistive technology listens.
void MeldeStatusaenderungen(TStatusBar& leiste);
