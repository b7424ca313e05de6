#pragma once

#include <cstdint>
#include <initializer_list>

namespace hq::repgen {

// splitmix64's finaliser: the same bits on every platform, unlike std:: distributions.
inline uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// One hash of several numbers, so that every decision can be drawn from its own stream
// (a region's, a unit's, a turn's) and does not shift when an unrelated option changes.
inline uint64_t HashOf(std::initializer_list<uint64_t> parts) {
    uint64_t h = 0x51ED270B27A1F5C3ull;
    for (uint64_t p : parts)
        h = Mix(h ^ Mix(p));
    return h;
}

class TRng {
public:
    explicit TRng(uint64_t seed) : State(seed) {}
    TRng(std::initializer_list<uint64_t> parts) : State(HashOf(parts)) {}

    uint64_t Next() {
        State += 0x9E3779B97F4A7C15ull;
        uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // lo .. hi inclusive.
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Percent(int p) { return Below(100) < p; }
    // Uniform in [0, 1) from 53 bits: exact in IEEE doubles everywhere.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    template <class T, std::size_t N> const T& Pick(const T (&table)[N]) {
        return table[Below(static_cast<int>(N))];
    }

private:
    uint64_t State;
};

} // namespace hq::repgen
