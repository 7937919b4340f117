#pragma once

class QWidget;

// The window description stores each font as its character height in pixels, in the dynamic
// property "schriftHoehe" (Designer forms can hold only point sizes). Gives `fenster` and every
// descendant carrying that property the window font at that pixel height; the others keep
// inheriting their parent's font. The window font is "MS Sans Serif" where installed, else a face
// of nearly its widths, else the system's sans-serif face.
void SetzeSchriften(QWidget& fenster);
