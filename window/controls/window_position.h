#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The outer size the main window is centred by; its frame is counted as 4 pixels a side and its
// caption bar as 19 pixels, whatever the window manager draws.
inline constexpr QSize kAeussereFenstergroesse{697, 480};

// Gives the outer top-left corner that centres a window of kAeussereFenstergroesse on a screen of
// `bildschirm` pixels: each coordinate halved with the remainder dropped, 0 if negative.
QPoint MitteFuer(QSize bildschirm);

// Gives the outer rectangle of the main window on the screen `bildschirm` whose free part, without
// panels and task bars, is `frei` (both in desktop coordinates). Where kAeussereFenstergroesse
// fits into the free part, that size at MitteFuer the whole screen, as always. Where it does not
// (a small screen, or a large scale factor), the window is no larger than the free part in
// either direction and centred in it; the form scrolls inside, so every control stays in reach.
QRect FensterFuer(QRect bildschirm, QRect frei);

// Places `fenster`, the main window before it is first shown, by FensterFuer on the primary
// screen: moved there, and its client area made smaller by what the free part lacks. Leaves it
// as it is without a screen.
void PlatziereAufDemBildschirm(QWidget& fenster);
