/*
 * Shows the status bar to assistive technology as a parent with one static text child per panel.
 * TStatusBarAccessible makes a child when it is first asked for, registers it with QAccessible and
 * keeps just its id, by which the destructor deletes it again. A TStatusPanelAccessible stores no
 * text or position: it asks the bar at each call and turns invalid once the bar is gone.
 * MeldeStatusaenderungen works the other way and turns the bar's panelTextChanged signal into an
 * accessibility event.
 */
#include "status_bar_accessible.h"

#include <QWindow>

TStatusBarAccessible::TStatusBarAccessible(TStatusBar* leiste)
    : QAccessibleWidget(leiste, QAccessible::StatusBar) {}

TStatusBarAccessible::~TStatusBarAccessible() {
    // The panels have no QObject whose end would make Qt drop their interfaces, so they are
    // deleted here by id.
    for (QAccessible::Id id : felder_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

TStatusBar* TStatusBarAccessible::leiste() const {
    return static_cast<TStatusBar*>(widget());
}

int TStatusBarAccessible::childCount() const {
    return leiste()->panelCount();
}

QAccessibleInterface* TStatusBarAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    QAccessible::Id& id = felder_[std::size_t(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new TStatusPanelAccessible(leiste(), index));
    return QAccessible::accessibleInterface(id);
}

int TStatusBarAccessible::indexOfChild(const QAccessibleInterface* kind) const {
    // Null, an interface of another type and a panel of another bar all give -1.
    const auto* feld = dynamic_cast<const TStatusPanelAccessible*>(kind);
    return feld && feld->Leiste() == leiste() ? feld->Index() : -1;
}

QAccessibleInterface* TStatusBarAccessible::childAt(int x, int y) const {
    // Assistive technology asks in screen coordinates, while panelRect answers in those of the
    // bar.
    const QPoint punkt = leiste()->mapFromGlobal(QPoint(x, y));
    for (int index = 0; index < childCount(); ++index)
        if (leiste()->panelRect(index).contains(punkt))
            return child(index);
    return nullptr;
}

// The panels never take the focus.
QAccessibleInterface* TStatusBarAccessible::focusChild() const {
    return nullptr;
}

TStatusPanelAccessible::TStatusPanelAccessible(TStatusBar* leiste, int index)
    : leiste_(leiste), index_(index) {}

bool TStatusPanelAccessible::isValid() const {
    // The QPointer turns null when the bar is destroyed, so an interface still held elsewhere
    // reports itself invalid instead of reaching into a dead widget.
    return leiste_ && index_ >= 0 && index_ < leiste_->panelCount();
}

QObject* TStatusPanelAccessible::object() const {
    return nullptr;
}

QWindow* TStatusPanelAccessible::window() const {
    return leiste_ ? leiste_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TStatusPanelAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* TStatusPanelAccessible::parent() const {
    return leiste_ ? QAccessible::queryAccessibleInterface(leiste_.data()) : nullptr;
}

QAccessibleInterface* TStatusPanelAccessible::child(int) const {
    return nullptr;
}

int TStatusPanelAccessible::childCount() const {
    return 0;
}

int TStatusPanelAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString TStatusPanelAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return leiste_->panelText(index_);
    case QAccessible::Description:
        return QStringLiteral("Statusfeld %1").arg(index_ + 1);
    default:
        return {};
    }
}

void TStatusPanelAccessible::setText(QAccessible::Text, const QString&) {}

QRect TStatusPanelAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect r = leiste_->panelRect(index_);
    return {leiste_->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::Role TStatusPanelAccessible::role() const {
    return QAccessible::StaticText;
}

QAccessible::State TStatusPanelAccessible::state() const {
    QAccessible::State zustand;
    if (!isValid()) {
        zustand.invalid = true;
        return zustand;
    }
    zustand.readOnly = true;
    zustand.invisible = !leiste_->isVisible();
    // The last panel gets the width the others leave over, which is 0 in a narrow bar: it then
    // counts as offscreen although the bar is visible.
    zustand.offscreen = zustand.invisible || leiste_->panelRect(index_).isEmpty();
    return zustand;
}

void MeldeStatusaenderungen(TStatusBar& leiste) {
    QObject::connect(&leiste, &TStatusBar::panelTextChanged, &leiste, [&leiste](int index) {
        if (!QAccessible::isActive())
            return;
        // The event names the bar plus a child index, as a panel has no QObject to name; this
        // relies on child() using the panel index too.
        QAccessibleEvent ereignis(&leiste, QAccessible::NameChanged);
        ereignis.setChild(index);
        QAccessible::updateAccessibility(&ereignis);
    });
}
