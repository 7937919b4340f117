#pragma once

#include "core/picture_data.h"

#include <QImage>

// The fixed pictures beneath the result grids, painted from their rectangle lists
// (picture_data.h). Each is kBildBreite x kBildHoehe pixels, QImage::Format_RGB32, and the same
// at every call. The quotient has none.
QImage Bild(Schaubild bild);

QImage BildEinzeln();
QImage BildSumme();
QImage BildDifferenz();
QImage BildProdukt();
