/*
 * Holds back Qt's messages while the application starts and, if the start ends in a fatal message,
 * replaces them with one German line. The guard installs keepBack as Qt's message handler and
 * shares a mutex-protected state with it. On a fatal message keepBack reads the environment,
 * searches the kept messages for missing plugins and ends the process; otherwise release()
 * restores the former handler and replays what was kept.
 */
#include "display_failure.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kNoDisplay =
    "tovalin: keine Anzeige gefunden (DISPLAY oder WAYLAND_DISPLAY setzen)\n";

// Qt's platform without its options ("xcb" of "xcb:option=1").
QString platformName(const QString& platform) {
    return platform.section(':', 0, 0).trimmed();
}

std::string line(const QString& text) {
    return ("tovalin: " + text + "\n").toStdString();
}

std::string xDisplayLine(const QString& display) {
    if (display.isEmpty())
        return line("keine X-Anzeige gefunden (DISPLAY setzen)");
    return line("keine Verbindung zur X-Anzeige „" + display +
                "“ (X-Server starten oder DISPLAY richtig setzen)");
}

std::string waylandDisplayLine(const QString& display) {
    // Qt's Wayland platform tries wayland-0 when none is set.
    return line("keine Verbindung zur Wayland-Anzeige „" +
                (display.isEmpty() ? QStringLiteral("wayland-0") : display) +
                "“ (Wayland-Compositor starten oder WAYLAND_DISPLAY richtig setzen)");
}

// Owns copies of the texts, because the pointers in a QMessageLogContext need not outlive the
// handler call, while these are replayed later.
struct KeptMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// A null text of the context stays null: Qt prints the category only where there is one.
const char* textOrNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

struct GuardState {
    std::mutex mutex; // Qt may report from another thread
    QtMessageHandler previous = nullptr;
    std::vector<KeptMessage> kept;
    bool active = false;
};

// The handler is a plain function that can carry no data of its own, so it and the guard meet in
// this one state, built at first use.
GuardState& guardState() {
    static GuardState state;
    return state;
}

// The missing plugin is named only in the message text, so the name is cut out between the quotes:
// a message about "xcb" gives xcb.
QStringList notFoundPluginsIn(const std::vector<KeptMessage>& kept) {
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    QStringList plugins;
    for (const KeptMessage& message : kept) {
        const QRegularExpressionMatch match = notFound.match(message.text);
        if (match.hasMatch())
            plugins << match.captured(1);
    }
    return plugins;
}

void keepBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& state = guardState();
    const std::lock_guard lock(state.mutex);
    if (type == QtFatalMsg) {
        const std::string explanation =
            missingDisplayLine(DisplayRequest::fromEnvironment(), notFoundPluginsIn(state.kept));
        std::fputs(explanation.c_str(), stderr);
        // _Exit runs no destructors and need not flush streams, so the line is flushed first.
        std::fflush(stderr);
        // Qt would abort on return; nothing of the half-made application is worth unwinding.
        std::_Exit(1);
    }
    state.kept.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

DisplayRequest DisplayRequest::fromEnvironment() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

bool DisplayRequest::namesNoDisplay() const {
    return platform.isEmpty() && xDisplay.isEmpty() && waylandDisplay.isEmpty();
}

std::string missingDisplayLine(const DisplayRequest& request, const QStringList& notFoundPlugins) {
    const QString platform = platformName(request.platform);
    if (!platform.isEmpty()) {
        // Asked before the platform's name, since with the plugin missing no display setting would
        // help: xcb not found must not be reported as an X connection failure.
        if (notFoundPlugins.contains(platform))
            return line("Qt-Plattform „" + platform +
                        "“ nicht vorhanden (QT_QPA_PLATFORM leeren oder auf xcb setzen)");
        if (platform == "xcb")
            return xDisplayLine(request.xDisplay);
        if (platform.startsWith("wayland"))
            return waylandDisplayLine(request.waylandDisplay);
        return line("Qt-Plattform „" + platform +
                    "“ lässt sich nicht starten (QT_QPA_PLATFORM leeren oder auf xcb setzen)");
    }
    // Without a platform named, Qt tries Wayland where WAYLAND_DISPLAY is set, then X.
    if (request.waylandDisplay.isEmpty())
        return request.xDisplay.isEmpty() ? kNoDisplay : xDisplayLine(request.xDisplay);
    if (!request.xDisplay.isEmpty())
        return line("weder Wayland-Anzeige „" + request.waylandDisplay + "“ noch X-Anzeige „" +
                    request.xDisplay +
                    "“ erreichbar (Wayland-Compositor oder X-Server starten oder "
                    "WAYLAND_DISPLAY und DISPLAY richtig setzen)");
    // Reached only with WAYLAND_DISPLAY set and DISPLAY empty; the cases above have returned for
    // the rest.
    if (notFoundPlugins.contains("wayland"))
        return line("Wayland-Anzeige „" + request.waylandDisplay +
                    "“ gesetzt, aber Qt-Plattform „wayland“ nicht vorhanden (Paket qt6-wayland "
                    "installieren oder DISPLAY setzen)");
    return waylandDisplayLine(request.waylandDisplay);
}

PlatformStartGuard::PlatformStartGuard() {
    GuardState& state = guardState();
    // The lock is held across the installation, so a message from another thread waits in keepBack
    // until `previous` is stored.
    const std::lock_guard lock(state.mutex);
    state.kept.clear();
    state.active = true;
    state.previous = qInstallMessageHandler(keepBack);
}

PlatformStartGuard::~PlatformStartGuard() {
    release();
}

void PlatformStartGuard::release() {
    GuardState& state = guardState();
    std::vector<KeptMessage> kept;
    {
        const std::lock_guard lock(state.mutex);
        // Makes a second call do nothing, as when the destructor follows an explicit release().
        if (!state.active)
            return;
        state.active = false;
        qInstallMessageHandler(state.previous);
        // Taken out under the lock but replayed after it, so the previous handler runs without the
        // mutex being held.
        kept.swap(state.kept);
    }
    for (const KeptMessage& message : kept) {
        // The context only borrows its texts from `kept`, which lives until the loop is over.
        const QMessageLogContext context(textOrNull(message.file), message.line,
                                         textOrNull(message.function),
                                         textOrNull(message.category));
        state.previous(message.type, context, message.text);
    }
}
