#pragma once

class TForm1;

// Gives every control of the window its German accessible name and description and makes the
// grids, the status bar and the pictures readable by assistive technology.
void MacheZugaenglich(TForm1& form);
