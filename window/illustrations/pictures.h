#pragma once

#include <QImage>

// The fixed pictures beneath the result grids, painted from their rectangle lists. Each is
// 657 x 121 pixels, QImage::Format_RGB32, and the same at every call. The quotient has none.
inline constexpr int kBildBreite = 657;
inline constexpr int kBildHoehe = 121;

QImage BildEinzeln();
QImage BildSumme();
QImage BildDifferenz();
QImage BildProdukt();
