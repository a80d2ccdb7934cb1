#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    const std::string key = full.empty() ? path : full;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    Texture2D* texture = nullptr;
    if (auto it = prefetched_.find(key); it != prefetched_.end()) {
        texture = Texture2D::createWithPending(std::move(it->second), full);
        prefetched_.erase(it);
    } else if (!full.empty()) {
        texture = Texture2D::createWithFile(full);
    }
    if (!texture) {
        if (full.empty()) Log::error("TextureCache: picture '" + path + "' not found; using a placeholder");
        // Not cached under the name, so the picture is found if it appears later.
        return getPlaceholderTexture();
    }
    textures_[key] = texture;
    return texture;
}

void TextureCache::prefetch(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty() || textures_.count(full) || prefetched_.count(full)) return;
    PendingImage pending = ImageDecoder::open(full, std::launch::async);
    // A file that is no picture is left for addImage, which says so where it is used.
    if (pending.error.empty()) prefetched_.emplace(full, std::move(pending));
}

Texture2D* TextureCache::getPlaceholderTexture() {
    if (!placeholder_) placeholder_ = Texture2D::createPlaceholder("placeholder");
    return placeholder_.get();
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture && !key.empty()) textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    if (it == textures_.end()) {
        it = textures_.find(FileUtils::getInstance()->fullPathForFilename(path));
        if (it == textures_.end()) return nullptr;
    }
    return it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (textures_.erase(path) == 0) textures_.erase(FileUtils::getInstance()->fullPathForFilename(path));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    prefetched_.clear();
    placeholder_ = nullptr;
}

}  // namespace eng
