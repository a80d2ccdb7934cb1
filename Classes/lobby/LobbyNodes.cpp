#include "lobby/LobbyNodes.h"

#include "app/ScreenCatalogue.h"
#include "app/SpriteSheets.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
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

eng::ui::Button* LobbyNodes::pictureButton(const std::string& picture, eng::ui::Widget::TextureResType type) {
    const bool found = type == eng::ui::Widget::TextureResType::PLIST
                           ? eng::SpriteFrameCache::getInstance()->findSpriteFrame(picture) != nullptr
                           : fileSprite(picture) != nullptr;
    return found ? eng::ui::Button::create(picture, picture, picture, type) : nullptr;
}

void LobbyNodes::onEnded(eng::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED) action();
    });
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

eng::ui::Button* LobbyNodes::releaseButton(eng::Node* parent, const std::string& frame, std::function<void()> action) {
    eng::ui::Button* button = add(parent, pictureButton(frame));
    onEnded(button, std::move(action));
    return button;
}

bool LobbyNodes::replaceScreen(const std::string& screen, const std::string& ownSheet) {
    const std::string nextSheet = ScreenCatalogue::sheetOf(screen);
    Operations::ImageFileRemove(ownSheet);
    if (!nextSheet.empty()) Operations::ImageFileAdd(nextSheet);
    eng::Scene* next = ScreenCatalogue::create(screen);
    if (!next) {
        eng::Log::error("lobby: the " + screen + " screen could not be opened");
        if (!nextSheet.empty()) Operations::ImageFileRemove(nextSheet);
        Operations::ImageFileAdd(ownSheet);
        return false;
    }
    eng::Director::getInstance()->replaceScene(next);
    return true;
}
