// A growing array of plain records for the engine's step loop.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>

namespace quorla {

/// An array that grows as a run needs and keeps its storage when it shrinks. Its length is a whole
/// number beside the storage, so that appending or removing an element stores only that number:
/// the compiler cannot take such a store to move another array, and the step loop keeps the other
/// arrays' addresses at hand across the many appends and removals of an event. The length also
/// needs no division by the element size, as a std::vector's does. Storage that grows is not
/// written until elements reach it, so the room kept in reserve costs no memory.
template <class T>
class RunList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "a run list holds plain records");

  public:
    RunList() = default;
    /// n elements of the type's default value.
    explicit RunList(std::size_t n) {
        reserve(n);
        for (std::size_t i = 0; i < n; ++i) push_back(T{});
    }
    RunList(const RunList& other) { *this = other; }
    RunList(RunList&& other) noexcept { swap(other); }
    RunList& operator=(const RunList& other) {
        if (this != &other) {
            clear();
            reserve(other.size_);
            std::uninitialized_copy_n(other.data_, other.size_, data_);
            size_ = other.size_;
        }
        return *this;
    }
    RunList& operator=(RunList&& other) noexcept {
        swap(other);
        return *this;
    }
    ~RunList() {
        if (data_ != nullptr) std::allocator<T>{}.deallocate(data_, room_);
    }

    [[nodiscard]] T* data() { return data_; }
    [[nodiscard]] const T* data() const { return data_; }
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    [[nodiscard]] std::span<const T> view() const { return {data_, size_}; }

    void push_back(const T& value) {
        if (size_ == room_) grow();
        std::construct_at(data_ + size_, value);
        ++size_;
    }
    /// A new last element, not yet written: the caller writes it whole. The storage came from the
    /// allocator, where a plain record begins to live at its first write.
    T& push_slot() {
        if (size_ == room_) grow();
        return data_[size_++];
    }
    void pop_back() { --size_; }
    void clear() { size_ = 0; }
    template <class It>
    void assign(It first, It last) {
        clear();
        for (; first != last; ++first) push_back(*first);
    }

  private:
    void swap(RunList& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(room_, other.room_);
    }
    void reserve(std::size_t n) {
        if (n <= room_) return;
        T* const grown = std::allocator<T>{}.allocate(n);
        if (data_ != nullptr) {
            std::uninitialized_copy_n(data_, size_, grown);
            std::allocator<T>{}.deallocate(data_, room_);
        }
        data_ = grown;
        room_ = n;
    }
    // Out of line: the loop's appends stay small.
    [[gnu::noinline]] void grow() { reserve(std::max<std::size_t>(16, 2 * room_)); }

    T* data_ = nullptr;
    std::size_t size_ = 0;  // elements in use
    std::size_t room_ = 0;  // elements the storage holds
};

}  // namespace quorla
