#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

// Printed pages read back as a reader sees them, through poppler-utils (scripts/setup): their
// text, words with their boxes, and the ink on the paper.

// The program `name` on the path; empty when it is not installed.
inline QString Programm(const char* name) {
    return QStandardPaths::findExecutable(name);
}

// What a program writes; the ligatures that the font sets for "ff", "fi" and "fl" are taken
// apart again.
inline QString Ausgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    EXPECT_TRUE(prozess.waitForFinished(30000)) << programm.toStdString();
    return QString::fromUtf8(prozess.readAllStandardOutput())
        .replace(QChar(0xFB00), "ff")
        .replace(QChar(0xFB01), "fi")
        .replace(QChar(0xFB02), "fl");
}

struct Wort {
    QString text;
    QRectF rahmen; // in points, from the page's top left
};

// The words of page `seite` with their boxes, as pdftotext -bbox finds them.
inline std::vector<Wort> Woerter(const QString& pdf, int seite) {
    const QString nummer = QString::number(seite);
    const QString xhtml =
        Ausgabe(Programm("pdftotext"), {"-bbox", "-f", nummer, "-l", nummer, pdf, "-"});
    const QRegularExpression wort("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                  "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<Wort> woerter;
    for (const QRegularExpressionMatch& m : wort.globalMatch(xhtml)) {
        woerter.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return woerter;
}

// Checks that each of `woerter` lies within `erlaubt` and is set in 8 points or more, and each
// one of `grundtext` in 9 or more, a point being `hoeheJePunkt` of a word's box height; gives
// the words of `grundtext` found, each once.
inline QStringList PruefeSchrift(const std::vector<Wort>& woerter, const QRectF& erlaubt,
                                 double hoeheJePunkt, const QStringList& grundtext) {
    QStringList gefunden;
    for (const Wort& wort : woerter) {
        SCOPED_TRACE(wort.text.toStdString());
        EXPECT_TRUE(erlaubt.contains(wort.rahmen));
        const double punkte = wort.rahmen.height() / hoeheJePunkt;
        EXPECT_GE(punkte, 8 - 0.05);
        if (grundtext.contains(wort.text)) {
            EXPECT_GE(punkte, 9 - 0.05);
            gefunden << wort.text;
        }
    }
    gefunden.removeDuplicates();
    return gefunden;
}

// What page `seite` puts on the paper, text and lines alike: the box of its dark pixels, in
// points, to half a point.
inline QRectF Tinte(const QString& pdf, int seite, const QTemporaryDir& ordner) {
    constexpr int kPixelJePunkt = 2;
    const QString nummer = QString::number(seite);
    const QString bild = ordner.filePath("seite" + nummer);
    Ausgabe(Programm("pdftoppm"), {"-r", QString::number(72 * kPixelJePunkt), "-gray",
                                   "-singlefile", "-f", nummer, "-l", nummer, pdf, bild});
    const QImage seitenbild(bild + ".pgm");
    EXPECT_FALSE(seitenbild.isNull()) << bild.toStdString();
    QRect tinte;
    for (int y = 0; y < seitenbild.height(); ++y) {
        for (int x = 0; x < seitenbild.width(); ++x) {
            if (qGray(seitenbild.pixel(x, y)) < 250) {
                tinte |= QRect(x, y, 1, 1);
            }
        }
    }
    const QRectF punkte(tinte);
    return {punkte.topLeft() / kPixelJePunkt, punkte.size() / kPixelJePunkt};
}

// The height pdftotext gives a word of DejaVu Sans per point of its size, from a word printed
// at 10 points.
inline double WorthoeheJePunkt(const QTemporaryDir& ordner) {
    const QString pdf = ordner.filePath("zehn_punkt.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    QPainter painter(&drucker);
    QFont schrift("DejaVu Sans");
    schrift.setPointSizeF(10);
    painter.setFont(schrift);
    painter.drawText(QPointF(1000, 1000), "Zehn");
    painter.end();
    const std::vector<Wort> woerter = Woerter(pdf, 1);
    EXPECT_EQ(woerter.size(), 1u);
    return woerter.empty() ? 1 : woerter[0].rahmen.height() / 10;
}

// The A4 page within margins of 15 mm, in points.
inline QRectF InnerhalbDerRaender() {
    const double rand = 15 / 25.4 * 72;
    return QRectF(0, 0, 595, 842).adjusted(rand, rand, -rand, -rand);
}
