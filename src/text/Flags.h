#pragma once

#include <type_traits>

namespace hq {

// An enum class of single bits says so by setting this to true after its declaration:
//     template <> inline constexpr bool IsFlagEnum<TMyOption> = true;
// Then a | b of two of its members is a TFlags.
template <class E> inline constexpr bool IsFlagEnum = false;

// A set of the bits of one enum class: | & ~ as on plain bits, typed so that the bits of
// one enum never mix with another's or with numbers.
template <class E> class TFlags {
public:
    using TBits = std::underlying_type_t<E>;

    constexpr TFlags() = default;
    constexpr TFlags(E flag) : bits_(static_cast<TBits>(flag)) {}

    constexpr bool Has(E flag) const { return (*this & flag) == flag; }
    // Any bit set.
    constexpr explicit operator bool() const { return bits_ != 0; }

    friend constexpr TFlags operator|(TFlags a, TFlags b) { return Bits(a.bits_ | b.bits_); }
    friend constexpr TFlags operator&(TFlags a, TFlags b) { return Bits(a.bits_ & b.bits_); }
    friend constexpr TFlags operator~(TFlags a) { return Bits(~a.bits_); }
    constexpr TFlags& operator|=(TFlags other) { return *this = *this | other; }
    constexpr TFlags& operator&=(TFlags other) { return *this = *this & other; }
    friend constexpr bool operator==(TFlags, TFlags) = default;

private:
    static constexpr TFlags Bits(auto bits) {
        TFlags f;
        f.bits_ = static_cast<TBits>(bits);
        return f;
    }

    TBits bits_ = 0;
};

template <class E>
requires IsFlagEnum<E>
constexpr TFlags<E> operator|(E a, E b) {
    return TFlags<E>(a) | b;
}
template <class E>
requires IsFlagEnum<E>
constexpr TFlags<E> operator&(E a, E b) {
    return TFlags<E>(a) & b;
}
template <class E>
requires IsFlagEnum<E>
constexpr TFlags<E> operator~(E a) {
    return ~TFlags<E>(a);
}

} // namespace hq
