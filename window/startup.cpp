#include "startup.h"

#include "controls/qt_texts.h"
#include "controls/regional_settings.h"
#include "controls/window_position.h"
#include "form1.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

bool DisplayAvailable() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

} // namespace

int StarteProgramm(int argc, char** argv, const std::function<void(TForm1&)>& nachDemZeigen) {
    if (!DisplayAvailable()) {
        std::fputs("tovalin: keine Anzeige gefunden (DISPLAY oder WAYLAND_DISPLAY setzen)\n",
                   stderr);
        return 1;
    }
    UebernimmDezimaltrenner();

    // The program reads no command line, Qt's own options included: Qt sees the program name only.
    int nurProgrammname = argc > 0 ? 1 : 0;
    QApplication app(nurProgrammname, argv);
    UebersetzeQtTexte(app);
    GebietsschemaWaechter waechter;
    app.installEventFilter(&waechter);

    TForm1 Form1;
    Form1.move(MittigAufDemBildschirm());
    Form1.show();
    if (nachDemZeigen)
        QTimer::singleShot(0, &Form1, [&] { nachDemZeigen(Form1); });
    return app.exec();
}
