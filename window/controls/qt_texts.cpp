#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void UebersetzeQtTexte(QCoreApplication& app) {
    // The program is German whatever the user's locale, so the German file is asked for by name.
    auto* uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(uebersetzung);
    } else {
        delete uebersetzung;
    }
}
