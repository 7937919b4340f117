#pragma once

#include "core/working.h"

#include <QDialog>

class QLabel;
class Zahlenstrahl;

// The "Rechenweg" window of one result page: its title, what the entry fields hold that the
// figures do not show, the number line of the page's quantities and result, the working of the
// result's figures in order and the result to its reliable digits. A window of its own beside
// the main window; Escape closes it. Its lines wrap, so that it is never wider than the screen's
// available width, and its texts can be selected with the mouse but show no text cursor. It
// shows what it is given and changes nothing of the main window.
class RechenwegFenster : public QDialog {
    Q_OBJECT

public:
    explicit RechenwegFenster(QWidget* parent = nullptr);

    // Shows `seite` in place of what the window showed before; grows taller when its lines
    // need it.
    void Zeige(const Rechenwegseite& seite);

    // The texts shown, for a view that prints them (and for tests): the title, the notes on the
    // entries one a line, the working one line per figure and the reliable digits.
    QString Titel() const;
    QString Hinweise() const;
    QString Schritte() const;
    QString Zuverlaessig() const;
    const Zahlenstrahl& Strahl() const { return *strahl_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // As wide as its lines need unwrapped but at most as wide as the available width of the
    // window's screen, frame included, and as tall as its lines need at that width; with
    // `nurWachsen` neither narrower nor lower than it is.
    void PasseGroesseAn(bool nurWachsen);
    int BreiteOhneUmbruch() const;

    QLabel* titel_;
    QLabel* hinweise_;
    Zahlenstrahl* strahl_;
    QLabel* schritte_;
    QLabel* zuverlaessig_;
};
