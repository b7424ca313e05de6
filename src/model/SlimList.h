/*
 * Implements a vector-like list whose only member is a pointer to one heap block: a header with
 * size and capacity, then the elements. Growth, reserving and shrinking pass through Grow, which
 * moves the elements to a new block and so invalidates pointers and iterators. Copies go through
 * Assign, which starts from an empty list, while moves just hand the block over. A null block
 * means size and capacity 0.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace hq {

// An ordered list that costs one pointer while empty and keeps its size and capacity
// in the block of its elements. Kept turns hold tens of thousands of units, and most
// of a unit's lists are empty or short.
template <class T> class TSlimList {
    // Plain operator new promises no stricter alignment than this, and the blocks come from it.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    TSlimList() = default;
    TSlimList(std::initializer_list<T> items) { Assign(items.begin(), items.end()); }
    TSlimList(const TSlimList& other) { Assign(other.begin(), other.end()); }
    // The elements stay where they are, so pointers to them now refer into the new list, and other
    // is left empty.
    TSlimList(TSlimList&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    TSlimList& operator=(const TSlimList& other) {
        // Without this test, self-assignment would clear the very elements it is about to copy.
        if (this != &other) {
            clear();
            Assign(other.begin(), other.end());
        }
        return *this;
    }
    TSlimList& operator=(TSlimList&& other) noexcept {
        if (this != &other) {
            clear();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    ~TSlimList() { clear(); }

    size_type size() const { return block_ ? block_->Size : 0; }
    size_type capacity() const { return block_ ? block_->Capacity : 0; }
    bool empty() const { return size() == 0; }

    T* data() { return block_ ? Elements(block_) : nullptr; }
    const T* data() const { return block_ ? Elements(block_) : nullptr; }
    iterator begin() { return data(); }
    // Without a block this is null plus 0, so an empty list gives begin() == end() and loops do
    // nothing.
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    T& operator[](size_type i) { return data()[i]; }
    const T& operator[](size_type i) const { return data()[i]; }
    // As with operator[], nothing checks the index; front, back and pop_back need at least one
    // element.
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size() - 1]; }
    const T& back() const { return data()[size() - 1]; }

    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    template <class... Args> T& emplace_back(Args&&... args) {
        // A full list grows through capacities 1, 2, 3, 4, 6, 9: the + 1 wins while the list is
        // small, the factor of 3 / 2 afterwards.
        if (size() == capacity()) {
            // The value may live in this list: make it before the elements move.
            T value(std::forward<Args>(args)...);
            // Slow growth: most lists stay short, and spare room is paid by every unit.
            Grow(std::max(capacity() + 1, capacity() * 3 / 2));
            return *::new (Elements(block_) + block_->Size++) T(std::move(value));
        }
        // There is room, so nothing moves and arguments that refer into this list stay valid.
        return *::new (Elements(block_) + block_->Size++) T(std::forward<Args>(args)...);
    }
    void pop_back() {
        back().~T();
        --block_->Size;
    }
    iterator erase(const_iterator first, const_iterator last) {
        T* at = data() + (first - begin());
        // Erasing positions 1 and 2 of five elements moves the last two down to 1 and 2, and rest
        // then points at position 3.
        T* rest = std::move(data() + (last - begin()), end(), at);
        // end() still counts the old size here, so the moved-from tail is destroyed before Size is
        // reduced. The capacity stays.
        std::destroy(rest, end());
        block_->Size -= static_cast<std::uint32_t>(last - first);
        return at;
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }

    void reserve(size_type n) {
        if (n > capacity()) Grow(n);
    }
    // Empties the list and gives its block back.
    void clear() {
        if (!block_) return;
        std::destroy(begin(), end());
        Release(block_);
        block_ = nullptr;
    }
    // A list that only reserved room has size 0 and drops its block altogether.
    void shrink_to_fit() {
        if (size() == 0)
            clear();
        else if (size() < capacity())
            Grow(size());
    }

    // Compares sizes and elements only; capacity plays no part.
    friend bool operator==(const TSlimList& a, const TSlimList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    template <class U> friend bool operator==(const TSlimList& a, const std::vector<U>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    struct THeader {
        std::uint32_t Size;
        std::uint32_t Capacity;
    };
    // Rounds the header size up to a multiple of T's alignment: an 8-byte header gives 8 for an
    // alignment of 4 or 8, and 16 for an alignment of 16.
    static constexpr size_type Offset =
        (sizeof(THeader) + alignof(T) - 1) / alignof(T) * alignof(T);

    static T* Elements(THeader* block) {
        return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(block) + Offset));
    }
    static const T* Elements(const THeader* block) { return Elements(const_cast<THeader*>(block)); }
    // Frees raw memory only, so callers must have destroyed or moved away and destroyed the
    // elements first.
    static void Release(THeader* block) { ::operator delete(block); }

    // Moves the elements into a block for n of them (n >= size()).
    void Grow(size_type n) {
        auto* block = static_cast<THeader*>(::operator new(Offset + n * sizeof(T)));
        // Both the size and the elements are read through the old block, so block_ is switched
        // only at the end.
        block->Size = static_cast<std::uint32_t>(size());
        block->Capacity = static_cast<std::uint32_t>(n);
        if (block_) {
            std::uninitialized_move(begin(), end(), Elements(block));
            std::destroy(begin(), end());
            Release(block_);
        }
        block_ = block;
    }

    // Expects a list without elements, as Grow would keep old ones in front. An empty range
    // allocates nothing, and a copy gets exactly n places whatever the capacity of its source.
    template <class It> void Assign(It first, It last) {
        const auto n = static_cast<size_type>(std::distance(first, last));
        if (n == 0) return;
        Grow(n);
        for (; first != last; ++first)
            ::new (Elements(block_) + block_->Size++) T(*first);
    }

    THeader* block_ = nullptr;
};

} // namespace hq
