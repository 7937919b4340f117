#pragma once

#include <functional>

class QLineEdit;

// Runs `beimEintreten` when `feld` receives the keyboard focus and `beimVerlassen` when it loses
// the focus to another control of its window; Qt sends the loss first, so the exit handler runs
// to its end before the next field's enter handler. When the exit handler faulted, its box
// comes in between: the enter handler runs once the box is closed. A focus change that comes from
// the window being deactivated or activated, or from a popup, runs neither, and neither does a loss
// of the focus to no control or to another window. Return and Enter in the field run nothing. The
// watcher lives as long as `feld`.
void BeobachteFokus(QLineEdit& feld, std::function<void()> beimEintreten,
                    std::function<void()> beimVerlassen);
