// The yardstick for Tovalin's start-up: the least a Qt Widgets program does to show a window,
// one empty window of Tovalin's size, reported and ended the same way as Tovalin.
// With the argument "--text" the window holds one label, which makes Qt load its fonts.

#include "shown_report.h"

#include <QApplication>
#include <QLabel>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <cstring>

// The main window's client size, so that both programs paint the same area.
constexpr QSize kClientSize(689, 453);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(kClientSize);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        new QLabel("Größe:", &window);
    }
    window.show();
    QTimer::singleShot(0, &window, [] {
        MeldeGezeigt();
        QCoreApplication::quit();
    });
    return app.exec();
}
