#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small strict reader of the JSON that the binding writes, so that its tests read answers as
// the page does rather than compare text: null, true, false, integers, strings, arrays and
// objects. Numbers with a fraction or an exponent are refused, since the binding writes none.

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    long long number = 0;
    std::string string;
    std::vector<JsonValue> array;
    std::vector<JsonMember> object; // in the order written

    bool isNull() const { return kind == Kind::Null; }

    // The member `key` of an object; throws std::out_of_range for a value that is no object or
    // has no such member.
    const JsonValue& operator[](std::string_view key) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

inline const JsonValue& JsonValue::operator[](std::string_view key) const {
    if (kind == Kind::Object) {
        for (const JsonMember& member : object) {
            if (member.name == key)
                return member.value;
        }
    }
    throw std::out_of_range("no member " + std::string(key));
}

namespace json_detail {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue document() {
        JsonValue v = value();
        space();
        if (at_ != text_.size())
            fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON at " + std::to_string(at_) + ": " + what);
    }

    void space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    char next() {
        if (at_ == text_.size())
            fail("unexpected end");
        return text_[at_++];
    }

    void expect(char c) {
        if (next() != c)
            fail(std::string("expected ") + c);
    }

    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    JsonValue value() {
        space();
        JsonValue v;
        if (literal("null"))
            return v;
        for (const bool b : {true, false}) {
            if (literal(b ? "true" : "false")) {
                v.kind = JsonValue::Kind::Boolean;
                v.boolean = b;
                return v;
            }
        }
        if (at_ == text_.size())
            fail("unexpected end");
        const char c = text_[at_];
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.string = string();
        } else if (c == '[') {
            v.kind = JsonValue::Kind::Array;
            ++at_;
            space();
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                return v;
            }
            do {
                v.array.push_back(value());
                space();
            } while (at_ < text_.size() && text_[at_] == ',' && ++at_);
            expect(']');
        } else if (c == '{') {
            v.kind = JsonValue::Kind::Object;
            ++at_;
            space();
            if (at_ < text_.size() && text_[at_] == '}') {
                ++at_;
                return v;
            }
            do {
                space();
                std::string key = string();
                for (const JsonMember& member : v.object) {
                    if (member.name == key)
                        fail("member " + key + " twice");
                }
                space();
                expect(':');
                JsonValue memberValue = value();
                v.object.push_back({std::move(key), std::move(memberValue)});
                space();
            } while (at_ < text_.size() && text_[at_] == ',' && ++at_);
            expect('}');
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind = JsonValue::Kind::Number;
            v.number = integer();
        } else {
            fail(std::string("unexpected ") + c);
        }
        return v;
    }

    long long integer() {
        const bool negative = text_[at_] == '-';
        if (negative)
            ++at_;
        const std::size_t first = at_;
        long long n = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            if (n > 100'000'000'000'000'000)
                fail("number too large");
            n = n * 10 + (text_[at_++] - '0');
        }
        if (at_ == first || (text_[first] == '0' && at_ - first > 1))
            fail("malformed number");
        if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
            fail("a number that is no integer");
        return negative ? -n : n;
    }

    unsigned hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = next();
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= unsigned(h - '0');
            else if (h >= 'a' && h <= 'f')
                code |= unsigned(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                code |= unsigned(h - 'A' + 10);
            else
                fail("malformed \\u escape");
        }
        return code;
    }

    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    std::string string() {
        expect('"');
        std::string out;
        for (;;) {
            const char c = next();
            if (c == '"')
                return out;
            if (static_cast<unsigned char>(c) < 0x20)
                fail("unescaped control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = next();
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = hex4();
                if (code >= 0xD800 && code < 0xDC00) {
                    expect('\\');
                    expect('u');
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low >= 0xE000)
                        fail("unpaired surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    fail("unpaired surrogate");
                }
                appendUtf8(out, code);
                break;
            }
            default:
                fail("unknown escape");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace json_detail

// Reads `text` as one JSON value; throws std::runtime_error, naming the offset, for anything
// else.
inline JsonValue parseJson(std::string_view text) {
    return json_detail::Reader(text).document();
}
