/*
 * Runs the practice dialog: it sets a task, checks the user's seven figures, gives hints and the
 * worked solution, and prints sheets of tasks. The current task lives in aufgabe_; whether it is
 * handed to Beginne, made at random or called up by a typed code, Zeige stores it and clears the
 * traces of the one before. Pruefen, ZeigeTipp and ZeigeLoesung then work from aufgabe_ and write
 * into the labels, enlarging the window where the texts need it. Beginne must come first, since it
 * fixes the page that new tasks and sheets are made for.
 */
#include "exercise_window.h"

#include "core/exercise_figures.h"
#include "core/exercise_generator.h"
#include "core/exercise_sheet.h"
#include "core/exercise_texts.h"
#include "worksheet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A text to read; only the task is a stop of the Tab key.
QLabel* Lesefeld(QWidget* eltern, const QString& objekt) {
    auto* feld = new QLabel(eltern);
    feld->setObjectName(objekt);
    feld->setTextFormat(Qt::PlainText);
    feld->setWordWrap(true);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return feld;
}

QPushButton* Knopf(QWidget* eltern, const char* text, const char* objekt) {
    auto* knopf = new QPushButton(QString::fromUtf8(text), eltern);
    knopf->setObjectName(objekt);
    // Enter on a button presses it; elsewhere it checks (keyPressEvent).
    knopf->setAutoDefault(true);
    return knopf;
}

} // namespace

UebenFenster::UebenFenster(QWidget* parent)
    : QDialog(parent), aufgabentext_(Lesefeld(this, "lAufgabe")),
      ergebnis_(Lesefeld(this, "lErgebnis")), hinweis_(Lesefeld(this, "lHinweis")),
      pruefen_(Knopf(this, kUebenPruefen, "bPruefen")), tipp_(Knopf(this, kUebenTipp, "bTipp")),
      loesung_(Knopf(this, kUebenLoesung, "bLoesung")),
      neu_(Knopf(this, kUebenNeueAufgabe, "bNeueAufgabe")), stufe_(new QComboBox(this)),
      code_(new QLineEdit(this)), blatt_(Knopf(this, kUebungsblattDrucken, "bUebungsblatt")) {
    setObjectName("Ueben");
    // The task is read first, so it takes the focus, from Tab as well.
    aufgabentext_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which picks a focus policy of its own; StrongFocus lets
    // both Tab and the mouse reach the task.
    aufgabentext_->setFocusPolicy(Qt::StrongFocus);
    QFont fett = aufgabentext_->font();
    fett.setBold(true);
    aufgabentext_->setFont(fett);
    ergebnis_->setFont(fett);

    auto* figuren = new QGridLayout;
    for (int zeile = 1; zeile <= kFigurenzahl; ++zeile) {
        // Rows count from 1 as in the core, arrays and layout rows from 0: row 3 is felder_[2],
        // named eLoesung3.
        const std::size_t i = std::size_t(zeile - 1);
        auto* beschriftung = new QLabel(Text(Feldbeschriftung(zeile)), this);
        auto* feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("eLoesung%1").arg(zeile));
        feld->setAccessibleName(Text(Feldname(zeile)));
        feld->installEventFilter(this);
        beschriftung->setBuddy(feld);
        zeichen_[i] = new QLabel(this);
        zeichen_[i]->setObjectName(QStringLiteral("lUrteil%1").arg(zeile));
        // Room for both marks from the start, so the columns do not shift when a check fills them
        // in.
        zeichen_[i]->setMinimumWidth(zeichen_[i]->fontMetrics().horizontalAdvance("✓✗"));
        gruende_[i] = Lesefeld(this, QStringLiteral("lGrund%1").arg(zeile));
        felder_[i] = feld;
        figuren->addWidget(beschriftung, zeile - 1, 0);
        figuren->addWidget(feld, zeile - 1, 1);
        figuren->addWidget(zeichen_[i], zeile - 1, 2);
        figuren->addWidget(gruende_[i], zeile - 1, 3);
    }
    figuren->setColumnStretch(3, 1);
    figuren->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance("0000,00000000"));

    for (int stufe = kKleinsteStufe; stufe <= kGroessteStufe; ++stufe) {
        // The level itself is stored as item data, so Stufe() and findData work whatever the
        // item's position or wording.
        stufe_->addItem(Text(Stufenname(stufe)), stufe);
    }
    stufe_->setObjectName("cbStufe");
    auto* stufenbeschriftung = new QLabel(QString::fromUtf8(kUebenStufe), this);
    stufenbeschriftung->setBuddy(stufe_);
    code_->setObjectName("eCode");
    code_->setAccessibleName(QString::fromUtf8(kUebenCodefeld));
    code_->setPlaceholderText(QString::fromUtf8(kUebenCodeBeispiel));
    auto* codebeschriftung = new QLabel(QString::fromUtf8(kUebenAufgabe), this);
    codebeschriftung->setBuddy(code_);

    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* knopf : {pruefen_, tipp_, loesung_, neu_}) {
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch();
    auto* auswahl = new QHBoxLayout;
    auswahl->addWidget(stufenbeschriftung);
    auswahl->addWidget(stufe_);
    auswahl->addSpacing(fontMetrics().averageCharWidth() * 2);
    auswahl->addWidget(codebeschriftung);
    auswahl->addWidget(code_);
    auswahl->addStretch();
    auswahl->addWidget(blatt_);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(aufgabentext_);
    spalte->addLayout(figuren);
    spalte->addWidget(ergebnis_);
    spalte->addLayout(knoepfe);
    spalte->addWidget(hinweis_);
    spalte->addStretch();
    spalte->addLayout(auswahl);

    // Needed because the controls were created in another order than they are to be visited; the
    // fields are listed one by one, so another figure needs an entry here.
    QWidget* folge[] = {aufgabentext_, felder_[0], felder_[1], felder_[2], felder_[3],
                        felder_[4],    felder_[5], felder_[6], pruefen_,   tipp_,
                        loesung_,      neu_,       stufe_,     code_,      blatt_};
    for (std::size_t i = 1; i < std::size(folge); ++i) {
        setTabOrder(folge[i - 1], folge[i]);
    }

    connect(pruefen_, &QPushButton::clicked, this, &UebenFenster::Pruefen);
    connect(tipp_, &QPushButton::clicked, this, &UebenFenster::ZeigeTipp);
    connect(loesung_, &QPushButton::clicked, this, &UebenFenster::ZeigeLoesung);
    connect(neu_, &QPushButton::clicked, this, [this] { NeueAufgabe(true); });
    connect(blatt_, &QPushButton::clicked, this, &UebenFenster::UebungsblattDrucken);
    // The choice of a level makes a task of it at once; the focus stays, for the arrow keys.
    connect(stufe_, &QComboBox::activated, this, [this] { NeueAufgabe(false); });
    // As shortcuts, so that no control in focus keeps the key for itself (the task's text does
    // Escape).
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &UebenFenster::reject);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, &UebenFenster::ZeigeTipp);
    // Wide enough for most reasons on one line beside their field.
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 125, 0)));
}

void UebenFenster::Beginne(Ergebnisgitter seite, const std::optional<Aufgabe>& ausEingaben) {
    setWindowTitle(Text(Uebungstitel(seite)));
    // Takes over the given task only if it belongs to the requested page; otherwise a random one
    // is made for that page.
    if (ausEingaben && ausEingaben->seite == seite) {
        Zeige(*ausEingaben, true);
    } else {
        aufgabe_.seite = seite;
        NeueAufgabe(true);
    }
}

int UebenFenster::Stufe() const {
    return stufe_->currentData().toInt();
}

// Replaces the task and everything said about the last one. With `vorlesen` the focus moves to the
// task text, so that assistive technology reads it; without it the focus stays where it is.
void UebenFenster::Zeige(const Aufgabe& aufgabe, bool vorlesen) {
    aufgabe_ = aufgabe;
    aufgabentext_->setText(Text(Aufgabentext(aufgabe)));
    // A task without a code empties the field and leaves the level as it was.
    code_->setText(aufgabe.code ? Text(SchreibeAufgabencode(*aufgabe.code)) : QString());
    if (aufgabe.code) {
        // setCurrentIndex does not emit `activated`, which only the user's choice does, so this
        // starts no further task.
        stufe_->setCurrentIndex(stufe_->findData(aufgabe.code->stufe));
    }
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        felder_[i]->clear();
        felder_[i]->setAccessibleDescription({});
        felder_[i]->setToolTip({});
        zeichen_[i]->clear();
        gruende_[i]->clear();
    }
    ergebnis_->clear();
    ergebnis_->setAccessibleName({});
    hinweis_->clear();
    // Until a field gets the focus, a hint is about the first figure.
    zeileImFokus_ = 1;
    if (vorlesen) {
        aufgabentext_->setFocus(Qt::OtherFocusReason);
    }
}

void UebenFenster::Pruefen() {
    Antworten antworten;
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        antworten[i] = felder_[i]->text().toStdString();
    }
    const Pruefung pruefung = Pruefe(aufgabe_, antworten);
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        const Urteil& urteil = pruefung.urteile[i];
        const QString beschreibung = Text(urteil.beschreibung);
        zeichen_[i]->setText(Text(urteil.zeichen));
        QPalette farben = zeichen_[i]->palette();
        farben.setColor(QPalette::WindowText, urteil.wertung == Wertung::Richtig
                                                  ? QColor(0x1b, 0x7a, 0x1b)
                                                  : QColor(0xb0, 0x1c, 0x1c));
        zeichen_[i]->setPalette(farben);
        // An answer that is not wrong and has the bare description "richtig" needs no reason
        // beside it; one with a further remark shows it. The comparison depends on the core's
        // exact wording.
        gruende_[i]->setText(urteil.wertung == Wertung::Falsch || urteil.beschreibung != "richtig"
                                 ? beschreibung
                                 : QString());
        felder_[i]->setAccessibleDescription(beschreibung);
        felder_[i]->setToolTip(beschreibung);
    }
    // The line shows the summary; assistive technology hears the wrong figures' names too, as
    // the line's new name.
    ergebnis_->setText(Text(pruefung.zusammenfassung));
    ergebnis_->setAccessibleName(Text(pruefung.ansage));
    PasseHoeheAn();
}

void UebenFenster::PasseHoeheAn() {
    // The texts' new heights count only once the layout has taken them in.
    layout()->activate();
    const int noetig = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    // Grows only: at 400 pixels a need of 460 enlarges the window, and a later need of 380 leaves
    // it at 460, so a shorter text does not shrink it again.
    if (noetig > height()) {
        resize(width(), noetig);
    }
}

void UebenFenster::ZeigeTipp() {
    Melde(Text(Tipp(aufgabe_, zeileImFokus_)));
}

void UebenFenster::ZeigeLoesung() {
    // The steps come from the core as the worked solution of aufgabe_; the closing line on
    // reliable digits is left out when the core gives none.
    const Rechenwegseite weg = Musterloesung(aufgabe_).Loesungsweg();
    QStringList zeilen = {QString::fromUtf8(kUebenLoesungTitel)};
    for (const std::string& schritt : weg.schritte) {
        zeilen << Text(schritt);
    }
    if (!weg.zuverlaessig.empty()) {
        zeilen << Text(weg.zuverlaessig);
    }
    Melde(zeilen.join('\n'));
}

void UebenFenster::NeueAufgabe(bool vorlesen) {
    // The code combines the level chosen in the list with a number from a random 64-bit seed, and
    // Zeige writes it into the code field.
    const Aufgabencode code = NeuerAufgabencode(Stufe(), QRandomGenerator::global()->generate64());
    Zeige(*ErzeugeAufgabe(aufgabe_.seite, code), vorlesen);
}

void UebenFenster::NimmCode() {
    // An unreadable code leaves the current task and its answers untouched and only reports the
    // problem.
    const std::optional<Aufgabencode> code = LiesAufgabencode(code_->text().toStdString());
    if (!code) {
        Melde(QString::fromUtf8(kUebenCodeUngueltig));
        return;
    }
    Zeige(*ErzeugeAufgabe(aufgabe_.seite, *code), true);
}

void UebenFenster::Melde(const QString& text) {
    // A label without an accessible name of its own reports each new text as a name change.
    hinweis_->setText(text);
    PasseHoeheAn();
}

void UebenFenster::keyPressEvent(QKeyEvent* ereignis) {
    // Only Enter without Shift, Ctrl or Alt is taken here: the keypad's modifier is masked out, so
    // both Enter keys act alike, and other combinations go to QDialog.
    const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // The Enter of the number block comes with the keypad modifier.
    if (enter && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // In the code field Enter loads the typed task; checking there would judge answers to the
        // old one.
        if (focusWidget() == code_) {
            NimmCode();
        } else {
            Pruefen();
        }
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Closed (Escape, the title bar), it hands the keyboard back to the main window: a window
// manager does that, but not every platform has one.
void UebenFenster::done(int ergebnis) {
    // The dialog is closed first, so that the main window is activated with this dialog no longer
    // before it.
    QDialog::done(ergebnis);
    if (parentWidget()) {
        parentWidget()->window()->activateWindow();
    }
}

bool UebenFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusIn) {
        for (std::size_t i = 0; i < felder_.size(); ++i) {
            if (objekt == felder_[i]) {
                // Kept when the focus moves on to a button, so the hint button still refers to the
                // field last visited.
                zeileImFokus_ = int(i) + 1;
            }
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Draws without asking anything, so the dialogs stay in UebungsblattDrucken; the tasks follow the
// page and level now set, not the task on show.
bool UebenFenster::DruckeUebungsblatt(QPrinter& drucker, int anzahl, int ersteNummer) const {
    return ZeichneUebungsblatt(drucker,
                               ErzeugeUebungsblatt(aufgabe_.seite, Stufe(), anzahl, ersteNummer));
}

void UebenFenster::UebungsblattDrucken() {
    bool gewaehlt = false;
    // Starts at 6 and allows 1 to kUebungsblattHoechstens in steps of 1; `gewaehlt` is false after
    // cancelling, when the returned number must not be used.
    const int anzahl = QInputDialog::getInt(
        this, QString::fromUtf8(kUebungsblattDrucken).remove(" …"),
        QString::fromUtf8(kUebungsblattAnzahl), 6, 1, kUebungsblattHoechstens, 1, &gewaehlt);
    if (!gewaehlt) {
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(QString::fromUtf8(kUebungsblattDrucken).remove(" …"));
    if (dialog.exec() == QDialog::Accepted) {
        // Drawn only after the print dialog is accepted; just the number is used, as the sheet's
        // first, and DruckeUebungsblatt takes the level from the list again. The task on show
        // stays.
        const Aufgabencode start =
            NeuerAufgabencode(Stufe(), QRandomGenerator::global()->generate64());
        DruckeUebungsblatt(drucker, anzahl, start.nummer);
    }
}
