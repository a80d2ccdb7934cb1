/*
 * Loads, prefetches and unloads sprite sheets through the shared frame cache, treating a sheet and
 * its companions as one group. Loading and prefetching take the group from the same helper, so
 * what is decoded early is what gets loaded later. Loading and unloading keep the manager's
 * in-progress flag up while the cache changes, which holds off its memory clean-up.
 */
#include "app/SpriteSheets.h"

#include <vector>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

void loadOnce(const std::string& sheet) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
}

void unloadIfLoaded(const std::string& sheet) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (cache->isSpriteFramesWithFileLoaded(sheet)) cache->removeSpriteFramesFromFile(sheet);
}

// Swaps the digit in the name: "game-1.plist" with "2" gives "game-2.plist". It suits only names
// whose one "1" is the sheet number.
std::string companion(std::string sheet, const char* number) {
    Operations::replaceAll(sheet, "1", number);
    return sheet;
}

// The sheet and what ImageFileAdd loads with it: the game sheet's numbered companions and the
// chosen card face, the common sheet's second half.
std::vector<std::string> withCompanions(const std::string& sheet) {
    std::vector<std::string> sheets{sheet};
    if (sheet == "game-1.plist") {
        sheets.push_back(companion(sheet, "2"));
        sheets.push_back(companion(sheet, "3"));
        const int face = settings ? settings->cardFaceIndex : 0;
        // Face indexes count from 0 and the files from 1, so index 2 adds "cards_3.plist". An
        // index outside 0 to 3 adds no face sheet.
        if (face >= 0 && face <= 3) sheets.push_back("cards_" + std::to_string(face + 1) + ".plist");
    }
    if (sheet == "common-1.plist") sheets.push_back(companion(sheet, "2"));
    return sheets;
}

}  // namespace

void Operations::ImageFileAdd(std::string sheet) {
    ThirdPartyManager* manager = ThirdPartyManager::getInstance();
    manager->setImageFileIsInProgress(true);
    for (const std::string& one : withCompanions(sheet)) loadOnce(one);
    // The common sheet is not recorded: the clean-up reloads it by itself, and recording it would
    // overwrite the name of the screen's own sheet.
    if (sheet != "common-1.plist") manager->setImageFileName(sheet);
    manager->setImageFileIsInProgress(false);
}

void Operations::ImageFilePrefetch(std::string sheet) {
    for (const std::string& one : withCompanions(sheet))
        eng::SpriteFrameCache::getInstance()->prefetchSpriteFramesWithFile(one);
}

void Operations::ImageFileRemove(std::string sheet, eng::Node*) {
    ThirdPartyManager* manager = ThirdPartyManager::getInstance();
    manager->setImageFileIsInProgress(true);
    unloadIfLoaded(sheet);
    if (sheet == "game-1.plist") {
        unloadIfLoaded(companion(sheet, "2"));
        unloadIfLoaded(companion(sheet, "3"));
        // The chosen face may have changed since the sheet was loaded, so all four are tried.
        for (const char* face : {"cards_1.plist", "cards_2.plist", "cards_3.plist", "cards_4.plist"})
            unloadIfLoaded(face);
    }
    if (sheet == "common-1.plist") unloadIfLoaded(companion(sheet, "2"));
    manager->setImageFileIsInProgress(false);
}
