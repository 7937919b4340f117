#include "controls/regional_settings.h"
#include "decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets the three locale variables for one test and puts the old values back afterwards;
// nullopt leaves a variable unset.
class LocaleEnvironment {
public:
    LocaleEnvironment(std::optional<QByteArray> lcAll, std::optional<QByteArray> lcNumeric,
                      std::optional<QByteArray> lang) {
        Set("LC_ALL", lcAll);
        Set("LC_NUMERIC", lcNumeric);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (const Saved& s : saved_)
            s.value ? qputenv(s.name, *s.value) : qunsetenv(s.name);
        SetzeDezimaltrenner('.');
    }

private:
    struct Saved {
        const char* name;
        std::optional<QByteArray> value;
    };
    void Set(const char* name, const std::optional<QByteArray>& value) {
        saved_.push_back(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    std::vector<Saved> saved_;
};

struct NameCase {
    const char* name;
    char separator;
};

TEST(RegionalSettings, DecimalPointOfALocaleName) {
    const NameCase cases[] = {
        {"de_DE.UTF-8", ','},
        {"de_DE", ','},
        {"de", ','},
        {"fr_FR.UTF-8", ','},
        {"de_CH.UTF-8", '.'},
        {"en_US.UTF-8", '.'},
        {"C", '.'},
        {"POSIX", '.'},
        {"C.UTF-8", '.'},
        {"", '.'},
        {"xx_YY", '.'},
        {"kein Name", '.'},
        // Persian writes U+066B, two bytes in UTF-8: no single byte to use.
        {"fa_IR.UTF-8", '.'},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(DezimaltrennerDesGebietsschemas(c.name), c.separator) << c.name;
}

struct EnvironmentCase {
    std::optional<QByteArray> lcAll, lcNumeric, lang;
    char separator;
    const char* why;
};

TEST(RegionalSettings, FirstNonEmptyOfLcAllLcNumericLang) {
    const EnvironmentCase cases[] = {
        {"de_DE.UTF-8", "C", "C", ',', "LC_ALL wins"},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", '.', "LC_ALL wins also for C"},
        {"", "de_DE.UTF-8", "C", ',', "empty LC_ALL counts as unset"},
        {std::nullopt, "de_DE.UTF-8", "C", ',', "then LC_NUMERIC"},
        {std::nullopt, "", "de_DE.UTF-8", ',', "then LANG"},
        {std::nullopt, std::nullopt, "en_GB.UTF-8", '.', "LANG alone"},
        {std::nullopt, std::nullopt, std::nullopt, '.', "nothing set"},
        {"", "", "", '.', "all empty"},
        {std::nullopt, "fa_IR.UTF-8", "de_DE.UTF-8", '.', "a two-byte point gives '.'"},
    };
    for (const EnvironmentCase& c : cases) {
        LocaleEnvironment environment(c.lcAll, c.lcNumeric, c.lang);
        EXPECT_EQ(DezimaltrennerDerUmgebung(), c.separator) << c.why;
    }
}

TEST(RegionalSettings, TakingOverSetsTheSharedSeparator) {
    LocaleEnvironment environment(std::nullopt, std::nullopt, "de_DE.UTF-8");
    SetzeDezimaltrenner('.');
    UebernimmDezimaltrenner();
    EXPECT_EQ(Dezimaltrenner(), ',');
}

TEST(RegionalSettings, LocaleChangeOfTheApplicationReadsTheSeparatorAgain) {
    LocaleEnvironment environment(std::nullopt, std::nullopt, "C");
    GebietsschemaWaechter waechter;
    QCoreApplication::instance()->installEventFilter(&waechter);
    UebernimmDezimaltrenner();
    ASSERT_EQ(Dezimaltrenner(), '.');

    qputenv("LANG", "de_DE.UTF-8");
    QObject other;
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&other, &change);
    EXPECT_EQ(Dezimaltrenner(), '.') << "only the application's own change counts";
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(Dezimaltrenner(), ',');
    QCoreApplication::instance()->removeEventFilter(&waechter);
}

} // namespace
