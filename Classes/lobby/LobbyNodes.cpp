#include "lobby/LobbyNodes.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "widgets/RewardCoin.h"
#include "widgets/ShowMessage.h"

eng::Sprite* LobbyNodes::frameSprite(const std::string& frame) {
    if (!eng::SpriteFrameCache::getInstance()->findSpriteFrame(frame)) {
        eng::Log::error("lobby: frame '" + frame + "' missing");
        return nullptr;
    }
    return eng::Sprite::createWithSpriteFrameName(frame);
}

eng::Sprite* LobbyNodes::fileSprite(const std::string& file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite || !sprite->getTexture() || sprite->getTexture()->isPlaceholder()) return nullptr;
    return sprite;
}

eng::Label* LobbyNodes::label(const std::string& text, const char* font, float size, eng::Color3B color,
                              eng::TextHAlignment h, eng::TextVAlignment v) {
    eng::Label* l = eng::Label::createWithTTF(text, font, size, eng::Size::zero(), h, v);
    l->setColor(color);
    return l;
}

bool LobbyNodes::hits(const eng::Node* node, eng::Vec2 world) {
    if (!node) return false;
    const eng::Vec2 local = node->convertToNodeSpace(world);
    const eng::Size size = node->getContentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
}

void LobbyNodes::place(eng::Node* node, eng::Vec2 at) {
    if (node) node->setPosition(at);
}

void LobbyNodes::layOutOpenPopups(eng::Scene* screen, bool landscape) {
    if (screen->getChildByName("RewardCoinView")) {
        RewardCoin::getInstance()->landscape = landscape;
        RewardCoin::getInstance()->resize(screen);
    }
    if (screen->getChildByName("ShowMessageView")) {
        ShowMessage::getInstance()->landscape = landscape;
        ShowMessage::getInstance()->resize(screen);
    }
}
