/*
 * Holds the text apart from the label that shows it, and edits it by whole code points. Changes to
 * the text or its look go through refresh, which picks text or placeholder and adapts the size. A
 * tap attaches the field to TextInput, which then sends typed text to insertText, while two
 * listeners, registered between onEnter and onExit, handle editing keys and taps elsewhere.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace eng::ui {
namespace {

// Typed text may carry what no name should hold: control characters and undecodable bytes.
bool isTypeable(char32_t cp) {
    // U+FFFD is the standard replacement character for undecodable bytes; U+2028 and U+2029 are
    // line and paragraph separators, which a single line cannot hold.
    return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp <= 0x9F) && cp != 0xFFFD && cp != 0x2028 && cp != 0x2029;
}

// Cuts between code points, so a multi-byte character is never split: two of "aéb" gives "aé",
// three bytes long.
std::string firstCodePoints(const std::string& text, std::size_t count) {
    std::string out;
    std::size_t n = 0;
    for (char32_t cp : utf8::decode(text)) {
        if (n++ == count) break;
        out += utf8::encode(cp);
    }
    return out;
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

} // namespace

TextField* TextField::create() { return create("", "fonts/Lato-Regular.woff", 20.f); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    auto* field = new TextField();
    field->init(placeholder, fontName, fontSize);
    field->autorelease();
    return field;
}

TextField::~TextField() {
    // Goes to TextInput directly, so no event reaches the listener with a field that is being
    // destroyed. The listeners capture this and must go as well.
    TextInput::detach(this);
    removeFocusListeners();
}

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize) {
    Widget::init();
    placeholder_ = placeholder;
    fontName_ = fontName;
    fontSize_ = fontSize;
    label_ = Label::createWithTTF("", fontName_, fontSize_);
    label_->setAnchorPoint(Vec2::zero());
    addChild(label_);
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);

    outsideTouch_ = EventListenerTouchOneByOne::create();
    outsideTouch_->setSwallowTouches(false);
    outsideTouch_->onTouchBegan = [this](Touch* touch, Event*) {
        // Sees every touch before the scene; only notes taps that land elsewhere.
        if (getAttachWithIME() && !hitTest(touch->getLocation())) detachWithIME();
        // Not claiming the touch lets it go on to whatever was tapped.
        return false;
    };
    keys_ = EventListenerKeyboard::create();
    keys_->onKeyPressed = [this](int key, Event* event) {
        if (!getAttachWithIME()) return;
        if (key == KeyCode::BACKSPACE) {
            deleteBackward();
        } else if (key == KeyCode::ENTER) {
            detachWithIME();
        } else if (key == KeyCode::BACK) {
            swallowBackRelease_ = true;
            detachWithIME();
        } else {
            // Other keys leave before stopPropagation, so the rest of the program still gets them.
            return;
        }
        event->stopPropagation();
    };
    keys_->onKeyReleased = [this](int key, Event* event) {
        // The back key that closed the keyboard must not also leave the screen.
        if (key != KeyCode::BACK || !(swallowBackRelease_ || getAttachWithIME())) return;
        swallowBackRelease_ = false;
        detachWithIME();
        event->stopPropagation();
    };
    refresh();
    return true;
}

void TextField::onEnter() {
    Widget::onEnter();
    // Fixed-priority listeners are not tied to a node, so onExit has to remove them by hand.
    dispatcher()->addEventListenerWithFixedPriority(outsideTouch_.get(), -1);
    dispatcher()->addEventListenerWithFixedPriority(keys_.get(), -1);
}

void TextField::onExit() {
    detachWithIME();
    removeFocusListeners();
    Widget::onExit();
}

void TextField::removeFocusListeners() {
    if (outsideTouch_) dispatcher()->removeEventListener(outsideTouch_.get());
    if (keys_) dispatcher()->removeEventListener(keys_.get());
}

void TextField::refresh() {
    const bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setTextColor(empty ? placeholderColor_ : textColor_);
    // Calls the Node version to leave the size remembered by Widget::setContentSize untouched.
    if (isIgnoreContentAdaptWithSize()) Node::setContentSize(label_->getContentSize());
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color) {
    textColor_ = color;
    refresh();
}

void TextField::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    label_->setFontFile(fontName);
    refresh();
}

void TextField::setFontSize(float size) {
    fontSize_ = size;
    label_->setFontSize(size);
    refresh();
}

void TextField::setString(const std::string& text) {
    // The cast is sound because setMaxLength keeps the limit at 0 or more. Only the length is
    // enforced here; the filter for typed characters is not applied.
    text_ = maxLengthEnabled_ ? firstCodePoints(text, static_cast<std::size_t>(maxLength_)) : text;
    refresh();
}

int TextField::getStringLength() const { return static_cast<int>(utf8::length(text_)); }

void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    // Setting the same text again cuts it to the new limit at once. Raising or switching off the
    // limit later does not bring the lost characters back.
    setString(text_);
}

void TextField::setMaxLength(int length) {
    maxLength_ = length < 0 ? 0 : length;
    setString(text_);
}

void TextField::fire(EventType type) {
    RefPtr<TextField> keep(this);
    if (callback_) callback_(this, type);
}

void TextField::attachWithIME() {
    if (getAttachWithIME()) return;
    // Detaches the previous field first, so its DETACH_WITH_IME comes before this field's
    // ATTACH_WITH_IME.
    TextInput::attach(this);
    fire(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    // Enter, an outside tap and onExit may all ask for this; the check gives one event per
    // attachment.
    if (!getAttachWithIME()) return;
    TextInput::detach(this);
    fire(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& utf8) {
    std::size_t room = maxLengthEnabled_ ? static_cast<std::size_t>(maxLength_) : SIZE_MAX;
    std::size_t length = utf8::length(text_);
    std::string added;
    for (char32_t cp : utf8::decode(utf8)) {
        if (cp == U'\n' || cp == U'\r') {
            detachWithIME();
            break;
        }
        if (!isTypeable(cp)) continue;
        // With a limit of 5 and "abc" in the field, typing "def" adds "de" and drops the rest.
        // Skipped characters use up no room.
        if (length >= room) break;
        added += utf8::encode(cp);
        ++length;
    }
    // Input that was filtered out or found no room changes nothing and fires nothing.
    if (added.empty()) return;
    text_ += added;
    refresh();
    fire(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    const auto codePoints = utf8::decode(text_);
    if (codePoints.empty()) return;
    text_ = firstCodePoints(text_, codePoints.size() - 1);
    refresh();
    fire(EventType::DELETE_BACKWARD);
}

void TextField::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<TextField> keep(this);
    // Worked out before the base call, which clears the highlight and the cancelled flag. A finger
    // lifted off the field, or a drag taken over by a parent, does not open the keyboard.
    const bool tap = isHighlighted() && !isTouchCancelled() && isEnabled();
    Widget::onTouchEnded(touch, event);
    if (tap) attachWithIME();
}

} // namespace eng::ui
