#pragma once
// A horizontal slider: a bar picture, a progress picture filling it from the left up to the
// ball, and the ball. Its value is an integer percent from 0 to a maximum percent; touches on
// the bar or the ball move the ball. Setting the percent from code fires no event.

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class Sprite;
} // namespace eng

namespace eng::ui {

/// Slider widget; touch enabled from creation. Its content size is the bar's.
class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& barTextureName, const std::string& normalBallTextureName,
                          TextureResType resType = TextureResType::LOCAL);

    void loadBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType resType = TextureResType::LOCAL);

    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return maxPercent_; }
    /// Clamped to 0..maximum percent; fires nothing.
    void setPercent(int percent);
    int getPercent() const { return percent_; }

    void addEventListener(ccSliderCallback callback) { callback_ = std::move(callback); }

    Sprite* getSlidBallRenderer() const { return ball_; }

    bool hitTest(const Vec2& world) const override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Slider() = default;
    bool init();
    void onPressStateChanged() override;

private:
    Sprite* replace(Sprite* old, const std::string& name, TextureResType type, int z);
    int percentAt(const Vec2& world) const;
    /// Moves the ball to the touch; fires ON_PERCENTAGE_CHANGED when the percent changed.
    void slideTo(const Vec2& world);
    void fire(EventType type);
    void relayout();

    Sprite* bar_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* ball_ = nullptr;
    Sprite* ballPressed_ = nullptr;
    Sprite* ballDisabled_ = nullptr;
    Rect progressRect_;
    int maxPercent_ = 100;
    int percent_ = 0;
    ccSliderCallback callback_;
};

} // namespace eng::ui
