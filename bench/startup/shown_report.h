#pragma once

#include <cstdio>
#include <ctime>

// Tells the start-up benchmark that the window is on screen: one line on stdout with the
// monotonic clock in nanoseconds, which the benchmark compares with its own clock before it
// started the process.
inline void MeldeGezeigt() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
}
