#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace eng {

/// Decoded pictures by resolved path. A missing or broken picture yields the logged 2x2
/// magenta placeholder, never a null. A picture file nobody shows any more (its sheet unloaded
/// with its screen) stays for the screen's return; once such pictures hold more pixels than the
/// budget, the least recently asked for go.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture for a packaged name or a full path (decoded on first use).
    Texture2D* addImage(const std::string& path);
    /// Starts decoding a picture on another thread now, so that addImage later finds its pixels
    /// ready or on their way; a picture already cached or on its way is left alone.
    void prefetch(const std::string& path);
    /// The shared stand-in for missing pictures (2x2 magenta).
    Texture2D* getPlaceholderTexture();
    /// Registers a texture under a key (for generated pictures).
    void addTexture(Texture2D* texture, const std::string& key);
    /// The cached texture, or null (no loading).
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    /// Drops textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }
    /// Bytes of decoded pixels kept for picture files nobody shows (128 MiB by default).
    void setUnusedBudget(std::size_t bytes) { unusedBudget_ = bytes; }

private:
    TextureCache() = default;
    void keepUnusedWithinBudget();
    void forget(const std::string& key);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    // When each picture file was last asked for; generated textures have no entry and stay.
    std::map<std::string, std::uint64_t> lastAsked_;
    std::uint64_t asks_ = 0;
    std::size_t unusedBudget_ = std::size_t{128} << 20;
    std::map<std::string, PendingImage> prefetched_;  // by full path, until addImage takes them
    RefPtr<Texture2D> placeholder_;
};

}  // namespace eng
