/*
 * Keeps up to three picture sprites and a title label as children and decides which of them show,
 * how large they are and how they scale. Loading a picture or changing the title's text, font or
 * label ends in relayout, which sizes and centres the children and then calls onPressStateChanged
 * to pick the visible picture. The names and types of the pictures are stored beside the sprites,
 * so that a clone can load its own.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace eng::ui {

Button* Button::create() {
    auto* button = new Button();
    button->init();
    button->autorelease();
    return button;
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType) {
    Button* button = create();
    button->loadTextures(normalImage, selectedImage, disableImage, texType);
    return button;
}

bool Button::init() {
    Widget::init();
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

// Swaps one picture's sprite and returns the new one, which the caller must store over its old
// pointer. An empty name clears the picture: the slot is still updated and null comes back.
Sprite* Button::loadPicture(Sprite* old, Picture& slot, const std::string& name, TextureResType type) {
    if (old) removeChild(old);
    slot = Picture{name, type};
    if (name.empty()) return nullptr;
    Sprite* sprite = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    // Pictures go in at z -1 and the title at 1, which ranks the title above them whatever the
    // order of loading.
    addChild(sprite, -1);
    return sprite;
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType) {
    loadTextureNormal(normal, texType);
    loadTexturePressed(selected, texType);
    loadTextureDisabled(disabled, texType);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType texType) {
    normal_ = loadPicture(normal_, normalPicture_, normal, texType);
    relayout();
}

void Button::loadTexturePressed(const std::string& selected, TextureResType texType) {
    pressed_ = loadPicture(pressed_, pressedPicture_, selected, texType);
    relayout();
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType texType) {
    disabled_ = loadPicture(disabled_, disabledPicture_, disabled, texType);
    relayout();
}

// Builds the label from the stored font name, size and colour. The setters therefore store their
// value first and then call this, so a new label and an existing one end up with the same
// settings.
Label* Button::ensureTitle() {
    if (!title_) {
        title_ = Label::createWithTTF("", titleFontName_, titleFontSize_);
        title_->setTextColor(Color4B(titleColor_));
        addChild(title_, 1);
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    ensureTitle()->setString(text);
    relayout();
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    ensureTitle()->setTextColor(Color4B(color));
}

Color3B Button::getTitleColor() const { return titleColor_; }

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    ensureTitle()->setFontSize(size);
    relayout();
}

void Button::setTitleFontName(const std::string& fontName) {
    titleFontName_ = fontName;
    ensureTitle()->setFontFile(fontName);
    relayout();
}

// Null is allowed and leaves the button without a title until a title setter makes a new one. The
// stored font and colour fields are not taken from the given label.
void Button::setTitleLabel(Label* label) {
    // Without this return, setting the current label again would remove it from the button first,
    // which could release it before it is added back.
    if (label == title_) return;
    if (title_) removeChild(title_);
    title_ = label;
    if (title_) addChild(title_, 1);
    relayout();
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedActionEnabled_ = enabled;
    onPressStateChanged();
}

void Button::setZoomScale(float scale) {
    zoomScale_ = scale;
    onPressStateChanged();
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    relayout();
}

void Button::setContentSize(const Size& size) {
    // Remembered even while the size is taken from the content, so that relayout can apply it once
    // that mode is switched off.
    customSize_ = size;
    if (isIgnoreContentAdaptWithSize()) {
        relayout();
        return;
    }
    Widget::setContentSize(size);
    relayout();
}

void Button::relayout() {
    Size size = customSize_;
    if (isIgnoreContentAdaptWithSize()) {
        // A trimmed frame still stands for its whole picture.
        if (normal_) size = normal_->getSpriteFrame() ? normal_->getSpriteFrame()->getOriginalSize() : Size();
        else if (title_) size = title_->getContentSize();
        else size = Size();
    }
    // The Node version is called on purpose: the button's own setContentSize would overwrite
    // customSize_ and call relayout again.
    Node::setContentSize(size);
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    // The pressed and disabled pictures are stretched to the button's size, so a change of state
    // does not change its outline.
    for (Sprite* sprite : {normal_, pressed_, disabled_}) {
        if (!sprite) continue;
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        sprite->setPosition(centre);
        sprite->setContentSize(size);
    }
    if (title_) {
        title_->setAnchorPoint(Vec2(0.5f, 0.5f));
        title_->setPosition(centre);
    }
    // A picture loaded a moment ago has not yet had its visibility and scale set.
    onPressStateChanged();
}

void Button::onPressStateChanged() {
    const bool enabled = isEnabled();
    const bool pressed = enabled && isHighlighted();
    Sprite* shown = normal_;
    // A state without its own picture falls back to the normal one. If that is missing too, shown
    // is null and the loop below hides whatever sprites exist.
    if (!enabled && disabled_) shown = disabled_;
    else if (pressed && pressed_) shown = pressed_;
    for (Sprite* sprite : {normal_, pressed_, disabled_})
        if (sprite) sprite->setVisible(sprite == shown);
    // With the initial zoom scale of 0.1 a pressed button draws at 1.1. A pressed picture turns
    // the zoom off, since it already marks the state.
    const float zoom = pressed && !pressed_ && pressedActionEnabled_ ? 1.f + zoomScale_ : 1.f;
    if (normal_) normal_->setScale(zoom);
    if (title_) title_->setScale(zoom);
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copyProperties(const Widget* model) {
    Widget::copyProperties(model);
    auto* button = dynamic_cast<const Button*>(model);
    // A model of another widget type hands over just the properties that Widget copies.
    if (!button) return;
    // The font fields must be set before setTitleText below, which may create the label from them.
    pressedActionEnabled_ = button->pressedActionEnabled_;
    zoomScale_ = button->zoomScale_;
    titleFontName_ = button->titleFontName_;
    titleFontSize_ = button->titleFontSize_;
    titleColor_ = button->titleColor_;
    loadTextureNormal(button->normalPicture_.name, button->normalPicture_.type);
    loadTexturePressed(button->pressedPicture_.name, button->pressedPicture_.type);
    loadTextureDisabled(button->disabledPicture_.name, button->disabledPicture_.type);
    // The title is copied only if the model has one, so a clone of a plain button gets no label.
    if (button->title_) setTitleText(button->title_->getString());
}

} // namespace eng::ui
