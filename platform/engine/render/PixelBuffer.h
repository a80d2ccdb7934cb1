#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

/// Memory for picture buffers. Those of megabytes (a sheet's pixels) are mapped on their own
/// and asked for huge pages: their first writes then fault once per 2 MiB instead of once per
/// 4 KiB page, faults that cost a sheet's decode about as much as its inflating. Smaller
/// buffers come from the heap.
struct PixelMemory {
    static void* allocate(std::size_t bytes);
    static void release(void* p, std::size_t bytes) noexcept;
};

/// Leaves new elements uninitialised: a decoder writes every byte of a picture's buffer, so
/// zero-filling megabytes first would only cost time and page faults.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(PixelMemory::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PixelMemory::release(p, n * sizeof(T)); }
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <typename T, typename U>
bool operator==(const UninitialisedAllocator<T>&, const UninitialisedAllocator<U>&) noexcept {
    return true;
}

/// RGBA8 pixels of a texture, rows top to bottom.
using PixelBuffer = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

}  // namespace eng
