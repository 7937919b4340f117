#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The decimal separator of the user's numeric locale, the one setting the program follows, and
// the watch on its changes.

// Gives the decimal point of the locale `name` (for example "de_DE.UTF-8") as one byte; "." when
// the name is empty or unknown (Qt's C locale) or its decimal point is not a single byte.
char DezimaltrennerDesGebietsschemas(const QString& name);

// Gives the decimal point of the numeric locale named by the environment: the first non-empty
// of LC_ALL, LC_NUMERIC and LANG; "." when all three are empty or unset.
char DezimaltrennerDerUmgebung();

// Gives the environment's decimal point (DezimaltrennerDerUmgebung) to `geaendert` whenever the
// application receives QEvent::LocaleChange. Installs itself on the application object when
// made; `geaendert` is the view's way to the core, which alone sets the separator.
class GebietsschemaWaechter : public QObject {
    Q_OBJECT

public:
    GebietsschemaWaechter(std::function<void(char)> geaendert, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(char)> geaendert_;
};
