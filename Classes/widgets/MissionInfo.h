#pragma once
// The panel that describes the current mission before it starts: number and progress,
// difficulty, goal, deals and imposed rules, with PLAY and an optional CANCEL. It reports the
// pressed button's index and leaves closing to its opener.

#include <array>
#include <functional>
#include <string>

#include "app/Mission.h"
#include "engine/scene/NodeFactory.h"
#include "widgets/ModalPanel.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class MissionInfo : public ModalPanel {
public:
    static MissionInfo* create();
    ~MissionInfo() override;
    /// How every screen shows the panel: an open one on `parent` goes first; the new one covers
    /// `size` from the origin, is built with initGUI and lies on `parent` above everything,
    /// named "missionToPlay". Null (and nothing added) when it could not be made.
    static MissionInfo* openOn(eng::Node* parent, eng::Size size, bool withCancel, std::function<void(int)> onButton);

    /// Builds the panel for the current mission; the buttons are [CANCEL, PLAY] with
    /// withCancel, else [PLAY].
    void initGUI(bool withCancel, std::function<void(int)> onButton);
    /// The goal of the current mission, its first "@1" replaced by the target.
    static std::string getMissionText();
    /// The rules of the current mission, one line per imposed rule, no line feed at the end.
    static std::string getParamText();
    /// "<rule> : <value>\n", or "" for a value that leaves the player's option in force.
    static std::string getParamTextYesNo(Mission::enumMissionParamValue value, const std::string& key);
    void buttonClicked(eng::Ref* source, int index) override;
    /// Visible width greater than visible height.
    static bool isWideScreen();
    /// The width of the progress fill for a mission index out of count missions.
    static float progressWidth(int missionIndex, int count);

    eng::Sprite* backgroundSprite = nullptr;
    eng::Sprite* frontSprite = nullptr;
    eng::Sprite* levelPlateSprite = nullptr;
    eng::Sprite* progressBackSprite = nullptr;
    eng::Sprite* progressFillSprite = nullptr;
    std::array<eng::Sprite*, 3> difficultyIcons{};
    eng::Label* levelLabel = nullptr;
    eng::Label* missionNumberLabel = nullptr;
    eng::Label* settingsHeadingLabel = nullptr;
    eng::Label* paramTextLabel = nullptr;
    eng::Label* missionHeadingLabel = nullptr;
    eng::Label* goalTextLabel = nullptr;
    std::function<void(int)> onButton;

private:
    friend class eng::NodeFactory;
    MissionInfo() = default;
};
