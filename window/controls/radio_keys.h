#pragma once

#include <functional>

class QRadioButton;
class QWidget;

// Gives the control an arrow key on `knopf` moves to: the next (`vorwaerts`) or previous visible,
// enabled control of the same parent that can take the focus, in tab order, wrapping around.
// Gives `knopf` itself when it has no such neighbour.
QWidget* Pfeilziel(const QRadioButton& knopf, bool vorwaerts);

// Makes the radio buttons that are direct children of one parent below `fenster` an exclusive
// group of their own, as the window's radio groups are. Qt's automatic exclusivity also counts
// the buttons of nested containers (a group box's buttons with those of its panel), so that a
// press on a selected button could clear it and a selection could clear a button of the other
// group. Keeps the present selections.
void BildeOptionsgruppen(QWidget& fenster);

// Makes `knopf` behave as a radio button of the window:
// - `beimAuswaehlen` runs whenever the button changes from not selected to selected (mouse,
//   space bar, arrow keys, or by the program), never when an already selected button is pressed;
// - Right and Down move the focus to the next, Left and Up to the previous control of Pfeilziel
//   and select it when it is a radio button (the focus moves first, then the selection);
// - a mouse press that reaches the button while a fault box is queued, which means the focus move
//   of that very press ended in a fault, gives the button the focus but does not select it.
// The behaviour lives as long as `knopf`.
void BeobachteOptionsfeld(QRadioButton& knopf, std::function<void()> beimAuswaehlen);
