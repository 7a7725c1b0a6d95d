/*
 * Wraps one anonymous shared mapping as a fixed-size array, so that what a child stores after
 * fork() appears in the parent without a pipe or a copy.
 */
#pragma once

#include <sys/mman.h>

#include <new>
#include <type_traits>

namespace vemo::solve {

// Zeroed memory that forked processes write to and their parent reads.
template <class T>
requires std::is_trivially_copyable_v<T>
class SharedArray {
public:
    explicit SharedArray(std::size_t count)
        : bytes_(count * sizeof(T)),
          memory_(mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (memory_ == MAP_FAILED) throw std::bad_alloc();
    }
    SharedArray(const SharedArray&) = delete;
    ~SharedArray() { munmap(memory_, bytes_); }

    // The index is not checked, so it must stay below the count given.
    T& operator[](std::size_t index) const { return static_cast<T*>(memory_)[index]; }

private:
    std::size_t bytes_;
    void* memory_;
};

}  // namespace vemo::solve
