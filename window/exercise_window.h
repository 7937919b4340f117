#pragma once

#include "core/exercise_check.h"
#include "core/exercise_task.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

// The "Üben" window of one result page: the task, the pupil's seven figures with a verdict
// beside each, a summary, and Tipp, Lösung, Neue Aufgabe, the level, the task's code and the
// Übungsblatt. A window of its own beside the main window; Escape closes it. Every text and
// every verdict comes from the core (exercise_check.h); the window reads the pupil's texts and
// shows the answers. Keys: Tab runs task, fields, buttons, level, code; Enter checks (in the
// code field it takes the code typed); F1 gives the tip of the field in focus.
class UebenFenster : public QDialog {
    Q_OBJECT

public:
    explicit UebenFenster(QWidget* parent = nullptr);

    // Practises `seite`: with `ausEingaben` where the main window's entries make a task, else
    // with a new task of the level chosen. The focus goes to the task.
    void Beginne(Ergebnisgitter seite, const std::optional<Aufgabe>& ausEingaben);

    // The task shown.
    const Aufgabe& Aktuell() const { return aufgabe_; }

    // Paints the Übungsblatt of `anzahl` tasks of the level chosen, from number `ersteNummer`
    // on, without a dialog. Gives false when the printer cannot be painted on.
    bool DruckeUebungsblatt(QPrinter& drucker, int anzahl, int ersteNummer) const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void done(int ergebnis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Shows `aufgabe` with empty fields; `vorlesen` moves the focus to it.
    void Zeige(const Aufgabe& aufgabe, bool vorlesen);
    void Pruefen();
    void ZeigeTipp();
    void ZeigeLoesung();
    void NeueAufgabe(bool vorlesen);
    void NimmCode();
    void UebungsblattDrucken();
    int Stufe() const;
    // Shows `text` in the hint line, where assistive technology hears of it.
    void Melde(const QString& text);
    // Grows the window to the height its texts now take, wrapped to its width.
    void PasseHoeheAn();

    Aufgabe aufgabe_;
    int zeileImFokus_ = 1; // the figure whose field last had the focus

    QLabel* aufgabentext_;
    std::array<QLineEdit*, kFigurenzahl> felder_{};
    std::array<QLabel*, kFigurenzahl> zeichen_{};
    std::array<QLabel*, kFigurenzahl> gruende_{};
    QLabel* ergebnis_;
    QLabel* hinweis_;
    QPushButton* pruefen_;
    QPushButton* tipp_;
    QPushButton* loesung_;
    QPushButton* neu_;
    QComboBox* stufe_;
    QLineEdit* code_;
    QPushButton* blatt_;
};
