/*
 * Sends JSON straight to a stream while the caller opens and closes containers in order. The calls
 * return the writer so that they can be chained, and Field is a Key followed by the Value overload
 * that fits the type.
 */
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

// A small streaming JSON writer; texts are single-byte and written as Latin-1.
class TJsonWriter {
public:
    explicit TJsonWriter(std::ostream& out) : out_(out) {}

    TJsonWriter& BeginObject();
    TJsonWriter& EndObject();
    TJsonWriter& BeginArray();
    TJsonWriter& EndArray();
    TJsonWriter& Key(std::string_view key);
    TJsonWriter& Value(std::string_view text);
    // Without this overload a string literal would be written as a flag: pointer to bool is a
    // standard conversion and wins over the user-defined one to string_view.
    TJsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
    TJsonWriter& Value(const std::string& text) { return Value(std::string_view(text)); }
    TJsonWriter& Value(long long number);
    TJsonWriter& Value(int number) { return Value(static_cast<long long>(number)); }
    TJsonWriter& Value(bool flag);
    TJsonWriter& Null();

    template <class T> TJsonWriter& Field(std::string_view key, const T& value) {
        Key(key);
        return Value(value);
    }

private:
    void Separate();
    void WriteString(std::string_view text);
    TJsonWriter& Close(char bracket);
    void Newline();

    // Held by reference, so the stream must outlive the writer.
    std::ostream& out_;
    std::vector<bool> first_; // per open container: nothing written in it yet
    bool afterKey_ = false;
};

} // namespace hq
