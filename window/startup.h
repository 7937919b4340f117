#pragma once

#include <functional>

class TForm1;

// The whole run of the program: makes the application object and the main window Form1
// (FormCreate runs in its constructor), gives it the decimal separator of the environment, shows
// it centred on the primary screen (or fitted into its free part, where that is smaller than the
// window: PlatziereAufDemBildschirm), runs the event loop and gives its exit code (0 once the
// window is closed). `nachDemZeigen`, if set, runs once in the event loop right after the window is
// first shown. Without any display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset or empty) it
// writes one line to stderr and gives 1. When Qt cannot reach the display or start the platform
// they name, it writes one line that says which and how to set it right, and ends the process with
// exit code 1 (display_failure.h), instead of letting Qt abort.
int StarteProgramm(int argc, char** argv, const std::function<void(TForm1&)>& nachDemZeigen = {});
