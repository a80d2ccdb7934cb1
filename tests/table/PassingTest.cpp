#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TableScene.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "cards/Shuffler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "table/GameSceneVexo.h"

namespace {

class PassingTest : public TableScene {
protected:
    void SetUp() override {
        TableScene::SetUp();
        settings->passCards = true;
    }

    // The panel has slid in and the hand lies still.
    bool panelReady() const { return table->passPanel && table->passPanel->getNumberOfRunningActions() == 0 && !table->phase().cardMoving(); }

    eng::Node* handNodeOf(const Card* card) const {
        for (eng::Node* node : table->handCards)
            if (node->getUserData() == card) return node;
        return nullptr;
    }

    // A tap on the card, past the tap guard, and the steps until its flight has ended.
    void tapCard(const Card* card) {
        step(static_cast<int>(0.34f / frameTime) + 1, frameTime);
        eng::Node* node = handNodeOf(card);
        ASSERT_NE(node, nullptr);
        eng::testing::tap(visiblePointOf(node));
        stepUntil([this] { return !table->phase().cardMoving(); }, 2);
        step(static_cast<int>(0.45f / frameTime) + 1, frameTime);
    }

    void pressPass() {
        eng::Node* button = table->passButton;
        ASSERT_NE(button, nullptr);
        eng::testing::tap(eng::testing::SceneQuery::centreOf(button));
    }

    const std::vector<Card*>& hand() const { return table->hearts->game->players[3]->hand; }
};

// Slots fill lowest first and do not close up; a fourth card and a pass with fewer than three do
// nothing; a modal layer keeps the pass button from acting.
TEST_F(PassingTest, SlotsFillTheLowestFreeOneAndPassNeedsThree) {
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 3));
    EXPECT_TRUE(table->phase().passingPhase());
    const std::vector<Card*> cards(hand().begin(), hand().end());
    Card *a = cards[0], *b = cards[4], *c = cards[8], *d = cards[12];
    const int ia = a->handIndex, ib = b->handIndex, ic = c->handIndex, id = d->handIndex;
    for (Card* card : {a, b, c}) tapCard(card);
    EXPECT_EQ(table->passCardIndexes, (std::vector<int>{ia, ib, ic}));
    tapCard(d);
    EXPECT_EQ(table->passCardIndexes, (std::vector<int>{ia, ib, ic})) << "a fourth card cannot be chosen";
    tapCard(b);
    EXPECT_EQ(table->passCardIndexes, (std::vector<int>{ia, -1, ic})) << "slots do not close up";
    EXPECT_FLOAT_EQ(handNodeOf(b)->getScale(), table->cardScale) << "back in the hand at the hand's scale";
    pressPass();
    step(30);
    EXPECT_TRUE(table->phase().passingPhase()) << "two cards are no pass";
    tapCard(d);
    EXPECT_EQ(table->passCardIndexes, (std::vector<int>{ia, id, ic}));
    const GameSceneVexo::PassCardsLocations at = table->findPassCardsLocations();
    eng::Node* inSlot1 = handNodeOf(d);
    EXPECT_NEAR(inSlot1->getPositionX(), at.slotsX + at.gap + 1.5f * at.slotWidth + at.gap, 0.5f);
    EXPECT_NEAR(std::fmod(inSlot1->getRotation(), 360.f), 0.f, 0.01f) << "upright";

    table->openSettings(nullptr);
    table->exchangeCards(nullptr);
    step(30);
    EXPECT_TRUE(table->phase().passingPhase()) << "the settings panel is open";
    table->backToGameFromSetting(nullptr);
    pressPass();
    EXPECT_FALSE(table->phase().passingPhase());
    EXPECT_EQ(table->passPanel, nullptr);
    EXPECT_EQ(table->dealAgainVideoButton, nullptr);
}

// By tap and by double tap: every touch on a card sounds; the hand stays white once a card is in
// its slot; one touch takes a chosen card back; a fourth card is not lifted at all.
TEST_F(PassingTest, EveryWayOfPlayingChoosesTakesBackAndRefusesAFourthCard) {
    eng::RecordingAudioBackend* audio = eng::RecordingAudioBackend::install();
    SoundManager::preloadSounds();
    auto cardMoves = [audio] {
        int n = 0;
        for (const auto& call : audio->callsOf("play"))
            for (int k = 0; k < 3; ++k) n += call.path == SoundManager::soundTable()[static_cast<std::size_t>(k)];
        return n;
    };
    auto handIsWhite = [this] {
        for (eng::Node* node : table->handCards)
            if (node->getColor() != eng::Color3B::WHITE) return false;
        return true;
    };
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "tap" : "double tap");
        settings->throwMode = mode;
        ASSERT_NE(openTable(), nullptr);
        ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 3));
        audio->clear();
        const std::vector<Card*> cards(hand().begin(), hand().end());
        for (Card* card : {cards[0], cards[5], cards[10]}) {
            for (int tap = 0; tap < mode; ++tap) tapCard(card);
            EXPECT_TRUE(handIsWhite());
        }
        EXPECT_EQ(cardMoves(), 3 * mode) << "each touch on a card";
        ASSERT_EQ(std::count(table->passCardIndexes.begin(), table->passCardIndexes.end(), -1), 0);

        eng::Node* fourth = handNodeOf(cards[3]);
        const eng::Vec2 resting = fourth->getPosition();
        tapCard(cards[3]);
        EXPECT_EQ(fourth->getPosition(), resting) << "not lifted";
        EXPECT_EQ(table->phase().raisedCard(), nullptr);
        EXPECT_EQ(cardMoves(), 3 * mode + 1);

        tapCard(cards[5]);
        EXPECT_EQ(table->passCardIndexes[1], -1) << "one touch takes a chosen card back";
        EXPECT_TRUE(handIsWhite());
        expectFanInPlace();
    }
    eng::AudioEngine::setBackend(nullptr);
}

// Each deal's direction: the arrow's turn and side, where the three cards fly, who receives them;
// the received cards are marked and the play of the deal starts after the new hand has landed. The
// fourth deal holds: no panel.
TEST_F(PassingTest, EachDirectionSendsTheThreeToItsSeatAndPlayStarts) {
    settings->losingScore = 150;
    ASSERT_NE(openTable(), nullptr);
    struct Row {
        int direction, receiver;
        float arrowRotation;
    };
    for (const Row& row : {Row{PassDirection::Left, 0, 0.f}, Row{PassDirection::Right, 2, 180.f},
                           Row{PassDirection::Across, 1, 90.f}}) {
        Game& game = *table->hearts->game;
        ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 5)) << row.direction;
        ASSERT_EQ(game.passDirection, row.direction);
        eng::Node* arrow = table->passPanel->getChildByName("passCardsLayerArrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_FLOAT_EQ(arrow->getRotation(), row.arrowRotation);
        const float middle = table->visibleSize.width / 2;
        const GameSceneVexo::PassCardsLocations at = table->findPassCardsLocations();
        if (row.direction == PassDirection::Left) {
            EXPECT_LT(arrow->getPositionX(), at.slotsX);
        }
        if (row.direction == PassDirection::Right) {
            EXPECT_GT(arrow->getPositionX(), middle + at.span / 2);
        }
        if (row.direction == PassDirection::Across) {
            EXPECT_GT(arrow->getPositionY(), at.slotsY + at.slotHeight);
        }

        const std::vector<Card*> passed = {hand()[1], hand()[6], hand()[11]};
        for (Card* card : passed) tapCard(card);
        std::vector<eng::Node*> flying;
        for (Card* card : passed) flying.push_back(handNodeOf(card));
        const eng::Vec2 start = flying[0]->getPosition();
        pressPass();
        step(static_cast<int>(0.85f / frameTime), frameTime);
        const eng::Vec2 now = flying[0]->getPosition();
        if (row.direction == PassDirection::Left) {
            EXPECT_LT(now.x, start.x - 50);
        }
        if (row.direction == PassDirection::Right) {
            EXPECT_GT(now.x, start.x + 50);
        }
        if (row.direction == PassDirection::Across) {
            EXPECT_GT(now.y, start.y + 50);
        }

        const std::vector<Card*>& receiverHand = game.players[static_cast<std::size_t>(row.receiver)]->hand;
        for (Card* card : passed)
            EXPECT_NE(std::find(receiverHand.begin(), receiverHand.end(), card), receiverHand.end()) << row.direction;
        EXPECT_EQ(hand().size(), 13u);
        EXPECT_EQ(std::count_if(hand().begin(), hand().end(), [](const Card* c) { return c->received; }), 3);
        ASSERT_TRUE(stepUntil([&] { return game.trickNumber >= 1 && !table->phase().exchangeRunning(); }, 5))
            << "play starts after the exchange";
        EXPECT_FALSE(table->phase().passingPhase());
        const int deal = game.handsDealt;
        ASSERT_TRUE(playUntil([&] { return table->scoreTableLayer != nullptr; }, 120)) << row.direction;
        table->gameChoice(true);
        ASSERT_TRUE(stepUntil([&] { return table->hearts->game->handsDealt == deal + 1; }, 5));
    }
    std::vector<std::string> events;
    ThirdPartyManager::getInstance()->setSink([&](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    ASSERT_TRUE(stepUntil([this] { return table->phase().handReady() && !table->handCards.empty(); }, 5));
    EXPECT_EQ(table->hearts->game->passDirection, PassDirection::Hold);
    EXPECT_FALSE(table->phase().passingPhase());
    EXPECT_EQ(table->passPanel, nullptr);
    // The deal that holds says so, over the dimmed table, until the human's first card.
    EXPECT_EQ(std::count(events.begin(), events.end(), "PASSCARDS_NOPASS"), 1);
    ThirdPartyManager::getInstance()->setSink(nullptr);
    auto* text = dynamic_cast<eng::Label*>(table->getChildByName("lblNoPass"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), Localization::localize("GB_SELECTTHREECARDS_NOPASS"));
    EXPECT_GT(text->getPositionX(), table->humanPlayerBox->getPositionX() + table->humanPlayerBox->getContentSize().width)
        << "right of the human's box";
    step(static_cast<int>(1.1f / frameTime), frameTime);
    ASSERT_NE(table->backgroundLayer, nullptr);
    EXPECT_EQ(table->backgroundLayer->getOpacity(), 196);
    const std::size_t cards = hand().size();
    ASSERT_TRUE(playUntil([&] { return hand().size() < cards; }, 30));
    EXPECT_EQ(table->getChildByName("lblNoPass"), nullptr);
    step(static_cast<int>(1.1f / frameTime), frameTime);
    EXPECT_EQ(table->backgroundLayer->getOpacity(), table->backgroundDim);
}

// The received cards settle after the rest of the new hand. However soon the human plays, the
// fan closes up around every card: none is left at its place in the full hand, under its
// neighbour, where a tap meant for it lands on the neighbour.
TEST_F(PassingTest, AfterTheExchangeEveryCardTakesItsPlaceInTheShortenedFan) {
    std::uint32_t seed = 100;  // the human plays second in the first trick, soon after the new hand lands
    Shuffler::setSeedSource([seed]() mutable { return seed++; });
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 3));
    for (std::size_t k : {0u, 4u, 8u}) tapCard(hand()[k]);
    pressPass();
    ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }, 10));
    EXPECT_EQ(table->hearts->game->trick.size(), 1u);
    for (eng::Node* node : table->handCards)
        if (static_cast<Card*>(node->getUserData())->playable) {
            eng::testing::tap(visiblePointOf(node));
            break;
        }
    ASSERT_EQ(hand().size(), 12u);
    step(static_cast<int>(1.5f / frameTime), frameTime);
    expectFanInPlace();
}

// A card touched while the fan still closes up around a card just chosen, and given back, goes
// to its new place in the fan, not to the point of its glide where the touch found it.
TEST_F(PassingTest, ACardGivenBackWhileTheFanClosesUpGoesToItsNewPlace) {
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 3));
    step(static_cast<int>(0.34f / frameTime) + 1, frameTime);
    eng::testing::tap(visiblePointOf(handNodeOf(hand()[0])));
    step(11, frameTime);  // the chosen card is in its slot; the fan glides for two frames more
    ASSERT_FALSE(table->phase().cardMoving());
    eng::Node* touched = handNodeOf(hand()[6]);
    ASSERT_GT(touched->getNumberOfRunningActions(), 0);
    const eng::Vec2 from = visiblePointOf(touched);
    eng::testing::drag(from, from + eng::Vec2(0, 12), 2);  // a drag released far too low: given back
    step(30);
    expectFanInPlace();
}

// A turn of the screen while the new hand flies in: the received cards too land at full size in
// the new fan, not at the places of the orientation they were sent in.
TEST_F(PassingTest, ATurnWhileTheNewHandFliesInLandsEveryCardInTheNewFan) {
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 3));
    for (std::size_t k : {1u, 5u, 9u}) tapCard(hand()[k]);
    pressPass();
    ASSERT_TRUE(stepUntil([this] { return !table->phase().exchangeRunning(); }, 3));
    step(5, frameTime);
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    table->screenSizeChanged();
    ASSERT_TRUE(stepUntil([this] { return table->phase().handReady(); }, 3));
    step(static_cast<int>(1.f / frameTime), frameTime);
    expectFanInPlace();
}

// A turn of the screen with the panel open lays it out for the new orientation with the same
// cards in their slots, and the pass still works.
TEST_F(PassingTest, TurningTheScreenKeepsTheChosenCardsInTheNewSlots) {
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 3));
    const std::vector<Card*> chosen = {hand()[3], hand()[7]};
    for (Card* card : chosen) tapCard(card);
    const std::vector<int> before = table->passCardIndexes;
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(540, 960));
    director->setDesignResolutionSize(540, 960);
    table->applicationHasNewRotation(0);
    ASSERT_TRUE(stepUntil([this] { return panelReady(); }, 3));
    EXPECT_FALSE(table->landscape);
    EXPECT_EQ(table->passCardIndexes, before);
    const GameSceneVexo::PassCardsLocations at = table->findPassCardsLocations();
    for (std::size_t s = 0; s < chosen.size(); ++s) {
        eng::Node* node = handNodeOf(chosen[s]);
        EXPECT_NEAR(node->getPositionY(), at.slotsY + at.slotHeight / 2, 1.f) << s;
    }
    tapCard(hand()[11]);
    pressPass();
    EXPECT_FALSE(table->phase().passingPhase());
}

}  // namespace
