#include "engine/render/TextureHandles.h"

#include <atomic>
#include <mutex>

#include "engine/render/Texture2D.h"

namespace eng {

namespace {

std::atomic<std::uint32_t> nextSerial{1};

// Never destroyed: textures held by other statics may die during static destruction.
std::mutex& releasedMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<std::uint64_t>& released() {
    static auto* handles = new std::vector<std::uint64_t>;
    return *handles;
}

}  // namespace

TextureHandles::TextureHandles() : serial_(nextSerial.fetch_add(1)) {
    // Installed once, before any renderer can have handed out a handle.
    static std::once_flag installed;
    std::call_once(installed, [] {
        Texture2D::setBackendReleaser([](std::uint64_t handle) {
            std::lock_guard lock(releasedMutex());
            released().push_back(handle);
        });
    });
}

TextureHandles::~TextureHandles() {
    std::lock_guard lock(releasedMutex());
    std::erase_if(released(), [&](std::uint64_t handle) { return handle >> 32 == serial_; });
}

std::vector<std::uint32_t> TextureHandles::takeReleased() {
    std::vector<std::uint32_t> mine;
    std::lock_guard lock(releasedMutex());
    std::erase_if(released(), [&](std::uint64_t handle) {
        if (handle >> 32 != serial_) return false;
        mine.push_back(static_cast<std::uint32_t>(handle));
        return true;
    });
    return mine;
}

}  // namespace eng
