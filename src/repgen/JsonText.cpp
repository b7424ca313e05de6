/*
 * Appends JSON to one string while a stack of open objects and arrays decides where commas and
 * line breaks go. Each writer calls Next first for the separator, then adds its own text; Key sets
 * a flag so that the value after it stays on the same line. End and Key read the top of the stack,
 * so they need an open level.
 */
#include "repgen/JsonText.h"

#include <cstdio>
#include <stdexcept>

namespace hq::repgen {

void TJsonText::Indent() {
    S += '\n';
    S.append(2 * open_.size(), ' ');
}

void TJsonText::Next() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    if (!open_.back().Empty) S += ',';
    open_.back().Empty = false;
    Indent();
}

TJsonText& TJsonText::Object() {
    Next();
    S += '{';
    open_.push_back({true, true, {}});
    return *this;
}

TJsonText& TJsonText::Array() {
    Next();
    S += '[';
    open_.push_back({false, true, {}});
    return *this;
}

TJsonText& TJsonText::End() {
    const TLevel level = open_.back();
    open_.pop_back();
    // An empty container closes on its own line as {} or []. The level is already popped here, so
    // the bracket lines up with the line that opened it.
    if (!level.Empty) Indent();
    S += level.Object ? '}' : ']';
    return *this;
}

TJsonText& TJsonText::Key(std::string_view key) {
    TLevel& level = open_.back();
    // A repeated key is refused too, and before Next has touched the text.
    if (!level.Empty && key <= level.LastKey)
        throw std::logic_error("JSON key \"" + std::string(key) + "\" out of order");
    Next();
    level.LastKey = key;
    S += '"';
    S += key;
    S += "\": ";
    afterKey_ = true;
    return *this;
}

TJsonText& TJsonText::Value(std::string_view text) {
    Next();
    S += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            S += '\\';
            S += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            S += escaped;
        } else {
            S += c;
        }
    }
    S += '"';
    return *this;
}

TJsonText& TJsonText::Value(long long number) {
    Next();
    S += std::to_string(number);
    return *this;
}

TJsonText& TJsonText::Value(bool flag) {
    Next();
    S += flag ? "true" : "false";
    return *this;
}

TJsonText& TJsonText::Null() {
    Next();
    S += "null";
    return *this;
}

TJsonText& TJsonText::Number(std::string_view digits) {
    Next();
    S += digits;
    return *this;
}

} // namespace hq::repgen
