#pragma once
// A running game table in either orientation on a fresh in-memory profile, with seeded random
// numbers, and the touches a player makes on it.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "support/EngineTest.h"
#include "support/InMemoryProfile.h"

class GameSceneVexo;
namespace eng {
class Node;
}

class TableScene : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Opens a new table at this design size and steps until its first deal is laid out.
    GameSceneVexo* openTable(float width = 960, float height = 540);
    /// Steps in frames of frameTime until `done` holds or `seconds` of game time have passed.
    bool stepUntil(const std::function<bool()>& done, float seconds = 30);
    /// The hand's card nodes that are in the fan and white (may be played at the human's turn).
    std::vector<eng::Node*> whiteHandCards() const;
    /// It is the human's turn and the table takes a card.
    bool humanToPlay() const;
    /// The human's move when the table waits for one: three cards and the pass button while
    /// passing, the first legal card at its turn (by a tap), continue at the score table.
    void moveIfAsked();
    /// Plays the human's cards by taps (a legal one each turn) until `done` holds.
    bool playUntil(const std::function<bool()>& done, float seconds = 120);
    /// Every card of the human's hand but those in the passing slots stands at full size where
    /// the fan, as it is now, puts it.
    void expectFanInPlace() const;
    /// What the application delegate does after the window's size changed.
    void turnTo(float width, float height);
    /// A point on the card that no other card of the fan covers, in world space.
    static eng::Vec2 visiblePointOf(const eng::Node* card);

    GameSceneVexo* table = nullptr;
    std::unique_ptr<InMemoryProfile> profile;
    float frameTime = 1.f / 30.f;
};
