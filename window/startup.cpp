/*
 * Takes the program from the display check to the end of the event loop, whose exit code it
 * returns. Without a display it prints a line and returns 1 before Qt starts.
 */
#include "startup.h"

#include "controls/qt_texts.h"
#include "controls/regional_settings.h"
#include "controls/window_position.h"
#include "display_failure.h"
#include "form1.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int StarteProgramm(int argc, char** argv, const std::function<void(TForm1&)>& nachDemZeigen) {
    const DisplayRequest request = DisplayRequest::fromEnvironment();
    if (request.namesNoDisplay()) {
        std::fputs(missingDisplayLine(request, {}).c_str(), stderr);
        return 1;
    }

    // The program reads no command line, Qt's own options included: Qt sees the program name only.
    int nurProgrammname = argc > 0 ? 1 : 0;
    // Spans only the construction of QApplication, where the platform is started.
    PlatformStartGuard guard;
    QApplication app(nurProgrammname, argv);
    guard.release();
    UebersetzeQtTexte(app);

    TForm1 Form1;
    // The separator and the position are set before show(), so the window first appears with both
    // in place.
    Form1.GebietsschemaGeaendert(DezimaltrennerDerUmgebung());
    PlatziereAufDemBildschirm(Form1);
    Form1.show();
    if (nachDemZeigen)
        QTimer::singleShot(0, &Form1, [&] { nachDemZeigen(Form1); });
    return app.exec();
}
