#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace eng {

void Ref::retain() { refCount_.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
    const unsigned before = refCount_.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 0) {
        // Releasing a dead object would corrupt memory; refuse loudly instead.
        refCount_.store(0);
        Log::error("Ref::release on an object with no references");
        return;
    }
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace eng
