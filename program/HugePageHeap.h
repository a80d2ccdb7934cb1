#pragma once
// The program's heap, as the start-up fills it, on huge pages. What the main thread allocates
// in its first second is mostly large: the GL driver's own copy of each texture (20 MiB for the
// menu's sheets, which the driver first clears), its shader compiler's memory, glyph pages. On
// 4 KiB pages every first write to them faulted: some 12000 faults, a fifth of the start-up's
// CPU time. Reserved early, the heap's first megabytes are asked for huge pages, which fault
// once per 2 MiB.

#include <cstddef>

namespace desktop {

class HugePageHeap {
public:
    /// Grows the heap by `bytes` on huge pages, free for what comes next. Called first in main,
    /// before anything large is allocated. Only advice: where huge pages are off, nothing
    /// changes but the heap keeping that much free memory instead of handing it back.
    static void reserve(std::size_t bytes);
};

}  // namespace desktop
