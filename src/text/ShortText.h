#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace hq {

// A string of half the size of std::string: up to 15 characters in place, longer
// texts on the heap. Read it as a std::string_view. Every unit of a kept turn carries
// a name, a description and its messages, most of them short or empty.
class TShortText {
public:
    TShortText() { SetShort(0); }
    TShortText(std::string_view text) { Init(text); }
    TShortText(const std::string& text) { Init(text); }
    TShortText(const char* text) { Init(text); }
    TShortText(const TShortText& other) { Init(other.view()); }
    TShortText(TShortText&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.SetShort(0);
    }
    TShortText& operator=(const TShortText& other) { return *this = other.view(); }
    TShortText& operator=(TShortText&& other) noexcept {
        if (this != &other) {
            Free();
            std::memcpy(raw_, other.raw_, sizeof raw_);
            other.SetShort(0);
        }
        return *this;
    }
    TShortText& operator=(std::string_view text) {
        TShortText copy(text); // the text may be a part of this one
        return *this = std::move(copy);
    }
    TShortText& operator=(const std::string& text) { return *this = std::string_view(text); }
    TShortText& operator=(const char* text) { return *this = std::string_view(text); }
    ~TShortText() { Free(); }

    const char* data() const { return IsLong() ? LongData() : raw_; }
    const char* c_str() const { return data(); }
    std::size_t size() const { return IsLong() ? LongSize() : Capacity - Tag(); }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

    friend bool operator==(const TShortText& a, const TShortText& b) {
        return a.view() == b.view();
    }
    friend bool operator==(const TShortText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const TShortText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const TShortText& a, const char* b) { return a.view() == b; }
    friend auto operator<=>(const TShortText& a, const TShortText& b) {
        return a.view() <=> b.view();
    }
    friend auto operator<=>(const TShortText& a, std::string_view b) { return a.view() <=> b; }
    friend std::ostream& operator<<(std::ostream& out, const TShortText& text) {
        return out << text.view();
    }

private:
    // In place: the characters, then in the last byte the room left (0 when full, so
    // that it ends the text). On the heap: the pointer, the size, and LongTag last.
    static constexpr std::size_t Capacity = 15;
    static constexpr unsigned char LongTag = 0xFF;

    unsigned char Tag() const { return static_cast<unsigned char>(raw_[Capacity]); }
    bool IsLong() const { return Tag() == LongTag; }
    const char* LongData() const {
        const char* p;
        std::memcpy(&p, raw_, sizeof p);
        return p;
    }
    std::size_t LongSize() const {
        std::uint32_t n;
        std::memcpy(&n, raw_ + sizeof(char*), sizeof n);
        return n;
    }
    void SetShort(std::size_t n) {
        raw_[n] = '\0';
        raw_[Capacity] = static_cast<char>(Capacity - n);
    }
    void Init(std::string_view text) {
        if (text.size() <= Capacity) {
            if (!text.empty()) // an empty view may carry no pointer at all
                std::memcpy(raw_, text.data(), text.size());
            SetShort(text.size());
            return;
        }
        char* p = new char[text.size() + 1];
        std::memcpy(p, text.data(), text.size());
        p[text.size()] = '\0';
        const auto n = static_cast<std::uint32_t>(text.size());
        std::memcpy(raw_, &p, sizeof p);
        std::memcpy(raw_ + sizeof p, &n, sizeof n);
        raw_[Capacity] = static_cast<char>(LongTag);
    }
    void Free() {
        if (IsLong()) delete[] LongData();
    }

    alignas(8) char raw_[Capacity + 1];
};

} // namespace hq
