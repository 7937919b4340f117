/*
 * Turns the environment's locale name into a one-byte decimal separator, and reads it afresh for a
 * callback when the application's locale changes.
 */
#include "regional_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <utility>

namespace {

constexpr char kFallbackSeparator = '.';

// The order in which POSIX lets the numeric locale be named.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

} // namespace

char DezimaltrennerDesGebietsschemas(const QString& name) {
    if (name.isEmpty())
        return kFallbackSeparator;
    const QByteArray point = QLocale(name).decimalPoint().toUtf8();
    // A separator such as the Arabic U+066B takes two bytes in UTF-8 and so gives '.'.
    return point.size() == 1 ? point[0] : kFallbackSeparator;
}

char DezimaltrennerDerUmgebung() {
    for (const char* variable : kLocaleVariables) {
        const QString name = qEnvironmentVariable(variable);
        // The first non-empty name decides: LC_ALL=C with LANG=de_DE gives '.', not ','.
        if (!name.isEmpty())
            return DezimaltrennerDesGebietsschemas(name);
    }
    return kFallbackSeparator;
}

GebietsschemaWaechter::GebietsschemaWaechter(std::function<void(char)> geaendert, QObject* parent)
    : QObject(parent), geaendert_(std::move(geaendert)) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool GebietsschemaWaechter::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of its other objects too; without the first
    // test, a widget's own LocaleChange would also call back.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        geaendert_(DezimaltrennerDerUmgebung());
    return QObject::eventFilter(watched, event);
}
