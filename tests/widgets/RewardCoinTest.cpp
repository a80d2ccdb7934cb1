/*
 * Follows a reward from the shared record to the player's chips. fill() writes the record, show()
 * opens a popup for it, and OK or the back key credits the amount, stores it and refreshes the
 * label if there is one. IMListener is the other way in: it credits first and then opens a popup
 * that must not credit again. Tests compare the chips in settings with the stored value, so the
 * two cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "widgets/IMListener.h"
#include "widgets/RewardCoin.h"
#include "widgets/RewardCoinView.h"

namespace {

class RewardCoinTest : public WidgetScene {
protected:
    void SetUp() override {
        WidgetScene::SetUp();
        // The sums in these tests start from 1000 chips.
        settings->storeCoin(1000);

    }
    // The record outlives each test, so old values are overwritten here. It also clears coinLabel,
    // so a test that wants a label sets it after this call. The level is left as it was.
    void fill(int amount, bool credited) {
        record->amount = amount;
        record->alreadyCredited = credited;
        record->newLevel = false;
        record->videoReward = false;
        record->coinLabel = nullptr;
        record->landscape = true;
    }
    eng::Node* find(const std::string& path) { return eng::testing::SceneQuery::find(scene, path); }
    int popups() const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, so stacked popups are counted one by
        // one.
        for (eng::Node* child : scene->getChildren()) n += child->getName() == "RewardCoinView";
        return n;
    }
    // The default of -1 tells a missing key from a stored balance of 0.
    double storedCoin() { return eng::KeyValueStore::getInstance()->getDoubleForKey("coin", -1); }
    void pressOk() {
        // Needs an open popup, as the button is looked up by path.
        eng::testing::tap(centreOf(find("RewardCoinView/btnOk")));
        step();
    }
    RewardCoin* record = RewardCoin::getInstance();
};

TEST_F(RewardCoinTest, OkCreditsOnceStoresFirstAndRefreshesTheLabel) {
    eng::Label* label = eng::Label::createWithTTF("", "fonts/Lato-Black.woff", 20);
    scene->addChild(label);
    fill(500, false);
    record->coinLabel = label;
    ASSERT_TRUE(record->show(scene));
    step();
    EXPECT_EQ(static_cast<eng::Label*>(find("RewardCoinView/lblGoldM"))->getString(), "+500");
    EXPECT_EQ(static_cast<eng::Label*>(find("RewardCoinView/lblModalCoinText"))->getString(),
              Localization::localize("RC_MESSAGE"));
    pressOk();
    // 1000 + 500, in memory and in storage; the label shortens it to 1.5K.
    EXPECT_EQ(settings->coin, 1500);
    EXPECT_EQ(storedCoin(), 1500);
    EXPECT_EQ(label->getString(), "1.5K");
    EXPECT_EQ(record->coinLabel, label);  // kept for the screen's next popup
    EXPECT_EQ(popups(), 0);
    eng::testing::pressBack();  // the popup is gone: no second credit
    EXPECT_EQ(settings->coin, 1500);
}

TEST_F(RewardCoinTest, AlreadyCreditedOrLeftSceneCreditsNothingAndBackKeyIsOk) {
    // Marked as credited, so closing the popup must leave the 1000 chips alone.
    fill(500, true);
    record->show(scene);
    step();
    eng::testing::pressBack();
    step();
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(settings->coin, 1000);
    EXPECT_EQ(storedCoin(), 1000);

    // Not yet credited. Replacing the scene is not the same as pressing OK, so these 300 are not
    // added.
    fill(300, false);
    record->show(scene);
    open(960, 540);  // the scene is replaced with the popup open
    step();
    EXPECT_EQ(settings->coin, 1000);
}

TEST_F(RewardCoinTest, StackedPopupsCloseTopFirstEachCreditingItsOwnAmountIntoTheLabel) {
    eng::Label* label = eng::Label::createWithTTF("", "fonts/Lato-Black.woff", 20);
    scene->addChild(label);
    fill(100, false);
    record->coinLabel = label;
    record->show(scene);
    // Overwrites the shared record while the first popup is open, so that popup has to hold its
    // own amount and label.
    fill(200, false);
    record->coinLabel = label;
    record->show(scene);
    step();
    eng::testing::pressBack();
    step();
    // The upper popup closes first: 1000 + 200 = 1200. The lower one then brings 1300.
    EXPECT_EQ(settings->coin, 1200);
    EXPECT_EQ(label->getString(), "1.2K");
    EXPECT_EQ(popups(), 1);
    // The first popup credits the 100 it shows, not what the record holds now, and still
    // reaches the label.
    eng::testing::pressBack();
    step();
    EXPECT_EQ(settings->coin, 1300);
    EXPECT_EQ(storedCoin(), 1300);
    EXPECT_EQ(label->getString(), "1.3K");
    EXPECT_EQ(popups(), 0);
}

TEST_F(RewardCoinTest, VideoRewardCreditsTheBaseOnceAndShowsBasePlusExtra) {
    auto* store = eng::KeyValueStore::getInstance();
    // The two keys supply the video reward: the first is what gets credited, the second is added
    // to the amount shown.
    store->setIntegerForKey("increasecoin", 200);
    store->setIntegerForKey("increasecoinextra", 200);
    fill(700, false);
    record->show(scene);  // an open top-up that the video's popup replaces uncredited
    step();
    eng::Label* label = eng::Label::createWithTTF("", "fonts/Lato-Black.woff", 20);
    scene->addChild(label);
    IMListener listener;
    listener.coinLabel = label;
    listener.scene = scene;
    listener.reward();
    step();
    // 1000 + 200. The 700 of the replaced popup is not in the sum, and the extra 200 appears in
    // the "+400" text but not in the chips.
    EXPECT_EQ(settings->coin, 1200);
    EXPECT_EQ(storedCoin(), 1200);
    EXPECT_EQ(label->getString(), "1.2K");
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(static_cast<eng::Label*>(find("RewardCoinView/lblGoldM"))->getString(), "+400");
    EXPECT_EQ(static_cast<eng::Label*>(find("RewardCoinView/lblModalCoinText"))->getString(),
              Localization::localize("RC_MESSAGE_VIDEO_INFO"));
    pressOk();
    // The popup came up already credited, so OK changes nothing.
    EXPECT_EQ(settings->coin, 1200);

    IMListener headless;  // no scene: credited, nothing shown
    headless.reward();
    // 1200 + 200, credited without a popup or a label.
    EXPECT_EQ(settings->coin, 1400);
    EXPECT_EQ(popups(), 0);

    // A marker the table left in the key (or nothing positive at all) never moves the chips.
    for (int marker : {-100, 0}) {
        // A reward of -100 or 0 must be dropped before it reaches the chips, the store or the
        // screen.
        store->setIntegerForKey("increasecoin", marker);
        listener.reward();
        EXPECT_EQ(settings->coin, 1400) << marker;
        EXPECT_EQ(storedCoin(), 1400) << marker;
        EXPECT_EQ(popups(), 0) << marker;
    }
}

TEST_F(RewardCoinTest, LevelUpLayoutInBothOrientations) {
    // The font shrinks with the number of digits: 70 for one, 60 for two, 50 for three.
    EXPECT_EQ(RewardCoinView::levelFontSize(9), 70.f);
    EXPECT_EQ(RewardCoinView::levelFontSize(10), 60.f);
    EXPECT_EQ(RewardCoinView::levelFontSize(100), 50.f);
    struct Case {
        // rx and ry are the corner that expected positions are measured from, zero in both cases.
        float w, h, rx, ry;
        bool landscape;
    } cases[] = {{960, 540, 0, 0, true}, {540, 960, 0, 0, false}};
    for (const Case& c : cases) {
        open(c.w, c.h);
        fill(2500, true);
        record->newLevel = true;
        record->level = 12;
        // Has to match the window opened above, since the layout follows this flag.
        record->landscape = c.landscape;
        record->show(scene);
        step();
        eng::Node* badge = find("RewardCoinView/imgmodalLevel");
        ASSERT_NE(badge, nullptr);
        // Landscape puts the badge at (240, 270), portrait at (270, 624).
        const eng::Vec2 expectBadge = c.landscape ? eng::Vec2(c.rx + 0.25f * c.w, c.ry + 0.5f * c.h)
                                                  : eng::Vec2(c.rx + 0.5f * c.w, c.ry + 0.65f * c.h);
        EXPECT_NEAR(badge->getPositionX(), expectBadge.x, 1e-3) << c.w;
        EXPECT_NEAR(badge->getPositionY(), expectBadge.y, 1e-3) << c.w;
        auto* level = static_cast<eng::Label*>(find("RewardCoinView/lblLevelM"));
        EXPECT_EQ(level->getFontSize(), 60.f);
        EXPECT_NEAR(level->getPositionX(), expectBadge.x - 10.f, 1e-3);
        eng::Node* gold = find("RewardCoinView/lblGoldM");
        eng::Node* coin = find("RewardCoinView/modalCoinCoin");
        // The coin picture is scaled to the height of the amount text, so h serves as its width in
        // the row below.
        const float h = gold->getBoundingBox().size.height;
        EXPECT_NEAR(coin->getBoundingBox().size.height, h, 1e-2);
        EXPECT_NEAR(gold->getPositionX(), coin->getPositionX() + h + 5.f, 1e-3);
        // The row is picture, gap of 5 and text. Its middle is the left edge plus half that width
        // and should be at 720 in landscape and 270 in portrait.
        const float rowMiddle = coin->getPositionX() + (h + 5.f + gold->getBoundingBox().size.width) / 2.f;
        EXPECT_NEAR(rowMiddle, c.landscape ? c.rx + 0.75f * c.w : c.rx + 0.5f * c.w, 1e-2);
        EXPECT_NEAR(find("RewardCoinView/btnOk")->getPositionY(), c.ry + 30.f, 1e-3);
        // Called with the popup still open, which is when it reports true.
        EXPECT_TRUE(RewardCoin::getInstance()->resize(scene));
    }
}

// The sparkles fall over a near-black backdrop: however the random spread falls, they start
// light and fade out by their alpha instead of darkening.
TEST_F(RewardCoinTest, SparklesStayLightAndFadeOut) {
    open(960, 540);
    fill(100, true);
    record->show(scene);
    step();
    for (const char* name : {"particles", "particlesTwo", "particlesThree"}) {
        // The cast gives null for a missing node as well as for one of another type, and the
        // assert catches both.
        auto* emitter = dynamic_cast<eng::ParticleSystem*>(find(std::string("RewardCoinView/") + name));
        ASSERT_NE(emitter, nullptr) << name;
        const eng::Color4F s = emitter->getStartColor(), sv = emitter->getStartColorVar();
        const eng::Color4F e = emitter->getEndColor(), ev = emitter->getEndColorVar();
        // Start value minus its spread is the darkest colour a particle can be born with.
        for (float darkest : {s.r - sv.r, s.g - sv.g, s.b - sv.b}) EXPECT_GE(darkest, 0.55f) << name;
        for (float darkest : {e.r - ev.r, e.g - ev.g, e.b - ev.b}) EXPECT_GE(darkest, 0.2f) << name;
        EXPECT_GE(s.a - sv.a, 0.9f) << name;
        // End alpha plus its spread is the most a particle can still show when it dies, so it must
        // be close to 0.
        EXPECT_LE(e.a + ev.a, 0.05f) << name;
    }
}

}  // namespace
