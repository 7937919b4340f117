// The native side of the page's event measure: one event through the page's binding, as the page
// sends it, in a core built natively (with the software type under preset soft, as in
// WebAssembly). Quantity 2 is 3; then quantity 1's value field is left with 12,5 and 3,75 in turn,
// so that every event changes the figures. Times batches of events after one batch untimed, as
// the page must (its clock is coarse), and prints "event <median nanoseconds per event>" and the
// answers' mean size.
// Usage: core_event [batches] [events per batch] (default 21 and 200).

#include "engine_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int batches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int perBatch = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    EngineSession session;
    session.separatorChanged(',');
    session.fieldLeft(2, "3", "0");
    std::size_t answered = 0;
    std::vector<long long> perEvent;
    for (int b = -1; b < batches; ++b) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < perBatch; ++i) {
            answered += session.fieldLeft(1, i % 2 == 0 ? "12,5" : "3,75", "0").size();
        }
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        if (b >= 0)
            perEvent.push_back(ns / perBatch);
    }
    std::nth_element(perEvent.begin(), perEvent.begin() + batches / 2, perEvent.end());
    // The answers' size keeps the calls from being optimised away, and tells what they carry.
    std::printf("event %lld\nanswer %zu\n", perEvent[batches / 2],
                answered / (std::size_t(batches + 1) * perBatch));
    return 0;
}
