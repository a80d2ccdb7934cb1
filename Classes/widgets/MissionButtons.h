#pragma once
// The panel of choices during a mission: restart the mission, replay the hand or deal again
// (both after a video), or close. It reports the pressed choice with the two flags its opener
// passed and leaves closing to the opener.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NodeFactory.h"
#include "widgets/ModalPanel.h"

namespace eng {
class Label;
}

/// The index a choice of the mission panel reports.
enum class MissionButtonsChoice : int { RestartMission = 0, ReplayHand = 1, DealAgain = 2, Close = 3 };

class MissionButtons : public ModalPanel {
public:
    static constexpr int kChoiceCount = 4;

    static MissionButtons* create();
    ~MissionButtons() override;

    /// Builds the panel; captions beyond the fourth are ignored and missing ones are empty.
    void initGUI(bool currentHand, bool missionFailed, const std::string& title, const std::string& text,
                 const std::vector<std::string>& captions, std::function<void(int, bool, bool)> onButton);
    /// Shows whether a video can play now on the two video choices, then reports.
    void buttonClicked(eng::Ref* source, int index) override;
    /// Visible width / height is at least 0.65.
    static bool isWideScreen();

    eng::Label* titleLabel = nullptr;
    eng::Label* textLabel = nullptr;
    std::function<void(int, bool, bool)> onButton;
    bool currentHand = false;
    bool missionFailed = false;

private:
    friend class eng::NodeFactory;
    MissionButtons() = default;
};
