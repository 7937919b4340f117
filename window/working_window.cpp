#include "working_window.h"

#include "number_line.h"

#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Selectable with the mouse, to copy from, but not by keys: that would show a text cursor.
QLabel* Textfeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLabel(eltern);
    feld->setTextFormat(Qt::PlainText);
    feld->setWordWrap(true);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    feld->setAccessibleName(name);
    return feld;
}

QString Zeilen(const std::vector<std::string>& zeilen) {
    QStringList texte;
    for (const std::string& zeile : zeilen) {
        texte << QString::fromStdString(zeile);
    }
    return texte.join('\n');
}

} // namespace

RechenwegFenster::RechenwegFenster(QWidget* parent)
    : QDialog(parent), titel_(Textfeld(this, "Titel")),
      hinweise_(Textfeld(this, "Hinweise zur Eingabe")), strahl_(new Zahlenstrahl(this)),
      schritte_(Textfeld(this, "Rechenweg")),
      zuverlaessig_(Textfeld(this, "Zuverlässige Stellen")) {
    setObjectName("Rechenweg");
    QFont gross = titel_->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.25);
    titel_->setFont(gross);
    QFont fett = zuverlaessig_->font();
    fett.setBold(true);
    zuverlaessig_->setFont(fett);
    QFont schraeg = hinweise_->font();
    schraeg.setItalic(true);
    hinweise_->setFont(schraeg);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(titel_);
    spalte->addWidget(hinweise_);
    spalte->addWidget(strahl_);
    spalte->addWidget(schritte_);
    spalte->addWidget(zuverlaessig_);
    spalte->addStretch();
    hinweise_->setVisible(false);
}

void RechenwegFenster::Zeige(const Rechenwegseite& seite) {
    const QString titel = QString::fromStdString(seite.titel);
    setWindowTitle(titel);
    titel_->setText(titel);
    hinweise_->setText(Zeilen(seite.hinweise));
    hinweise_->setVisible(!seite.hinweise.empty());
    strahl_->setBalken(seite.balken);
    strahl_->setVisible(!seite.balken.empty());
    schritte_->setText(Zeilen(seite.schritte));
    zuverlaessig_->setText(QString::fromStdString(seite.zuverlaessig));
    zuverlaessig_->setVisible(!seite.zuverlaessig.empty());
    if (isVisible()) {
        PasseGroesseAn();
    }
}

void RechenwegFenster::showEvent(QShowEvent* event) {
    PasseGroesseAn();
    QDialog::showEvent(event);
}

// A window's minimum size knows nothing of wrapped lines, and its first size is at most two
// thirds of the screen: it grows to the height its lines take at its width.
void RechenwegFenster::PasseGroesseAn() {
    const int rahmen = frameGeometry().width() - geometry().width();
    const int verfuegbar = screen()->availableGeometry().width() - rahmen;
    setMaximumWidth(verfuegbar);
    layout()->activate();
    const int breite = std::min(width(), verfuegbar);
    const int hoehe = std::max(height(), layout()->totalHeightForWidth(breite));
    if (breite != width() || hoehe != height()) {
        resize(breite, hoehe);
    }
}

QString RechenwegFenster::Titel() const {
    return titel_->text();
}

QString RechenwegFenster::Hinweise() const {
    return hinweise_->text();
}

QString RechenwegFenster::Schritte() const {
    return schritte_->text();
}

QString RechenwegFenster::Zuverlaessig() const {
    return zuverlaessig_->text();
}
