#include "accessibility.h"

#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "core/window_texts.h"
#include "status_bar_accessible.h"
#include "string_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace {

// Our own widgets get their interfaces from here; Qt's widgets keep Qt's.
QAccessibleInterface* ErzeugeSchnittstelle(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TStringGrid"))
        if (auto* gitter = qobject_cast<TStringGrid*>(objekt))
            return new StringGridAccessible(gitter);
    if (klasse == QLatin1String("TStatusBar"))
        if (auto* leiste = qobject_cast<TStatusBar*>(objekt))
            return new StatusBarAccessible(leiste);
    // Qt calls a plain frame a border, which AT-SPI reports as a window frame; ours are panels
    // that hold other controls.
    if (klasse == QLatin1String("QFrame") && objekt->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void MacheZugaenglich(QWidget& fenster) {
    // Installed after QApplication's own factory, so that ours is asked first, and before the
    // window is shown, so that Qt has made no interface for these controls yet (it would keep
    // using it). Installing the same factory again changes nothing.
    QAccessible::installFactory(ErzeugeSchnittstelle);
    for (const Steuertext& texte : Fenster().steuertexte) {
        if (texte.zugangsname.empty() && texte.beschreibung.empty())
            continue;
        if (auto* control = fenster.findChild<QWidget*>(QString::fromStdString(texte.name))) {
            control->setAccessibleName(QString::fromStdString(texte.zugangsname));
            control->setAccessibleDescription(QString::fromStdString(texte.beschreibung));
        }
    }
    for (TStringGrid* gitter : fenster.findChildren<TStringGrid*>())
        MeldeGitteraenderungen(*gitter);
    for (TStatusBar* leiste : fenster.findChildren<TStatusBar*>())
        MeldeStatusaenderungen(*leiste);
}
