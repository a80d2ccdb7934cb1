/*
 * Turns a sheet's index into named frames that share one texture from TextureCache. Reading the
 * index is separate from registering its frames, so a prefetch can do the first part early and the
 * later load picks up the result. Three maps are kept in step: frames by name, the sheet that
 * supplied each name, and the names each loaded sheet supplied. Removal consults them so that a
 * sheet takes away only the frames it still owns.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/PropertyList.h"

namespace eng {

namespace {

// "{{x,y},{w,h}}", "{x,y}" and "{w,h}" as the sheet index writes them.
bool parseNumbers(const std::string& text, float* out, int count) {
    // Braces and commas become spaces, which strtof skips: "{{2,3},{40,50}}" yields 2, 3, 40 and
    // 50. When the text runs out, end stays at p and the result is false, with the numbers read so
    // far already in out.
    std::string digits;
    for (char c : text) digits += (c == '{' || c == '}' || c == ',') ? ' ' : c;
    const char* p = digits.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    return true;
}

std::string stringOf(const PropertyList& dict, const char* key) {
    const PropertyList* v = dict.get(key);
    return v ? v->asString() : std::string();
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

bool SpriteFrameCache::readSheet(const std::string& plist, PropertyList& root, std::string& picture,
                                 std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(plist);
    if (full.empty()) {
        error = "sheet '" + plist + "' not found";
        return false;
    }
    if (!PropertyList::parse(files->getStringFromFile(full), root, error) || !root.isDict()) {
        error = "sheet '" + plist + "' is unreadable: " + error;
        return false;
    }
    const PropertyList* frames = root.get("frames");
    const PropertyList* metadata = root.get("metadata");
    const std::string textureName = metadata ? stringOf(*metadata, "textureFileName") : std::string();
    if (!frames || !frames->isDict() || textureName.empty()) {
        error = "sheet '" + plist + "' has no frames or no texture name";
        return false;
    }
    // The index names its picture relative to its own folder, so the sheet's directory is put in
    // front.
    picture = directoryOf(full) + textureName;
    return true;
}

void SpriteFrameCache::prefetchSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist) || prefetched_.count(plist)) return;
    ReadSheet sheet;
    std::string error;
    if (!readSheet(plist, sheet.root, sheet.picture, error)) return;
    TextureCache::getInstance()->prefetch(sheet.picture);
    prefetched_.emplace(plist, std::move(sheet));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    PropertyList root;
    std::string picture, error;
    if (auto read = prefetched_.find(plist); read != prefetched_.end()) {
        // The prefetched index is moved out and its entry dropped, so it serves one load; after
        // the sheet is removed, another load reads the file again.
        root = std::move(read->second.root);
        picture = std::move(read->second.picture);
        prefetched_.erase(read);
    } else if (!readSheet(plist, root, picture, error)) {
        Log::error("SpriteFrameCache: " + error);
        return false;
    }
    const PropertyList* frames = root.get("frames");
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    // Creates the entry even if no frame below is usable, and this entry is what marks the sheet
    // as loaded.
    std::set<std::string>& names = sheets_[plist];
    for (const auto& [name, entry] : frames->entries()) {
        float r[4], offset[2] = {0, 0}, source[2] = {0, 0};
        if (!entry.isDict() || !parseNumbers(stringOf(entry, "frame"), r, 4)) {
            Log::warn("SpriteFrameCache: skipping malformed frame '" + name + "' in '" + plist + "'");
            continue;
        }
        // Both fields are optional, so the results are ignored: a missing one leaves zeros,
        // meaning no offset, and SpriteFrame::create replaces a zero source size with the
        // rectangle's size.
        parseNumbers(stringOf(entry, "offset"), offset, 2);
        parseNumbers(stringOf(entry, "sourceSize"), source, 2);
        const PropertyList* rotated = entry.get("rotated");
        SpriteFrame* frame = SpriteFrame::create(texture, Rect(r[0], r[1], r[2], r[3]), rotated && rotated->asBool(),
                                                 Vec2(offset[0], offset[1]), Size(source[0], source[1]));
        // A name already present is taken over by this sheet. The earlier sheet still lists it,
        // but frameSheet_ now points here.
        frames_[name] = frame;
        frameSheet_[name] = plist;
        names.insert(name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const { return sheets_.count(plist) > 0; }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = sheets_.find(plist);
    if (it == sheets_.end()) return;
    for (const std::string& name : it->second) {
        auto owner = frameSheet_.find(name);
        // If sheets A and B both supplied "coin" and B loaded last, removing A leaves B's frame in
        // place.
        if (owner != frameSheet_.end() && owner->second == plist) {
            frames_.erase(name);
            frameSheet_.erase(owner);
        }
    }
    sheets_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means that only this map holds the frame.
        if (it->second->getReferenceCount() != 1) {
            ++it;
            continue;
        }
        if (auto owner = frameSheet_.find(it->first); owner != frameSheet_.end()) {
            // Forgetting the sheet lets addSpriteFramesWithFile read it again and bring the
            // dropped frame back. Its other frames stay available by name. The sheet entry goes
            // first because its key is read through owner.
            sheets_.erase(owner->second);
            frameSheet_.erase(owner);
        }
        it = frames_.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    prefetched_.clear();
    frames_.clear();
    frameSheet_.clear();
    sheets_.clear();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    frames_[name] = frame;
    // A frame added by hand belongs to no sheet, so removing a sheet that once supplied this name
    // leaves it alone.
    frameSheet_.erase(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
    if (auto owner = frameSheet_.find(name); owner != frameSheet_.end()) {
        sheets_.erase(owner->second);
        frameSheet_.erase(owner);
    }
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) Log::error("SpriteFrameCache: frame '" + name + "' not found");
    return frame;
}

}  // namespace eng
