/*
 * Drives the rules screen through the ScreenTest fixture: a test opens a screen by name at a
 * window size, may turn it or send touches, then reads the layer's own fields. Expected texts come
 * straight from the localization files, and expected heights from a separately built label put
 * through RulesScene::textHeight. The last two tests go beyond the rules screen, covering how a
 * scene takes a layer whose init fails and how three screens manage without their background.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenTest.h"
#include "app/Localization.h"
#include "app/SpriteSheets.h"
#include "app/Screen.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenScene.h"
#include "engine/scene/NodeFactory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/RulesScene.h"
#include "screens/SettingsScene.h"

namespace {

class RulesSceneTest : public ScreenTest {
protected:
    // Looks the layer up at each call, so a test that opens the screen repeatedly doesn't keep a
    // pointer to an earlier layer.
    RulesScene* screen() { return layer<RulesScene>("RulesScene"); }
    static std::string file(const char* name) { return eng::FileUtils::getInstance()->getStringFromFile(name); }
    // Lines of the rules text wrapped as the screen wraps it, counted by a label of its own.
    static int linesAt(float width) {
        // Font, size and alignment have to match the screen's own label; a different size would
        // wrap into another number of lines and shift every height expected from it.
        eng::Label* label = eng::Label::createWithTTF(Localization::getGameRules(), "fonts/Lato-Black.woff", 24.f,
                                                      eng::Size(width, 0.f), eng::TextHAlignment::CENTER);
        return label->getStringNumLines();
    }
};

TEST_F(RulesSceneTest, ShowsTheRulesFileOfTheDevicesLanguage) {
    const std::string english = file("localization/gamerules_en.txt");
    const std::string turkish = file("localization/gamerules_tr.txt");
    // Two empty or identical texts would let the comparisons below pass whichever file the screen
    // had picked.
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(turkish.empty());
    ASSERT_NE(english, turkish);
    // Only Turkish has its own rules here; the other languages fall back to the English file,
    // while the title is still compared with what localize returns for the current language.
    for (auto [language, rules] : {std::pair{"tr_TR", turkish}, std::pair{"en", english}, std::pair{"de", english},
                                   std::pair{"fr", english}, std::pair{"pt-BR", english}, std::pair{"ja", english}}) {
        SCOPED_TRACE(language);
        speak(language);
        open("rules", 540, 960);
        EXPECT_EQ(screen()->rulesLabel->getString(), rules);
        EXPECT_EQ(screen()->titleLabel->getString(), Localization::localize("RULES_TITLE"));
    }
    EXPECT_EQ(screensLogged.back(), "Rules Screen");
}

// Both heights are measured once, at the start; a turn uses the other one without measuring.
TEST_F(RulesSceneTest, ScrollContentFollowsTheTextHeightOfEachOrientation) {
    open("rules", 960, 540);
    RulesScene* rules = screen();
    // Opened in landscape, the screen must already know its portrait height, so the short side
    // serves as width: 540 - 20 = 520 for portrait, 0.9 * (960 - 80) = 792 for landscape.
    const float portrait = RulesScene::textHeight(linesAt(540.f - 20.f));
    const float landscape = RulesScene::textHeight(linesAt(0.9f * (960.f - 80.f)));
    EXPECT_FLOAT_EQ(rules->portraitTextHeight, portrait);
    EXPECT_FLOAT_EQ(rules->landscapeTextHeight, landscape);
    // With text shorter than the view, the inner height could come from the view itself, so the
    // next check would prove nothing about the text.
    EXPECT_GT(landscape, 540.f) << "the rules are longer than a screen";
    EXPECT_FLOAT_EQ(rules->scrollView->getInnerContainerSize().height, landscape);
    EXPECT_FLOAT_EQ(rules->scrollView->getContentSize().height, 540.f - 108.f);
    EXPECT_FLOAT_EQ(rules->rulesLabel->getPositionY(), landscape - 10.f);

    // The pointer taken before the turn is read again after it: turning must lay out the same
    // layer anew, not replace it.
    turn(540, 960);
    EXPECT_FLOAT_EQ(rules->portraitTextHeight, portrait);
    EXPECT_FLOAT_EQ(rules->scrollView->getInnerContainerSize().height, portrait);
    EXPECT_FLOAT_EQ(rules->rulesLabel->getPositionX(), 10.f);
    EXPECT_FLOAT_EQ(rules->titleLabel->getPositionY(), 960.f - 28.f);

    // Scrolled to its end, the text's last line stands inside the view.
    rules->scrollView->jumpToBottom();
    // The label's local origin is its lower left corner; carried through world space into the
    // view's space, a y of 0 or more puts it at or above the view's bottom edge.
    const eng::Vec2 bottom =
        rules->scrollView->convertToNodeSpace(rules->rulesLabel->convertToWorldSpace(eng::Vec2::zero()));
    EXPECT_GE(bottom.y, 0.f);
}

TEST_F(RulesSceneTest, MissingRulesFileLeavesAnEmptyViewThatDoesNotScroll) {
    // Set before opening, because the screen takes its text while it is being built.
    Localization::getInstance()->gameRulesFile = "localization/gamerules_xx.txt";
    open("rules", 960, 540);
    RulesScene* rules = screen();
    EXPECT_EQ(rules->rulesLabel->getString(), "");
    // Equal inner and visible heights leave no distance to scroll.
    EXPECT_FLOAT_EQ(rules->scrollView->getInnerContainerSize().height, rules->scrollView->getContentSize().height);
}

// For touches, the place where the finger lifts decides: ending on the button leaves even if begun
// beside it, and ending beside it stays without a click.
TEST_F(RulesSceneTest, CloseButtonAndBackKeyLeaveForTheMainMenuWithOneClick) {
    struct Way {
        const char* what;
        bool startsOnButton;
        bool endsOnButton;
        bool backKey;
        bool leaves;
    };
    const Way ways[] = {
        {"tap on the close button", true, true, false, true},
        {"begun beside it, ended on it", false, true, false, true},
        {"begun on it, ended beside it", true, false, false, false},
        {"back key", false, false, true, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // Reopened for each way, since a leaving one ends on the main menu. The click count is
        // expected to be 1 per leaving round, not a running sum.
        open("rules", 540, 960);
        const eng::Vec2 on = centreOf(screen()->closeButton);
        const eng::Vec2 beside(on.x - 150.f, on.y);
        if (way.backKey) {
            eng::testing::pressBack();
        } else {
            eng::testing::touchDown(way.startsOnButton ? on : beside);
            eng::testing::touchUp(way.endsOnButton ? on : beside);
        }
        step();
        EXPECT_EQ(runningScreen(), way.leaves ? "MainMenuScene" : "RulesScene");
        EXPECT_EQ(clicks(), way.leaves ? 1 : 0);
    }
}

// A screen whose set-up fails leaves its scene empty rather than holding a destroyed layer.
TEST_F(RulesSceneTest, AFailedSetUpAddsNoLayer) {
    class FailingLayer : public eng::Node, public Screen {
    public:
        void screenSizeChanged() override {}
        bool init() { return false; }
    };
    eng::Scene* failed = ScreenScene::withLayer(eng::NodeFactory::create<FailingLayer>());
    EXPECT_EQ(failed->getChildrenCount(), 0u);
    // Real screens hold exactly one child, which shows that the zero above comes from the failed
    // init.
    for (const char* name : {"rules", "settings", "profile"}) {
        eng::Scene* scene = ScreenCatalogue::create(name);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getChildrenCount(), 1u) << name;
    }
}

// Without the background picture each screen reports it once under its own category and builds
// and lays out everything else.
TEST_F(ScreenTest, EveryScreenGoesOnWithoutItsBackground) {
    struct Case {
        const char* screen;
        const char* layerName;
        const char* event;
    };
    const Case cases[] = {
        {"rules", "RulesScene", "RULESSCENE_EVENT/BACKGROUND_LOAD_ERROR/BACKGROUND_LOAD_ERROR"},
        {"profile", "ProfileScene", "PROFILESCENE_EVENT/BACKGROUND_LOAD_ERROR/BACKGROUND_LOAD_ERROR"},
        {"settings", "SettingsScene", "SETTINGSSCENE_EVENT/BACKGROUND_LOAD_ERROR/BACKGROUND_LOAD_ERROR"},
    };
    // Has to precede the change of search paths, or the sheet itself could not be found and more
    // than the background would be missing.
    Operations::ImageFileAdd("profile.plist");
    // The sheets stay loaded; every file looked up from now on is missing.
    eng::FileUtils::getInstance()->setSearchPaths({"missing/"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Cleared per screen, so the count of 1 covers this opening alone.
        events.clear();
        open(c.screen, 540, 960);
        eng::Node* screenLayer = layer(c.layerName);
        ASSERT_NE(screenLayer, nullptr);
        EXPECT_EQ(screenLayer->getChildByName("background"), nullptr);
        EXPECT_EQ(std::count(events.begin(), events.end(), c.event), 1);
        // Turning there and back runs the layout in both orientations without a background and
        // ends at 540x960 again.
        turn(960, 540);
        turn(540, 960);
        EXPECT_EQ(runningScreen(), c.layerName);
    }
    // Relies on settings being the last case, so its layer is still the open one, laid out for
    // 540x960.
    EXPECT_FLOAT_EQ(layer<SettingsScene>("SettingsScene")->backButton->getPositionY(), 1895.f);
}

}  // namespace
