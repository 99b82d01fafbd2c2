// A growing array of plain records for the engine's step loop.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quorla {

/// An array that grows as a run needs and keeps its storage when it shrinks. Its length is a whole
/// number beside the storage, so that appending or removing an element stores only that number:
/// the compiler cannot take such a store to move another array, and the step loop keeps the other
/// arrays' addresses at hand across the many appends and removals of an event. The length also
/// needs no division by the element size, as a std::vector's does.
template <class T>
class RunList {
  public:
    RunList() = default;
    /// n elements of the type's default value.
    explicit RunList(std::size_t n) : store_(n), size_(n), room_(n) {}

    [[nodiscard]] T* data() { return store_.data(); }
    [[nodiscard]] const T* data() const { return store_.data(); }
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return store_.data()[i]; }
    const T& operator[](std::size_t i) const { return store_.data()[i]; }
    T& front() { return store_.data()[0]; }
    const T& front() const { return store_.data()[0]; }
    T& back() { return store_.data()[size_ - 1]; }
    const T& back() const { return store_.data()[size_ - 1]; }
    T* begin() { return store_.data(); }
    T* end() { return store_.data() + size_; }
    const T* begin() const { return store_.data(); }
    const T* end() const { return store_.data() + size_; }
    [[nodiscard]] std::span<const T> view() const { return {store_.data(), size_}; }

    void push_back(const T& value) {
        if (size_ == room_) grow();
        store_.data()[size_++] = value;
    }
    /// A new last element holding what the slot held before; the caller writes it.
    T& push_slot() {
        if (size_ == room_) grow();
        return store_.data()[size_++];
    }
    void pop_back() { --size_; }
    void clear() { size_ = 0; }
    template <class It>
    void assign(It first, It last) {
        clear();
        for (; first != last; ++first) push_back(*first);
    }

  private:
    // Out of line: the loop's appends stay small.
    [[gnu::noinline]] void grow() {
        store_.resize(room_ == 0 ? 16 : 2 * room_);
        room_ = store_.size();
    }

    std::vector<T> store_;
    std::size_t size_ = 0;  // elements in use
    std::size_t room_ = 0;  // elements the storage holds
};

}  // namespace quorla
