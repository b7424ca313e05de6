#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hq::repgen {

// The growing JSON text, laid out as the server writes it: two spaces of indentation, one
// value a line, keys in ascending order (a key out of order throws std::logic_error, so
// that every report comes out in the server's order).
class TJsonText {
public:
    std::string S;

    TJsonText& Object();
    TJsonText& Array();
    TJsonText& End();
    TJsonText& Key(std::string_view key);
    TJsonText& Value(std::string_view text);
    TJsonText& Value(const char* text) { return Value(std::string_view(text)); }
    TJsonText& Value(const std::string& text) { return Value(std::string_view(text)); }
    TJsonText& Value(long long number);
    TJsonText& Value(int number) { return Value(static_cast<long long>(number)); }
    TJsonText& Value(bool flag);
    TJsonText& Null();
    // A number written as it stands ("13.5").
    TJsonText& Number(std::string_view digits);

    template <class T> TJsonText& Field(std::string_view key, const T& value) {
        return Key(key).Value(value);
    }

private:
    struct TLevel {
        bool Object = false;
        bool Empty = true;
        std::string LastKey;
    };
    void Next(); // before a value or a key
    void Indent();

    std::vector<TLevel> open_;
    bool afterKey_ = false;
};

} // namespace hq::repgen
