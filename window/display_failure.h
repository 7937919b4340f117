#pragma once

#include <QStringList>

#include <string>

// The one line on standard error, and exit code 1, for a start on which Qt finds no display it
// can use, instead of its own lines and an abort.

// What the environment asks of Qt: QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, each empty
// when unset.
struct DisplayRequest {
    QString platform;
    QString xDisplay;
    QString waylandDisplay;

    static DisplayRequest fromEnvironment();
    bool namesNoDisplay() const;
};

// Takes the request and the platform plugins Qt reported as not found; gives one German line,
// ending in "\n", that names what is missing and how to set it right. Never fails.
std::string missingDisplayLine(const DisplayRequest& request, const QStringList& notFoundPlugins);

// While it lives, Qt's messages are kept back. A fatal one, which Qt sends when no platform
// plugin starts, writes missingDisplayLine's line to stderr and ends the process with
// exit code 1. release(), or the destructor, restores the previous handler and passes the kept
// messages on to it in their order, so that a start that succeeds says what it always said.
// One at a time.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    void release();
};
