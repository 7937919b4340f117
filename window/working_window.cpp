#include "working_window.h"

#include "number_line.h"

#include "core/window_texts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Selectable with the mouse, to copy from, but not by keys: that would show a text cursor. Named
// for assistive technology as the core names the part `teil`.
QLabel* Textfeld(QWidget* eltern, const char* teil) {
    auto* feld = new QLabel(eltern);
    feld->setTextFormat(Qt::PlainText);
    feld->setWordWrap(true);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    feld->setAccessibleName(QString::fromStdString(TexteVon(teil)->zugangsname));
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
    : QDialog(parent), titel_(Textfeld(this, kRechenwegtitel)),
      hinweise_(Textfeld(this, kRechenweghinweise)), strahl_(new Zahlenstrahl(this)),
      schritte_(Textfeld(this, kRechenwegschritte)), zuverlaessig_(Textfeld(this, kZuverlaessig)) {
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
        PasseGroesseAn(true);
    }
}

void RechenwegFenster::showEvent(QShowEvent* event) {
    PasseGroesseAn(false);
    QDialog::showEvent(event);
}

// A window's first size is at most two thirds of the screen, and its minimum size knows nothing
// of wrapped lines: it grows to the width at which no line wraps, as far as the screen allows,
// and to the height its lines take at that width; once shown it only grows, not to jump under
// the user's eyes.
void RechenwegFenster::PasseGroesseAn(bool nurWachsen) {
    const int rahmen = frameGeometry().width() - geometry().width();
    const int verfuegbar = screen()->availableGeometry().width() - rahmen;
    setMaximumWidth(verfuegbar);
    layout()->activate();
    const int breite = std::min(std::max(width(), BreiteOhneUmbruch()), verfuegbar);
    const int noetig = layout()->totalHeightForWidth(breite);
    const int hoehe = nurWachsen ? std::max(height(), noetig) : noetig;
    if (breite != width() || hoehe != height()) {
        resize(breite, hoehe);
    }
}

int RechenwegFenster::BreiteOhneUmbruch() const {
    // A label's text takes a few pixels beyond its advance, for the text control's cursor width.
    constexpr int kZugabe = 4;
    int breite = strahl_->sizeHint().width();
    for (const QLabel* feld : {titel_, hinweise_, schritte_, zuverlaessig_}) {
        if (!feld->isVisibleTo(this)) {
            continue;
        }
        const QFontMetricsF masse(feld->font());
        for (const QString& zeile : feld->text().split('\n')) {
            breite = std::max(breite, int(std::ceil(masse.horizontalAdvance(zeile))) + kZugabe);
        }
    }
    const QMargins rand = layout()->contentsMargins();
    return breite + rand.left() + rand.right();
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
