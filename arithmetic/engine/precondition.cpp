/*
 * Reports a broken precondition on standard error and ends the process.
 */
#include "precondition.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void failPrecondition(const char* function, const char* breachFormat, ...) noexcept {
    std::fprintf(stderr, "%s: ", function);
    va_list arguments;
    va_start(arguments, breachFormat);
    std::vfprintf(stderr, breachFormat, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}
