#pragma once
// A single-line text field. A tap on it attaches it to the keyboard; typed text is inserted
// (control characters dropped, the maximum length counted in code points); Backspace deletes
// the last character; Enter, a tap elsewhere or the back key detach it, and the back key then
// does nothing else. While empty it shows its placeholder.

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"

namespace eng {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
} // namespace eng

namespace eng::ui {

/// Text-field widget; touch enabled from creation, its size the shown text's.
class TextField : public Widget, public TextReceiver {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using ccTextFieldCallback = std::function<void(Ref*, EventType)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& color);
    const Color4B& getPlaceHolderColor() const { return placeholderColor_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    /// A TrueType font file.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

    /// Replaces the text (cut to the maximum length when the limit is on); fires nothing.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// Code points in the text.
    int getStringLength() const;
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }

    void attachWithIME();
    void detachWithIME();
    bool getAttachWithIME() const { return TextInput::isAttached(this); }

    void addEventListener(ccTextFieldCallback callback) { callback_ = std::move(callback); }
    Label* getVirtualRenderer() const { return label_; }

    // TextReceiver
    void insertText(const std::string& utf8) override;
    void detachFromInput() override { detachWithIME(); }
    void deleteBackward();

    void onEnter() override;
    void onExit() override;
    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    TextField() = default;
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);

private:
    void refresh();
    void fire(EventType type);
    void removeFocusListeners();

    Label* label_ = nullptr;
    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = 20.f;
    Color4B textColor_ = Color4B::WHITE;
    Color4B placeholderColor_{200, 200, 200, 255};
    bool maxLengthEnabled_ = false;
    int maxLength_ = 10;
    bool swallowBackRelease_ = false;
    ccTextFieldCallback callback_;
    RefPtr<EventListenerTouchOneByOne> outsideTouch_;
    RefPtr<EventListenerKeyboard> keys_;
};

} // namespace eng::ui
