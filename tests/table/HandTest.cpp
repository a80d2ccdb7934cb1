/*
 * Checks the human's hand through the table's own nodes: where the cards of the fan lie in both
 * orientations, and what synthetic taps and drags do to them in the two throw modes. A throw is
 * recognised by the hand of player 3 getting one card shorter, so the tests note its size before
 * they touch anything. Consecutive taps need pastTheTapGuard() between them, or the table ignores
 * the second one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TableScene.h"
#include "app/Settings.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "engine/core/Director.h"
#include "engine/testing/SyntheticInput.h"
#include "table/GameSceneVexo.h"

namespace {

class HandTest : public TableScene {
protected:
    static Card* cardOf(const eng::Node* node) { return static_cast<Card*>(node->getUserData()); }
    // Grey means both unplayable by the rules and tinted on the screen. Null when there is no such
    // card, for example when the whole hand may be played.
    eng::Node* aGreyCard() const {
        for (eng::Node* node : table->handCards)
            if (!cardOf(node)->playable && node->getColor() != eng::Color3B::WHITE) return node;
        return nullptr;
    }
    std::size_t handSize() const { return table->hearts->game->players[3]->hand.size(); }
    // Eleven frames of 1/30 s are about 367 ms, just over the 300 ms in which a further tap is
    // ignored.
    void pastTheTapGuard() { step(11, 1.f / 30.f); }
};

TEST_F(HandTest, LandscapeFanAdvancesByTheFittedFractionAndArcs) {
    ASSERT_NE(openTable(960, 540), nullptr);
    // 770 / 13 is about 59.2, which is 0.337 of 176.
    EXPECT_NEAR(table->findWith(13, nullptr, table->visibleSize, 0, 0, false), 770.f / 13.f / 176.f, 1e-4);
    ASSERT_EQ(table->handCards.size(), 13u);
    // About 3.71 for each card, so the middle one, six steps from the edge, lies some 22.3 above
    // the first.
    const float rise = 52.f / 14.f;
    for (std::size_t j = 0; j < 13; ++j) {
        const Card* card = cardOf(table->handCards[j]);
        // The angles run on past a full turn instead of wrapping: card 0 has 351.336, card 6 has
        // 359.334 and card 12 has 367.332.
        EXPECT_NEAR(card->rotation, 351.336f + 1.333f * static_cast<float>(j), 1e-3) << j;
        EXPECT_EQ(table->handCards[j]->getTag(), static_cast<int>(j) + 5);
    }
    const float y0 = table->handCards[0]->getPositionY();
    EXPECT_NEAR(table->handCards[6]->getPositionY() - y0, 6 * rise, 1e-3) << "the middle card is the highest";
    for (std::size_t j = 1; j < 13; ++j) EXPECT_LE(table->handCards[j]->getPositionY(), table->handCards[6]->getPositionY());
}

TEST_F(HandTest, PortraitFanHasTwoRowsTheLowerInFront) {
    ASSERT_NE(openTable(540, 960), nullptr);
    ASSERT_EQ(table->handCards.size(), 13u);
    for (std::size_t j = 0; j < 13; ++j) {
        // The upper row takes 12 to 18 and the lower row 26 to 31, so the two ranges cannot mix
        // and the whole lower row is drawn over the upper one.
        const int z = j < 7 ? static_cast<int>(j) + 12 : static_cast<int>(j) + 19;
        EXPECT_EQ(table->handCards[j]->getLocalZOrder(), z) << j;
    }
    EXPECT_NEAR(table->handCards[7]->getPositionY(), 50.f, 1e-3);
    // The human's box (at 360) is below 377: the upper row is lowered by half the shortfall.
    EXPECT_NEAR(table->handCards[0]->getPositionY(), 220.f - (377.f - 360.f) / 2, 1e-3);
}

TEST_F(HandTest, TapModeIgnoresGreyCardsAndThrowsAWhiteOneAtOnce) {
    settings->throwMode = 1;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
    const std::size_t before = handSize();
    // The deal is random to this test, so a grey card may be missing; the check is then skipped
    // and the white card is still thrown.
    if (eng::Node* grey = aGreyCard()) {
        eng::testing::tap(visiblePointOf(grey));
        EXPECT_EQ(handSize(), before);
        EXPECT_FALSE(table->phase().touchActive());
        pastTheTapGuard();
    }
    eng::testing::tap(visiblePointOf(whiteHandCards().front()));
    EXPECT_EQ(handSize(), before - 1);
}

TEST_F(HandTest, DoubleTapModeRaisesFirstAndThrowsOnALaterSecondTap) {
    settings->throwMode = 2;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
    eng::Node* card = whiteHandCards().front();
    // The resting height is read before the first tap, because the raise of 20 is measured against
    // it.
    const float y = card->getPositionY();
    const std::size_t before = handSize();
    eng::testing::tap(visiblePointOf(card));
    EXPECT_NEAR(card->getPositionY(), y + 20, 1e-3);
    EXPECT_EQ(table->phase().raisedCard(), card);
    for (eng::Node* other : table->handCards) {
        if (other == card) continue;
        // The other cards are dimmed to one of two greys, so neither a playable nor an unplayable
        // one stays white beside the raised card.
        EXPECT_TRUE(other->getColor() == eng::Color3B(180, 180, 180) || other->getColor() == eng::Color3B(110, 110, 110));
    }
    // Three frames are only 100 ms, well inside the guard, so this tap must neither throw the card
    // nor count as its second tap.
    step(3, 1.f / 30.f);
    eng::testing::tap(visiblePointOf(card));  // within 300 ms of the first: ignored
    EXPECT_EQ(handSize(), before);
    pastTheTapGuard();
    eng::testing::tap(visiblePointOf(card));
    EXPECT_EQ(handSize(), before - 1);
}

// A card raised by a first tap is laid back into the fan by a turn of the screen, and goes with
// the old pictures when the hand is dealt again: either way the next tap starts afresh.
TEST_F(HandTest, ARaisedCardDropsBackWithATurnOfTheScreenOrANewHand) {
    settings->throwMode = 2;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
    eng::Node* card = whiteHandCards().front();
    const std::size_t before = handSize();
    eng::testing::tap(visiblePointOf(card));
    ASSERT_EQ(table->phase().raisedCard(), card);
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    table->screenSizeChanged();
    pastTheTapGuard();
    // The same node is tapped as before the turn: the layout moves the pictures of the hand and
    // does not replace them. Had the card still counted as raised, this tap would have thrown it.
    eng::testing::tap(visiblePointOf(card));
    EXPECT_EQ(handSize(), before) << "a first tap again: the card rises";
    EXPECT_EQ(table->phase().raisedCard(), card);
    pastTheTapGuard();
    eng::testing::tap(visiblePointOf(card));
    EXPECT_EQ(handSize(), before - 1);

    settings->passCards = true;
    ASSERT_NE(openTable(), nullptr);
    // The panel has to finish its own movement before a tap on the hand can choose a card to pass.
    ASSERT_TRUE(stepUntil([this] { return table->passPanel && table->passPanel->getNumberOfRunningActions() == 0; }, 3));
    eng::testing::tap(visiblePointOf(table->handCards.front()));
    ASSERT_NE(table->phase().raisedCard(), nullptr);
    // The new deal replaces the pictures, so a raised card remembered from before would point to a
    // node that is gone.
    table->dealCardsAgain(0.f);
    EXPECT_EQ(table->phase().raisedCard(), nullptr);
    stepUntil([this] { return !table->phase().cardMoving(); }, 2);
    eng::Node* next = table->handCards.back();
    // The index is read before the taps, because the second one sends the card to the panel.
    const int index = cardOf(next)->handIndex;
    pastTheTapGuard();
    eng::testing::tap(visiblePointOf(next));
    pastTheTapGuard();
    eng::testing::tap(visiblePointOf(next));
    ASSERT_TRUE(stepUntil([this] { return !table->phase().cardMoving(); }, 2));
    EXPECT_EQ(table->passCardIndexes.front(), index) << "the new hand's card goes to the first slot";
}

TEST_F(HandTest, AMoveOfFiveStartsADragAndOnlyAHighEnoughReleaseThrows) {
    settings->throwMode = 1;
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
    eng::Node* card = whiteHandCards().front();
    const eng::Vec2 at = visiblePointOf(card);
    const std::size_t before = handSize();
    // Moves of 4 never start a drag: the release is a tap and throws.
    eng::testing::touchDown(at);
    // Four in both directions is still below the threshold of five, although the way along the
    // diagonal is longer.
    eng::testing::touchMove(at + eng::Vec2(4, 4));
    EXPECT_EQ(settings->throwMode, 1);
    eng::testing::touchUp(at + eng::Vec2(4, 4));
    EXPECT_EQ(handSize(), before - 1);

    ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
    pastTheTapGuard();
    card = whiteHandCards().front();
    const eng::Vec2 from = visiblePointOf(card);
    eng::testing::touchDown(from);
    eng::testing::touchMove(from + eng::Vec2(0, 5));
    // A drag sets the throw mode to 0 while it lasts and the release brings the player's own mode
    // back, which is checked after the release below.
    EXPECT_EQ(settings->throwMode, 0);
    EXPECT_EQ(card->getLocalZOrder(), 100);
    eng::testing::touchUp(from + eng::Vec2(0, 5));  // far below the top of the human's box
    EXPECT_EQ(handSize(), before - 1);
    EXPECT_EQ(settings->throwMode, 1);
    // The card needs a few frames to return to the fan; the point saved in from is good for the
    // next drag only once it is back.
    step(5, 1.f / 30.f);
    pastTheTapGuard();
    const float top = table->humanPlayerBox->getPositionY() + table->humanPlayerBox->getContentSize().height;
    // The distance that brings the card's upper edge one unit above the top of the human's box,
    // which is just enough for the release to throw it.
    const float rise = top - (card->getPositionY() + card->getContentSize().height / 2) + 1;
    eng::testing::drag(from, from + eng::Vec2(0, rise), 6);
    EXPECT_EQ(handSize(), before - 2);
}

}  // namespace
