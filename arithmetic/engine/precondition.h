#pragma once

// The digit engine's limits hold in every build, not only under assert: a call outside them
// would write past fixed arrays or never end.

// Takes the failing function's name and a printf format with its arguments that says what
// broke its precondition; writes "<function>: <breach>" as one line to standard error and
// aborts. Never returns. Kept out of line and cold so that the checks cost the callers only a
// comparison.
[[noreturn, gnu::cold, gnu::format(printf, 2, 3)]] void
failPrecondition(const char* function, const char* breachFormat, ...) noexcept;

// Takes the function's name, what `value` is and the closed range it must lie in; returns when
// lowest <= value <= highest, otherwise fails with "<what> <value> outside [<lowest>,
// <highest>]".
inline void requireInRange(const char* function, const char* what, long long value,
                           long long lowest, long long highest) noexcept {
    if (value < lowest || value > highest) [[unlikely]] {
        failPrecondition(function, "%s %lld outside [%lld, %lld]", what, value, lowest, highest);
    }
}
