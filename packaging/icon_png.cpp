// Writes the program's icon as a PNG file for the desktop, straight from its pixel map, and
// reads the file back to make sure it holds exactly those pixels. A larger size repeats every
// pixel of the map as a square block, so the icon stays as sharp as the map.
// Usage: tovalin_icon_png <size> <output.png>, the size a whole multiple of the map's 32 pixels.
// Exit code 0 on success, 1 with a message otherwise.

#include "illustrations/icon.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size <= 0 || size % 32 != 0) {
        std::fputs("usage: tovalin_icon_png <size, a multiple of 32> <output.png>\n", stderr);
        return 1;
    }
    const char* path = argv[2];
    // A build machine has no display; painting an image needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage icon =
        Programmsymbol().scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(path, "PNG")) {
        std::fprintf(stderr, "tovalin_icon_png: cannot write %s\n", path);
        return 1;
    }
    const QImage written(QString::fromLocal8Bit(path));
    if (written.convertToFormat(icon.format()) != icon) {
        std::fprintf(stderr, "tovalin_icon_png: %s does not hold the icon's pixels\n", path);
        return 1;
    }
    return 0;
}
