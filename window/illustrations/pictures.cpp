/*
 * Paints each picture by filling its rectangles in list order, so a later one covers an earlier
 * one where they overlap.
 */
#include "pictures.h"

QImage Bild(Schaubild bild) {
    // The new image's pixels are uninitialised; the rectangles together must cover all of it.
    QImage image(kBildBreite, kBildHoehe, QImage::Format_RGB32);
    for (const Bildflaeche& f : Flaechen(bild)) {
        // Both ends are inclusive: y0 = 3 and y1 = 5 fill three rows.
        for (int y = f.y0; y <= f.y1; ++y) {
            QRgb* zeile = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = f.x0; x <= f.x1; ++x)
                zeile[x] = 0xFF000000 | f.farbe;
        }
    }
    return image;
}

QImage BildEinzeln() {
    return Bild(Schaubild::Einzeln);
}

QImage BildSumme() {
    return Bild(Schaubild::Summe);
}

QImage BildDifferenz() {
    return Bild(Schaubild::Differenz);
}

QImage BildProdukt() {
    return Bild(Schaubild::Produkt);
}
