// The match model's development loop: four computer seats play a whole match in one call.
#include <memory>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "cards/EmbeddedModels.h"
#include "cards/Game.h"
#include "cards/MixPlayer.h"
#include "cards/NetworkModels.h"
#include "cards/SelfPlayStatistics.h"
#include "cards/State.h"

void Game::playNewGameOldFashion() {
    delegate->humanPlayer = players[3];
    bool over = false;
    while (!over) {
        ThirdPartyManager::getInstance()->firstTimeCache = Operations::getRandomNumber(0, 1);
        playNewGame();
        for (int t = 0; t < 13; ++t) {
            trick.clear();
            for (int k = 0; k < kSeats; ++k) {
                const int seat = seatAt(firstPlayer + k);
                if (k == 0) checkHeartsOnly(seat);
                State state(deck, trick, handPoints, heartsBroken, seat);
                state.takeRules(rules);
                NetworkModels::model(*this, EmbeddedModels::DefaultPlay);
                Card* card = takeComputerCard(seat, state);
                if (card == nullptr) {
                    delegate->handNoneError = true;
                    return;
                }
                trick.push_back(card);
                deck->restockDeck(card);
            }
            // The trick is recorded as the table's turn loop records it: the overrides and the
            // network seats' moon-shot give-up learn from the completed tricks who took points.
            auto round = std::make_unique<Round>();
            round->cards = trick;
            round->firstPlayer = firstPlayer;
            const int taker = findTaker(firstPlayer);
            round->taker = taker;
            rounds.push_back(std::move(round));
            firstPlayer = taker;
            handPoints[static_cast<std::size_t>(taker)] += calculatePoints();
        }
        trick.clear();
        shotTheMoon();
        handHistory.push_back(handPoints);

        bool humanWon = false;
        int winnerSeat = 0;
        const bool won = calculateNewLevelAndExperience(over, humanWon, winnerSeat, nullptr);
        SelfPlayStatistics::bookDeal(over, won, humanWon);
        for (int seat = 0; seat < 3; ++seat)
            if (auto* mixed = dynamic_cast<MixPlayer*>(players[static_cast<std::size_t>(seat)])) mixed->level = 4;
    }
}
