/*
 * Sets up a repeatable table and drives it for the table tests. SetUp fixes the random numbers and
 * the settings, openTable puts a new table on the director and waits for its hand, and the
 * stepping helpers then run game time in frames of frameTime. playUntil and moveIfAsked both rest
 * on humanToPlay to know when a card may be tapped and on visiblePointOf to know where. The
 * helpers work on the member `table`, so openTable has to come first.
 */
#include "TableScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Common/Operations.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "cards/Shuffler.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SyntheticInput.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "table/GameSceneVexo.h"

void TableScene::SetUp() {
    EngineTest::SetUp();
    profile = std::make_unique<InMemoryProfile>();
    Mission::createMissions();
    // The screen before the table loads its sheets.
    Operations::ImageFileAdd("common-1.plist");
    Operations::ImageFileAdd("game-1.plist");
    Operations::setRandomSeed(7);
    std::uint32_t seed = 11;
    // The lambda keeps its own copy of the seed and counts it up: 11, 12, 13 and so on, so
    // shuffles differ from each other but repeat from run to run.
    Shuffler::setSeedSource([seed]() mutable { return seed++; });
    settings->passCards = false;
    settings->gameSpeed = 7;
    settings->setNumberOfGamesPlayed(1);
    settings->setNumberOfGamesUpperLimit(0);
}

void TableScene::TearDown() {
    table = nullptr;
    Shuffler::setSeedSource(nullptr);
    Operations::setRandomSource(nullptr);
    EngineTest::TearDown();
    // Let go last, after the base class has taken the engine down.
    profile.reset();
}

GameSceneVexo* TableScene::openTable(float width, float height) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(width, height));
    director->setDesignResolutionSize(width, height);
    eng::Scene* scene = GameSceneVexo::createScene();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    step();
    table = scene->getChildByName<GameSceneVexo>("GameSceneVexo");
    // The wait ends after 5 s whether or not the hand is there; a null result means only that the
    // scene holds no table.
    if (table) stepUntil([this] { return table->phase().handReady() && !table->handCards.empty(); }, 5);
    return table;
}

void TableScene::turnTo(float width, float height) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(width, height));
    director->setDesignResolutionSize(width, height);
    table->screenSizeChanged();
}

bool TableScene::stepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += frameTime) {
        if (done()) return true;
        step(1, frameTime);
    }
    // Asked once more, so a condition that came true in the very last frame still counts.
    return done();
}

std::vector<eng::Node*> TableScene::whiteHandCards() const {
    std::vector<eng::Node*> white;
    for (eng::Node* node : table->handCards)
        if (node->isVisible() && node->getColor() == eng::Color3B::WHITE &&
            std::find(table->tableCards.begin(), table->tableCards.end(), node) == table->tableCards.end() &&
            node->getPositionY() < table->humanPlayerBox->getPositionY())
            white.push_back(node);
    return white;
}

bool TableScene::playUntil(const std::function<bool()>& done, float seconds) {
    // The moves are made inside the condition, which then returns false so that the stepping goes
    // on. `done` is asked first, so `table` is not touched once it holds. Frames stepped before a
    // tap do not count towards `seconds`.
    return stepUntil(
        [&] {
            if (done()) return true;
            if (humanToPlay()) {
                const std::vector<eng::Node*> white = whiteHandCards();
                for (eng::Node* card : white)
                    if (static_cast<Card*>(card->getUserData())->playable) {
                        // At 30 frames a second 0.34 s is 10.2 frames, cut to 10, plus one: 11
                        // frames. At a frameTime of 0.1 it is 4.
                        step(static_cast<int>(0.34f / frameTime) + 1, frameTime);  // past the tap guard
                        eng::testing::tap(visiblePointOf(card));
                        break;
                    }
            }
            return false;
        },
        seconds);
}

bool TableScene::humanToPlay() const {
    if (!table || !table->humanPlayerBox || table->phase().cardMoving() || table->phase().touchActive() || !table->phase().handReady()) return false;
    for (eng::Node* node : table->handCards)
        if (static_cast<Card*>(node->getUserData()) && static_cast<Card*>(node->getUserData())->playable) return true;
    return false;
}

// Makes at most one move a call, so passing three cards takes four calls: one for each card and
// one for the exchange.
void TableScene::moveIfAsked() {
    if (table->scoreTableLayer && !table->phase().continuePressed()) {
        table->gameChoice(true);
        return;
    }
    if (table->passPanel && !table->phase().cardMoving() && !table->phase().exchangeRunning() &&
        table->passPanel->getNumberOfRunningActions() == 0) {
        const std::vector<int>& chosen = table->passCardIndexes;
        // An index of -1 is a slot still free; with none left the cards are exchanged.
        if (std::find(chosen.begin(), chosen.end(), -1) == chosen.end()) {
            table->exchangeCards(nullptr);
            return;
        }
        for (eng::Node* node : table->handCards) {
            const auto* card = static_cast<Card*>(node->getUserData());
            if (card && std::find(chosen.begin(), chosen.end(), card->handIndex) == chosen.end()) {
                // No touch comes before this direct call, so the anchor is set here to where the
                // card stands.
                table->handAnchor = node->getPosition();
                table->selectTheCardForPass(node, card->handIndex, false);
                return;
            }
        }
    }
    if (humanToPlay())
        for (eng::Node* card : whiteHandCards())
            if (static_cast<Card*>(card->getUserData())->playable) {
                step(static_cast<int>(0.34f / frameTime) + 1, frameTime);
                eng::testing::tap(visiblePointOf(card));
                return;
            }
}

eng::Vec2 TableScene::visiblePointOf(const eng::Node* card) {
    const eng::Size size = card->getContentSize();
    // A strip at the card's left edge, 60 below its top: on a card 200 high the point is (18, 140)
    // before its own position, scale and turn are applied.
    return card->convertToWorldSpace(eng::Vec2(18.f, size.height - 60.f));
}

void TableScene::expectFanInPlace() const {
    const std::vector<eng::Node*>& chosen = table->passCardSprites;
    for (eng::Node* node : table->handCards) {
        Card* card = static_cast<Card*>(node->getUserData());
        const std::vector<Card*>& hand = table->hearts->game->players[3]->hand;
        // Nodes whose card has left the hand have no place in the fan to compare with.
        if (!card || std::find(hand.begin(), hand.end(), card) == hand.end()) continue;
        if (std::find(chosen.begin(), chosen.end(), node) != chosen.end()) continue;
        const std::unique_ptr<GameSceneVexo::Slot> place = table->arrangePositionsAfterPlay(false, card, nullptr);
        ASSERT_NE(place, nullptr) << card->shorthand;
        EXPECT_NEAR(node->getPositionX(), place->x, 0.5f) << card->shorthand;
        EXPECT_NEAR(node->getPositionY(), place->y, 0.5f) << card->shorthand;
        EXPECT_FLOAT_EQ(node->getScale(), table->cardScale) << card->shorthand;
    }
}
