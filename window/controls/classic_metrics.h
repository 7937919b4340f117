#pragma once

class QWidget;

// Gives every radio button below `fenster` the classic measures of the desktop: a 13-pixel
// indicator with the caption 4 pixels right of it, so that a caption starts 17 pixels in. They
// come from one style that `fenster` owns; the other controls keep the application's style.
void SetzeKlassischeRadiomasse(QWidget& fenster);
