/*
 * Shares textures by full path and hands out a placeholder when a picture cannot be had. addImage
 * looks first among the cached textures, then among the prefetched pictures, and opens the file
 * last. Textures it loads are also numbered by when they were last asked for, and that order
 * decides which unused ones go when they exceed the memory budget. Each key in lastAsked_ must
 * also be in textures_, so the two are erased together.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // An unresolved path serves as its own key, which finds a texture registered under that name
    // by addTexture.
    const std::string key = full.empty() ? path : full;
    if (auto it = textures_.find(key); it != textures_.end()) {
        if (auto asked = lastAsked_.find(key); asked != lastAsked_.end()) asked->second = ++asks_;
        return it->second.get();
    }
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
    lastAsked_[key] = ++asks_;
    keepUnusedWithinBudget();
    return texture;
}

void TextureCache::keepUnusedWithinBudget() {
    std::vector<std::pair<std::uint64_t, std::string>> unused;
    std::size_t bytes = 0;
    for (const auto& [key, asked] : lastAsked_) {
        const Texture2D* t = textures_.at(key).get();
        // Skips textures in use elsewhere and those not yet decoded, since getPixels would force
        // the decode just to measure them.
        if (t->getReferenceCount() != 1 || !t->isDecoded()) continue;
        unused.emplace_back(asked, key);
        bytes += t->getPixels().size();
    }
    // Sorting by request number puts the longest unasked first. With a budget of 100 bytes and
    // unused textures of 60 (request 3) and 50 (request 7), the total of 110 drops to 50 once the
    // first is erased.
    std::sort(unused.begin(), unused.end());
    for (const auto& [asked, key] : unused) {
        if (bytes <= unusedBudget_) break;
        bytes -= textures_.at(key)->getPixels().size();
        textures_.erase(key);
        lastAsked_.erase(key);
    }
}

void TextureCache::forget(const std::string& key) {
    textures_.erase(key);
    lastAsked_.erase(key);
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
    if (!texture || key.empty()) return;
    textures_[key] = texture;
    // Without a request number the texture stays outside the budget, so it is kept until it is
    // removed explicitly.
    lastAsked_.erase(key);
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    if (it == textures_.end()) {
        // The second lookup finds pictures loaded from files, which are keyed by full path.
        // Neither lookup counts as a request for the budget order.
        it = textures_.find(FileUtils::getInstance()->fullPathForFilename(path));
        if (it == textures_.end()) return nullptr;
    }
    return it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // One texture may sit under several keys. They are gathered first because forget erases from
    // the map being walked.
    std::vector<std::string> keys;
    for (const auto& [key, t] : textures_)
        if (t.get() == texture) keys.push_back(key);
    for (const std::string& key : keys) forget(key);
}

void TextureCache::removeTextureForKey(const std::string& path) {
    forget(textures_.count(path) ? path : FileUtils::getInstance()->fullPathForFilename(path));
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::string> keys;
    for (const auto& [key, t] : textures_)
        if (t->getReferenceCount() == 1) keys.push_back(key);
    for (const std::string& key : keys) forget(key);
}

void TextureCache::removeAllTextures() {
    // Objects that still hold a texture keep it alive; the cache gives up only its own references
    // and the prefetched pictures.
    textures_.clear();
    lastAsked_.clear();
    prefetched_.clear();
    placeholder_ = nullptr;
}

}  // namespace eng
