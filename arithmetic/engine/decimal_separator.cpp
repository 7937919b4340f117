#include "decimal_separator.h"

#include <atomic>

namespace {

// Relaxed is enough: the separator changes only between event handlers of the one thread;
// the atomic just keeps a stray reader from another thread well defined.
std::atomic<char> trennerInKraft{'.'};

} // namespace

char Dezimaltrenner() noexcept {
    return trennerInKraft.load(std::memory_order_relaxed);
}

void SetzeDezimaltrenner(char trenner) noexcept {
    trennerInKraft.store(trenner, std::memory_order_relaxed);
}
