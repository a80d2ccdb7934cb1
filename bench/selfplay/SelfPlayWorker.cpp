/*
 * Plays whole matches on an instant table, with timed search players in three seats and the chosen
 * policy answering for the human's seat through callbacks. The run method applies the options to
 * the shared settings, then plays the matches one by one, each from its own seed. Within a match,
 * one random engine feeds the shuffles, the seeds of the other random sources and the policy's own
 * draws. Callbacks check the deal after each card and, if asked, replace the running match by one
 * restored from its saved file. Broken checks are counted in the statistics, and play goes on.
 */
#include "selfplay/SelfPlayWorker.h"


#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "Common/Operations.h"
#include "Common/SavedJson.h"
#include "app/FileOperation.h"
#include "app/Settings.h"
#include "cards/EmbeddedModels.h"
#include "cards/InstantTable.h"
#include "cards/MCTSPlayer.h"
#include "cards/MixPlayer.h"
#include "cards/NetworkModels.h"
#include "cards/PlayoutRandom.h"
#include "cards/Shuffler.h"
#include "engine/storage/FileUtils.h"
#include "fdeep/model.h"
#include "support/DealInvariants.h"
#include "support/InMemoryProfile.h"

namespace {

// A search seat that records how long each real search takes.
class TimedSearchPlayer : public MCTSPlayer {
public:
    // The statistics are held by reference and must outlive the seat.
    TimedSearchPlayer(std::string name, SelfPlayStats& stats) : MCTSPlayer(std::move(name)), stats_(stats) {}

    Card* performAction(const State& state, const fdeep::model& model) override {
        // Moves without a deck, first moves and plays of a last single card still go through the
        // base class, but stay out of the timings, where they would pull the quantiles down. The
        // test comes before the call because it describes the hand as it is before the move.
        const bool searches = state.hasDeck() && !state.firstMove() && hand.size() > 1;
        const auto start = std::chrono::steady_clock::now();
        Card* card = MCTSPlayer::performAction(state, model);
        if (searches) stats_.addDecision(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return card;
    }

private:
    SelfPlayStats& stats_;
};

const char* const kSavedGame = "savedGameHearts.json";

// Compares pointers, not card values, so the card must be the very object held in the hand. A card
// that is not found gives position 0.
int positionOf(const std::vector<Card*>& hand, const Card* card) {
    for (int i = 0; i < static_cast<int>(hand.size()); ++i)
        if (hand[i] == card) return i;
    return 0;
}

// Relies on the playable flags already being set for the current trick; the positions come out in
// ascending order.
std::vector<int> playablePositions(const InstantTable& table) {
    std::vector<int> positions;
    for (int i = 0; i < table.human.handSize(); ++i)
        if (table.human.hand[static_cast<std::size_t>(i)]->playable) positions.push_back(i);
    return positions;
}

// Writes the match the way the table does when the program goes to the background (its envelope,
// the match, the end marker, pretty-printed and scrambled into the saved file) and reads it back
// the way the start-up does.
bool writeAndReadBack(const Game& game, rapidjson::Document& saved) {
    rapidjson::Document doc(rapidjson::kObjectType);
    auto& a = doc.GetAllocator();
    doc.AddMember("gameIsInPassingCardsMode", false, a);
    doc.AddMember("PassCardsPutBelow", true, a);
    doc.AddMember("botPlayerPictureIndexes0", 0, a);
    doc.AddMember("botPlayerPictureIndexes1", 1, a);
    doc.AddMember("botPlayerPictureIndexes2", 2, a);
    doc.AddMember("watchSeeLeft", 1, a);
    game.save(doc, a);
    // Added after the match itself; the check on the text read back looks for this member as the
    // sign of a complete save.
    doc.AddMember("endendend202", 1, a);
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    if (!FileOperation::writeToFile(kSavedGame, buffer.GetString(), true)) return false;

    const std::string text = FileOperation::readFromFile(kSavedGame, true);
    // The tests run from cheap to specific: HasMember may be called only on an object, so IsObject
    // has to come before it.
    return text.size() > 100 && SavedJson::parse(text, saved) && saved.IsObject() && saved.HasMember("endendend202");
}

}  // namespace

// Keeps a reference to the options, so the caller's object must live as long as the worker.
SelfPlayWorker::SelfPlayWorker(const SelfPlayOptions& options, std::uint64_t seed, std::string scratch)
    : options_(options), seed_(seed), scratch_(std::move(scratch)) {}

SelfPlayStats SelfPlayWorker::run(int matches) {
    InMemoryProfile profile;
    if (options_.saveRestore) eng::FileUtils::getInstance()->setWritablePath(scratch_);
    settings->passCards = options_.passing;
    settings->jackOfDiamonds = options_.jackOfDiamonds;
    settings->queenOfSpades = options_.queenOfSpades;
    settings->firstRoundHearts = options_.firstRoundHearts;
    settings->moonShotAddsToOpponents = options_.moonAddsToOpponents;
    settings->losingScore = options_.losingScore;
    settings->missionMode = false;

    SelfPlayStats stats;
    // Multiplying spreads the seeds of neighbouring runs apart: seed 1 gives matches 7919, 7920
    // and so on, while seed 2 starts at 15838. Their ranges do not meet in runs of up to 7919
    // matches.
    for (int match = 0; match < matches; ++match) playMatch(stats, seed_ * 7919u + static_cast<std::uint64_t>(match));
    // The shuffler's source refers to an engine local to the last match, so it must be detached
    // before anything else shuffles.
    Shuffler::setSeedSource(nullptr);
    Operations::setRandomSource(nullptr);
    PlayoutRandom::seed(std::nullopt);
    return stats;
}

void SelfPlayWorker::playMatch(SelfPlayStats& stats, std::uint64_t matchSeed) {
    // The engine takes 32 bits; folding the upper half in lets seeds that differ only there start
    // different sequences. All later draws of the match come from this engine in order, so adding
    // or moving one changes those after it.
    std::mt19937 random(static_cast<std::uint32_t>(matchSeed ^ (matchSeed >> 32)));
    Shuffler::setSeedSource([&random] { return static_cast<std::uint32_t>(random()); });
    Operations::setRandomSeed(static_cast<std::uint32_t>(random()));
    PlayoutRandom::seed(random());
    // The beginner deal would hand seat 3 low cards: every match here is a plain deal.
    settings->setNumberOfGamesPlayed(1);
    settings->setNumberOfGamesUpperLimit(0);

    // Seats and deck are replaced when the match is saved and restored; the old ones live until
    // then. Both are declared before the table so that they outlive the match it holds.
    auto newSeats = [&stats] {
        std::vector<std::unique_ptr<TimedSearchPlayer>> seats;
        for (const char* name : {"West", "North", "East"}) seats.push_back(std::make_unique<TimedSearchPlayer>(name, stats));
        return seats;
    };
    std::vector<std::unique_ptr<TimedSearchPlayer>> seats = newSeats();
    std::unique_ptr<Deck> restoredDeck;
    InstantTable table({seats[0].get(), seats[1].get(), seats[2].get()});

    // This player never sits at the table. Its hand, trick and hearts state are therefore copied
    // in before each decision.
    MCTSPlayer advisor("Advisor");
    advisor.iterations = options_.seat3Iterations;
    advisor.setPlayerIndex(3);
    const fdeep::model noModel;
    auto adviseCard = [&](InstantTable& t) {
        // Looked up on each call, because a restore replaces the table's game object.
        const Game& game = *t.game;
        advisor.hand = t.human.hand;
        advisor.trickView = game.trick;
        advisor.heartsBroken = game.heartsBroken;
        State state(game.deck, game.trick, game.handPoints, game.heartsBroken, 3);
        state.firstRoundHearts = settings->firstRoundHearts;
        // The search returns a card, while the table expects a position in the human's hand.
        return positionOf(t.human.hand, advisor.performAction(state, noModel));
    };

    // Stays null for the policies that need no network; the passing callback tests it for that
    // reason.
    std::unique_ptr<AIPlayer> network;
    if (options_.seat3 == SelfPlayOptions::Policy::Ai) {
        network = std::make_unique<AIPlayer>("Network", Player::enumAllowedPlays::Plain);
    } else if (options_.seat3 == SelfPlayOptions::Policy::Mix) {
        auto mixed = std::make_unique<MixPlayer>("Mixed", Player::enumAllowedPlays::Plain);
        mixed->level = 2;
        network = std::move(mixed);
    }
    if (network) network->setPlayerIndex(3);
    auto networkCard = [&](InstantTable& t) {
        Game& game = *t.game;
        network->hand = t.human.hand;
        network->trickView = game.trick;
        network->heartsBroken = game.heartsBroken;
        State state(game.deck, game.trick, game.handPoints, game.heartsBroken, 3);
        state.firstRoundHearts = settings->firstRoundHearts;
        return positionOf(t.human.hand,
                          network->performAction(state, NetworkModels::model(game, EmbeddedModels::DefaultPlay)));
    };

    table.humanChooser = [&](InstantTable& t) {
        const std::vector<int> playable = playablePositions(t);
        // Without this exit, the random policy would compute size() - 1 on an empty list and the
        // lowest policy would read a front element that does not exist.
        if (playable.empty()) return 0;
        switch (options_.seat3) {
            case SelfPlayOptions::Policy::Random:
                return playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
            case SelfPlayOptions::Policy::Lowest: {
                // Compares values without regard to suit, and the strict comparison keeps the
                // first of equals: positions 2, 5 and 7 with values 9, 4 and 4 give 5.
                int best = playable.front();
                for (int p : playable)
                    if (t.human.hand[static_cast<std::size_t>(p)]->value < t.human.hand[static_cast<std::size_t>(best)]->value)
                        best = p;
                return best;
            }
            case SelfPlayOptions::Policy::Ai:
            case SelfPlayOptions::Policy::Mix:
                return networkCard(t);
            default:
                return adviseCard(t);
        }
    };
    table.humanPass = [&](InstantTable& t) -> std::vector<int> {
        if (!options_.passing) return {};
        if (options_.seat3 == SelfPlayOptions::Policy::Mcts) {
            advisor.hand = t.human.hand;
            return advisor.findCardsIndexesToPass(noModel);
        }
        if (network) {
            network->hand = t.human.hand;
            return network->findCardsIndexesToPass(NetworkModels::model(*t.game, EmbeddedModels::Pass));
        }
        // Reached by the Random and Lowest policies, which both pass at random. Shuffling the list
        // of positions and keeping three guarantees three different cards.
        std::vector<int> positions(static_cast<std::size_t>(t.human.handSize()));
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
        std::shuffle(positions.begin(), positions.end(), random);
        positions.resize(3);
        return positions;
    };

    DealInvariants invariants(settings->firstRoundHearts, settings->queenOfSpades);
    table.afterCard = [&](InstantTable& t) {
        const Game& game = *t.game;
        // The first card of trick 1 marks a new deal and gets a fresh checker, which then examines
        // that same card. The checker lives outside the game, so it normally carries on across a
        // restore and compares the restored deal with what was played before.
        if (game.trickNumber == 1 && game.trick.size() == 1)
            invariants = DealInvariants(settings->firstRoundHearts, settings->queenOfSpades);
        for (const std::string& wrong : invariants.afterCard(game)) {
            ++stats.invariantViolations;
            std::cerr << "invariant broken: " << wrong << "\n";
        }
    };

    if (options_.saveRestore) {
        // At random boundaries of the table's work (a card in flight, a trick being collected,
        // the human to play) the match goes to the saved file and comes back from it, onto a new
        // deck and new seats as after a restart of the program.
        table.betweenTasks = [&](InstantTable& t) {
            // One boundary in 30 on average triggers a save. From trick 14 on the test stops early
            // and draws nothing from the engine.
            if (t.game->trickNumber >= 14 || std::uniform_int_distribution<int>(0, 29)(random) != 0) return;
            rapidjson::Document saved;
            if (!writeAndReadBack(*t.game, saved)) {
                ++stats.invariantViolations;
                std::cerr << "the saved file did not read back as a saved match\n";
                return;
            }
            // The new match is built completely on the side. If it is refused, these locals are
            // dropped and the old match plays on untouched, with the refusal counted as a
            // violation.
            auto freshDeck = std::make_unique<Deck>();
            auto freshSeats = newSeats();
            auto restored = std::make_unique<Game>(freshDeck.get(), freshSeats[0].get(), freshSeats[1].get(),
                                                   freshSeats[2].get(), &t.human, &t, saved);
            if (const std::string problem = restored->restoreProblem(); !problem.empty()) {
                ++stats.invariantViolations;
                std::cerr << "restored match refused: " << problem << "\n";
                return;
            }
            // The order matters: the old game goes first, while the seats and deck it points to
            // still exist, and only then are those replaced.
            t.game = std::move(restored);
            seats = std::move(freshSeats);
            restoredDeck = std::move(freshDeck);
            ++stats.restores;
            t.resumeRestored();
        };
    }

    // All callbacks must be in place by now, since play starts here.
    table.game->playNewGame();
    table.playMatch();
    if (table.handNoneError || !table.matchOver) {
        ++stats.invariantViolations;
        std::cerr << "match stopped before its end\n";
    }
    // A match that stopped early is counted too, along with its violation.
    ++stats.matches;
    if (table.matchWon) ++stats.seat3MatchWins;
    // Read from the table's current game, so after a restore the earlier deals are those that came
    // back through the saved file.
    for (const std::vector<int>& deal : table.game->handHistory) stats.addDeal({deal[0], deal[1], deal[2], deal[3]});
}
