/*
 * Loads the shared picture through the texture cache and fits its sprite to the visible area, at
 * once or by a short action. Callers use create once and place at each layout; place accepts the
 * null that create may return.
 */
#include "screens/ScreenBackground.h"

#include "Common/nodeutils.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kLayoutTag = 1234;
constexpr float kLayoutDuration = 0.2f;
}  // namespace

eng::Sprite* ScreenBackground::create(const std::string& category) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* picture = cache->addImage(kPicture);
    // The cache stands in a placeholder for a missing picture; the screen shows none instead.
    if (!picture || picture == cache->getPlaceholderTexture()) {
        ThirdPartyManager::getInstance()->logEvent(category, "BACKGROUND_LOAD_ERROR", "BACKGROUND_LOAD_ERROR", 0, -1);
        return nullptr;
    }
    eng::Sprite* background = eng::Sprite::createWithTexture(picture);
    background->setName("background");
    return background;
}

void ScreenBackground::place(eng::Sprite* background, eng::Size visibleSize, eng::Vec2 origin, bool glide) {
    if (!background) return;
    const eng::Size picture = background->getContentSize();
    const bool landscape = visibleSize.width > visibleSize.height;
    const float side = landscape ? picture.width : picture.height;
    // A picture 2000 wide on a visible area of 1000 by 600 gets 1000 / 2000 = 0.5. The other side
    // follows the same scale and need not match the screen. An empty picture keeps scale 1, which
    // avoids dividing by zero.
    const float scale = side > 0.f ? (landscape ? visibleSize.width : visibleSize.height) / side : 1.f;
    const eng::Vec2 centre(origin.x + visibleSize.width / 2.f, origin.y + visibleSize.height / 2.f);
    if (!glide) {
        background->setScale(scale);
        background->setPosition(centre);
        return;
    }
    // Spawn runs both actions side by side, so size and place are reached together.
    nodeutils::run_action(background,
                          eng::Spawn::create(eng::ScaleTo::create(kLayoutDuration, scale),
                                             eng::MoveTo::create(kLayoutDuration, centre)),
                          kLayoutTag, true, false);
}
