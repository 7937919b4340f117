#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Appends `text` (UTF-8) to `out` as a JSON string: in quotes, with quotes, backslashes and
// control characters escaped and every other byte as it is.
void appendJsonString(std::string& out, std::string_view text);

// Appends `key` as the name of the next member of the object being written at the end of `out`,
// after a comma unless it is the first one; its value is to follow.
void appendKey(std::string& out, std::string_view key);

// Appends the member `key` whose value is the string `text`.
void appendMember(std::string& out, std::string_view key, std::string_view text);

// Appends the member `key` whose value is an object of the string members `members`, each a
// name and its text, in their order.
void appendStringObject(
    std::string& out, std::string_view key,
    std::initializer_list<std::pair<std::string_view, std::string_view>> members);

// Appends `strings`, each convertible to std::string_view, as an array of JSON strings.
template <class Strings> void appendStringArray(std::string& out, const Strings& strings) {
    out += '[';
    for (const auto& text : strings) {
        if (out.back() != '[')
            out += ',';
        appendJsonString(out, text);
    }
    out += ']';
}
