#pragma once

#include <string>
#include <string_view>

// Appends `text` (UTF-8) to `out` as a JSON string: in quotes, with quotes, backslashes and
// control characters escaped and every other byte as it is.
void appendJsonString(std::string& out, std::string_view text);
