/*
 * Appends JSON to a string the caller owns. Commas are decided by the last character alone, so the
 * opening bracket must already be there when a key is added.
 */
#include "json_text.h"

#include <cstdio>

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // The runs that need no escape are copied whole, as an answer is mostly such runs.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        // For a"b this copies a, the escape follows, and the append after the loop adds b.
        out.append(text.substr(run, i - run));
        run = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        }
    }
    out.append(text.substr(run));
    out += '"';
}

void appendKey(std::string& out, std::string_view key) {
    // A finished text ends in a quotation mark, so a brace inside it is not mistaken for an
    // opening one.
    if (out.back() != '{' && out.back() != '[')
        out += ',';
    appendJsonString(out, key);
    out += ':';
}

void appendMember(std::string& out, std::string_view key, std::string_view text) {
    appendKey(out, key);
    appendJsonString(out, text);
}

void appendStringObject(
    std::string& out, std::string_view key,
    std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    appendKey(out, key);
    out += '{';
    for (const auto& [name, text] : members)
        appendMember(out, name, text);
    out += '}';
}
