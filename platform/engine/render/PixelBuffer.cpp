#include "engine/render/PixelBuffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace eng {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

// A buffer smaller than one huge page could not use one; it is left to the heap.
constexpr std::size_t kMappedFrom = kHugePage;

std::size_t mappedSize(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

}  // namespace

void* PixelMemory::allocate(std::size_t bytes) {
    if (bytes < kMappedFrom) return ::operator new(bytes);
    // The mapping starts on a huge page's boundary (the kernel aligns only whole multiples of
    // one), so every whole huge page in it can be one; the tail beyond the last keeps small pages.
    const std::size_t size = mappedSize(bytes);
    const std::size_t reserved = size + kHugePage;
    void* p = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) munmap(p, aligned - start);
    if (start + reserved > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), start + reserved - aligned - size);
    // Only advice: where huge pages are off or used up, the kernel gives small ones.
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void PixelMemory::release(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes < kMappedFrom) {
        ::operator delete(p);
        return;
    }
    munmap(p, mappedSize(bytes));
}

}  // namespace eng
