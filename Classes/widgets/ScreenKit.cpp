/*
 * Creates sprites, labels and buttons for the screens and turns a missing picture into a null
 * result. The helpers that take a node accept that null, so creating, adding, wiring and placing
 * can be chained without a check at each step.
 */
#include "widgets/ScreenKit.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

eng::Sprite* ScreenKit::frameSprite(const std::string& frame) {
    // The cache is asked first, so a sprite is created only from a frame that is known to exist.
    if (!eng::SpriteFrameCache::getInstance()->findSpriteFrame(frame)) {
        eng::Log::error("lobby: frame '" + frame + "' missing");
        return nullptr;
    }
    return eng::Sprite::createWithSpriteFrameName(frame);
}

eng::Sprite* ScreenKit::fileSprite(const std::string& file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    // A sprite can exist and still hold only a placeholder texture, so that case counts as missing
    // too.
    if (!sprite || !sprite->getTexture() || sprite->getTexture()->isPlaceholder()) return nullptr;
    return sprite;
}

eng::Label* ScreenKit::label(const std::string& text, const char* font, float size, eng::Color3B color,
                             eng::TextHAlignment h, eng::TextVAlignment v) {
    eng::Label* l = eng::Label::createWithTTF(text, font, size, eng::Size::zero(), h, v);
    l->setColor(color);
    return l;
}

eng::Label* ScreenKit::anchoredLabel(const std::string& text, float size, eng::Color3B color, eng::Vec2 anchor,
                                     const char* font) {
    eng::Label* l = label(text, font, size, color, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    l->setAnchorPoint(anchor);
    return l;
}

eng::ui::Button* ScreenKit::pictureButton(const std::string& picture, eng::ui::Widget::TextureResType type) {
    // Sheet pictures are looked up in the frame cache; for a file, a sprite is made just to learn
    // whether it loads, and is not used further.
    const bool found = type == eng::ui::Widget::TextureResType::PLIST
                           ? eng::SpriteFrameCache::getInstance()->findSpriteFrame(picture) != nullptr
                           : fileSprite(picture) != nullptr;
    return found ? eng::ui::Button::create(picture, picture, picture, type) : nullptr;
}

void ScreenKit::onEnded(eng::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    // The listener owns the action, so whatever the action captures must stay valid as long as the
    // button can be touched.
    button->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED) action();
    });
}

bool ScreenKit::hits(const eng::Node* node, eng::Vec2 world) {
    if (!node) return false;
    // Converting the point into the node's own space lets an upright rectangle test work for a
    // rotated or scaled node. Points exactly on the edge count as hits.
    const eng::Vec2 local = node->convertToNodeSpace(world);
    const eng::Size size = node->getContentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
}

void ScreenKit::place(eng::Node* node, eng::Vec2 at) {
    if (node) node->setPosition(at);
}

eng::ui::Button* ScreenKit::releaseButton(eng::Node* parent, const std::string& frame, std::function<void()> action) {
    // With a missing picture, add skips the null, onEnded ignores it and the caller receives null.
    eng::ui::Button* button = add(parent, pictureButton(frame));
    onEnded(button, std::move(action));
    return button;
}
