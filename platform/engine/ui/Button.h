#pragma once
// A push button: a normal, a pressed and a disabled picture (each from a file or a sprite
// frame, each optional) and an optional title. Without pictures the button is as large as its
// title. The click listener fires when a touch is released over the button.

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace eng {
class Label;
class Sprite;
} // namespace eng

namespace eng::ui {

/// Push-button widget; touch enabled from creation.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureResType texType = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);

    /// The title is created on first use, centred on the button.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    /// A TrueType font file ("fonts/Lato-Black.woff").
    void setTitleFontName(const std::string& fontName);
    const std::string& getTitleFontName() const { return titleFontName_; }
    /// Uses a label the caller made as the title (replacing the current one).
    void setTitleLabel(Label* label);
    Label* getTitleLabel() const { return title_; }
    Label* getTitleRenderer() const { return title_; }

    /// Without a pressed picture the normal one grows by the zoom scale while pressed.
    void setPressedActionEnabled(bool enabled);
    void setZoomScale(float scale);
    float getZoomScale() const { return zoomScale_; }

    Sprite* getRendererNormal() const { return normal_; }
    Sprite* getRendererClicked() const { return pressed_; }
    Sprite* getRendererDisabled() const { return disabled_; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    void setContentSize(const Size& size) override;

protected:
    Button() = default;
    bool init();
    void onPressStateChanged() override;
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    struct Picture {
        std::string name;
        TextureResType type = TextureResType::LOCAL;
    };
    Sprite* loadPicture(Sprite* old, Picture& slot, const std::string& name, TextureResType type);
    Label* ensureTitle();
    void relayout();

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Picture normalPicture_, pressedPicture_, disabledPicture_;
    Label* title_ = nullptr;
    std::string titleFontName_ = "fonts/Lato-Regular.woff";
    float titleFontSize_ = 14.f;
    Color3B titleColor_ = Color3B::WHITE;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
};

} // namespace eng::ui
