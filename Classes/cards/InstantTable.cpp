/*
 * Plays a match with no animations by turning each follow-up step into a queued task. Game
 * callbacks only add tasks, and run() works them off in order, so the call stack stays flat.
 */
#include "cards/InstantTable.h"

#include <utility>

InstantTable::InstantTable(const std::array<Player*, 3>& computerSeats)
    : game(std::make_unique<Game>(&deck, computerSeats[0], computerSeats[1], computerSeats[2], &human, this)) {}

// Attaching on every use keeps the driver from holding on to a match that has since been replaced.
TurnDriver& InstantTable::driver() {
    driver_.attach(game.get());
    return driver_;
}

void InstantTable::botPlayedCard(int, Player*, Card*, int, bool) { cardLanded(); }

void InstantTable::roundEnded() {
    if (!driver().trickToCollect()) return;
    if (afterTrick) afterTrick(*this);
    tasks_.emplace_back([this] {
        if (driver().trickCollected()) dealOver = true;
    });
}

void InstantTable::MakeCardsMoveAvailable(bool) {
    for (Card* card : human.hand) card->playable = game->checkRound(card, 3, true);
}

// The chooser gets at most 14 tries, so one that keeps naming refused positions cannot hang the
// table; humanTurn then stays true.
void InstantTable::getReadyForPlayer(bool) {
    humanTurn = true;
    if (humanChooser) {
        tasks_.emplace_back([this] {
            for (int tries = 0; humanTurn && tries <= 13; ++tries) playHuman(humanChooser(*this));
        });
    }
}

bool InstantTable::playHuman(int position) {
    if (driver().playHuman(position) == nullptr) {
        ++humanRefusals;
        return false;
    }
    humanTurn = false;
    cardLanded();
    run();
    return true;
}

void InstantTable::cardLanded() {
    if (afterCard) afterCard(*this);
    if (heartsBrokenPending) {
        heartsBrokenPending = false;
        heartsBrokenOnce = true;
    }
    jackOfDiamondsPending = false;
    tasks_.emplace_back([this] { driver().cardLanded(); });
}

void InstantTable::run() {
    if (running_) return;  // the outer run() picks the new work up
    running_ = true;
    while (!tasks_.empty()) {
        if (betweenTasks) betweenTasks(*this);
        // The task leaves the queue before it runs, because it may add tasks or clear the queue
        // itself.
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
    }
    running_ = false;
}

void InstantTable::resumeRestored() {
    tasks_.clear();
    driver().reaimRestored();
    tasks_.emplace_back([this] { driver().cardLanded(true); });
}

void InstantTable::startPlay() {
    dealOver = false;
    tasks_.emplace_back([this] { driver().cardLanded(); });
    run();
}

// The first deal must already be dealt; only later ones are dealt here. A deal that stops early
// ends the loop and is not counted.
int InstantTable::playMatch() {
    int deals = 0;
    matchOver = false;
    while (!matchOver) {
        if (deals > 0) game->playNewGame();
        if (game->passDirection != PassDirection::Hold)
            game->passCards(humanPass ? humanPass(*this) : std::vector<int>{0, 1, 2});
        startPlay();
        if (!dealOver || handNoneError) break;
        ++deals;
        int winner = 0;
        game->calculateNewLevelAndExperience(matchOver, matchWon, winner, nullptr);
    }
    return deals;
}
