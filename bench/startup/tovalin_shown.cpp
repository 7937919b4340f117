// Tovalin's own start-up, ended as soon as the window is first shown.

#include "shown_report.h"
#include "startup.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    return StarteProgramm(argc, argv, [](TForm1&) {
        MeldeGezeigt();
        QCoreApplication::quit();
    });
}
