#pragma once
// What the win and the lose screen share: everything but a handful of texts, pictures and
// decisions, which each screen gives as its Variant. The screen shows the level-up gift that the
// match's settlement credited, offers the lose screen's top-up (credited on the popup's OK),
// asks for one ad or the rating prompt, and leads to a new match, the next or the same mission,
// or the main menu; the finished match's score data stays with it to show the score table.

#include <memory>
#include <string>

#include "app/Screen.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {
class Event;
class Label;
class LayerGradient;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace eng
class ScoreLayer;

class ResultScene : public eng::Node, public Screen {
public:
    struct Variant {
        bool won;
        const char* nodeName;      // "WinScene": the layer's name, as the catalogue registers it
        const char* screenName;    // reported to analytics
        const char* category;      // analytics category
        const char* sheet;         // the screen's own sprite sheet
        const char* panelFrame;
        float panelRatio;          // panel height over width
        const char* missionLabel;  // the new-game button's text in a mission
    };

    ~ResultScene() override;

    /// The plain scene holding a new screen that keeps `scores` (none: the score button does
    /// nothing); the screen's set-up runs before it receives them, and the reward popup opens
    /// once the screen stands in its scene.
    static eng::Scene* sceneFor(ResultScene* screen, std::unique_ptr<ScoreLayer> scores);
    /// A copy of the scores the table opened the screen with or, when it was opened by name
    /// alone (the runner's --open), a sample finished match so that it has a score table to show.
    static std::unique_ptr<ScoreLayer> keptOrSample(const ScoreLayer* scores, bool won);

    void CreateUI(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    void drawLayout(eng::Size visibleSize, eng::Vec2 visibleOrigin);
    void applicationHasNewRotation();
    void screenSizeChanged() override { applicationHasNewRotation(); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(int keyCode, eng::Event* event);
    void GoToMainMenuScene();
    void GoToGameScene();
    void openMissionInfo();
    void createScoreLayer();
    void closeScoreLayer(eng::Ref* source);

    /// The experience bar's percent, truncated; 0 for a threshold that is not positive.
    static int experiencePercent(int experience, int nextThreshold);

    const Variant variant;
    std::unique_ptr<ScoreLayer> scoreLayerObject;
    eng::Node* scoreNode = nullptr;
    eng::Sprite* panelSprite = nullptr;
    eng::Sprite* exitButton = nullptr;
    eng::Sprite* newGameButton = nullptr;
    eng::Sprite* scoreButton = nullptr;
    eng::Sprite* scoreArrow = nullptr;
    eng::Node* avatarImage = nullptr;
    eng::Sprite* avatarFrame = nullptr;
    eng::Sprite* glowSprite = nullptr;
    eng::Label* experienceTitleLabel = nullptr;
    eng::Label* rewardTitleLabel = nullptr;
    eng::Label* experienceValueLabel = nullptr;
    eng::Label* rewardValueLabel = nullptr;
    eng::Label* experienceProgressLabel = nullptr;
    eng::Label* exitLabel = nullptr;
    eng::Label* newGameLabel = nullptr;
    eng::Label* scoreLabel = nullptr;
    eng::LayerGradient* dimLayer = nullptr;
    bool newGameAllowed = false;
    bool landscape = false;

protected:
    explicit ResultScene(const Variant& v);
    bool init();

private:
    /// The level-up gift, the rating prompt or an ad, the top-up, and whether a new match may
    /// start: decided once, while the screen is built.
    void settle();
    void showRewardPopup(int amount, bool credited, bool levelUp);
    /// A forced interstitial over this screen, once it is the one running.
    void askForInterstitial();
    void logEvent(const std::string& action, const std::string& label, int value);
    void missionPanelButton(int index);
    bool leaving_ = false;
};
