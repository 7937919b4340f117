#pragma once

#include "core/working.h"

#include <QDialog>

class QLabel;
class Zahlenstrahl;

// The "Rechenweg" window of one result page: its title, the number line of the page's
// quantities and result, the working of the result's figures in order and the result to its
// reliable digits. A window of its own beside the main window; Escape closes it. It shows what
// it is given and changes nothing of the main window.
class RechenwegFenster : public QDialog {
    Q_OBJECT

public:
    explicit RechenwegFenster(QWidget* parent = nullptr);

    // Shows `seite` in place of what the window showed before.
    void Zeige(const Rechenwegseite& seite);

    // The texts shown, for a view that prints them (and for tests): the title, the working one
    // line per figure and the reliable digits.
    QString Titel() const;
    QString Schritte() const;
    QString Zuverlaessig() const;
    const Zahlenstrahl& Strahl() const { return *strahl_; }

private:
    QLabel* titel_;
    Zahlenstrahl* strahl_;
    QLabel* schritte_;
    QLabel* zuverlaessig_;
};
