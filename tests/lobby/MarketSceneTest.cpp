#include <gtest/gtest.h>

#include <string>

#include "LobbyTest.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "lobby/MarketScene.h"
#include "widgets/PlayerInfoLayer.h"

namespace {

using eng::testing::SceneQuery;

class MarketSceneTest : public LobbyTest {
protected:
    MarketScene* market() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<MarketScene>("MarketScene") : nullptr;
    }
    eng::Node* confirmation() const { return market()->getChildByName("ShowMessageView"); }
    eng::Node* messageBox() const { return market()->getChildByName("backgroundLayerMessage"); }
    std::string caption(int item) const {
        eng::Node* tile = market()->scrollView->getChildByTag(item);
        if (!tile) return "<no tile>";
        for (const char* name : {"caption", "lockLabel"})
            if (auto* label = tile->getChildByName<eng::Label>(name)) return label->getString();
        return "<no caption>";
    }
    void answerYes() { tapOn(SceneQuery::find(market(), "ShowMessageView/btnOk")); }
    void answerNo() { tapOn(SceneQuery::find(market(), "ShowMessageView/btnCancelNo")); }
};

// What a tap on a tile does by the player's level, chips and ownership, and what YES charges.
TEST_F(MarketSceneTest, PurchaseRulesAndCharges) {
    enum Outcome { Bought, Chosen, NoChips, Locked, Nothing };
    struct Case {
        const char* what;
        int category;
        int item;
        int level;
        double chips;
        const char* owned;  // the stored ownership text, or null for none stored
        Outcome outcome;
        double chipsAfter;
        const char* ownedAfter;  // after a purchase: padded with '0' to the catalogue's length
    } cases[] = {
        {"frame 1, exactly its price", 0, 1, 1, 1000, nullptr, Bought, 0, "11"},
        {"frame 1, one chip more", 0, 1, 1, 1001, nullptr, Bought, 1, "11"},
        {"frame 1, one chip short", 0, 1, 1, 999, nullptr, NoChips, 999, "1"},
        {"frame 1, a new player's 200", 0, 1, 1, 200, nullptr, NoChips, 200, "1"},
        {"frame 2 one level early", 0, 2, 4, 1e12, nullptr, Locked, 1e12, "1"},
        {"frame 29 needs 350, not 300", 0, 29, 349, 1e12, nullptr, Locked, 1e12, "1"},
        // (level x 10) x base in single precision: the nearest floats of the products.
        {"frame 29 at its level", 0, 29, 350, 2e11, nullptr, Bought, 2e11 - 105000001536.0,
         "100000000000000000000000000001"},
        {"frame 31, the dearest", 0, 31, 300, 149999992832.0, nullptr, Bought, 0, "10000000000000000000000000000001"},
        {"frame 10", 0, 10, 35, 5e6, nullptr, Bought, 5e6 - 3500000, "10000000001"},
        {"frame 3, already owned", 0, 3, 50, 10, "1001", Chosen, 10, "1001"},
        {"frame 0, in use", 0, 0, 1, 5000, nullptr, Nothing, 5000, "1"},
        {"card face 1", 1, 1, 25, 3e7, nullptr, Bought, 5e6, "1100"},
        {"card face 3, held as a float", 1, 3, 110, 2e10, nullptr, Bought, 2e10 - 17999998976.0, "1001"},
        {"card face 2, short", 1, 2, 75, 1999999999, nullptr, NoChips, 1999999999, "1000"},
        {"card face 2, owned", 1, 2, 75, 0, "1010", Chosen, 0, "1010"},
        // A stored text shorter than the catalogue or with other characters: only '1' owns.
        {"short text, past its end", 0, 5, 20, 1e6, "11", Bought, 1e6 - 96000, "110001"},
        {"stray character", 0, 1, 20, 1e6, "1x1", Bought, 1e6 - 1000, "111"},
        {"stray character keeps others", 0, 2, 20, 1e6, "1x1", Chosen, 1e6, "1x1"},
        {"empty text", 1, 1, 30, 3e7, "", Bought, 5e6, "0100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        kv()->setIntegerForKey("USED_BEFORE", 0);
        settings->level = c.level;
        settings->storeCoin(c.chips);
        const char* key = c.category == 0 ? "framePa" : "cardFPa";
        if (c.owned) kv()->setStringForKey(key, c.owned);
        open("market");
        if (c.category == 1) market()->showCatalogue(1);
        const int clicks = sounds("sounds/click.mp3"), errors = sounds("sounds/error.mp3");

        market()->BuyItemFromMarket(c.item);
        step();
        EXPECT_EQ(confirmation() != nullptr, c.outcome == Bought);
        EXPECT_EQ(messageBox() != nullptr, c.outcome == NoChips);
        EXPECT_EQ(sounds("sounds/error.mp3") - errors, c.outcome == NoChips || c.outcome == Locked ? 1 : 0);
        EXPECT_EQ(sounds("sounds/click.mp3") - clicks, c.outcome == Bought || c.outcome == Chosen ? 1 : 0);
        if (c.outcome == Bought) {
            EXPECT_EQ(market()->pendingItem, c.item);
            answerYes();
            step();
            EXPECT_EQ(caption(c.item), "Use It");
            EXPECT_NE(lastEvent(c.category == 0 ? "BUY_FRAME" : "BUY_CARDFACE"), nullptr);
        }
        EXPECT_EQ(market()->pendingItem, -1);
        EXPECT_EQ(settings->coin, c.chipsAfter);
        EXPECT_EQ(storedCoin(), c.chipsAfter);
        std::string ownedAfter = c.ownedAfter;
        if (c.outcome == Bought) ownedAfter.resize(c.category == 0 ? 32 : 4, '0');
        EXPECT_EQ(kv()->getStringForKey(key, "<none>"), c.owned || c.outcome == Bought ? ownedAfter : "<none>");
        const int inUse = c.category == 0 ? settings->frameIndex : settings->cardFaceIndex;
        EXPECT_EQ(inUse, c.outcome == Chosen ? c.item : 0) << "a purchase does not put the item in use";
        if (c.outcome == Locked) {
            const eng::Node* lock = SceneQuery::find(market()->scrollView->getChildByTag(c.item), "lockLabel");
            EXPECT_GT(lock->getNumberOfRunningActions(), 0u) << "the level caption bounces";
        }
    }
}

TEST_F(MarketSceneTest, ConfirmationAnswers) {
    settings->level = 10;
    settings->storeCoin(50000);
    open("market");

    market()->BuyItemFromMarket(4);  // 50,000
    answerNo();
    EXPECT_EQ(settings->coin, 50000);
    EXPECT_EQ(market()->pendingItem, -1);

    market()->BuyItemFromMarket(4);
    eng::testing::pressBack();  // the box answers NO; the market stays
    EXPECT_EQ(runningScreen(), "MarketScene");
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(market()->pendingItem, -1);

    // The balance fell under the price while the question was open: nothing is bought, no box.
    market()->BuyItemFromMarket(4);
    settings->storeCoin(49999);
    answerYes();
    EXPECT_EQ(settings->coin, 49999);
    EXPECT_EQ(kv()->getStringForKey("framePa", "<none>"), "<none>");
    EXPECT_EQ(messageBox(), nullptr);

    settings->storeCoin(1500000 + 50000);
    market()->BuyItemFromMarket(4);
    answerYes();
    EXPECT_EQ(PlayerInfoLayer::coinLabel(market())->getString(), "1.5M");
    step(10);
    ASSERT_NE(SceneQuery::find(market()->scrollView->getChildByTag(4), "light"), nullptr);
    step(300);  // four laps of 1.075 s
    EXPECT_EQ(SceneQuery::find(market()->scrollView->getChildByTag(4), "light"), nullptr);
    EXPECT_EQ(lastEvent("BUY_FRAME")->label, "_FRAME_0005");
}

}  // namespace
