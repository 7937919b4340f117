/*
 * Offers each panel of the status bar to assistive technology as a child with its own text, place
 * and state. StatusBarAccessible makes a panel's interface when child() first asks for it, keeps
 * its id in felder_ and deletes it in the destructor. A panel's interface stores only its index
 * and asks the bar anew on every call, so a changed text needs no update here, just the
 * announcement that MeldeStatusaenderungen sends.
 */
#include "status_bar_accessible.h"

#include "widget_part_accessible.h"

namespace {

// One panel: static text whose name is the panel's text, read live from the bar.
class StatusPanelAccessible : public WidgetPartAccessible {
public:
    StatusPanelAccessible(TStatusBar* leiste, int index)
        : WidgetPartAccessible(leiste), index_(index) {}

    // The cast holds because the constructor accepts nothing but a TStatusBar.
    TStatusBar* Leiste() const { return static_cast<TStatusBar*>(Widget()); }
    int Index() const { return index_; }

    bool isValid() const override {
        return Leiste() && index_ >= 0 && index_ < Leiste()->panelCount();
    }

    // Name: the panel's text; description: which panel it is ("Statusfeld 3").
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return Leiste()->panelText(index_);
        case QAccessible::Description:
            // Counted from 1 for the listener: index 2 is "Statusfeld 3".
            return QStringLiteral("Statusfeld %1").arg(index_ + 1);
        default:
            return {};
        }
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = Leiste()->panelRect(index_);
        return {Leiste()->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::State state() const override {
        const bool gueltig = isValid();
        // The validity test comes first, so that the bar is not asked for a panel it lacks. A
        // panel with an empty rectangle counts as not visible.
        return Teilzustand(gueltig, gueltig && !Leiste()->panelRect(index_).isEmpty());
    }

private:
    int index_;
};

} // namespace

StatusBarAccessible::StatusBarAccessible(TStatusBar* leiste)
    : QAccessibleWidget(leiste, QAccessible::StatusBar) {}

StatusBarAccessible::~StatusBarAccessible() {
    // An id of 0 marks a panel nobody asked for, which has nothing to delete.
    for (QAccessible::Id id : felder_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

TStatusBar* StatusBarAccessible::leiste() const {
    return static_cast<TStatusBar*>(widget());
}

int StatusBarAccessible::childCount() const {
    return leiste()->panelCount();
}

QAccessibleInterface* StatusBarAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // A reference into the mutable array, so that the id registered below is kept although the
    // method is const.
    QAccessible::Id& id = felder_[std::size_t(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new StatusPanelAccessible(leiste(), index));
    return QAccessible::accessibleInterface(id);
}

int StatusBarAccessible::indexOfChild(const QAccessibleInterface* kind) const {
    const auto* feld = dynamic_cast<const StatusPanelAccessible*>(kind);
    // A null pointer, a foreign interface and a panel of another bar all give -1.
    return feld && feld->Leiste() == leiste() ? feld->Index() : -1;
}

QAccessibleInterface* StatusBarAccessible::childAt(int x, int y) const {
    const QPoint punkt = leiste()->mapFromGlobal(QPoint(x, y));
    for (int index = 0; index < childCount(); ++index)
        if (leiste()->panelRect(index).contains(punkt))
            return child(index);
    return nullptr;
}

// The panels never take the focus.
QAccessibleInterface* StatusBarAccessible::focusChild() const {
    return nullptr;
}

void MeldeStatusaenderungen(TStatusBar& leiste) {
    // The bar is also the connection's context, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(&leiste, &TStatusBar::panelTextChanged, &leiste, [&leiste](int index) {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent ereignis(&leiste, QAccessible::NameChanged);
        // Names the panel by its child index, so no interface has to be made for it here.
        ereignis.setChild(index);
        QAccessible::updateAccessibility(&ereignis);
    });
}
