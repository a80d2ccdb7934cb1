#pragma once
// The chip-reward popup: a turning glow, falling coins, the amount, a text and OK. OK or the
// back key closes it and, unless the chips were already added, credits them.

#include <string>

#include "app/VELBaseLayer.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Event;
class Ref;
}  // namespace eng

class RewardCoinView : public VELBaseLayer {
public:
    static RewardCoinView* create();

    bool init() override;
    /// Builds the plain or the level-up layout from the record.
    void initOptions(int amount);
    /// Closes the popup (source) and credits the record's amount unless already credited.
    void ClickOk(eng::Ref* source);
    virtual void onKeyReleased(int keyCode, eng::Event* event);

    /// Font size of the level number: 70 below 10, 60 below 100, else 50.
    static float levelFontSize(int level);
    /// The text key of the plain layout's message.
    static std::string messageKey(bool alreadyCredited, bool videoReward);

private:
    friend class eng::NodeFactory;
    RewardCoinView() = default;
};
