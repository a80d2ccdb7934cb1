// The popups' texts stay readable over the art drawn behind them: the level-up and chip
// rewards write cream over the turning rays, the consent dialog writes near black and slate
// grey over its paper, the mission panel's "Level" heading sits in the gap of its ribbon and
// the mission choices caption their symbol buttons. Each text's colour is held against the art behind each of its letters'
// pixels (the frame drawn with the texts hidden, at several turns of the rays) and the worst
// pair must reach 4.5:1. The popups measured are kept under build/assets/ for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppShell.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/GLTestContext.h"
#include "support/InMemoryProfile.h"
#include "widgets/MissionButtons.h"
#include "widgets/MissionInfo.h"
#include "widgets/PopUp.h"
#include "widgets/RewardCoin.h"

namespace {

// Relative luminance of an sRGB colour, as contrast ratios define it.
double luminance(int r, int g, int b) {
    auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

eng::Node* findByName(eng::Node* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* found = findByName(child, name)) return found;
    return nullptr;
}

eng::Label* findByText(eng::Node* root, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(root); label && label->getString() == text) return label;
    for (eng::Node* child : root->getChildren())
        if (eng::Label* found = findByText(child, text)) return found;
    return nullptr;
}

class PopupTextContrast : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        profile = std::make_unique<InMemoryProfile>();
        settings->level = 12;
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common-1.plist");
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common-2.plist");
    }
    void TearDown() override {
        scene = nullptr;
        EngineTest::TearDown();
        profile.reset();
    }

    // A running scene of this design size over the table's green.
    void open(float w, float h) {
        auto* director = eng::Director::getInstance();
        director->setFrameSize(eng::Size(w, h));
        director->setDesignResolutionSize(w, h);
        scene = eng::Scene::create();
        scene->setContentSize(eng::Size(w, h));
        scene->addChild(eng::LayerColor::create(eng::Color4B(20, 90, 50, 255), w, h), -1);
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        step();
    }

    // The lowest contrast of each label's colour against the art behind its letters, over
    // `turns` looks `gap` seconds apart. A letter's pixels are those the label changes; the
    // art is the same frame drawn with the labels hidden. The last look, texts shown, is
    // saved as `picture`.
    std::vector<double> worstContrast(const std::vector<eng::Label*>& labels, int turns, float gap,
                                      const std::string& picture) {
        std::vector<double> worst(labels.size(), 1e9);
        eng::Image art;
        for (int turn = 0; turn < turns; ++turn) {
            for (eng::Label* l : labels) l->setVisible(false);
            art = eng::RenderTexture::captureNode(scene, 1.f);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                labels[i]->setVisible(true);
                const eng::Image text = eng::RenderTexture::captureNode(scene, 1.f);
                labels[i]->setVisible(false);
                const eng::Color3B ink = labels[i]->getDisplayedColor();
                const double inkL = luminance(ink.r, ink.g, ink.b);
                int letters = 0;
                for (int y = 0; y < art.height; ++y) {
                    for (int x = 0; x < art.width; ++x) {
                        const eng::Color4B p = art.pixel(x, y), q = text.pixel(x, y);
                        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 24) continue;
                        ++letters;
                        worst[i] = std::min(worst[i], contrast(inkL, luminance(p.r, p.g, p.b)));
                    }
                }
                EXPECT_GT(letters, 50) << labels[i]->getString() << " drew nothing to measure";
            }
            for (eng::Label* l : labels) l->setVisible(true);
            step(static_cast<int>(gap * 60.f), 1.f / 60.f);
        }
        eng::RenderTexture::captureNode(scene, 1.f).savePNG(testsupport::GLTestContext::screenshotFile(picture));
        return worst;
    }

    eng::Scene* scene = nullptr;
    std::unique_ptr<InMemoryProfile> profile;
};

TEST_F(PopupTextContrast, RewardTextsReadOverTheTurningRays) {
    const struct {
        bool newLevel;
        std::vector<std::string> texts;
    } popups[] = {{true, {"lblMessage", "lblRewardPlus", "lblGoldM"}}, {false, {"lblModalCoinText"}}};
    for (const auto& popup : popups) {
        for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
            open(w, h);
            RewardCoin* reward = RewardCoin::getInstance();
            reward->amount = 2500;
            reward->alreadyCredited = true;
            reward->newLevel = popup.newLevel;
            reward->level = 12;
            reward->videoReward = false;
            reward->coinLabel = nullptr;
            reward->landscape = w > h;
            ASSERT_TRUE(reward->show(scene));
            step(30, 1.f / 30.f);
            // The falling sparkles pass over everything for a moment; the rays stay behind.
            for (const char* emitter : {"particles", "particlesTwo", "particlesThree"}) {
                eng::Node* node = findByName(scene, emitter);
                ASSERT_NE(node, nullptr) << emitter;
                node->setVisible(false);
            }
            std::vector<eng::Label*> labels;
            for (const std::string& name : popup.texts) {
                labels.push_back(dynamic_cast<eng::Label*>(findByName(scene, name)));
                ASSERT_NE(labels.back(), nullptr) << name;
            }
            // The rays repeat every 20 degrees and turn 90 degrees a second: five looks cover a turn.
            const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
            const std::vector<double> worst =
                worstContrast(labels, 5, 0.05f, std::string(popup.newLevel ? "levelup-" : "reward-") + size);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                std::printf("%s %s %s: %.2f:1\n", popup.newLevel ? "level-up" : "reward", size.c_str(),
                            popup.texts[i].c_str(), worst[i]);
                EXPECT_GE(worst[i], 4.5) << popup.texts[i] << " at " << size;
            }
        }
    }
}

TEST_F(PopupTextContrast, ConsentDialogTitleAndGreyTextsReadOnItsPaper) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        open(w, h);
        // At the game's own content scale for the window, which draws the pictures taller in
        // landscape: the dialog's layout answers for it.
        eng::Director::getInstance()->setContentScaleFactor(AppShell::chooseViewSetup(eng::Size(w, h)).contentScaleFactor);
        PopUp* popUp = PopUp::create();
        popUp->setAnchorPoint(eng::Vec2::zero());
        popUp->setPosition(eng::Vec2::zero());
        popUp->setContentSize(eng::Director::getInstance()->getVisibleSize());
        popUp->initGUI("Your privacy", "We use your data to show ads that suit you.\nYou can change this at any time.",
                       {"No, thank you", "Accept", "#Privacy policy"}, nullptr);
        scene->addChild(popUp, 2147483647, "popUp");
        step();
        const std::vector<std::string> texts = {"Your privacy", popUp->textLabel->getString(), "No, thank you",
                                                "Privacy policy"};
        std::vector<eng::Label*> labels;
        for (const std::string& text : texts) {
            labels.push_back(findByText(popUp, text));
            ASSERT_NE(labels.back(), nullptr) << text;
        }
        const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
        const std::vector<double> worst = worstContrast(labels, 1, 0.f, "consent-" + size);
        eng::Director::getInstance()->setContentScaleFactor(1.f);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            std::printf("consent %s \"%s\": %.2f:1\n", size.c_str(), texts[i].substr(0, texts[i].find('\n')).c_str(),
                        worst[i]);
            EXPECT_GE(worst[i], 4.5) << texts[i] << " at " << size;
        }
    }
}

TEST_F(PopupTextContrast, MissionPanelLevelHeadingReadsClearOfTheRibbon) {
    Mission::createMissions();
    settings->missionIndex = 0;
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        open(w, h);
        MissionInfo* panel = MissionInfo::create();
        panel->setAnchorPoint(eng::Vec2::zero());
        panel->setContentSize(eng::Director::getInstance()->getVisibleSize());
        panel->initGUI(false, nullptr);
        scene->addChild(panel, 2147483647, "missionToPlay");
        step();
        const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
        const double worst = worstContrast({panel->levelLabel}, 1, 0.f, "mission-" + size).front();
        std::printf("mission panel %s \"%s\": %.2f:1\n", size.c_str(), panel->levelLabel->getString().c_str(), worst);
        EXPECT_GE(worst, 4.5) << size;
    }
}

TEST_F(PopupTextContrast, MissionChoicesTitleAndCaptionsReadOnTheirPanel) {
    const std::vector<std::string> texts = {"Mission Options", "Restart\nMission", "Restart\nHand", "Deal\nAgain"};
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        open(w, h);
        MissionButtons* panel = MissionButtons::create();
        panel->setAnchorPoint(eng::Vec2::zero());
        panel->setContentSize(eng::Director::getInstance()->getVisibleSize());
        panel->initGUI(true, false, texts[0], "", {texts[1], texts[2], texts[3], "Cancel"}, nullptr);
        scene->addChild(panel, 2147483647, "missionButtons");
        step();
        std::vector<eng::Label*> labels;
        for (const std::string& text : texts) {
            labels.push_back(findByText(panel, text));
            ASSERT_NE(labels.back(), nullptr) << text;
        }
        const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
        const std::vector<double> worst = worstContrast(labels, 1, 0.f, "mission-choices-" + size);
        for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_GE(worst[i], 4.5) << texts[i] << " at " << size;
    }
}

}  // namespace
