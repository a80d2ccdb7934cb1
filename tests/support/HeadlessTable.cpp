#include "support/HeadlessTable.h"

#include <utility>

HeadlessTable::HeadlessTable(TestSeat::Mode mode, std::uint32_t seed)
    : seat0("West", mode, seed), seat1("North", mode, seed + 1), seat2("East", mode, seed + 2) {
    game = std::make_unique<Game>(&deck, &seat0, &seat1, &seat2, &human, this);
    seat0.attach(game.get());
    seat1.attach(game.get());
    seat2.attach(game.get());
}

HeadlessTable::HeadlessTable(const std::array<Player*, 3>& computerSeats)
    : seat0("West", TestSeat::Mode::FirstLegal), seat1("North", TestSeat::Mode::FirstLegal),
      seat2("East", TestSeat::Mode::FirstLegal) {
    game = std::make_unique<Game>(&deck, computerSeats[0], computerSeats[1], computerSeats[2], &human, this);
}

void HeadlessTable::botPlayedCard(int seat, Player*, Card* card, int trickNumber, bool restoring) {
    calls.push_back("botPlayedCard " + std::to_string(seat) + " " + card->printCard() + " " +
                    std::to_string(trickNumber) + (restoring ? " restoring" : ""));
    endOfCardMove();
}

void HeadlessTable::printDeck(bool, bool) { calls.emplace_back("printDeck"); }

void HeadlessTable::roundEnded() {
    calls.emplace_back("roundEnded");
    if (game->rounds.empty()) {
        return;  // start of play: no trick lies on the table
    }
    if (afterTrick) {
        afterTrick(*this);
    }
    tasks_.emplace_back([this] {
        if (game->trickNumber < 14) {
            game->continueRound();
        } else {
            game->gameEnded();
            dealOver = true;
        }
    });
}

void HeadlessTable::MakeCardsMoveAvailable(bool idle) {
    calls.push_back(std::string("MakeCardsMoveAvailable ") + (idle ? "true" : "false"));
    for (Card* card : human.hand) {
        card->playable = game->checkRound(card, 3, true);
    }
}

void HeadlessTable::PlaceCardsWhenNewOrientation(float delay) {
    calls.push_back("PlaceCardsWhenNewOrientation " + std::to_string(delay));
}

void HeadlessTable::getReadyForPlayer(bool turn) {
    calls.push_back(std::string("getReadyForPlayer ") + (turn ? "true" : "false"));
    humanTurn = true;
    if (humanChooser) {
        tasks_.emplace_back([this] {
            for (int tries = 0; humanTurn && tries <= 13; ++tries) {
                playHuman(humanChooser(*this));
            }
        });
    }
}

void HeadlessTable::setPlayerShadow(int seat, bool shadow) {
    calls.push_back("setPlayerShadow " + std::to_string(seat) + (shadow ? " true" : " false"));
}

bool HeadlessTable::playHuman(int position) {
    Card* card = human.humanPlayedCard(position);
    if (card == nullptr) {
        ++humanRefusals;
        return false;
    }
    if (!game->checkRound(card, 3, false)) {
        ++humanRefusals;
        human.addToHand(card);
        human.sortHand();
        return false;
    }
    humanTurn = false;
    game->trick.push_back(card);
    game->deck->restockDeck(card);
    game->throwCount = 0;
    endOfCardMove();
    run();
    return true;
}

void HeadlessTable::endOfCardMove() {
    if (afterCard) {
        afterCard(*this);
    }
    // The table plays the pending effect, then goes on.
    if (heartsBrokenPending) {
        heartsBrokenPending = false;
        heartsBrokenOnce = true;
    }
    jackOfDiamondsPending = false;
    tasks_.emplace_back([this] { game->playNextHand(false); });
}

void HeadlessTable::run() {
    if (running_) {
        return;  // the outer run() picks the new work up
    }
    running_ = true;
    while (!tasks_.empty()) {
        if (betweenTasks) {
            betweenTasks(*this);
        }
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
    }
    running_ = false;
}

void HeadlessTable::resumeRestored() {
    tasks_.clear();
    int& turn = game->cardsInTrick;
    const int first = game->firstPlayer;
    const int inTrick = static_cast<int>(game->trick.size());
    if (turn == -1) {
        // Not started: play starts as usual.
    } else if (turn == 0 && game->trickNumber == 0) {
        turn = -1;
    } else if (inTrick == 0) {
        // A collected trick and nothing in flight: the taker leads, the counter is right as it is.
    } else if ((first + inTrick) % 4 == 3) {
        turn = 3 - first;
    } else {
        turn += 1;
    }
    tasks_.emplace_back([this] { game->playNextHand(true); });
}

void HeadlessTable::startPlay() {
    dealOver = false;
    tasks_.emplace_back([this] { game->playNextHand(false); });
    run();
}

int HeadlessTable::playMatch() {
    int deals = 0;
    matchOver = false;
    while (!matchOver) {
        if (deals > 0) {
            game->playNewGame();
        }
        if (game->passDirection != PassDirection::Hold) {
            game->passCards(humanPass ? humanPass(*this) : std::vector<int>{0, 1, 2});
        }
        startPlay();
        if (!dealOver || handNoneError) {
            break;
        }
        ++deals;
        int winner = 0;
        game->calculateNewLevelAndExperience(matchOver, matchWon, winner, nullptr);
    }
    return deals;
}
