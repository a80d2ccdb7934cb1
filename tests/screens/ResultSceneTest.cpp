#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "ScreenTest.h"
#include "app/ChipAmounts.h"
#include "app/Experience.h"
#include "app/Localization.h"
#include "app/ScreenCatalogue.h"
#include "app/IncentivizedReview.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "Common/Operations.h"
#include "Common/moneyFormat.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "screens/LoseScene.h"
#include "screens/WinScene.h"
#include "widgets/MissionInfo.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/RewardCoin.h"
#include "widgets/ScoreLayer.h"

namespace {

using eng::testing::SceneQuery;

// What the table leaves behind when a match is over, and the result screen it opens.
struct Finished {
    bool won = false;
    double coin = 1000;  // the balance after the table's settlement (a win's 4 x stake is in it)
    int bid = 100;
    int level = 5, previousLevel = 5;
    int experience = 120, previousExperience = 100;
    bool betMode = true;
    bool mission = false;
    int gift = 0;  // the level-up gift the settlement credited on top of `coin`
};

class ResultSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Every draw of a test gives the same number, so a gift can be computed beside the screen.
        Operations::setRandomSource([] { return 7u; });
        IncentivizedReview::resetForTesting();
    }
    void TearDown() override {
        Operations::setRandomSource(nullptr);
        IncentivizedReview::resetForTesting();
        ScreenTest::TearDown();
    }

    static eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

    void finish(const Finished& f, float w = 960.f, float h = 540.f, const ScoreLayer* scores = nullptr) {
        settings->storeCoin(f.coin + f.gift);
        settings->bid = f.bid;
        settings->level = f.level;
        settings->previousLevel = f.previousLevel;
        settings->experience = f.experience;
        settings->previousExperience = f.previousExperience;
        settings->betMode = f.betMode;
        settings->missionMode = f.mission;
        store().setIntegerForKey("reward", 4 * f.bid);
        store().setIntegerForKey("experience", f.experience - f.previousExperience);
        Operations::ImageFileAdd("game-1.plist");
        Operations::ImageFileAdd(f.won ? "win.plist" : "lose.plist");
        // The settlement credits the gift before the screen opens; the screen only shows it.
        std::unique_ptr<ScoreLayer> gifted;
        if (f.gift > 0) {
            gifted = ResultScene::keptOrSample(scores, f.won);
            gifted->levelUpGift = f.gift;
            scores = gifted.get();
        }
        recording->clearCalls();
        events.clear();
        open(f.won ? "win" : "lose", w, h, scores);
    }
    ResultScene* screen() {
        if (auto* win = layer<ResultScene>("WinScene")) return win;
        return layer<ResultScene>("LoseScene");
    }
    static eng::Node* popup() {
        return eng::Director::getInstance()->getRunningScene()->getChildByName("RewardCoinView");
    }
    static std::string popupText(const char* name) {
        auto* label = dynamic_cast<eng::Label*>(SceneQuery::find(popup(), name));
        return label ? label->getString() : "";
    }
    int interstitials() const {
        int shown = 0;
        for (const auto& call : recording->calls()) shown += call.method == "showInterstitialAd";
        return shown;
    }
    std::vector<std::string> screenEvents() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind("WINSCENE_EVENT/", 0) == 0 || e.rfind("LOSESCENE_EVENT/", 0) == 0) out.push_back(e);
        return out;
    }
    void pressOk() {
        tapOn(SceneQuery::find(popup(), "btnOk"));
        step(2);
    }
};

// Every kind of result: the level-up gift the settlement credited, what the popup offers and
// credits on OK, what a new match then takes, and what stays stored.
TEST_F(ResultSceneTest, SettlementTable) {
    const int gift12 = 2 * giftAmountForLevel(12), gift3 = 2 * giftAmountForLevel(3);
    ASSERT_EQ(gift12, 2 * 100 * Operations::getRandomNumber(7, 17)) << "draws repeat under the fixed source";
    struct Case {
        const char* name;
        Finished match;
        double shown;         // balance and "coin" while the screen is up
        int popupAmount;      // 0: no popup
        bool credited;        // the popup's chips are in the balance already
        double afterOk;       // balance after the popup's OK (or without a popup)
        bool newGame;         // the new-game button starts a match
        double afterNewGame;  // balance once the next match took its stake
        const char* experience;
        const char* reward;   // "" when hidden
        std::vector<std::string> events;
        int interstitials;
    };
    const Case cases[] = {
        {"win", {true, 2700, 500, 5, 5, 150, 110}, 2700, 0, false, 2700, true, 2200, "+40", "+2,000", {}, 1},
        {"win with a level up", {true, 2700, 500, 12, 11, 1200, 1100, true, false, gift12}, 2700.0 + gift12, gift12, true,
         2700.0 + gift12, true, 2200.0 + gift12, "+100", "+2,000", {"WINSCENE_EVENT/LEVEL_UP/11"}, 1},
        {"loss", {false, 1500, 500}, 1500, 0, false, 1500, true, 1000, "+20", "0", {}, 1},
        {"loss below the stake", {false, 300, 500}, 300, 0, false, 300, false, 300, "+20", "0", {}, 1},
        {"loss at exactly 10", {false, 10, 10}, 10, 0, false, 10, true, 0, "+20", "0", {}, 1},
        {"top-up that pays the stake", {false, 4, 10}, 4, 6, false, 10, true, 0, "+20", "6",
         {"LOSESCENE_EVENT/NO_COIN/NO_COIN"}, 1},
        // The stake of 500 would leave -490 after the top-up: the button stays dimmed instead.
        {"top-up below the stake", {false, 4, 500}, 4, 6, false, 10, false, 10, "+20", "6",
         {"LOSESCENE_EVENT/NO_COIN/NO_COIN"}, 1},
        // A fractional balance is topped up to 10 at least, as on the main menu, never by nothing.
        {"top-up of a fractional balance", {false, 9.5, 10}, 9.5, 1, false, 10.5, true, 0.5, "+20", "1",
         {"LOSESCENE_EVENT/NO_COIN/NO_COIN"}, 1},
        {"top-up of a negative balance", {false, -490, 10}, -490, 500, false, 10, true, 0, "+20", "500",
         {"LOSESCENE_EVENT/NO_COIN/NO_COIN"}, 1},
        // The gift comes instead of the top-up; the reward still shows the top-up before it.
        {"loss with 4 chips and a level up", {false, 4, 10, 3, 2, 40, 20, true, false, gift3}, 4.0 + gift3, gift3, true, 4.0 + gift3,
         true, 4.0 + gift3 - 10, "+20", "6", {"LOSESCENE_EVENT/LEVEL_UP/2"}, 1},
        // A mission's level and experience are the last match's outside missions: no gift again.
        {"mission won", {true, 800, 0, 3, 2, 40, 20, false, true}, 800, 0, false, 800, true, 800, "+0", "", {}, 1},
        {"mission lost", {false, 800, 0, 3, 2, 40, 20, false, true}, 800, 0, false, 800, true, 800, "+0", "", {}, 1},
        {"match without stake", {false, 800, 0, 5, 5, 120, 100, false}, 800, 0, false, 800, true, 800, "+20", "", {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        finish(c.match);
        ResultScene* result = screen();
        ASSERT_NE(result, nullptr);
        EXPECT_DOUBLE_EQ(settings->coin, c.shown);
        EXPECT_DOUBLE_EQ(store().getDoubleForKey("coin", -1), c.shown);
        // The header shows the balance held, a gift already in it.
        eng::Label* header = PlayerInfoLayer::coinLabel(result);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->getString(), moneyFormat::money(c.shown));
        EXPECT_EQ(result->experienceValueLabel->getString(), c.experience);
        EXPECT_EQ(result->rewardValueLabel->isVisible(), *c.reward != 0);
        EXPECT_EQ(result->rewardTitleLabel->isVisible(), *c.reward != 0);
        if (*c.reward) {
            EXPECT_EQ(result->rewardValueLabel->getString(), c.reward);
        }
        EXPECT_EQ(screenEvents(), c.events);
        EXPECT_EQ(interstitials(), c.interstitials);
        EXPECT_EQ(result->newGameAllowed, c.newGame);
        EXPECT_EQ(result->newGameButton->getOpacity(), c.newGame ? 255 : 100);
        EXPECT_EQ(result->newGameLabel->getOpacity(), c.newGame ? 255 : 100);
        EXPECT_EQ(result->newGameLabel->getString(),
                  Localization::localize(!c.match.mission ? "NEW_GAME"
                                         : c.match.won    ? "NEXT_MISSION"
                                                          : "REPLAY_MISSION"));

        ASSERT_EQ(popup() != nullptr, c.popupAmount != 0);
        if (popup()) {
            EXPECT_EQ(RewardCoin::getInstance()->amount, c.popupAmount);
            EXPECT_EQ(RewardCoin::getInstance()->alreadyCredited, c.credited);
            EXPECT_EQ(RewardCoin::getInstance()->newLevel, c.credited);
            EXPECT_TRUE(RewardCoin::getInstance()->landscape);
            // The popup takes every touch: the new-game button cannot be reached past it.
            tapOn(result->newGameButton);
            step(2);
            ASSERT_EQ(screen(), result);
            pressOk();
            EXPECT_EQ(popup(), nullptr);
        }
        EXPECT_DOUBLE_EQ(settings->coin, c.afterOk);
        EXPECT_DOUBLE_EQ(store().getDoubleForKey("coin", -1), c.afterOk);
        EXPECT_EQ(header->getString(), moneyFormat::money(c.afterOk));
        EXPECT_GE(settings->coin, 0.0);

        if (c.match.mission) continue;  // its button opens the mission panel (below)
        clearSounds();
        tapOn(result->newGameButton);
        step(2);
        EXPECT_EQ(runningScreen(), c.newGame ? "GameSceneVexo" : result->getName());
        EXPECT_EQ(clicks(), c.newGame ? 1 : 0);
        EXPECT_DOUBLE_EQ(store().getDoubleForKey("coin", -1), c.afterNewGame);
        EXPECT_GE(store().getDoubleForKey("coin", -1), 0.0);
    }
}

TEST_F(ResultSceneTest, WinAsksForTheRatingPromptOrElseAnInterstitial) {
    // The prompt is due: one launch and one good moment, the win itself.
    IncentivizedReview* review = IncentivizedReview::getInstance();
    review->launchLimit = 1;
    review->userEventLimit = 1;
    finish({true, 2700, 500});
    EXPECT_NE(eng::Director::getInstance()->getRunningScene()->getChildByName("RateView"), nullptr);
    EXPECT_EQ(interstitials(), 0);

    // With a level up the gift's popup comes with an interstitial and no prompt.
    profile.reset();
    profile = std::make_unique<InMemoryProfile>();
    IncentivizedReview::resetForTesting();
    review = IncentivizedReview::getInstance();
    review->launchLimit = 1;
    review->userEventLimit = 1;
    finish({true, 2700, 500, 7, 6, 150, 100, true, false, 2 * giftAmountForLevel(7)});
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getChildByName("RateView"), nullptr);
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(interstitials(), 1);
}

// The host lays an ad over the scene running when it is asked for: the one that was up when
// the game asked is the one the player saw it over.
class AdWitness : public host::RecordingHost {
public:
    std::optional<host::Value> callStatic(const std::string& classPath, const std::string& method,
                                          const std::string& signature, const std::vector<host::Value>& args) override {
        if (method == "showInterstitialAd") {
            eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
            eng::Node* layer = scene ? scene->getChildByTag(1) : nullptr;
            screensUnderAds.push_back(layer ? layer->getName() : "");
        }
        return RecordingHost::callStatic(classPath, method, signature, args);
    }
    std::vector<std::string> screensUnderAds;
};

TEST_F(ResultSceneTest, InterstitialsAreShownOverTheResultScreenNotTheTableItReplaces) {
    const struct {
        const char* name;
        Finished match;
        const char* screen;
    } cases[] = {{"lose screen", {false, 1500, 500}, "LoseScene"},
                 {"win screen", {true, 2700, 500}, "WinScene"},
                 {"win with a level up", {true, 2700, 500, 7, 6}, "WinScene"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        auto witness = std::make_shared<AdWitness>();
        witness->provideAll();
        host::HostBridge::setHost(witness);
        eng::Node* outgoing = eng::Node::create();
        outgoing->setName("GameSceneVexo");
        eng::Scene* table = eng::Scene::create();
        table->addChild(outgoing, 1, 1);
        eng::Director::getInstance()->replaceScene(table);
        step(2);
        finish(c.match);
        EXPECT_EQ(witness->screensUnderAds, std::vector<std::string>{c.screen});
        host::HostBridge::setHost(recording);
    }
}

// The screen keeps its own copy of the scores the table opens it with (the table's go with it);
// opened by name alone it makes a sample match of its own result, not the last one's.
TEST_F(ResultSceneTest, KeepsACopyOfTheScoresItIsOpenedWithOrASampleOfItsResult) {
    {
        ScoreLayer handed;
        handed.players = {"W", "N", "E", "Me"};
        handed.handHistory = {{26, 0, 0, 0}};
        finish({true, 1000, 100}, 960.f, 540.f, &handed);
    }
    ASSERT_NE(screen()->scoreLayerObject, nullptr);
    EXPECT_EQ(screen()->scoreLayerObject->players, (std::array<std::string, 4>{"W", "N", "E", "Me"}));
    EXPECT_EQ(screen()->scoreLayerObject->handHistory, (std::vector<std::vector<int>>{{26, 0, 0, 0}}));

    for (bool won : {true, false}) {
        finish({won, 1000, 100});
        const auto totals = screen()->scoreLayerObject->totals();
        const int best = std::min({totals[0], totals[1], totals[2]});
        EXPECT_EQ(totals[3] <= best, won);
        EXPECT_GE(std::max({totals[0], totals[1], totals[2], totals[3]}), 50) << "the match is over";
    }
}

TEST_F(ResultSceneTest, ExperienceProgressAndBar) {
    for (auto [experience, next, percent] : {std::tuple{300, 400, 75}, {399, 400, 99}, {0, 20, 0}, {20, 20, 100},
                                             {5, 0, 0}})
        EXPECT_EQ(ResultScene::experiencePercent(experience, next), percent) << experience << "/" << next;
    const int next = Experience().nextLevelExperience(4);
    finish({false, 500, 10, 4, 4, next - 1, next - 11});
    EXPECT_EQ(screen()->experienceProgressLabel->getString(), std::to_string(next - 1) + "/" + std::to_string(next));
    auto* bar = dynamic_cast<eng::ui::Slider*>(screen()->dimLayer->getChildByName("expSlider"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), ResultScene::experiencePercent(next - 1, next));
    EXPECT_EQ(screen()->experienceValueLabel->getString(), "+10");
}

// The back key closes what is open first, then leaves; the three buttons are out of reach while
// the score table is open, and its own close button closes it.
TEST_F(ResultSceneTest, BackKeyButtonsAndTheScoreTable) {
    auto* frames = eng::SpriteFrameCache::getInstance();
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "win" : "lose");
        finish({won, 1000, 100});
        ResultScene* result = screen();
        ASSERT_NE(result->scoreLayerObject, nullptr) << "a screen opened by itself shows a sample match";

        tapOn(result->scoreButton);
        step(2);
        ASSERT_NE(result->scoreNode, nullptr);
        EXPECT_EQ(result->scoreNode->getLocalZOrder(), INT_MAX);
        for (eng::Node* button : {result->exitButton, result->newGameButton, result->scoreButton}) {
            tapOn(button);
            step(2);
        }
        EXPECT_EQ(runningScreen(), result->getName());
        EXPECT_EQ(clicks(), 0);
        auto* close = dynamic_cast<eng::MenuItemSprite*>(SceneQuery::find(result->scoreNode, "btnexitGameScore"));
        ASSERT_NE(close, nullptr);
        tapOn(close);
        step(2);
        EXPECT_EQ(result->scoreNode, nullptr);

        tapOn(result->scoreButton);
        step(2);
        eng::testing::pressBack();
        step(2);
        EXPECT_EQ(result->scoreNode, nullptr);
        EXPECT_EQ(runningScreen(), result->getName());
        EXPECT_EQ(clicks(), 0);

        eng::testing::pressBack();
        step(2);
        EXPECT_EQ(runningScreen(), "MainMenuScene");
        EXPECT_EQ(clicks(), 1);
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("game-1.plist"));
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(won ? "win.plist" : "lose.plist"));
        EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("main.plist"));
    }

    // The exit button leaves the same way; without score data the score button does nothing.
    finish({true, 1000, 100});
    screen()->scoreLayerObject.reset();
    tapOn(screen()->scoreButton);
    step(2);
    EXPECT_EQ(screen()->scoreNode, nullptr);
    tapOn(screen()->exitButton);
    step(2);
    EXPECT_EQ(runningScreen(), "MainMenuScene");
}

// The popup takes the back key as its OK and keeps it from the screen.
TEST_F(ResultSceneTest, BackKeyOnTheRewardPopupIsItsOk) {
    finish({false, 4, 10});
    ASSERT_NE(popup(), nullptr);
    eng::testing::pressBack();
    step(2);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(runningScreen(), "LoseScene");
    EXPECT_DOUBLE_EQ(settings->coin, 10);
    eng::testing::pressBack();
    step(2);
    EXPECT_EQ(runningScreen(), "MainMenuScene");
    EXPECT_DOUBLE_EQ(settings->coin, 10);
}

TEST_F(ResultSceneTest, MissionPanelPlayCancelAndBack) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "next mission" : "replay");
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        settings->missionIndex = 4;
        store().setIntegerForKey("selectedroom", 99);
        finish({won, 800, 0, 3, 3, 40, 40, false, true});
        ResultScene* result = screen();
        auto panel = [&] { return dynamic_cast<MissionInfo*>(result->getChildByName("missionToPlay")); };

        tapOn(result->newGameButton);
        step(2);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(panel()->getLocalZOrder(), INT_MAX);
        eng::testing::pressBack();
        step(2);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(runningScreen(), result->getName());

        tapOn(result->newGameButton);
        step(2);
        clearSounds();
        panel()->buttonClicked(nullptr, 0);  // CANCEL
        step(2);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(clicks(), 1);

        tapOn(result->newGameButton);
        step(2);
        settings->bid = 300;  // stale values the mission start must overwrite
        settings->betMode = true;
        panel()->buttonClicked(nullptr, 1);  // PLAY
        step(2);
        EXPECT_EQ(runningScreen(), "GameSceneVexo");
        const int room = store().getIntegerForKey("selectedroom", -1);
        EXPECT_GE(room, 0);
        EXPECT_LE(room, 23);
        EXPECT_EQ(store().getIntegerForKey("bid", -1), 0);
        EXPECT_EQ(store().getIntegerForKey("betmode", -1), 0);
        EXPECT_EQ(store().getIntegerForKey("mission", -1), 1);
        EXPECT_EQ(settings->bid, 0);
        EXPECT_FALSE(settings->betMode);
        EXPECT_TRUE(settings->missionMode);
        EXPECT_DOUBLE_EQ(store().getDoubleForKey("coin", -1), 800);
        const std::string category = won ? "WINSCENE_EVENT" : "LOSESCENE_EVENT";
        EXPECT_EQ(screenEvents(), std::vector<std::string>{category + "/STARTMISSION_BUTTON_CLICK/_MISSION_0005"});
    }
}

// Each overlay survives a turn, laid out (or rebuilt) for the new orientation.
TEST_F(ResultSceneTest, RotationWithEachOverlayOpen) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "win" : "lose");
        // The reward popup: the level-up gift on both screens.
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        finish({won, 1000, 100, 6, 5, 120, 100, true, false, 2 * giftAmountForLevel(6)});
        ASSERT_NE(popup(), nullptr);
        eng::Node* colour = SceneQuery::find(popup(), "RewardCoinLayerColor");
        ASSERT_NE(colour, nullptr);
        EXPECT_FLOAT_EQ(colour->getContentSize().width, 960.f);
        turn(540, 960);
        EXPECT_FALSE(RewardCoin::getInstance()->landscape);
        ASSERT_NE(popup(), nullptr);
        EXPECT_FLOAT_EQ(SceneQuery::find(popup(), "RewardCoinLayerColor")->getContentSize().width, 540.f);
        pressOk();
        turn(960, 540);

        ResultScene* result = screen();
        tapOn(result->scoreButton);
        step(2);
        eng::Node* before = result->scoreNode;
        ASSERT_NE(before, nullptr);
        turn(540, 960);
        ASSERT_NE(result->scoreNode, nullptr);
        EXPECT_NE(result->scoreNode, before);
        EXPECT_FLOAT_EQ(result->scoreNode->getContentSize().width, 540.f);
        int overlays = 0;
        for (eng::Node* child : result->getChildren()) overlays += child->getLocalZOrder() == INT_MAX;
        EXPECT_EQ(overlays, 1) << "the old table is gone";
        eng::testing::pressBack();
        step(2);
        EXPECT_EQ(result->scoreNode, nullptr);

        settings->missionMode = true;
        result->openMissionInfo();
        eng::Node* panel = result->getChildByName("missionToPlay");
        turn(960, 540);
        ASSERT_NE(result->getChildByName("missionToPlay"), nullptr);
        EXPECT_NE(result->getChildByName("missionToPlay"), panel);
        EXPECT_FLOAT_EQ(result->getChildByName("missionToPlay")->getContentSize().width, 960.f);
        settings->missionMode = false;
    }
}

// The places of the two orientations for a 960 x 540 and a 540 x 960 screen.
TEST_F(ResultSceneTest, LayoutInBothOrientations) {
    struct Place {
        const char* what;
        eng::Vec2 landscape, portrait;
    };
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "win" : "lose");
        finish({won, 1000, 100});
        ResultScene* r = screen();
        const Place places[] = {
            {"exit", {220, 54}, {162, 54.3f}},
            {"score", {480, 54}, {270, 146.1f}},
            {"new game", {740, 54}, {378, 54.3f}},
            {"panel", {480, 446.25f}, {270, 748.8f}},
            {"glow", {480, 446.25f}, {270, 748.8f}},
            {"avatar frame", {480, 270}, {270, 537.6f}},
            {"bar", {480, 108}, {270, 230.4f}},
            {"experience heading", {240, 199.8f}, {135, 393.6f}},
            {"reward value", {720, 156.6f}, {405, 345.6f}},
        };
        auto node = [&](const std::string& what) -> eng::Node* {
            if (what == "exit") return r->exitButton;
            if (what == "score") return r->scoreButton;
            if (what == "new game") return r->newGameButton;
            if (what == "panel") return r->panelSprite;
            if (what == "glow") return r->glowSprite;
            if (what == "avatar frame") return r->avatarFrame;
            if (what == "bar") return r->dimLayer->getChildByName("expSlider");
            if (what == "experience heading") return r->experienceTitleLabel;
            return r->rewardValueLabel;
        };
        for (bool portrait : {false, true}) {
            if (portrait) turn(540, 960);
            for (const Place& p : places) {
                SCOPED_TRACE(std::string(p.what) + (portrait ? " portrait" : " landscape"));
                const eng::Vec2 want = portrait ? p.portrait : p.landscape;
                EXPECT_NEAR(node(p.what)->getPositionX(), want.x, 0.05f);
                EXPECT_NEAR(node(p.what)->getPositionY(), want.y, 0.05f);
            }
            const eng::Size panel = r->panelSprite->getBoundingBox().size;
            if (portrait) {
                EXPECT_NEAR(panel.width, 459.f, 0.1f);
            } else {
                EXPECT_NEAR(panel.height, 185.f, 0.1f);
                EXPECT_NEAR(panel.width, won ? 314.1f : 457.7f, 0.1f);
                EXPECT_NEAR(r->glowSprite->getBoundingBox().size.width, 1387.5f, 0.1f);
            }
            EXPECT_EQ(r->landscape, !portrait);
        }
        turn(960, 540);
    }
}

// A turn in the middle of the entry glide ends in the new orientation's places.
TEST_F(ResultSceneTest, TurnDuringTheEntryGlide) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(960, 540));
    director->setDesignResolutionSize(960, 540);
    settings->storeCoin(1000);
    Operations::ImageFileAdd("lose.plist");
    ASSERT_TRUE(ScreenCatalogue::open("lose"));
    step(3, 1.f / 60.f);
    turn(540, 960);
    EXPECT_NEAR(screen()->exitButton->getPositionX(), 162.f, 0.05f);
    EXPECT_NEAR(screen()->exitButton->getPositionY(), 54.3f, 0.05f);
    EXPECT_NEAR(screen()->panelSprite->getBoundingBox().size.width, 459.f, 0.1f);
}

}  // namespace
