/*
 * Checks how network seats get their models and which model serves a pass or a turn. A Game holds
 * the model texts, parses one on first use and remembers both success and failure, so tests change
 * a text before it is first needed. The choice of model depends on the allowed plays, the seat's
 * playType and who has taken points, and it can change playType and send an analytics event. The
 * last test plays whole deals with such seats.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "cards/AIPlayer.h"
#include "cards/Deck.h"
#include "cards/EmbeddedModels.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"
#include "cards/NetworkModels.h"
#include "cards/QuietTable.h"
#include "cards/State.h"
#include "cards/MixPlayer.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/ModelTexts.h"

namespace {

// Three network seats and the human, dealt; analytics events are collected.
class NetworkMatch : public ::testing::Test {
protected:
    void SetUp() override {
        for (int s = 0; s < 3; ++s) seats.push_back(std::make_unique<AIPlayer>("net", Player::enumAllowedPlays::Plain));
        game = std::make_unique<Game>(&deck, seats[0].get(), seats[1].get(), seats[2].get(), &human, &table);
        game->playNewGame();
        // Installed after the deal, so events holds only what the test itself causes. The callback
        // captures this fixture, so TearDown must remove it before the fixture is destroyed.
        ThirdPartyManager::getInstance()->setSink([this](const ThirdPartyManager::Event& e) { events.push_back(e); });
    }
    void TearDown() override { ThirdPartyManager::getInstance()->setSink(nullptr); }

    State stateFor(int seat) { return State(game->deck, game->trick, game->handPoints, game->heartsBroken, seat); }
    // Recognises a model by its hash. Both sides must be loaded, so that two empty models do not
    // count as a match.
    bool isModel(const fdeep::model& m, int index) {
        return m.is_loaded() && game->models[static_cast<std::size_t>(index)].is_loaded() &&
               m.hash() == game->models[static_cast<std::size_t>(index)].hash();
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.category + "/" + e.action);
        return out;
    }

    // Order matters: the game holds plain pointers to the deck, the seats, the human and the
    // table. It is declared after them and is therefore destroyed before them.
    InMemoryProfile profile;
    QuietTable table;
    Deck deck;
    std::vector<std::unique_ptr<AIPlayer>> seats;
    HumanPlayer human{"You"};
    std::unique_ptr<Game> game;
    std::vector<ThirdPartyManager::Event> events;
};

TEST_F(NetworkMatch, ModelsLoadOnFirstUseAndStay) {
    for (int i = 0; i < EmbeddedModels::Count; ++i) EXPECT_FALSE(game->modelLoaded[static_cast<std::size_t>(i)]);
    const fdeep::model& first = NetworkModels::model(*game, EmbeddedModels::DefaultPlay);
    EXPECT_TRUE(first.is_loaded());
    EXPECT_TRUE(game->modelLoaded[EmbeddedModels::DefaultPlay]);
    EXPECT_FALSE(game->modelLoaded[EmbeddedModels::Pass]);
    // The same address shows that the second request is answered from the stored model and not
    // parsed again.
    EXPECT_EQ(&NetworkModels::model(*game, EmbeddedModels::DefaultPlay), &first);
}

TEST_F(NetworkMatch, TextThatCannotServeItsRoleIsMarkedUnusableOnce) {
    const std::string good = game->modelJson[EmbeddedModels::Pass];
    // Cut off in the middle, so parsing fails. The failure is remembered in modelUnusable, which
    // spares the seat a new attempt on every request.
    game->modelJson[EmbeddedModels::Pass] = "{\"architecture\":";
    EXPECT_FALSE(NetworkModels::model(*game, EmbeddedModels::Pass).is_loaded());
    EXPECT_TRUE(game->modelUnusable[EmbeddedModels::Pass]);
    game->modelJson[EmbeddedModels::Pass] = good;  // not read again
    EXPECT_FALSE(NetworkModels::model(*game, EmbeddedModels::Pass).is_loaded());

    // A readable model of the wrong size for its role.
    game->modelJson[EmbeddedModels::DefaultPlay] = ModelTexts::constant(52, 0.5f);
    EXPECT_FALSE(NetworkModels::model(*game, EmbeddedModels::DefaultPlay).is_loaded());
    EXPECT_FALSE(game->modelLoaded[EmbeddedModels::DefaultPlay]);
}

TEST_F(NetworkMatch, PlainSeatWithoutUsablePassModelPassesByTheRules) {
    game->modelJson[EmbeddedModels::Pass] = "";
    // The fallback must give exactly the positions that the game's rule-based choice gives for the
    // same seat.
    EXPECT_EQ(NetworkModels::passPositions(*game, 1), game->findCardsIndexesToPass(1, false));
}

TEST_F(NetworkMatch, MoonShotCheckAtThePassChoosesThePassModel) {
    game->allowedPlays = Player::enumAllowedPlays::MoonShot;
    game->useNewNetwork = true;
    game->modelJson[EmbeddedModels::Pass] = ModelTexts::constant(104, 0.5f);  // ties: the last subset
    std::vector<float> w(104, 0.0f);
    // Puts a weight of 0.1 on the second 52 inputs for the cards at positions 0, 1 and 2. Only the
    // subset of those three collects 0.3, so this model answers 0, 1, 2 where the constant one
    // answers 10, 11, 12, and the result tells which model was used.
    for (int p = 0; p < 3; ++p) w[static_cast<std::size_t>(52 + seats[0]->hand[static_cast<std::size_t>(p)]->CardIndexForAI())] = 0.1f;
    game->modelJson[EmbeddedModels::MoonShotPass] = ModelTexts::linear(w);

    game->modelJson[EmbeddedModels::MoonShotCheckNew] = ModelTexts::constant(52, 0.95f);
    // An output of 0.95 from the new check is not enough for a moon shot: the ordinary pass model
    // is used, playType stays Normal and no event is sent.
    EXPECT_EQ(NetworkModels::passPositions(*game, 0), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(seats[0]->playType, PlayType::Normal);
    EXPECT_TRUE(events.empty());

    // A second Game has its own model slots, so nothing loaded above plays a part. It shares the
    // seats, so the weights still fit seat 0's hand.
    auto other = std::make_unique<Game>(&deck, seats[0].get(), seats[1].get(), seats[2].get(), &human, &table);
    other->allowedPlays = Player::enumAllowedPlays::MoonShot;
    other->useNewNetwork = false;
    other->modelJson = game->modelJson;
    other->modelJson[EmbeddedModels::MoonShotCheck] = ModelTexts::constant(52, 0.96f);
    // With useNewNetwork off the other check is asked, and 0.96 is enough: the seat goes for the
    // shot, takes the moon-shot pass model and reports one attempt.
    EXPECT_EQ(NetworkModels::passPositions(*other, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(seats[0]->playType, PlayType::ShootMoon);
    EXPECT_EQ(actions(), std::vector<std::string>{"AI_MOON_SHOT_EVENT/ATTEMPT"});
}

TEST_F(NetworkMatch, MoonShotIsGivenUpOnceAnotherSeatTakesPoints) {
    game->allowedPlays = Player::enumAllowedPlays::MoonShot;
    seats[0]->playType = PlayType::ShootMoon;
    game->tookPoints = {true, false, false, false};  // only the shooter so far
    EXPECT_TRUE(isModel(NetworkModels::modelForTurn(*game, 0, stateFor(0)), EmbeddedModels::MoonShotPlay));
    EXPECT_TRUE(events.empty());

    // Seat 2 now has points as well, so seat 0 can no longer take them all.
    game->tookPoints = {true, false, true, false};
    // Three turns but one FAIL event: the first turn sets playType back to Normal, so the later
    // ones have no shot left to give up.
    for (int turn = 0; turn < 3; ++turn)
        EXPECT_TRUE(isModel(NetworkModels::modelForTurn(*game, 0, stateFor(0)), EmbeddedModels::DefaultPlay));
    EXPECT_EQ(seats[0]->playType, PlayType::Normal);
    EXPECT_EQ(actions(), std::vector<std::string>{"AI_MOON_SHOT_EVENT_NEW_NETWORK/FAIL"});
    EXPECT_EQ(events[0].label, "");
    EXPECT_EQ(events[0].value, 0);
    EXPECT_EQ(events[0].secondValue, -1);
}

TEST_F(NetworkMatch, DefensiveVariantChecksBeforeEveryTurn) {
    game->allowedPlays = Player::enumAllowedPlays::Defensive;
    game->tookPoints = {false, true, false, false};
    struct Case {
        bool useNetwork;
        float checkOutput;
        int playType;
        int model;
    };
    // With the network off the seat defends whatever the check would say, here 0.9. With it on, an
    // output of 0.2 means defend and 0.9 means play normally.
    for (const Case& c : {Case{false, 0.9f, PlayType::Defend, EmbeddedModels::DefendPlay},
                          Case{true, 0.2f, PlayType::Defend, EmbeddedModels::DefendPlay},
                          Case{true, 0.9f, PlayType::Normal, EmbeddedModels::DefaultPlay}}) {
        // Each case needs a new Game, because a check model that has been read once would keep its
        // output for the next case.
        auto g = std::make_unique<Game>(&deck, seats[0].get(), seats[1].get(), seats[2].get(), &human, &table);
        g->allowedPlays = Player::enumAllowedPlays::Defensive;
        g->useDefensiveNetwork = c.useNetwork;
        g->tookPoints = game->tookPoints;
        g->modelJson[EmbeddedModels::DefendCheck] = ModelTexts::constant(260, c.checkOutput);
        // The seats are shared by the cases, so the Defend left by the case before has to be
        // cleared.
        seats[0]->playType = PlayType::Normal;
        const fdeep::model m = NetworkModels::modelForTurn(*g, 0, stateFor(0));
        EXPECT_EQ(seats[0]->playType, c.playType) << c.useNetwork << " " << c.checkOutput;
        // The index c.model picks the slot the choice should have come from; equal hashes mean the
        // same model.
        EXPECT_EQ(m.hash(), g->models[static_cast<std::size_t>(c.model)].hash());
    }
    // Two seats with points end a moon shot here too.
    seats[0]->playType = PlayType::ShootMoon;
    game->tookPoints = {false, true, true, false};
    EXPECT_TRUE(isModel(NetworkModels::modelForTurn(*game, 0, stateFor(0)), EmbeddedModels::DefaultPlay));
    EXPECT_EQ(seats[0]->playType, PlayType::Normal);
    EXPECT_EQ(actions(), std::vector<std::string>{"AI_MOON_SHOT_EVENT_NEW_NETWORK/FAIL"});
}

}  // namespace

namespace {

// Whole deals through the real pass and turn loop with network seats at 0..2.
TEST(NetworkSeatsAtTheTable, DealsPlayToTheEndInEveryVariant) {
    InMemoryProfile profile;
    struct Case {
        const char* what;
        int plays;
        bool mixed;
        bool brokenTexts;
    };
    for (const Case& c : {Case{"plain", Player::enumAllowedPlays::Plain, false, false},
                          Case{"moon shot", Player::enumAllowedPlays::MoonShot, false, false},
                          Case{"defensive", Player::enumAllowedPlays::Defensive, false, false},
                          Case{"mixed", Player::enumAllowedPlays::Defensive, true, false},
                          Case{"unreadable models", Player::enumAllowedPlays::Defensive, false, true},
                          Case{"mixed, unreadable models", Player::enumAllowedPlays::MoonShot, true, true}}) {
        SCOPED_TRACE(c.what);
        // Level 2 gives the network the draws up to 50 and the search player the rest, so a mixed
        // seat can use both sides. It must be set before the seats are built.
        settings->mixPlayerType = 2;
        HeadlessTable table;
        std::vector<std::unique_ptr<Player>> seats;
        for (int s = 0; s < 3; ++s) {
            if (c.mixed)
                seats.push_back(std::make_unique<MixPlayer>("mix", c.plays));
            else
                seats.push_back(std::make_unique<AIPlayer>("net", c.plays));
        }
        // Replaces the table's own game, so that startPlay and the callbacks run with these seats
        // while deck, human and table stay the same.
        table.game = std::make_unique<Game>(&table.deck, seats[0].get(), seats[1].get(), seats[2].get(), &table.human,
                                            &table);
        table.game->allowedPlays = c.plays;
        // Spoiled before the first deal, because texts are read on first use and a model loaded by
        // then would stay.
        if (c.brokenTexts)
            for (std::string& text : table.game->modelJson) text = "not a model";
        // Asks the game's own rule check for seat 3 and takes the first card it accepts, so
        // humanRefusals must still be 0 after the deal.
        table.humanChooser = [](InstantTable& t) {
            for (int p = 0; p < t.human.handSize(); ++p)
                if (t.game->checkRound(t.human.hand[static_cast<std::size_t>(p)], 3, true)) return p;
            return 0;
        };
        for (int deal = 0; deal < 4; ++deal) {  // every pass direction
            table.game->playNewGame();
            // The Hold deal has no passing step, so play starts at once. In the other three the
            // human gives positions 0, 1 and 2, and the network seats choose their own cards.
            if (table.game->passDirection != PassDirection::Hold) {
                for (const auto& seat : seats) ASSERT_EQ(seat->handSize(), 13);
                ASSERT_TRUE(table.game->passCards({0, 1, 2}));
            }
            table.startPlay();
            ASSERT_TRUE(table.dealOver);
            ASSERT_FALSE(table.handNoneError);
            EXPECT_EQ(table.humanRefusals, 0);
            int total = 0;
            for (int p : table.game->handPoints) total += p;
            // A normal deal shares out 26 points. After a moon shot three seats get 26 each, which
            // makes 78.
            EXPECT_TRUE(total == 26 || total == 78) << total;  // 78: a moon shot scored as 26 to the others
            // Every card must have been played; a leftover would show that a seat missed a turn.
            for (const auto& seat : seats) EXPECT_EQ(seat->handSize(), 0);
        }
        // A table of unreadable texts plays on the plain choices and marks the models unusable.
        EXPECT_EQ(table.game->modelUnusable[EmbeddedModels::DefaultPlay], c.brokenTexts);
        // Each variant must have needed the default play model at least once, either loading it
        // or, with broken texts, failing to.
        EXPECT_EQ(table.game->modelLoaded[EmbeddedModels::DefaultPlay], !c.brokenTexts);
    }
}

}  // namespace
