/*
 * Finds the decimal separator first from a locale name, then from the environment variables, and
 * last through a watcher that reads the environment again when the application's locale changes.
 * The watcher hands the character to a callback, and the tests record what arrives there.
 */
#include "controls/regional_settings.h"
#include "locale_environment.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct NameCase {
    const char* name;
    char separator;
};

// A name that is unknown, empty or no locale name at all falls back to the point.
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

// An unset variable is nullopt and an empty one is "", so that both can be tried; the search
// passes over either.
struct EnvironmentCase {
    std::optional<QByteArray> lcAll, lcNumeric, lang;
    char separator;
    const char* why;
};

// The search ends at the first variable with a text, even if that yields only the fallback:
// "fa_IR.UTF-8" in LC_NUMERIC gives '.', and the German LANG behind it is not asked.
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

// The watcher only reads and hands on: the separator is the core's to set.
TEST(RegionalSettings, LocaleChangeOfTheApplicationReadsTheSeparatorAgain) {
    LocaleEnvironment environment(std::nullopt, std::nullopt, "C");
    std::vector<char> gegeben;
    // The callback writes to `gegeben` by reference, so the watcher has to go first; being
    // declared later, it does.
    auto waechter = std::make_unique<GebietsschemaWaechter>(
        [&](char trenner) { gegeben.push_back(trenner); }, nullptr);

    // LC_ALL and LC_NUMERIC are unset, so LANG decides. The change alone reports nothing until the
    // event arrives.
    qputenv("LANG", "de_DE.UTF-8");
    QObject other;
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&other, &change);
    EXPECT_TRUE(gegeben.empty()) << "only the application's own change counts";
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    // A Swiss locale uses the point, so the second report differs from the first and proves a
    // fresh reading.
    qputenv("LANG", "de_CH.UTF-8");
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(gegeben, (std::vector<char>{',', '.'}));

    waechter.reset();
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(gegeben.size(), 2u) << "a watcher gone hears nothing";
}

} // namespace
