// The review of the tricks played in the deal: the free review of a match, the video that pays for
// later ones with the question before the first video ever, the popup's strip and arrows, and the
// popup over a turn of the screen, the back key and touches on the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "AdTableScene.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "cards/Round.h"
#include "cards/Shuffler.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "host/HostBridge.h"
#include "host/ScriptedAdHost.h"
#include "table/GameSceneVexo.h"
#include "table/PlayedCardsLayer.h"
#include "table/PlayedCardsLayerView.h"
#include "widgets/ShowMessage.h"
#include "widgets/ShowMessageView.h"

namespace {

using eng::testing::SceneQuery;

// Fixture for the tests on a real table. They reach a chosen state by writing table->watchSeeLeft,
// the store keys and the ad host's answers directly, then press a button and read what the popup,
// the event log and the recorded host calls show.
class ReviewTest : public AdTableScene {
protected:
    void SetUp() override {
        AdTableScene::SetUp();
        // Showing a video is answered in every test here, but whether one is available is left
        // open. A test that needs a video has to call videoAvailable(true) itself.
        ads->provide("AdMostAdsManager", "showRewardedAd", "()V");
    }
    void TearDown() override {
        // The message singleton outlives a test, and one test ends with its question still open.
        // Clearing the listener before the base tear-down keeps it from pointing at a table that
        // is being taken down.
        ShowMessage::getInstance()->listener = nullptr;
        AdTableScene::TearDown();
    }
    // For no video the method is taken away from the host instead of answering false, so the table
    // has to treat a missing answer like a no.
    void videoAvailable(bool available) {
        if (available)
            ads->provide("AdMostAdsManager", "isRewardedAdAvailable", "()Z", true);
        else
            ads->remove("AdMostAdsManager", "isRewardedAdAvailable");
    }
    // The human's turn with at least `tricks` finished tricks of the deal.
    void reachTurnAfter(std::size_t tricks) {
        // The ASSERT macros return from the function they stand in, so this helper must be void. A
        // failure ends the helper, not the test that called it.
        ASSERT_NE(openTable(), nullptr);
        // `rounds` holds one Round for each finished trick, while the trick still being played
        // lies in `trick`. Both conditions are needed, because a trick can end with a computer
        // player to lead.
        ASSERT_TRUE(playUntil([&] { return table->hearts->game->rounds.size() >= tricks && humanToPlay(); }));
    }
    // The cast cuts the fraction off and the added frame makes up for it, so at least the asked
    // time passes: a quotient of 17.4 becomes 18 frames. Tests that check something just before a
    // deadline must leave room for that extra frame.
    void wait(float seconds) { step(static_cast<int>(seconds / frameTime) + 1, frameTime); }
    // Looked up afresh on each call and null when no review is open, so comparing it with nullptr
    // is how the tests ask whether the popup is there. A pointer kept from an earlier call is not
    // valid once that popup has closed.
    PlayedCardsLayerView* view() const { return dynamic_cast<PlayedCardsLayerView*>(table->playedCardsView()); }
    eng::Node* messageBox() const { return table->getScene()->getChildByName("ShowMessageView"); }
    std::size_t videosAsked() const { return ads->callsOf("showRewardedAd").size(); }
};

TEST_F(ReviewTest, TheFirstPressOfAMatchIsTheFreeReview) {
    reachTurnAfter(1);
    ASSERT_TRUE(table->reviewItem->isVisible());
    EXPECT_FALSE(table->reviewWatchItem->isVisible());
    // This press goes through synthetic input, so it covers the menu item's hit area and callback
    // too. Several other tests call showAdForPlayedCards directly and start behind that step.
    eng::testing::tap(SceneQuery::centreOf(table->reviewItem));
    step();
    ASSERT_NE(view(), nullptr) << "the button opens the review";
    EXPECT_EQ(view()->getParent(), table->getScene());
    EXPECT_EQ(view()->getLocalZOrder(), 4);
    EXPECT_EQ(count("SHOWPLAYEDCARDS_FREE"), 1);
    EXPECT_EQ(table->watchSeeLeft, 0);
    EXPECT_FALSE(table->reviewItem->isVisible());
    EXPECT_FALSE(table->reviewWatchItem->isVisible()) << "the video buttons come a moment later";
    // The buttons are due 0.2 s after the review opens, so 0.25 s is just past that moment, and
    // the checks above ran before it.
    wait(0.25f);
    EXPECT_TRUE(table->reviewWatchItem->isVisible());
    EXPECT_TRUE(table->reviewWatchBackItem->isVisible());
    EXPECT_EQ(videosAsked(), 0u);
    wait(0.1f);  // slid in
    eng::testing::tap(SceneQuery::centreOf(SceneQuery::find(view(), "btnOk")));
    step();
    EXPECT_EQ(view(), nullptr) << "the close button";
}

TEST_F(ReviewTest, TheQuestionBeforeTheFirstVideoComesUntilItIsAnsweredYes) {
    reachTurnAfter(1);
    videoAvailable(true);
    // With no free review left, a press has to take the way through the video.
    table->watchSeeLeft = 0;
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    // A starting value that shows any change: it must still read 200 after a NO, and it reads -100
    // once the answer is YES.
    store->setIntegerForKey("increasecoin", 200);
    // Two refusals in a row show that a NO leaves nothing behind that would silence the question
    // at the next press.
    for (int press = 0; press < 2; ++press) {
        table->showAdForPlayedCards(table->reviewWatchItem);
        step();
        ASSERT_NE(messageBox(), nullptr) << "press " << press;
        EXPECT_EQ(videosAsked(), 0u);
        // The back key answers NO and goes no further than the box.
        eng::testing::pressKey(eng::KeyCode::BACK);
        step();
        EXPECT_EQ(messageBox(), nullptr);
        EXPECT_FALSE(table->exitConfirmOpen);
        EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::None);
        EXPECT_EQ(store->getIntegerForKey("increasecoin", 0), 200);
        // The fallback 1 equals the expected value, so a key that was not written passes as well
        // as a stored 1. What must not be there is the 0 that turns the question off.
        EXPECT_EQ(store->getIntegerForKey("PLAYEDCARDS_WATCHED_BEFORE", 1), 1);
    }
    table->showAdForPlayedCards(table->reviewWatchItem);
    step();
    auto* box = dynamic_cast<ShowMessageView*>(messageBox());
    ASSERT_NE(box, nullptr);
    eng::testing::tap(SceneQuery::centreOf(box->okButton));
    step();
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS_FIRSTTIME"), 1);
    EXPECT_EQ(videosAsked(), 1u);
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::ShowPlayedCards);
    EXPECT_EQ(store->getIntegerForKey("increasecoin", 0), -100);
    // Here the fallback differs from the expected 0, so a missing key fails and the check proves
    // that the value was written.
    EXPECT_EQ(store->getIntegerForKey("increasecoinextra", 1), 0);
    EXPECT_EQ(view(), nullptr) << "the review waits for the video";

    // No callback of the first video has been raised yet, so this press also shows that a video
    // still pending does not block asking for another.
    table->showAdForPlayedCards(table->reviewWatchItem);
    step();
    EXPECT_EQ(messageBox(), nullptr) << "never asked again";
    // One, although two videos were asked for: the first was logged under the name ending in
    // _FIRSTTIME, and the two names are counted apart.
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS"), 1);
    EXPECT_EQ(videosAsked(), 2u);
}

TEST_F(ReviewTest, WithoutAVideoOrAFreeReviewTheDimmedButtonsDoNothing) {
    reachTurnAfter(1);
    videoAvailable(false);
    table->watchSeeLeft = 0;
    // The buttons were laid out for the state before the two changes above. Without this call they
    // would still show the free review, and the taps below would test the wrong button.
    table->getReadyForPlayer(true);
    ASSERT_TRUE(table->reviewWatchItem->isVisible());
    EXPECT_FALSE(table->reviewItem->isVisible());
    EXPECT_EQ(table->reviewWatchItem->getOpacity(), 75);
    // Comparing the whole log's length catches an event of any name, which counting known names
    // would not.
    const std::size_t logged = events.size();
    for (eng::MenuItemSprite* item : {table->reviewWatchItem, table->reviewWatchBackItem}) {
        eng::testing::tap(SceneQuery::centreOf(item));
        step();
    }
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(events.size(), logged);
    EXPECT_EQ(videosAsked(), 0u);
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::None);
    EXPECT_EQ(table->reviewWatchItem->getOpacity(), 75);
}

// A network whose only video goes between the button's first and second look.
class VanishingVideoHost : public host::ScriptedAdHost {
public:
    // Availability is answered here and does not reach the base class. Other calls go on to the
    // scripted host, which records them, so callsOf still works on this host.
    std::optional<host::Value> callStatic(const std::string& classPath, const std::string& method,
                                          const std::string& signature, const std::vector<host::Value>& args) override {
        // The post-increment compares before it counts: the first look sees 0 and answers true,
        // the second sees 1 and answers false, as do all later ones.
        if (method == "isRewardedAdAvailable") return host::Value(looks++ == 0);
        return ScriptedAdHost::callStatic(classPath, method, signature, args);
    }
    int looks = 0;
};

TEST_F(ReviewTest, AVideoGoneByTheTimeItIsAskedForIsOnlyLogged) {
    reachTurnAfter(1);
    auto vanishing = std::make_shared<VanishingVideoHost>();
    // The host is swapped only now, with no frame run before the press, so that looks made on the
    // way to this turn cannot use up the single yes.
    host::HostBridge::setHost(vanishing);
    table->watchSeeLeft = 0;
    // A stored 0 means the question has been answered, so the press goes straight to the video
    // instead of stopping at the message box.
    eng::KeyValueStore::getInstance()->setIntegerForKey("PLAYEDCARDS_WATCHED_BEFORE", 0);
    table->showAdForPlayedCards(table->reviewWatchItem);
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS_NOREWARDEDAD"), 1);
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS"), 0);
    EXPECT_TRUE(vanishing->callsOf("showRewardedAd").empty());
    EXPECT_EQ(table->rewardedAdPurpose, RewardedAdPurpose::None);
    // The fixture's own host goes back in for the tear-down. The checks above are EXPECTs, which
    // do not leave the test early, so this line is reached even when one fails.
    host::HostBridge::setHost(ads);
}

TEST_F(ReviewTest, AWatchedReviewVideoOpensTheReviewOnceAndOneClosedEarlyOpensNothing) {
    reachTurnAfter(1);
    videoAvailable(true);
    table->watchSeeLeft = 0;
    eng::KeyValueStore::getInstance()->setIntegerForKey("PLAYEDCARDS_WATCHED_BEFORE", 0);

    table->showAdForPlayedCards(table->reviewWatchItem);
    // Shown and dismissed with no complete or reward between them is what counts as closed early.
    raise({"rewardedOnShow", "rewardedOnDismiss"});
    // Longer than the half second a granted review takes to open, so a review that is merely late
    // would be caught here.
    wait(0.6f);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS_CANCELLED"), 1);

    table->showAdForPlayedCards(table->reviewWatchItem);
    raise({"rewardedOnShow", "rewardedOnComplete", "rewardedOnReward", "rewardedOnDismiss"});
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS_COMPLETED"), 1);
    // The two waits of 0.3 s stand on either side of the half second: the popup must be missing
    // after the first and there after the second.
    wait(0.3f);
    EXPECT_EQ(view(), nullptr) << "half a second after the video";
    wait(0.3f);
    ASSERT_NE(view(), nullptr);
    view()->close();
    step();
    // A second dismissal with no new video behind it. The reward was used up by the first, so
    // nothing may open.
    raise({"rewardedOnDismiss"});
    wait(0.6f);
    EXPECT_EQ(view(), nullptr) << "granted once";
    // One for each press: the video closed early was asked for too, and only its outcome is logged
    // differently.
    EXPECT_EQ(count("WATCHAD_SHOWPLAYEDCARDS"), 2);
}

TEST_F(ReviewTest, AtTheFirstTurnOfADealTheOpenTrickIsTheOnlyTrickOrTheButtonStaysHidden) {
    // Two deals: in one the human leads the first trick, in the other the computer players lead.
    bool led = false, followed = false;
    for (std::uint32_t seed : {11u, 12u, 13u, 14u}) {
        // The lambda keeps its own copy of the seed and counts it up, so each shuffle draws a new
        // but repeatable number and the same four tables come up on every run.
        Shuffler::setSeedSource([seed]() mutable { return seed++; });
        ASSERT_NE(openTable(), nullptr);
        ASSERT_TRUE(playUntil([this] { return humanToPlay(); }));
        const Game& match = *table->hearts->game;
        ASSERT_TRUE(match.rounds.empty());
        // With no finished trick, an empty open trick at the human's turn means the human leads.
        // Otherwise one to three cards already lie there.
        if (match.trick.empty()) {
            led = true;
            EXPECT_FALSE(table->reviewItem->isVisible()) << "nothing to review yet";
            continue;
        }
        followed = true;
        ASSERT_TRUE(table->reviewItem->isVisible());
        table->showAdForPlayedCards(table->reviewItem);
        ASSERT_NE(view(), nullptr);
        ASSERT_EQ(view()->tricks.size(), 1u);
        // A taker of -1 marks the trick that is still open. Its first player comes from the first
        // card lying in it.
        EXPECT_EQ(view()->tricks[0].taker, -1);
        EXPECT_EQ(view()->tricks[0].firstPlayer, match.trick.front()->playerIndex);
        EXPECT_EQ(view()->tricks[0].cards, match.trick);
        auto* strip = view()->strip();
        for (std::size_t i = 0; i < match.trick.size(); ++i) {
            // Children of the strip are named by trick and by place within the trick, so lblNo_0_1
            // belongs to the second card of the oldest trick. An open trick carries the word
            // "Round" where a finished one has its number.
            auto* label = dynamic_cast<eng::Label*>(strip->getChildByName("lblNo_0_" + std::to_string(i)));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), "Round");
            EXPECT_EQ(strip->getChildByName("card_0_" + std::to_string(i))->getUserData(), match.trick[i]);
        }
        if (led && followed) break;
    }
    EXPECT_TRUE(led && followed) << "both kinds of first turn were seen";
}

// The popup on a plain scene, for tricks of four cards each (the last one open when asked).
class ReviewViewTest : public TableScene {
protected:
    // Sets the screen up, starts a new scene, builds the tricks and opens the popup through the
    // PlayedCardsLayer singleton. It may be called several times in a test; a popup from an
    // earlier call goes with its scene, so only the newest result may be used.
    PlayedCardsLayerView* show(int tricks, bool landscape, bool lastOpen = false) {
        auto* director = eng::Director::getInstance();
        const eng::Size size = landscape ? eng::Size(960, 540) : eng::Size(540, 960);
        director->setFrameSize(size);
        director->setDesignResolutionSize(size.width, size.height);
        eng::Scene* scene = eng::Scene::create();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        // Lets the scene change take effect before the popup is put on the new scene.
        step();
        // The rounds can go because the popup copies its tricks. `cards` is left to grow, since
        // those copies and the card faces hold plain pointers to the cards.
        rounds.clear();
        std::vector<Round*> finished;
        std::vector<Card*> open;
        for (int t = 0; t < tricks; ++t) {
            auto round = std::make_unique<Round>();
            for (int seat = 0; seat < 4; ++seat) {
                // The seat gives the suit and the trick gives the value, so no card occurs twice
                // within one call.
                cards.push_back(std::make_unique<Card>(static_cast<Suit>(seat), static_cast<CardValue>(t)));
                cards.back()->playerIndex = seat;
                round->cards.push_back(cards.back().get());
            }
            round->taker = t % 4;
            // An open last trick has cards from seats 2 and 3 only, so seat 2 led it. With five
            // tricks, four go into `finished` and the fifth is handed over as two loose cards; the
            // taker set above is not passed on.
            if (lastOpen && t == tricks - 1)
                open = {round->cards[2], round->cards[3]};
            else
                finished.push_back(round.get());
            rounds.push_back(std::move(round));
        }
        PlayedCardsLayer* record = PlayedCardsLayer::getInstance();
        // The record is a singleton shared by all calls, so parent, face maker and scale are set
        // anew each time. A parent left from an earlier call would be a scene already replaced.
        record->parent = scene;
        record->cardFace = [](Card* card) {
            eng::Node* face = eng::Node::create();
            face->setContentSize(eng::Size(176, 264));
            face->setUserData(card);
            return face;
        };
        record->cardScale = 1.f;
        // An EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        // Callers check the returned popup for null themselves.
        EXPECT_TRUE(record->show(finished, open));
        return scene->getChildByName<PlayedCardsLayerView>("PlayedCardsLayerView");
    }
    void wait(float seconds) { step(static_cast<int>(seconds / frameTime) + 1, frameTime); }

    // Owns the cards for the whole test; rounds, popups and card faces only point at them.
    std::vector<std::unique_ptr<Card>> cards;
    std::vector<std::unique_ptr<Round>> rounds;
};

TEST_F(ReviewViewTest, ArrowStepsAndTheScrollHintByNumberOfTricks) {
    struct Case {
        int tricks;
        bool landscape;
        float step;
        bool hint;
        bool scrolls;
    };
    // The steps fit a strip showing two tricks in landscape and one in portrait, where a press
    // moves by as many as are shown: shown / (tricks - shown), at most 100 percent. Five in
    // landscape give 2/3 or 66.667, four give 2/2 or 100; five in portrait give 1/4 or 25. When
    // all tricks fit there is no hint and nothing to scroll.
    for (const Case& c : {Case{1, true, 100, false, false}, Case{2, true, 100, false, false},
                          Case{3, true, 100, true, true}, Case{4, true, 100, true, true},
                          Case{5, true, 66.667f, true, true}, Case{1, false, 100, false, false},
                          Case{2, false, 100, true, true}, Case{3, false, 50, true, true},
                          Case{4, false, 33.333f, true, true}, Case{5, false, 25, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.tricks << " tricks, landscape " << c.landscape);
        // A 0 makes the hint due again, so each case counts as a new visit whatever the case
        // before it left in the store.
        eng::KeyValueStore::getInstance()->setIntegerForKey("PCSC", 0);
        PlayedCardsLayerView* popup = show(c.tricks, c.landscape);
        ASSERT_NE(popup, nullptr);
        EXPECT_NEAR(popup->scrollStep, c.step, 0.01f);
        eng::ui::ScrollView* strip = popup->strip();
        if (c.hint) {
            EXPECT_FLOAT_EQ(strip->getScrolledPercentHorizontal(), 100.f) << "the hint starts at the far end";
            wait(0.9f);
            const float gliding = strip->getScrolledPercentHorizontal();
            EXPECT_GT(gliding, 0.f);
            EXPECT_LT(gliding, 100.f);
            // About 1.4 s have now passed, still short of 1.5 s even with the extra frame of each
            // wait. The next wait crosses that mark.
            wait(0.5f);
            EXPECT_FALSE(popup->arrowsActive) << "the arrows are left alone until 1.5 s";
            wait(0.2f);
            EXPECT_TRUE(popup->arrowsActive);
        }
        // Reached in both kinds of case: without a hint the strip begins at the left end, with one
        // it has glided back there.
        EXPECT_FLOAT_EQ(strip->getScrolledPercentHorizontal(), 0.f);
        EXPECT_EQ(popup->leftArrow->getOpacity(), 75);
        EXPECT_EQ(popup->rightArrow->getOpacity(), c.scrolls ? 255 : 75);
        if (c.hint) {
            // Once per visit: the next review of the same visit starts at the left end.
            PlayedCardsLayerView* again = show(c.tricks, c.landscape);
            EXPECT_TRUE(again->arrowsActive);
            EXPECT_FLOAT_EQ(again->strip()->getScrolledPercentHorizontal(), 0.f);
        }
    }
}

TEST_F(ReviewViewTest, TheNewestTrickStandsLeftmostAndTheArrowsFollowTheStrip) {
    // Marks the hint as seen, so the strip rests at the left end and the arrows work from the
    // first frame.
    eng::KeyValueStore::getInstance()->setIntegerForKey("PCSC", 1);
    PlayedCardsLayerView* popup = show(5, true, true);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->tricks.size(), 5u);
    rounds.clear();  // the popup keeps its own copies of the tricks
    // The tricks are kept oldest first with the open one last, while the strip shows them the
    // other way round: index 4 stands leftmost.
    EXPECT_EQ(popup->tricks[4].taker, -1);
    EXPECT_EQ(popup->tricks[4].firstPlayer, 2);
    EXPECT_EQ(popup->tricks[0].taker, 0);
    eng::ui::ScrollView* strip = popup->strip();
    auto x = [&](int t) { return strip->getChildByName("card_" + std::to_string(t) + "_0")->getPositionX(); };
    EXPECT_LT(x(4), x(3));
    EXPECT_LT(x(1), x(0));
    EXPECT_EQ(dynamic_cast<eng::Label*>(strip->getChildByName("lblNo_4_1"))->getString(), "Round");
    EXPECT_EQ(dynamic_cast<eng::Label*>(strip->getChildByName("lblNo_0_3"))->getString(), "1");
    // Seats lie as they did on the table: across from the left and right, upright across and below.
    struct Seat {
        float low, high;
    };
    for (int seat : {0, 1, 2, 3}) {
        // The ranges leave five degrees either way, so a card may lie slightly askew but not in
        // another seat's direction.
        const float r = strip->getChildByName("card_0_" + std::to_string(seat))->getRotation();
        const Seat range = std::array<Seat, 4>{Seat{-95, -85}, Seat{-5, 5}, Seat{85, 95}, Seat{-5, 5}}[seat];
        EXPECT_GE(r, range.low) << "seat " << seat;
        EXPECT_LE(r, range.high) << "seat " << seat;
    }
    EXPECT_EQ(strip->getChildByName("card_0_3")->getAnchorPoint(), eng::Vec2(0.5f, 1.f));

    // Each press moves by two tricks, two thirds of the strip, and stops at either end.
    struct Press {
        bool right;
        float percent;
        int leftOpacity, rightOpacity;
    };
    // Traced from 0 with a step of 66.667: right to 66.667, right again would be 133.333 and stops
    // at 100, left to 33.333, left again would be -33.333 and stops at 0. An arrow is dimmed to 75
    // only at the end it points to.
    for (const Press& p : {Press{true, 66.667f, 255, 255}, Press{true, 100, 255, 75}, Press{false, 33.333f, 255, 255},
                           Press{false, 0, 75, 255}}) {
        p.right ? popup->scrollToRight(nullptr) : popup->scrollToLeft(nullptr);
        // Lets the glide finish, so that both the percentage and the next press start from a strip
        // at rest.
        wait(0.6f);
        EXPECT_NEAR(strip->getScrolledPercentHorizontal(), p.percent, 0.01f);
        EXPECT_EQ(popup->leftArrow->getOpacity(), p.leftOpacity) << p.percent;
        EXPECT_EQ(popup->rightArrow->getOpacity(), p.rightOpacity) << p.percent;
    }
}

TEST_F(ReviewTest, ATurnOfTheScreenBuildsTheOpenReviewAgainAtItsLeftEndWithoutTheHint) {
    eng::KeyValueStore::getInstance()->setIntegerForKey("PCSC", 1);  // a visit before this one saw the hint
    // Three finished tricks are enough for the strip to scroll in either orientation; with fewer
    // there might be neither a hint nor a position to lose.
    reachTurnAfter(3);
    table->showAdForPlayedCards(table->reviewItem);
    PlayedCardsLayerView* before = view();
    ASSERT_NE(before, nullptr);
    const std::size_t shown = before->tricks.size();
    EXPECT_FALSE(before->arrowsActive) << "each visit of the table has its hint";
    wait(1.6f);  // the hint of this visit has played
    // The strip is moved away from the left end first. Otherwise the 0 expected after the turn
    // would prove nothing.
    before->scrollToRight(nullptr);
    wait(0.6f);
    ASSERT_GT(before->strip()->getScrolledPercentHorizontal(), 0.f);

    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    // Called by hand once both sizes are changed, since the table lays itself out from the new
    // ones. `before` must not be used after this, which is why its number of tricks was stored
    // earlier.
    table->screenSizeChanged();
    step();
    PlayedCardsLayerView* after = view();
    ASSERT_NE(after, nullptr);
    // A lookup by name gives back one child and would hide a second popup, so the children are
    // counted.
    const auto& children = table->getScene()->getChildren();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](eng::Node* child) { return child->getName() == "PlayedCardsLayerView"; }),
              1)
        << "the old review is gone";
    EXPECT_FALSE(after->landscape);
    EXPECT_TRUE(after->arrowsActive) << "no hint the second time";
    EXPECT_FLOAT_EQ(after->strip()->getScrolledPercentHorizontal(), 0.f);
    EXPECT_EQ(after->tricks.size(), shown);
}

TEST_F(ReviewTest, ATurnOfTheScreenLaysAnOpenQuestionOutAgain) {
    reachTurnAfter(1);
    videoAvailable(true);
    table->watchSeeLeft = 0;
    table->showAdForPlayedCards(table->reviewWatchItem);
    ASSERT_NE(messageBox(), nullptr);
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    table->screenSizeChanged();
    wait(0.3f);
    eng::Node* dim = SceneQuery::find(messageBox(), "confirmationLayerMS");
    eng::Node* panel = SceneQuery::find(messageBox(), "confirmationLayerBoxMS");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dim->getContentSize(), eng::Size(540, 960));
    const eng::Size box = ShowMessageView::boxSize(false, eng::Size(540, 960));
    // The panel is placed by its lower left corner: the middle of the 540 by 960 screen, less half
    // the box, and 10 units further down.
    EXPECT_EQ(panel->getPosition(), eng::Vec2(270 - box.width / 2, 480 - box.height / 2 - 10));
}

TEST_F(ReviewTest, WhileTheReviewIsOpenTheTableTakesNoCardAndTheBackKeyClosesIt) {
    reachTurnAfter(1);
    table->showAdForPlayedCards(table->reviewItem);
    ASSERT_NE(view(), nullptr);
    wait(0.4f);
    const std::size_t onTable = table->hearts->game->trick.size();
    for (eng::Node* card : whiteHandCards()) {
        wait(0.35f);
        eng::testing::tap(visiblePointOf(card));
        step();
    }
    // Compared with the number of cards before the taps, because the trick may already have held
    // cards led by the computer players.
    EXPECT_EQ(table->hearts->game->trick.size(), onTable) << "no card was played";
    EXPECT_TRUE(humanToPlay());

    eng::testing::pressKey(eng::KeyCode::BACK);
    step();
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(table->exitConfirmOpen) << "the back key only closed the review";
    // One more finished trick proves that closing the review gave the table its touches back.
    const std::size_t tricksBefore = table->hearts->game->rounds.size();
    EXPECT_TRUE(playUntil([&] { return table->hearts->game->rounds.size() > tricksBefore; }, 20)) << "play goes on";
}

TEST_F(ReviewTest, VideoButtonsDueAfterAReviewStayHiddenOnceTheHumanHasPlayed) {
    reachTurnAfter(1);
    // The match's free review is still unused, so this opens the popup at once and sets the video
    // buttons to come up later. No frame runs before the back key, so they are still pending when
    // it closes.
    table->showAdForPlayedCards(table->reviewItem);
    eng::testing::pressKey(eng::KeyCode::BACK);
    ASSERT_EQ(view(), nullptr);
    // The human plays at once: the video buttons due 0.2 s after the review must not come up.
    table->getReadyForPlayer(false);
    // Past the 0.2 s, so buttons whose delayed appearance had not been called off would be visible
    // by now.
    wait(0.3f);
    EXPECT_FALSE(table->reviewWatchItem->isVisible());
    EXPECT_FALSE(table->reviewWatchBackItem->isVisible());
}

}  // namespace
