/*
 * Guards a test's environment by saving each variable just before changing it and restoring it in
 * the destructor.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <vector>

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
        // The environment belongs to the whole process, so objects whose lifetimes overlap must
        // end in reverse order, as nested scopes do.
        for (const Saved& s : saved_)
            s.value ? qputenv(s.name, *s.value) : qunsetenv(s.name);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    struct Saved {
        const char* name;
        std::optional<QByteArray> value;
    };
    void Set(const char* name, const std::optional<QByteArray>& value) {
        // Saving must come before the write below. An unset variable is kept as nullopt, so that
        // it is not restored as an empty one.
        saved_.push_back(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    std::vector<Saved> saved_;
};
