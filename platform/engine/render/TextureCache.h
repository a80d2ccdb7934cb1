#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace eng {

/// Decoded pictures by resolved path. A missing or broken picture yields the logged 2x2
/// magenta placeholder, never a null.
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

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::map<std::string, PendingImage> prefetched_;  // by full path, until addImage takes them
    RefPtr<Texture2D> placeholder_;
};

}  // namespace eng
