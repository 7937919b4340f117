#pragma once

class QWidget;

// Gives every control of `fenster` that the core names (Fenster) its German accessible name and
// description, and makes the grids (as tables), the status bar (with its panels) and the
// pictures readable by assistive technology. Changes nothing a sighted user sees. Call once, at
// the end of the window's construction, after the headings are written. Cannot fail.
void MacheZugaenglich(QWidget& fenster);
