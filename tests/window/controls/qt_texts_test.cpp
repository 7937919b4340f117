/*
 * Reads the context menu of a line edit before and after UebersetzeQtTexte, so the German texts
 * are known to come from that call.
 */
#include "controls/qt_texts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList KontextmenueTexte() {
    QLineEdit feld(QStringLiteral("12,5"));
    // The caller owns the menu that Qt creates here.
    const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (const QAction* eintrag : menue->actions()) {
        if (!eintrag->isSeparator()) {
            // Drops the mnemonic mark and the shortcut after the tab: "&Undo\tCtrl+Z" gives
            // "Undo".
            texte << eintrag->text().remove(u'&').section(u'\t', 0, 0);
        }
    }
    return texte;
}

TEST(QtTexts, TheEntryFieldsContextMenuIsGerman) {
    ASSERT_TRUE(KontextmenueTexte().contains(QStringLiteral("Undo")))
        << "Qt's own texts are English before";
    // The menu is built anew afterwards, with the translated texts.
    UebersetzeQtTexte(*qApp);
    const QStringList texte = KontextmenueTexte();
    for (const char* deutsch : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                                "Einfügen", "Löschen", "Alles auswählen"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(deutsch)))
            << deutsch << " missing in " << texte.join(", ").toStdString();
    }
}

} // namespace
