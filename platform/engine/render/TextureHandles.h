#pragma once
// The handles renderers keep in textures (Texture2D::getBackendHandle): the serial of the renderer
// above a number of its own, so that a handle made by one renderer never names anything in another
// (a texture may outlive its renderer and be drawn by the next), and the handles of textures
// destroyed since, kept until their renderer takes them. Textures may die on any thread that drops
// the last reference; their renderer frees what they had on its own thread.

#include <cstdint>
#include <vector>

namespace eng {

/// One renderer's handles and the numbers of its textures that died.
class TextureHandles {
public:
    TextureHandles();
    ~TextureHandles();
    TextureHandles(const TextureHandles&) = delete;
    TextureHandles& operator=(const TextureHandles&) = delete;

    /// The handle for this renderer's number `name` (not 0).
    std::uint64_t make(std::uint32_t name) const { return std::uint64_t{serial_} << 32 | name; }
    /// The number in a handle this renderer made; 0 for no handle or another renderer's.
    std::uint32_t name(std::uint64_t handle) const {
        return handle >> 32 == serial_ ? static_cast<std::uint32_t>(handle) : 0;
    }
    /// The numbers of this renderer's textures destroyed since the last call, in that order.
    std::vector<std::uint32_t> takeReleased();

private:
    std::uint32_t serial_;
};

}  // namespace eng
