/*
 * Chooses the main window's outer rectangle from the screen and its free part, then applies it to
 * the widget.
 */
#include "window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint MitteFuer(QSize bildschirm) {
    const QSize rest = bildschirm - kAeussereFenstergroesse;
    return {std::max(0, rest.width() / 2), std::max(0, rest.height() / 2)};
}

QRect FensterFuer(QRect bildschirm, QRect frei) {
    if (kAeussereFenstergroesse.width() <= frei.width() &&
        kAeussereFenstergroesse.height() <= frei.height())
        return {bildschirm.topLeft() + MitteFuer(bildschirm.size()), kAeussereFenstergroesse};
    // With 800 x 460 pixels free, the size becomes 697 x 460 and the rest 103 x 0, so the window
    // starts 51 pixels right of the free corner.
    const QSize groesse = kAeussereFenstergroesse.boundedTo(frei.size());
    const QSize rest = frei.size() - groesse;
    return {frei.topLeft() + QPoint(rest.width() / 2, rest.height() / 2), groesse};
}

void PlatziereAufDemBildschirm(QWidget& fenster) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect lage = FensterFuer(screen->geometry(), screen->availableGeometry());
    // The frame keeps its size, so what the outer size lacks comes off the client area in full.
    const QSize fehlt = kAeussereFenstergroesse - lage.size();
    if (!fehlt.isNull())
        fenster.resize(fenster.size() - fehlt);
    fenster.move(lage.topLeft());
}
