/*
 * Writes indented JSON straight to a stream as the calls come in. Keys, values and opening
 * brackets first pass through Separate, which places commas and line breaks. It relies on first_,
 * a stack with one entry per open object or array that is true while that one is empty, and on
 * afterKey_, set between a key and its value. The caller must pair every Begin with its End and
 * write a key before each value in an object.
 */
#include "JsonWriter.h"

#include <cstdio>

namespace hq {

void TJsonWriter::Newline() {
    out_ << '\n' << std::string(first_.size() * 2, ' ');
}

void TJsonWriter::Separate() {
    // The key has already written the comma and line break, so its value follows on the same line.
    // For two members, the second Key writes the comma and its value adds nothing.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out_ << ',';
    first_.back() = false;
    Newline();
}

TJsonWriter& TJsonWriter::BeginObject() {
    Separate();
    out_ << '{';
    first_.push_back(true);
    return *this;
}

TJsonWriter& TJsonWriter::Close(char bracket) {
    const bool empty = first_.back();
    // Popped before the line break, so the bracket is indented one level less than the contents.
    // An empty object or array stays on one line, as {} or []. Something must be open, as back()
    // needs an entry.
    first_.pop_back();
    if (!empty) Newline();
    out_ << bracket;
    return *this;
}

TJsonWriter& TJsonWriter::EndObject() {
    return Close('}');
}

TJsonWriter& TJsonWriter::BeginArray() {
    Separate();
    out_ << '[';
    first_.push_back(true);
    return *this;
}

TJsonWriter& TJsonWriter::EndArray() {
    return Close(']');
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
    Separate();
    WriteString(key);
    out_ << ": ";
    afterKey_ = true;
    return *this;
}

TJsonWriter& TJsonWriter::Value(std::string_view text) {
    Separate();
    WriteString(text);
    return *this;
}

void TJsonWriter::WriteString(std::string_view text) {
    out_ << '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out_ << "\\\"";
            break;
        case '\\':
            out_ << "\\\\";
            break;
        case '\n':
            out_ << "\\n";
            break;
        case '\r':
            out_ << "\\r";
            break;
        case '\t':
            out_ << "\\t";
            break;
        default:
            if (c < 0x20 || c >= 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out_ << buf;
            } else {
                out_ << static_cast<char>(c);
            }
        }
    }
    out_ << '"';
}

TJsonWriter& TJsonWriter::Value(long long number) {
    Separate();
    out_ << number;
    return *this;
}

TJsonWriter& TJsonWriter::Value(bool flag) {
    Separate();
    out_ << (flag ? "true" : "false");
    return *this;
}

TJsonWriter& TJsonWriter::Null() {
    Separate();
    out_ << "null";
    return *this;
}

} // namespace hq
