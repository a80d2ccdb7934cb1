#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/PropertyList.h"

namespace eng {

/// Sprite frames by name, loaded from sprite sheets (a property-list index plus a picture).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Loads a sheet by packaged name; false (and a log line) when it is missing or broken.
    /// Loading a loaded sheet again does nothing.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    /// Starts decoding a sheet's picture on another thread (TextureCache::prefetch); its frames
    /// come with addSpriteFramesWithFile as before. Quiet about a sheet that cannot be read:
    /// loading it says so.
    void prefetchSpriteFramesWithFile(const std::string& plist);
    void removeSpriteFramesFromFile(const std::string& plist);
    /// Drops frames nobody uses; a sheet that lost a frame no longer counts as loaded.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    /// The frame, or null (with a log line) when no loaded sheet has it.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// Like getSpriteFrameByName, without the log line.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    // The sheet's index and the full path of its picture; false and the reason when the sheet
    // is missing or broken.
    static bool readSheet(const std::string& plist, PropertyList& root, std::string& picture, std::string& error);
    struct ReadSheet {
        PropertyList root;
        std::string picture;
    };
    // Sheets read for a prefetch, kept for their loading so that the index is parsed once.
    std::map<std::string, ReadSheet> prefetched_;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::string> frameSheet_;         // frame name -> sheet
    std::map<std::string, std::set<std::string>> sheets_;  // loaded sheet -> its frame names
};

}  // namespace eng
