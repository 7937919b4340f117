#include "working_window.h"

#include "number_line.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

QLabel* Textfeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLabel(eltern);
    feld->setTextFormat(Qt::PlainText);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    feld->setAccessibleName(name);
    return feld;
}

} // namespace

RechenwegFenster::RechenwegFenster(QWidget* parent)
    : QDialog(parent), titel_(Textfeld(this, "Titel")), strahl_(new Zahlenstrahl(this)),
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

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(titel_);
    spalte->addWidget(strahl_);
    spalte->addWidget(schritte_);
    spalte->addWidget(zuverlaessig_);
    spalte->addStretch();
}

void RechenwegFenster::Zeige(const Rechenwegseite& seite) {
    const QString titel = QString::fromStdString(seite.titel);
    setWindowTitle(titel);
    titel_->setText(titel);
    strahl_->setBalken(seite.balken);
    strahl_->setVisible(!seite.balken.empty());
    QStringList schritte;
    for (const std::string& schritt : seite.schritte) {
        schritte << QString::fromStdString(schritt);
    }
    schritte_->setText(schritte.join('\n'));
    zuverlaessig_->setText(QString::fromStdString(seite.zuverlaessig));
    zuverlaessig_->setVisible(!seite.zuverlaessig.empty());
}

QString RechenwegFenster::Titel() const {
    return titel_->text();
}

QString RechenwegFenster::Schritte() const {
    return schritte_->text();
}

QString RechenwegFenster::Zuverlaessig() const {
    return zuverlaessig_->text();
}
