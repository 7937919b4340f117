#pragma once

#include "decimal_separator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The first byte of every input chooses the decimal separator, the rest is the text.
inline std::string_view textAfterSeparatorChoice(const std::uint8_t* data, std::size_t size) {
    SetzeDezimaltrenner((data[0] & 1) != 0 ? ',' : '.');
    return {reinterpret_cast<const char*>(data + 1), size - 1};
}

// A broken property is a finding: abort so that libFuzzer keeps the input.
inline void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}
