#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An X display number with no server behind it: no socket and no lock file.
QString freeXDisplay() {
    for (int n = 99;; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
}

// The program as a user starts it: this environment without its display settings, in an empty
// runtime directory (where no Wayland compositor listens), plus `settings` ("NAME=value").
class StartUpProcess : public ::testing::Test {
protected:
    void start(const QStringList& settings) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "QT_DEBUG_PLUGINS"})
            environment.remove(name);
        environment.insert("XDG_RUNTIME_DIR", runtimeDirectory.path());
        for (const QString& setting : settings)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        program.setProcessEnvironment(environment);
        program.start(TOVALIN_PROGRAM, {});
        ASSERT_TRUE(program.waitForStarted()) << settings.join(' ').toStdString();
    }

    QTemporaryDir runtimeDirectory;
    QProcess program;
};

// Each way of missing the display ends in one German line that names what is missing and says
// which setting to put right, and in exit code 1: no abort, none of Qt's own lines.
TEST_F(StartUpProcess, AnUnreachableDisplayEndsInOneLineAndExitCode1) {
    const QString x = freeXDisplay();
    struct Case {
        QStringList settings;
        QString missing; // named in the line
        QString fix;     // the setting the line tells to set
    };
    const Case cases[] = {
        {{}, "keine Anzeige gefunden", "DISPLAY oder WAYLAND_DISPLAY setzen"},
        {{"DISPLAY="}, "keine Anzeige gefunden", "DISPLAY oder WAYLAND_DISPLAY setzen"},
        {{"DISPLAY=" + x}, "keine Verbindung zur X-Anzeige „" + x + "“", "DISPLAY"},
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x}, "X-Anzeige „" + x + "“", "DISPLAY"},
        // Where Qt's Wayland platform is installed the compositor is missing, else the platform.
        {{"WAYLAND_DISPLAY=wayland-9"}, "Wayland-Anzeige „wayland-9“", "setzen"},
        {{"QT_QPA_PLATFORM=nonsense"},
         "Qt-Plattform „nonsense“ nicht vorhanden",
         "QT_QPA_PLATFORM leeren"},
    };
    for (const Case& c : cases) {
        const std::string settings = c.settings.join(' ').toStdString();
        start(c.settings);
        ASSERT_TRUE(program.waitForFinished(30'000)) << settings;
        const QString message = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << settings;
        EXPECT_EQ(program.exitCode(), 1) << settings;
        EXPECT_EQ(message.count('\n'), 1) << settings << ": " << message.toStdString();
        EXPECT_TRUE(message.startsWith("tovalin: ") && message.endsWith(")\n"))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.missing)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.fix)) << message.toStdString();
    }
}

// A display that works starts the window as always, and what Qt says while its platform starts
// still reaches stderr once the start has succeeded.
TEST_F(StartUpProcess, AWorkingDisplayStartsTheWindowAndKeepsQtsMessages) {
    start({"QT_QPA_PLATFORM=offscreen", "QT_DEBUG_PLUGINS=1"});
    program.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!said.contains("platforms/libqoffscreen.so") && program.waitForReadyRead(30'000))
        said += program.readAllStandardError();
    EXPECT_TRUE(said.contains("platforms/libqoffscreen.so")) << said.toStdString();
    EXPECT_FALSE(program.waitForFinished(1000)) << said.toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

} // namespace
