#pragma once
// The simulated ad on screen: a full-window layer above the running scene that swallows every
// touch, counts down, then offers a close button.

#include <functional>

#include "engine/scene/LayerColor.h"

namespace eng {
class Label;
}

namespace host {

/// One ad being shown; reports the end of its countdown and its closing once each.
class AdOverlay : public eng::LayerColor {
public:
    static AdOverlay* create(bool rewarded, int seconds, std::function<void()> onCountdownDone,
                             std::function<void()> onClosed);

    /// The close button's area in world points (empty until the countdown is over).
    eng::Rect closeButtonRect() const;
    bool isClosable() const { return closable_; }
    void close();
    /// The network going away: the overlay reports nothing more.
    void forgetCallbacks();
    void onExit() override;

private:
    AdOverlay() = default;
    void tick();

    eng::Label* countdown_ = nullptr;
    eng::LayerColor* closeButton_ = nullptr;
    int secondsLeft_ = 0;
    bool closable_ = false;
    bool closed_ = false;
    std::function<void()> onCountdownDone_;
    std::function<void()> onClosed_;
};

}  // namespace host
