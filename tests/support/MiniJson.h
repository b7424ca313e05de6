/*
 * Turns JSON text into a tree of JsonValue nodes by recursive descent. ParseJson sets a Parser on
 * the text; Document reads one value through Value, which calls itself for nested arrays and
 * objects, and then accepts nothing but white space. All reading steps share the offset p_, so
 * each must leave it just past what it has consumed. Lookups in the finished tree do not fail: an
 * absent part gives a shared null value and a wrong kind gives the fallback, so they can be
 * chained.
 */
#pragma once

// A small JSON reader for tests: enough to read the server's JSON reports and
// the program's own dumps. Errors throw std::runtime_error with the offset.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hq::test {

// One node type for all kinds: kind tells which of the other fields counts, and the parser leaves
// the rest at their defaults.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> elements;                        // an array's values
    std::vector<std::pair<std::string, JsonValue>> members; // an object's, in file order

    bool IsNull() const { return kind == Kind::Null; }
    bool IsObject() const { return kind == Kind::Object; }
    bool IsArray() const { return kind == Kind::Array; }

    // The member of that name, or nullptr (also when this is no object).
    const JsonValue* Find(std::string_view key) const {
        // A linear search, so of duplicate keys the first in the text wins, though members keeps
        // them all.
        for (const auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The member of that name, or a null value when there is none.
    const JsonValue& operator[](std::string_view key) const {
        const JsonValue* v = Find(key);
        // The reference points into this tree or to the static null, so it must not outlive the
        // tree.
        return v ? *v : Null();
    }
    const JsonValue& operator[](size_t i) const {
        // Looks at elements only: a parsed object gives null for every index, although size()
        // counts its members.
        return i < elements.size() ? elements[i] : Null();
    }
    size_t size() const { return kind == Kind::Object ? members.size() : elements.size(); }

    // Typed reads with a default for null or missing values.
    int Int(int fallback = 0) const {
        // The fraction is cut off, so 2.9 gives 2; the number must lie within the range of int.
        return kind == Kind::Number ? static_cast<int>(number) : fallback;
    }
    double Num(double fallback = 0) const { return kind == Kind::Number ? number : fallback; }
    bool Bool(bool fallback = false) const { return kind == Kind::Bool ? boolean : fallback; }
    std::string Str(const std::string& fallback = {}) const {
        return kind == Kind::String ? text : fallback;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& m : members)
            keys.push_back(m.first);
        return keys;
    }

    static const JsonValue& Null() {
        // Built at the first call and kept until the program ends, so references to it stay valid.
        static const JsonValue null;
        return null;
    }
};

namespace json_detail {

// Holds only a view, so the text must outlive the parser; the values it returns own their strings.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    JsonValue Document() {
        JsonValue v = Value(0);
        Space();
        if (p_ != s_.size()) Fail("text after the value");
        return v;
    }

private:
    // Never returns. The checks rely on this, as the code after them reads s_[p_] without testing
    // again.
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(p_));
    }
    void Space() {
        while (p_ < s_.size() &&
               (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\r' || s_[p_] == '\t'))
            ++p_;
    }
    // White space is skipped even when the character does not match, so after false p_ stands at
    // the next token.
    bool Take(char c) {
        Space();
        if (p_ < s_.size() && s_[p_] == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Take(c)) Fail(std::string("'") + c + "' expected");
    }
    void Word(std::string_view w) {
        // substr stops at the end of the text, so a cut-off "tru" compares unequal instead of
        // being read past its end.
        if (s_.substr(p_, w.size()) != w) Fail("unknown word");
        p_ += w.size();
    }

    JsonValue Value(int depth) {
        // Bounds the recursion and so the use of the stack. The outermost value has depth 0, so
        // 200 levels inside it pass and the next one fails.
        if (depth > 200) Fail("nesting too deep");
        Space();
        if (p_ >= s_.size()) Fail("value expected");
        JsonValue v;
        const char c = s_[p_];
        if (c == '{') {
            ++p_;
            v.kind = JsonValue::Kind::Object;
            // The empty object is handled first because the loop below demands a key. It demands
            // one after each comma too, so {"a":1,} is refused.
            if (Take('}')) return v;
            do {
                // String() expects its quote exactly at p_ and skips no blanks itself.
                Space();
                std::string key = String();
                Expect(':');
                // std::move is only a cast here: the key is moved when the pair is built, after
                // Value has returned.
                v.members.emplace_back(std::move(key), Value(depth + 1));
            } while (Take(','));
            Expect('}');
        } else if (c == '[') {
            ++p_;
            v.kind = JsonValue::Kind::Array;
            if (Take(']')) return v;
            do
                v.elements.push_back(Value(depth + 1));
            while (Take(','));
            Expect(']');
        } else if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.text = String();
        } else if (c == 't' || c == 'f') {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = c == 't';
            Word(v.boolean ? "true" : "false");
        } else if (c == 'n') {
            Word("null");
        } else {
            v.kind = JsonValue::Kind::Number;
            // strtod needs a terminating zero, which a view does not promise, so it works on a
            // copy. 64 characters bound the copying for each number.
            const std::string rest(s_.substr(p_, 64));
            char* end = nullptr;
            v.number = std::strtod(rest.c_str(), &end);
            // Nothing was consumed. Stray characters end here as well, such as the bracket after
            // the last comma in [1,].
            if (end == rest.c_str()) Fail("number expected");
            p_ += static_cast<size_t>(end - rest.c_str());
        }
        return v;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Code points below 256 become one byte, as the program's texts are
    // single-byte; others become UTF-8.
    static void Append(std::string& out, unsigned cp) {
        // For example 0xe9 gives the single byte e9, and 0x20ac gives e2 82 ac. Four hex digits
        // reach at most 0xffff, so three bytes are enough.
        if (cp < 0x100) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    std::string String() {
        if (p_ >= s_.size() || s_[p_] != '"') Fail("string expected");
        ++p_;
        std::string out;
        for (;;) {
            if (p_ >= s_.size()) Fail("unterminated string");
            const char c = s_[p_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p_ >= s_.size()) Fail("unterminated escape");
            const char e = s_[p_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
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
                unsigned cp = 0;
                for (int i = 0; i < 4; ++i) {
                    // The end of the text counts as a bad digit, so a cut-off escape fails without
                    // reading past the end.
                    const int h = p_ < s_.size() ? Hex(s_[p_]) : -1;
                    if (h < 0) Fail("bad \\u escape");
                    cp = cp * 16 + static_cast<unsigned>(h);
                    ++p_;
                }
                Append(out, cp);
                break;
            }
            default:
                Fail("bad escape");
            }
        }
    }

    std::string_view s_;
    size_t p_ = 0;
};

} // namespace json_detail

inline JsonValue ParseJson(std::string_view text) {
    return json_detail::Parser(text).Document();
}

} // namespace hq::test
