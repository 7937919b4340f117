#include "window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

QPoint MitteFuer(QSize bildschirm) {
    const QSize rest = bildschirm - kAeussereFenstergroesse;
    return {std::max(0, rest.width() / 2), std::max(0, rest.height() / 2)};
}

QPoint MittigAufDemBildschirm() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0};
    return screen->geometry().topLeft() + MitteFuer(screen->geometry().size());
}
