/*
 * Replaces the global operator new and delete to keep two atomic totals: the bytes in use and
 * their highest value. The new operators here go through Allocate, which stores the requested size
 * in front of the block; the delete operators go through Release, which steps back to that size
 * and subtracts it. The totals count requested bytes, without the headers.
 */
#include "AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};

// Each block carries its size in front, aligned for any type.
constexpr size_t Header = alignof(std::max_align_t);

void* Allocate(size_t size) {
    void* raw = std::malloc(size + Header);
    if (!raw) throw std::bad_alloc();
    *static_cast<size_t*>(raw) = size;
    const size_t now = inUse.fetch_add(size) + size;
    size_t seen = peak.load();
    // A failed exchange reloads seen, so the loop ends once the peak is at least now, whichever
    // thread raised it.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return static_cast<char*>(raw) + Header;
}

void Release(void* p) {
    if (!p) return;
    void* raw = static_cast<char*>(p) - Header;
    inUse.fetch_sub(*static_cast<size_t*>(raw));
    std::free(raw);
}

} // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}

namespace hq::bench {

size_t HeapInUse() {
    return inUse.load();
}
size_t HeapPeak() {
    return peak.load();
}
void ResetHeapPeak() {
    peak.store(inUse.load());
}

} // namespace hq::bench
