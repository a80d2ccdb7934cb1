/*
 * Drives the market screen from outside and checks what a purchase, a choice, a scroll or a way
 * out leaves behind on the screen, in the settings and in the key-value store. A test first sets
 * level, balance and owned items, then opens the market, and then taps or calls BuyItemFromMarket
 * and reads the result. The order matters where the tiles are built from those values. The
 * fixture's helpers look nodes up in the running scene at the time of the call, so they follow the
 * market when a test opens it again. A second fixture on top of the first fixes one player's state
 * and writes pictures of the same screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Operations.h"
#include "LobbyTest.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "lobby/MarketScene.h"
#include "support/GLTestContext.h"
#include "widgets/PlayerInfoLayer.h"

namespace {

using eng::testing::SceneQuery;

class MarketSceneTest : public LobbyTest {
protected:
    // As the menu, the profile and the options open it: its sheet first.
    void openMarket(float width = 960, float height = 540) {
        Operations::ImageFileAdd("market.plist");
        open("market", width, height);
    }
    // Gives null when no scene is running or when the running one has no market in it. The helpers
    // below use the result directly, so they may be called only while the market is the running
    // screen.
    MarketScene* market() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<MarketScene>("MarketScene") : nullptr;
    }
    // Null means that no purchase question is open, which is how the tests check that a tap asked
    // nothing.
    eng::Node* confirmation() const { return market()->getChildByName("ShowMessageView"); }
    eng::Node* messageBox() const { return market()->getChildByName("backgroundLayerMessage"); }
    // Tiles carry their item number as tag. A tile shows its text either in "caption" or in
    // "lockLabel", so a locked item yields its level text, such as "Level 75". The two bracketed
    // texts make a missing node show up as a failed comparison instead of a null access.
    std::string caption(int item) const {
        eng::Node* tile = market()->scrollView->getChildByTag(item);
        if (!tile) return "<no tile>";
        for (const char* name : {"caption", "lockLabel"})
            if (auto* label = tile->getChildByName<eng::Label>(name)) return label->getString();
        return "<no caption>";
    }
    // Needs an open question: the button is looked up inside the confirmation box.
    void answerYes() { tapOn(SceneQuery::find(market(), "ShowMessageView/btnOk")); }
    void answerNo() { tapOn(SceneQuery::find(market(), "ShowMessageView/btnCancelNo")); }
};

// What a tap on a tile does by the player's level, chips and ownership, and what YES charges.
TEST_F(MarketSceneTest, PurchaseRulesAndCharges) {
    // Bought means the question opens and YES charges. Chosen means the item was owned and goes
    // into use at once, without a question. NoChips brings the message box and the error sound,
    // Locked the error sound and a bouncing caption. Nothing means no sound, no box and no change.
    enum Outcome { Bought, Chosen, NoChips, Locked, Nothing };
    // Prices are single-precision values, so the large ones differ from the round product. For
    // frame 29, 350 x 10 x 30,000,000 is 105,000,000,000; floats of that size are 8192 apart, and
    // the nearest is 105,000,001,536. Card face 3 at 18,000,000,000 lies halfway between two
    // floats 2048 apart and rounds to the even one, 17,999,998,976. The expected balances subtract
    // these rounded prices from a double.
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
        // The old profile is destroyed before the new one is built. The assignment alone would
        // construct the new one while the old one still existed.
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        kv()->setIntegerForKey("USED_BEFORE", 0);
        settings->level = c.level;
        settings->storeCoin(c.chips);
        const char* key = c.category == 0 ? "framePa" : "cardFPa";
        // A null leaves the key absent, which is a different case from the empty text: with
        // nothing stored item 0 still counts as owned, while buying card face 1 on an empty text
        // gives "0100".
        if (c.owned) kv()->setStringForKey(key, c.owned);
        openMarket();
        // A newly opened market shows category 0, so only the card faces need a switch.
        if (c.category == 1) market()->showCatalogue(1);
        // Counted after the opening and the tab switch, so the differences below hold just the
        // sounds of the tap itself.
        const int clicks = sounds("sounds/click.mp3"), errors = sounds("sounds/error.mp3");

        market()->BuyItemFromMarket(c.item);
        step();
        EXPECT_EQ(confirmation() != nullptr, c.outcome == Bought);
        EXPECT_EQ(messageBox() != nullptr, c.outcome == NoChips);
        // The comparison's right side is the whole conditional: || binds tighter than ?:, so
        // either refusal expects one error sound and the other outcomes expect none.
        EXPECT_EQ(sounds("sounds/error.mp3") - errors, c.outcome == NoChips || c.outcome == Locked ? 1 : 0);
        EXPECT_EQ(sounds("sounds/click.mp3") - clicks, c.outcome == Bought || c.outcome == Chosen ? 1 : 0);
        if (c.outcome == Bought) {
            // pendingItem holds the item while the question waits for an answer, and goes back to
            // -1 once it has been answered.
            EXPECT_EQ(market()->pendingItem, c.item);
            answerYes();
            step();
            // Buying and using are two steps: the bought tile offers "Use It" and becomes "Active"
            // only after another tap.
            EXPECT_EQ(caption(c.item), "Use It");
            EXPECT_NE(lastEvent(c.category == 0 ? "BUY_FRAME" : "BUY_CARDFACE"), nullptr);
        }
        EXPECT_EQ(market()->pendingItem, -1);
        // Exact comparison of doubles is sound here: the balances are whole numbers far below
        // 2^53, so neither they nor their differences are rounded.
        EXPECT_EQ(settings->coin, c.chipsAfter);
        EXPECT_EQ(storedCoin(), c.chipsAfter);
        std::string ownedAfter = c.ownedAfter;
        // A purchase writes the text at full catalogue length, 32 for frames and 4 for card faces:
        // "11" is expected as "11" followed by thirty zeros. Without a purchase the text must stay
        // as it was stored, even a short one, so it is not padded then.
        if (c.outcome == Bought) ownedAfter.resize(c.category == 0 ? 32 : 4, '0');
        // With nothing stored and nothing bought the key must still be missing, so opening the
        // market or being refused may not write a default.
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
    openMarket();

    // A drag that starts on a tile scrolls the list and buys nothing; a tap asks.
    const eng::Vec2 at = market()->tiles[4]->convertToWorldSpace(eng::Vec2(75, 97));
    // The drag starts near the middle of the 150 x 195 tile, so the tile itself receives the touch
    // and has to give it up to the list once it moves.
    eng::testing::drag(at, at - eng::Vec2(200, 0));
    step(30);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_GT(market()->scrollView->getScrolledPercentHorizontal(), 0.f);
    // Brings tile 4 back to where it stood before the drag, so that the tap lands on it in view.
    market()->scrollView->jumpToLeft();
    tapOn(market()->tiles[4]);  // 50,000, in the first columns
    ASSERT_NE(confirmation(), nullptr);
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
    // One chip under the price of 50,000. The balance was enough when the question opened, so this
    // passes only if YES compares it with the price again.
    settings->storeCoin(49999);
    answerYes();
    EXPECT_EQ(settings->coin, 49999);
    EXPECT_EQ(kv()->getStringForKey("framePa", "<none>"), "<none>");
    EXPECT_EQ(messageBox(), nullptr);

    // The price is added on top so that 1,500,000 remains after the purchase, which the header
    // shortens to "1.5M".
    settings->storeCoin(1500000 + 50000);
    market()->BuyItemFromMarket(4);
    answerYes();
    EXPECT_EQ(PlayerInfoLayer::coinLabel(market())->getString(), "1.5M");
    step(10);
    ASSERT_NE(SceneQuery::find(market()->scrollView->getChildByTag(4), "light"), nullptr);
    // The light runs for 4 x 1.075 = 4.3 s, so the frames stepped here must add up to more than
    // that before it can be expected gone.
    step(300);  // four laps of 1.075 s
    EXPECT_EQ(SceneQuery::find(market()->scrollView->getChildByTag(4), "light"), nullptr);
    // Event labels count items from one, so item 4 is logged as 0005.
    EXPECT_EQ(lastEvent("BUY_FRAME")->label, "_FRAME_0005");
}

// Tile sizes, the list's length and the scroll view by display size.
TEST_F(MarketSceneTest, LayoutByDisplay) {
    // The 32 frames fill two rows in landscape and two columns in portrait, hence 16 steps along
    // the scroll direction. In the first row a tile is shown 150 x 0.85 = 127.5 wide, and 16 x
    // (127.5 + 19) = 2344. In the second, 16 x (195 + 80) = 4400. In landscape the view gives up
    // 60 at either side, 960 - 120 = 840, while in portrait it takes the full width.
    struct Case {
        float w, h;
        float tileW, tileH, scale;  // the tile's own size and the scale it is shown at
        float viewW, viewX;
        int length;
    } cases[] = {
        {960, 540, 150, 195, 0.85f, 840, 60, 2344},    // 16 columns of 127.5 + 2 x 9.5
        {540, 960, 150, 195, 1.f, 540, 0, 4400},       // 16 rows of 195 + 80
        {1244, 700, 200, 260, 0.85f, 1124, 60, 3552},  // a shorter side of 700 widens the tiles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)));
        openMarket(c.w, c.h);
        const eng::ui::Widget* tile = market()->tiles.front();
        EXPECT_FLOAT_EQ(tile->getContentSize().width, c.tileW);
        EXPECT_FLOAT_EQ(tile->getContentSize().height, c.tileH);
        EXPECT_FLOAT_EQ(tile->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(market()->scrollView->getContentSize().width, c.viewW);
        EXPECT_FLOAT_EQ(market()->scrollView->getPosition().x, c.viewX);
        EXPECT_EQ(market()->scrollLength, c.length);
        // The arrows belong to the sideways list, so the portrait layout hides the left one.
        EXPECT_EQ(market()->leftArrow->isVisible(), c.w > c.h);
    }
    openMarket(540, 960);
    // The two columns are symmetric about the middle: 155 and 385 average 270, half of 540. They
    // are 230 apart, a tile of 150 and a gap of 80.
    EXPECT_FLOAT_EQ(market()->tiles[0]->getPosition().x, 155);
    EXPECT_FLOAT_EQ(market()->tiles[1]->getPosition().x, 385);
}

// Every tile lies inside the scrolled content after any tab tap, in either orientation: the
// list's length is measured on the tiles at the size they are shown at.
TEST_F(MarketSceneTest, EveryTileCanBeScrolledIntoViewAfterATabTap) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}, std::pair{1244.f, 700.f}}) {
        openMarket(w, h);
        // The frames tab comes twice on purpose: first it rebuilds the list from the card faces,
        // then it is tapped while the frames are already shown. Both ways must give a correct list
        // length.
        for (eng::Node* tab : {market()->cardFacesTab, market()->framesTab, market()->framesTab}) {
            SCOPED_TRACE(std::to_string(int(w)) + "x" + std::to_string(int(h)) +
                         (tab == market()->framesTab ? " frames" : " card faces"));
            tapOn(tab);
            step(15);
            eng::ui::ScrollView* view = market()->scrollView;
            const eng::Size inner = view->getInnerContainerSize();
            for (const eng::ui::Widget* tile : market()->tiles) {
                const eng::Rect box = tile->getBoundingBox();
                // The half unit in these four checks is slack for float rounding in positions and
                // scaled sizes.
                EXPECT_LE(box.getMaxX(), inner.width + 0.5f) << "tile " << tile->getTag();
                EXPECT_GE(box.getMinX(), -0.5f) << "tile " << tile->getTag();
                EXPECT_GE(box.getMinY(), -0.5f) << "tile " << tile->getTag();
                EXPECT_LE(box.getMaxY(), inner.height + 0.5f) << "tile " << tile->getTag();
            }
            EXPECT_EQ(view->getScrolledPercentHorizontal(), 0.f) << "a tab starts at the list's beginning";
        }
    }
    // At the far end the last column is in full view and the right arrow dims.
    openMarket();
    tapOn(market()->framesTab);
    market()->scrollView->jumpToRight();
    // Called directly after the jump so that the arrow opacities read below belong to the new
    // scroll position.
    market()->arrangeScrollButtonsEnabled();
    const eng::Node* view = market()->scrollView;
    const eng::Rect last = market()->tiles.back()->getBoundingBox();
    // The tile and the view live in different coordinate systems, so both right edges are
    // converted to world space before they are compared.
    const eng::Vec2 right =
        market()->tiles.back()->getParent()->convertToWorldSpace(eng::Vec2(last.getMaxX(), last.getMidY()));
    EXPECT_LE(right.x, view->convertToWorldSpace(eng::Vec2(view->getContentSize().width, 0)).x + 0.5f);
    // An opacity of 75 marks an arrow with nothing left to scroll in its direction, 255 one that
    // can still move the list.
    EXPECT_EQ(market()->rightArrow->getOpacity(), 75);
    EXPECT_EQ(market()->leftArrow->getOpacity(), 255);
}

TEST_F(MarketSceneTest, ArrowsScrollAQuarterAndDimAtTheEnds) {
    openMarket();
    EXPECT_EQ(market()->leftArrow->getOpacity(), 75);
    EXPECT_EQ(market()->rightArrow->getOpacity(), 255);
    // Five taps for four quarters: the last one is made at the end of the list and must leave it
    // at 100. The frames stepped after each tap let the scroll come to rest before it is measured.
    for (float expected : {25.f, 50.f, 75.f, 100.f, 100.f}) {
        tapOn(market()->rightArrow);
        step(40);
        EXPECT_NEAR(market()->scrollView->getScrolledPercentHorizontal(), expected, 0.5f);
    }
    EXPECT_EQ(market()->rightArrow->getOpacity(), 75);
    tapOn(market()->leftArrow);
    step(40);
    EXPECT_NEAR(market()->scrollView->getScrolledPercentHorizontal(), 75.f, 0.5f);
    EXPECT_EQ(market()->rightArrow->getOpacity(), 255);
    EXPECT_EQ(market()->leftArrow->getOpacity(), 255);
}

// A stored choice outside the catalogue counts as none: no tile is in use and every owned item,
// item 0 too, can be chosen.
TEST_F(MarketSceneTest, AChoiceOutsideTheCatalogueCountsAsNone) {
    for (int outside : {-1, 32, 1000}) {
        SCOPED_TRACE(outside);
        settings->frameIndex = outside;
        // 32 is the first index past the frames, but the card faces end at 3, so their matching
        // edge is 4. The other two values lie outside both catalogues.
        settings->cardFaceIndex = outside == 32 ? 4 : outside;
        openMarket();
        // The frames come last because the checks after this loop read and tap frames.
        for (int category : {1, 0}) {
            market()->showCatalogue(category);
            EXPECT_EQ(market()->chosenIndex(), -1);
            for (int i = 0; i < market()->itemCount; ++i) EXPECT_NE(caption(i), "Active") << i;
        }
        EXPECT_EQ(caption(0), "Use It");
        const int clicks = sounds("sounds/click.mp3");
        // With frame 0 in use this tap would do nothing, as the purchase rules show. Here no frame
        // is in use, so the same tap must click, choose it and store it.
        market()->BuyItemFromMarket(0);
        EXPECT_EQ(sounds("sounds/click.mp3") - clicks, 1);
        EXPECT_EQ(settings->frameIndex, 0);
        EXPECT_EQ(stored("frame"), 0);
        EXPECT_EQ(caption(0), "Active");
    }
}

TEST_F(MarketSceneTest, ChoosingSwapsTheLooksAndTheHeaderFrame) {
    settings->level = 30;
    // Frames 0 to 2 are owned and frame 3 is not, so its tile shows a price. The text is shorter
    // than the catalogue, and the missing places count as not owned.
    kv()->setStringForKey("framePa", "1110");
    openMarket();
    EXPECT_EQ(caption(0), "Active");
    EXPECT_EQ(caption(1), "Use It");
    EXPECT_EQ(caption(3), "21K");
    market()->BuyItemFromMarket(2);
    EXPECT_EQ(caption(0), "Use It");
    EXPECT_EQ(caption(2), "Active");
    EXPECT_EQ(settings->frameIndex, 2);
    EXPECT_EQ(stored("frame"), 2);
    EXPECT_EQ(lastEvent("SELECT_FRAME")->label, "_FRAME_0003");
    auto* bar = static_cast<eng::Sprite*>(market()->scrollView->getChildByTag(2)->getChildByName("imgBottom"));
    EXPECT_EQ(bar->getSpriteFrameName(), "market_button_selected.png");
    // Looked up on the market itself and not in the list: the frame around the player's picture in
    // the header must change together with the tile.
    auto* headerFrame = static_cast<eng::Sprite*>(market()->getChildByName("imgProfileBackground"));
    ASSERT_NE(headerFrame, nullptr);
    EXPECT_EQ(headerFrame->getSpriteFrameName(), "frame_2.png");

    // Card faces have an index of their own, so face 0 is still active after the frame was
    // changed. At level 30 face 1, which needs 25, shows its price, and face 2, which needs 75,
    // shows its level.
    market()->showCatalogue(1);
    EXPECT_EQ(caption(0), "Active");
    EXPECT_EQ(caption(1), "25M");
    EXPECT_EQ(caption(2), "Level 75");
}

// Bought items and the choices survive closing the game: the store is opened again from its
// file and the profile read anew.
TEST_F(MarketSceneTest, OwnershipSurvivesARestart) {
    const std::string file = dataDir() + "restart.sqlite";
    // The store must be on a file before the settings are built anew, so that what the market
    // saves goes where the second opening can find it.
    ASSERT_TRUE(eng::KeyValueStore::openAt(file));
    delete settings;
    settings = new Settings();
    settings->level = 30;
    settings->storeCoin(3e7);
    openMarket();
    market()->BuyItemFromMarket(7);  // 20 x 10 x 2000 = 400,000
    answerYes();
    // The item is owned by now, so this second call puts it in use instead of asking.
    market()->BuyItemFromMarket(7);
    market()->showCatalogue(1);
    market()->BuyItemFromMarket(1);  // 25,000,000
    answerYes();
    market()->BuyItemFromMarket(1);

    // Same order as a real restart: the running screen goes first, then the store is opened again
    // from the file, and last the settings are built from it.
    eng::Director::getInstance()->reset();
    ASSERT_TRUE(eng::KeyValueStore::openAt(file));
    delete settings;
    settings = new Settings();
    EXPECT_EQ(settings->coin, 3e7 - 400000 - 25000000);
    EXPECT_EQ(settings->frameIndex, 7);
    EXPECT_EQ(settings->cardFaceIndex, 1);
    // The level was assigned straight to a field of the deleted object, so the new one gets it
    // again.
    settings->level = 30;
    openMarket();
    // One character per frame: the '1's stand at position 0, owned from the start, and at position
    // 7, the frame just bought.
    EXPECT_EQ(market()->frameOwnership, "10000001000000000000000000000000");
    EXPECT_EQ(caption(7), "Active");
    EXPECT_EQ(caption(0), "Use It");
    market()->showCatalogue(1);
    EXPECT_EQ(caption(1), "Active");
    EXPECT_EQ(caption(0), "Use It");
}

TEST_F(MarketSceneTest, TheShortChipsBox) {
    settings->level = 5;
    settings->storeCoin(5000);
    openMarket();
    // Set before the tap because the box decides on its watch button when it opens.
    videoAvailable(false);
    market()->BuyItemFromMarket(2);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(SceneQuery::find(messageBox(), "btnWatch"), nullptr) << "no video, no watch button";
    EXPECT_EQ(lastEvent("COIN_NOT_ENOUGH")->label, "_ROOM_0003");

    // While it is open nothing else of the screen answers.
    tapOn(market()->closeButton);
    tapOn(market()->framesTab);
    tapOn(market()->tiles[1]);  // frame 1, for sale at 1,000, would ask
    step();
    EXPECT_EQ(runningScreen(), "MarketScene");
    EXPECT_EQ(confirmation(), nullptr);
    // Called with a null touch and a null event, so with the box open the answer must come without
    // using either. False leaves the touch unclaimed.
    EXPECT_FALSE(market()->onTouchBegan(nullptr, nullptr));
    EXPECT_EQ(market()->category, 0) << "the tab did not rebuild the list";

    eng::testing::pressBack();
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(runningScreen(), "MarketScene");
    EXPECT_NE(lastEvent("MESSAGE_CLICKED_BACKBUTTON"), nullptr);

    market()->BuyItemFromMarket(2);
    tapOn(SceneQuery::find(messageBox(), "btnOk"));
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_NE(lastEvent("MESSAGE_CLICKED"), nullptr);

    videoAvailable(true);
    market()->BuyItemFromMarket(2);
    ASSERT_NE(SceneQuery::find(messageBox(), "btnWatch"), nullptr);
    // Availability counts twice, when the box is built and when its button is pressed. The button
    // is already there, so this reaches the second check: the box closes and the missing video is
    // logged.
    videoAvailable(false);  // gone by the time the button is pressed
    tapOn(SceneQuery::find(messageBox(), "btnWatch"));
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_NE(lastEvent("COIN_NOT_ENOUGH_WATCHAD_NOREWARDEDAD"), nullptr);

    // Turned with the box open: laid out again for the new shorter side.
    videoAvailable(true);
    market()->BuyItemFromMarket(2);
    eng::Director::getInstance()->setFrameSize(eng::Size(540, 960));
    eng::Director::getInstance()->setDesignResolutionSize(540, 960);
    // Both sizes are changed before this call, since the new layout is computed from them. The
    // panel follows the shorter side, 0.9 x 540 = 486 by 0.6 x 540 = 324, while the layer behind
    // it covers the new full height.
    market()->applicationHasNewRotation();
    step(15);
    EXPECT_FLOAT_EQ(market()->messagePanel->getContentSize().width, 0.9f * 540);
    EXPECT_FLOAT_EQ(market()->messagePanel->getContentSize().height, 0.6f * 540);
    EXPECT_FLOAT_EQ(market()->messageLayer->getContentSize().height, 960);
}

TEST_F(MarketSceneTest, WaysOut) {
    // The key is the entry that the way out must write in the store, or null where none is
    // checked.
    struct Case {
        const char* what;
        const char* screen;
        const char* key;
    } cases[] = {
        {"close", "MainMenuScene", nullptr},
        {"back", "MainMenuScene", nullptr},
        {"avatar", "ProfileScene", "profileScreen"},
        {"profile", "ProfileScene", "profileScreen"},
        {"settings", "SettingsScene", "settingsScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both entries start at 1, so the 6 expected below can come only from the tap in this
        // round and not from an earlier one.
        kv()->setIntegerForKey("profileScreen", 1);
        kv()->setIntegerForKey("settingsScreen", 1);
        openMarket();
        const std::string what = c.what;
        if (what == "close")
            tapOn(market()->closeButton);
        else if (what == "back")
            eng::testing::pressBack();
        else if (what == "avatar")
            tapOn(PlayerInfoLayer::profileImage(market()));
        else if (what == "profile")
            tapOn(market()->profileButton);
        else
            tapOn(market()->settingsButton);
        step();
        EXPECT_EQ(runningScreen(), c.screen);
        if (c.key) {
            EXPECT_EQ(stored(c.key), 6);
        }
    }
}

// The balance, in the profile and in the store, through purchases and the market's free chips.
TEST_F(MarketSceneTest, ChipLedger) {
    scriptDraws();  // free chips at their lowest draw: 50 below level 5, 100 from it
    // Captures nothing, so it relies on settings and storedCoin() being reachable without the
    // fixture object. It compares both copies of the balance, because a change that reached just
    // one would be lost or would reappear at the next start.
    auto expectChips = [](double chips, const char* after) {
        EXPECT_EQ(settings->coin, chips) << after;
        EXPECT_EQ(storedCoin(), chips) << after;
    };
    // Needs the short-chips box open with a video on offer. The callbacks are raised in the given
    // order, and the frames after them let the grant or the cancellation take effect before the
    // balance is read.
    auto watch = [this](const std::vector<std::string>& callbacks) {
        tapOn(SceneQuery::find(messageBox(), "btnWatch"));
        raise(callbacks);
        step(70);
    };
    // 40 chips short of frame 1. The grant of 50 makes 1010, enough for the price of 1000, which
    // leaves the 10 that the next steps start from.
    settings->storeCoin(960);
    openMarket();
    videoAvailable(true);
    market()->BuyItemFromMarket(1);
    watch({"rewardedOnReward", "rewardedOnDismiss"});
    expectChips(1010, "free chips for a video");
    EXPECT_NE(lastEvent("COIN_NOT_ENOUGH_WATCHAD_COMPLETED"), nullptr);
    eng::testing::pressBack();  // the reward popup, already credited
    expectChips(1010, "the reward popup's OK");

    market()->BuyItemFromMarket(1);
    answerNo();
    expectChips(1010, "a purchase answered NO");
    market()->BuyItemFromMarket(1);
    answerYes();
    expectChips(10, "frame 1 bought");
    market()->BuyItemFromMarket(1);
    expectChips(10, "frame 1 put in use");

    // Level 5 changes two things: frame 2 is no longer locked, so tapping it leads to the chips
    // box, and a grant rises from 50 to 100.
    settings->level = 5;
    openMarket();
    market()->BuyItemFromMarket(2);
    watch({"rewardedOnDismiss"});
    expectChips(10, "a video closed early");
    EXPECT_NE(lastEvent("COIN_NOT_ENOUGH_WATCHAD_CANCELED"), nullptr);

    market()->BuyItemFromMarket(2);
    watch({"rewardedOnReward", "rewardedOnReward", "rewardedOnDismiss"});
    expectChips(110, "two reward reports, one grant");
    eng::testing::pressBack();

    market()->BuyItemFromMarket(2);
    // Written out instead of calling watch(), because the tap on close has to fall between the
    // callbacks and the frames that would process them. 110 + 100 = 210 must still arrive.
    tapOn(SceneQuery::find(messageBox(), "btnWatch"));
    raise({"rewardedOnReward", "rewardedOnDismiss"});
    tapOn(market()->closeButton);
    step(70);
    EXPECT_EQ(runningScreen(), "MainMenuScene");
    expectChips(210, "a video watched to its end, granted after the market was left");
}

// The face chosen in the market is the one the next table deals, whichever faces were dealt
// before it.
TEST_F(MarketSceneTest, TheChosenFaceIsDealtAtTheNextTable) {
    settings->level = 200;
    kv()->setStringForKey("cardFPa", "1111");
    // The sequence returns to a face used before and ends with the same face twice, so a card
    // texture kept from an earlier table would show. All four faces are owned, so a tap chooses
    // without a question.
    for (int face : {2, 0, 2, 3, 3}) {
        SCOPED_TRACE(face);
        openMarket();
        market()->showCatalogue(1);
        market()->BuyItemFromMarket(face);
        EXPECT_EQ(settings->cardFaceIndex, face);
        tapOn(market()->closeButton);
        step();
        // The menu's way to the table: the table's sheets, then the table.
        Operations::ImageFileAdd("game-1.plist");
        ASSERT_TRUE(ScreenCatalogue::open("table"));
        step(120);
        const eng::Sprite* front = nullptr;
        // A std::function, so that the lambda can call itself. It walks depth first and stops
        // descending once a card front is found.
        std::function<void(eng::Node*)> look = [&](eng::Node* node) {
            auto* sprite = dynamic_cast<eng::Sprite*>(node);
            if (sprite && sprite->getSpriteFrameName() == "Front_card_default.png") front = sprite;
            for (eng::Node* child : node->getChildren())
                if (!front) look(child);
        };
        look(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(front, nullptr) << "no card on the table";
        // The files count from one: face 2 is drawn from "cards_3.png". The sprite frame name is
        // the same for each face, so only the texture's path tells them apart.
        const std::string sheet = "cards_" + std::to_string(face + 1) + ".png";
        EXPECT_NE(front->getTexture()->getPath().find(sheet), std::string::npos) << front->getTexture()->getPath();
        Operations::ImageFileRemove("main.plist", nullptr);
        Operations::ImageFileAdd("main.plist");
    }
}

// Both catalogues in both orientations, drawn offscreen and written under the build directory
// for a look by hand: a player at level 30 owning a few frames, one of them in use.
class MarketScreenshot : public MarketSceneTest {
protected:
    // The base set-up goes first because the lines below fill the settings and the store that it
    // provides. The values are picked to bring different tiles into one picture: frame 3 in use,
    // frames 0 and 1 owned, frame 2 not owned, and card face 2 locked at level 30.
    void SetUp() override {
        MarketSceneTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        settings->playerName = "Player";
        settings->level = 30;
        settings->storeCoin(2500000);
        settings->frameIndex = 3;
        kv()->setStringForKey("framePa", "1101");
        kv()->setStringForKey("cardFPa", "1100");
    }
};

TEST_F(MarketScreenshot, BothCataloguesInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        for (int category : {0, 1}) {
            openMarket(w, h);
            if (category == 1) tapOn(market()->cardFacesTab);
            // Thirty frames of 1/30 s let one second pass, so opening animations can settle before
            // the capture.
            step(30, 1.f / 30.f);
            const eng::Image image =
                eng::RenderTexture::captureNode(eng::Director::getInstance()->getRunningScene(), 1.f);
            const std::string name = std::string("market-") + (category == 0 ? "frames-" : "cardfaces-") +
                                     std::to_string(int(w)) + "x" + std::to_string(int(h));
            image.savePNG(testsupport::GLTestContext::screenshotFile(name));
            // The capture is made at scale 1, so one design unit becomes one pixel.
            EXPECT_EQ(image.width, static_cast<int>(w)) << name;
        }
        // The short-chips box with its video offer.
        settings->storeCoin(100);
        // Opened again so that the screen starts from the lowered balance. Frame 2 is unlocked but
        // not owned, and 100 chips do not pay for it, so the tap below brings up the box.
        openMarket(w, h);
        videoAvailable(true);
        market()->BuyItemFromMarket(2);
        step(30, 1.f / 30.f);
        eng::RenderTexture::captureNode(eng::Director::getInstance()->getRunningScene(), 1.f)
            .savePNG(testsupport::GLTestContext::screenshotFile("market-short-chips-" + std::to_string(int(w)) + "x" +
                                                                std::to_string(int(h))));
        // Puts the balance back for the catalogue pictures of the next orientation.
        settings->storeCoin(2500000);
    }
}

}  // namespace
