#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

#ifndef NDEBUG
#include <mutex>
#include <unordered_set>
#endif

namespace eng {

#ifndef NDEBUG
namespace {
// Never destroyed: objects are created and released during static initialisation and exit.
std::mutex& liveMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
std::unordered_set<const Ref*>& liveObjects() {
    static auto* live = new std::unordered_set<const Ref*>();
    return *live;
}
bool isLive(const Ref* object) {
    std::lock_guard lock(liveMutex());
    return liveObjects().count(object) > 0;
}
}  // namespace

Ref::Ref() {
    std::lock_guard lock(liveMutex());
    liveObjects().insert(this);
}

Ref::~Ref() {
    std::lock_guard lock(liveMutex());
    liveObjects().erase(this);
}
#else
Ref::Ref() = default;
Ref::~Ref() = default;
#endif

void Ref::retain() { refCount_.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
#ifndef NDEBUG
    if (!isLive(this)) {
        Log::error("Ref::release on an object that was already destroyed");
        return;
    }
#endif
    const unsigned before = refCount_.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 0) {
        // Only reachable while the object's own destructor runs (its memory is still there):
        // deleting it again would corrupt the heap.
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
