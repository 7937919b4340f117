#pragma once

class TForm1;

// Gives every control of the window its German accessible name and description, formed from
// the visible texts where there are any, and makes the grids (as tables), the status bar (with
// its panels) and the pictures readable by assistive technology. Changes nothing a sighted user
// sees. Call once, at the end of the window's construction, after the headings are written.
// A control that the window description lacks is a programming error: ends the program.
void MacheZugaenglich(TForm1& form);
