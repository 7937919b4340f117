#pragma once

#include <QImage>

// The program's icon ("1,2" over "km" on green in a black frame), painted from its pixel map:
// 32 x 32 pixels, QImage::Format_RGB32, no transparent pixels.
QImage Programmsymbol();
