#pragma once

#include <QPoint>
#include <QSize>

// The outer size the main window is centred by; its frame is counted as 4 pixels a side and its
// caption bar as 19 pixels, whatever the window manager draws.
inline constexpr QSize kAeussereFenstergroesse{697, 480};

// Gives the outer top-left corner that centres a window of kAeussereFenstergroesse on a screen of
// `bildschirm` pixels: each coordinate halved with the remainder dropped, 0 if negative.
QPoint MitteFuer(QSize bildschirm);

// MitteFuer the whole primary screen (not its work area), in desktop coordinates; (0, 0)
// without a screen.
QPoint MittigAufDemBildschirm();
