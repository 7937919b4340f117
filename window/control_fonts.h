#pragma once

class QWidget;

// The window description stores each font as its character height in pixels, in the dynamic
// property "schriftHoehe" (Designer forms can hold only point sizes). Gives `fenster` and every
// descendant carrying that property the window font at that pixel height; the others keep
// inheriting their parent's font.
void SetzeSchriften(QWidget& fenster);

// The window font: "MS Sans Serif" where installed, else a face of nearly its widths (Microsoft
// Sans Serif, or the Arial metrics of Liberation Sans), else the system's sans-serif face.
inline constexpr const char* Schriftfamilien[] = {"MS Sans Serif", "Microsoft Sans Serif",
                                                  "Liberation Sans", "Arial"};
