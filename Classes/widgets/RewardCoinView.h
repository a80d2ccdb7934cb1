#pragma once
// The chip-reward popup: a turning glow, falling coins, the amount, a text and OK. OK or the
// back key closes it and, unless the chips were already added, credits them.

#include <string>

#include "app/VELBaseLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeFactory.h"
#include "engine/text/Label.h"

namespace eng {
class Event;
class Ref;
}  // namespace eng

class RewardCoinView : public VELBaseLayer {
public:
    static RewardCoinView* create();

    bool init() override;
    /// Builds the plain or the level-up layout from the record, and keeps what OK needs of it.
    void initOptions(int amount);
    /// Closes the popup (source) and credits its amount unless already credited.
    void ClickOk(eng::Ref* source);
    virtual void onKeyReleased(int keyCode, eng::Event* event);

    /// Font size of the level number: 70 below 10, 60 below 100, else 50.
    static float levelFontSize(int level);
    /// The text key of the plain layout's message.
    static std::string messageKey(bool alreadyCredited, bool videoReward);

private:
    friend class eng::NodeFactory;
    RewardCoinView() = default;

    // Taken from the record when the popup is built: popups stack, and a later one refills the
    // record before this one's OK.
    int amount_ = 0;
    bool alreadyCredited_ = false;
    eng::RefPtr<eng::Label> coinLabel_;
};
