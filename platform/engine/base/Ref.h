#pragma once
// Intrusive reference counting. An object starts with one reference owned by its creator;
// autorelease() hands that reference to the frame's pool, which gives it back at the end of
// the frame, so objects from T::create() live until someone retains them or the frame ends.

#include <atomic>

namespace eng {

/// Base of every reference-counted engine object.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Drops one reference; the object is deleted when none is left. Debug builds keep a
    /// record of the live objects, so a release of an object already destroyed is reported
    /// (and ignored) without reading its freed memory; release builds cannot tell.
    void release();
    /// Hands one reference to the autorelease pool (released when the frame ends).
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_.load(std::memory_order_relaxed); }

protected:
    Ref();

private:
    // Atomic because tasks posted from other threads may carry references.
    std::atomic<unsigned> refCount_{1};
};

}  // namespace eng
