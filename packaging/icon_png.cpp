// Writes the program's icon as a PNG file for the desktop, straight from its pixel map, and
// reads the file back to make sure it holds exactly those pixels.
// Usage: tovalin_icon_png <output.png>. Exit code 0 on success, 1 with a message otherwise.

#include "illustrations/icon.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tovalin_icon_png <output.png>\n", stderr);
        return 1;
    }
    // A build machine has no display; painting an image needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage icon = Programmsymbol();
    if (!icon.save(argv[1], "PNG")) {
        std::fprintf(stderr, "tovalin_icon_png: cannot write %s\n", argv[1]);
        return 1;
    }
    const QImage written(QString::fromLocal8Bit(argv[1]));
    if (written.convertToFormat(icon.format()) != icon) {
        std::fprintf(stderr, "tovalin_icon_png: %s does not hold the icon's pixels\n", argv[1]);
        return 1;
    }
    return 0;
}
