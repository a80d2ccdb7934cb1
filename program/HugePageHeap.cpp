#include "HugePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace desktop {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// glibc's largest threshold below which an allocation comes from the heap, not a mapping of
// its own; the reserve is made of pieces under it.
constexpr std::size_t kLargestFromHeap = std::size_t{32} << 20;
constexpr std::size_t kPiece = kLargestFromHeap - kHugePage;

}  // namespace

void HugePageHeap::reserve(std::size_t bytes) {
    // Allocations up to 32 MiB (a texture's copy among them) come from the heap, and the heap
    // keeps its free top instead of shrinking: the reserve is not given back when freed below.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestFromHeap));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes + kLargestFromHeap));
    std::vector<void*> pieces;
    for (std::size_t reserved = 0; reserved < bytes; reserved += kPiece) {
        void* piece = std::malloc(kPiece);
        if (!piece) break;
        pieces.push_back(piece);
        // The whole huge pages inside the piece.
        const auto start = reinterpret_cast<std::uintptr_t>(piece);
        const std::uintptr_t first = (start + kHugePage - 1) / kHugePage * kHugePage;
        const std::uintptr_t end = (start + kPiece) / kHugePage * kHugePage;
        if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) std::free(*it);
}

}  // namespace desktop
