#pragma once

#include <QObject>
#include <QString>

// The decimal separator of the user's numeric locale, the one setting the program follows.

// Gives the decimal point of the locale `name` (for example "de_DE.UTF-8") as one byte; "." when
// the name is empty or unknown (Qt's C locale) or its decimal point is not a single byte.
char DezimaltrennerDesGebietsschemas(const QString& name);

// Gives the decimal point of the numeric locale named by the environment: the first non-empty
// of LC_ALL, LC_NUMERIC and LANG; "." when all three are empty or unset.
char DezimaltrennerDerUmgebung();

// Makes the environment's decimal point the separator of all number texts (SetzeDezimaltrenner).
void UebernimmDezimaltrenner();

// Reads the separator again whenever the application receives QEvent::LocaleChange. Install on
// the application object.
class GebietsschemaWaechter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
