/*
 * Runs a Hearts match over one deck and four seats, with seat 3 the human. playNewGame resets the
 * deal and has initNewGame hand out the cards; passCards can then exchange three per seat.
 * Repeated playNextHand calls drive the play: a call can let one seat act through continueRound or
 * close a full trick, and takeComputerCard puts computer choices through checkRound. Points gather
 * in handPoints and on the players until gameEnded adjusts them for a moon shot and adds them to
 * handHistory, which judgeDeal totals.
 */
#include "cards/Game.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Common/Operations.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "cards/CardQueries.h"
#include "cards/Legality.h"
#include "cards/MatchSettlement.h"
#include "cards/NetworkModels.h"
#include "cards/PassHeuristic.h"
#include "cards/State.h"
#include "fdeep/model.h"

namespace {

using namespace CardQueries;

// The receiver of seat i's cards is i + offset.
int passOffset(int direction) {
    // With Left, seat 3 gives to 3 + 1 = 4, which seatAt turns into seat 0. Offset 0 means there
    // is no pass, and passCards refuses it.
    switch (direction) {
        case PassDirection::Left: return 1;
        case PassDirection::Right: return 3;
        case PassDirection::Across: return 2;
        default: return 0;
    }
}

// Exactly three different positions inside the hand. {0, 4, 4} fails when the third entry meets
// the second; a repeated position would otherwise send the same card twice.
bool distinctPositionsInHand(const std::vector<int>& positions, int handSize) {
    if (positions.size() != 3) {
        return false;
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] < 0 || positions[i] >= handSize) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (positions[i] == positions[j]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// The delegate must be a live object and is set in the initializer list, because resetMatch
// already writes its pending flags through clearDealFlags.
Game::Game(Deck* matchDeck, Player* seat0, Player* seat1, Player* seat2, Player* seat3, BotDelegate* botDelegate)
    : deck(matchDeck), delegate(botDelegate) {
    for (Suit suit : {Suit::Hearts, Suit::Spades}) {
        for (CardValue value : {CardValue::Queen, CardValue::King, CardValue::Ace}) {
            highCardStore_.push_back(std::make_unique<Card>(suit, value));
            highCards.push_back(highCardStore_.back().get());
        }
    }
    players = {seat0, seat1, seat2, seat3};
    resetMatch();
    matchId = MatchSettlement::newMatchId();
    bool anyDebug = false;
    for (int i = 0; i < kSeats; ++i) {
        players[static_cast<std::size_t>(i)]->setPlayerIndex(i);
        // Every seat is asked, so each gets the chance to switch its own output on.
        anyDebug = players[static_cast<std::size_t>(i)]->setDebug() || anyDebug;
    }
    // Assigned last, since resetMatch above switches debug off.
    debug = anyDebug;
}

Game::~Game() = default;

void Game::InitializeInstanceFields() {
    debug = false;
    firstPlayer = 0;
    clearDealFlags();
}

// Clears what belongs to one deal; the pass direction, the history and the recorded hands stay for
// the rest of the match.
void Game::resetDeal() {
    debug = false;
    firstPlayer = 0;
    clearDealRecords();
    suspectedShooter = 0;
    defendingSeat1 = 0;
    defendingSeat2 = 0;
    trickNumber = 0;
    // -1 means that no trick has been opened in this deal, so playNextHand has none to close and
    // continueRound plays nothing.
    cardsInTrick = -1;
    throwCount = 0;
    clearDealFlags();
}

void Game::resetMatch() {
    resetDeal();
    resetNetworkFlags();
    clearMatchRecords();
    // No deal yet: no points of one either.
    handPoints.clear();
    tookPoints.clear();
    // -1 lies outside the cycle, so the first deal that initNewGame makes without keepState starts
    // with Left.
    passDirection = -1;
}

void Game::clearMatchRecords() {
    handHistory.clear();
    moonShooters.clear();
    dealtHands.clear();
    previousDealtHands.clear();
    handsDealt = 0;
    dealRecorded = false;
}

void Game::clearDealRecords() {
    trick.clear();
    rounds.clear();
    handPoints.assign(kSeats, 0);
    tookPoints.assign(kSeats, false);
    strategy = GameStrategy::Normal;
}

void Game::resetNetworkFlags() {
    aiStatsRound = false;
    aiStatsGame = true;
    useNewNetwork = true;
    useDefensiveNetwork = true;
    allowedPlays = Player::enumAllowedPlays::Plain;
}

void Game::clearDealFlags() {
    twoOfClubsPlayed = false;
    heartsBroken = false;
    jackOfDiamondsPlayed = false;
    delegate->heartsBrokenPending = false;
    delegate->heartsBrokenOnce = false;
    delegate->jackOfDiamondsPending = false;
}

// ---- Rules -------------------------------------------------------------------------------------

void Game::checkHeartsOnly(int seat) {
    if (seat < 0 || seat >= kSeats || !players[static_cast<std::size_t>(seat)]->hasAllHearts()) {
        return;
    }
    heartsBroken = true;
    if (!delegate->heartsBrokenOnce) {
        delegate->heartsBrokenPending = true;
    }
}

void Game::printRound(int) {}

// Tests a card against the rules for the current trick. With checkOnly the card is still in the
// hand and nothing changes; without it the card has already left the hand, and an accepted card
// updates the flags of the deal. It must run before the card joins the trick, because an empty
// trick is what marks a lead.
bool Game::checkRound(Card* card, int seat, bool checkOnly) {
    if (card == nullptr || seat < 0 || seat >= kSeats) {
        return false;
    }
    // The hand as it is now: in check-only mode it still holds the card.
    if (!allowedNow(card, seat, checkOnly)) {
        return false;
    }

    if (checkOnly) {
        return true;
    }
    if (isTwoOfClubs(card)) {
        twoOfClubsPlayed = true;
    }
    // A heart that is led does not count here: that case is handled by checkHeartsOnly. The Queen
    // of Spades breaks hearts only when the queenOfSpades rule is on.
    if (!trick.empty() && !heartsBroken && (isHeart(card) || (isQueenOfSpades(card) && rules.queenOfSpades))) {
        heartsBroken = true;
        delegate->heartsBrokenPending = true;
    }
    if (!jackOfDiamondsPlayed && rules.jackOfDiamonds && isJackOfDiamonds(card)) {
        jackOfDiamondsPlayed = true;
        delegate->jackOfDiamondsPending = true;
    }
    return true;
}

bool Game::allowedNow(const Card* card, int seat, bool inHand) const {
    Legality::Position position;
    position.lead = Legality::leadOf(trick);
    // The deal counts as unopened until checkRound has accepted the Two of Clubs.
    position.firstCardOfDeal = !twoOfClubsPlayed;
    position.heartsBroken = heartsBroken;
    position.firstRoundHearts = rules.firstRoundHearts;
    const Player* player = players[static_cast<std::size_t>(seat)];
    // inHand tells handOf whether the hand still includes the card being judged, so both modes of
    // checkRound judge the same holding.
    return Legality::allows(keyOf(card), Legality::handOf(player->hand, position.lead, inHand), position,
                            Legality::Rules::Match);
}

// Only a higher card of the led suit takes over, so a discard cannot win whatever its value.
// Example: leader 2 and the best card at index 3 give 5, which seatAt turns into seat 1. An empty
// trick goes to the leader.
int Game::findTaker(int leader) {
    if (trick.empty()) {
        return seatAt(leader);
    }
    const Suit led = trick.front()->getSuit();
    CardValue best = trick.front()->getValue();
    int taker = leader;
    const std::size_t count = std::min<std::size_t>(trick.size(), kSeats);
    for (std::size_t i = 0; i < count; ++i) {
        const Card* card = trick[i];
        if (card->getSuit() == led && card->getValue() > best) {
            best = card->getValue();
            taker = leader + static_cast<int>(i);
        }
    }
    return seatAt(taker);
}

// The hearts and the Queen of Spades make 13 + 13 = 26 points in a deal. With the Jack of Diamonds
// rule its taker gets 10 less, so a trick can be worth a negative amount.
int Game::calculatePoints() {
    int points = 0;
    for (const Card* card : trick) {
        if (isHeart(card)) {
            points += 1;
        } else if (isQueenOfSpades(card)) {
            points += 13;
        } else if (isJackOfDiamonds(card) && rules.jackOfDiamonds) {
            points -= 10;
        }
    }
    return points;
}

void Game::printPoints() {}

void Game::printWinner() {}

void Game::printTotalPoints() {}

// Finds a seat that took all the points and rewrites the scores of the deal. It relies on
// handPoints being final and must run once per deal, before the points enter handHistory.
void Game::shotTheMoon() {
    int shooter = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (handPoints[static_cast<std::size_t>(seat)] == 26) {
            shooter = seat;
        }
    }
    if (shooter < 0 && rules.jackOfDiamonds) {
        // All of hearts and the Queen of Spades, less the Jack of Diamonds taken by the same seat.
        for (const auto& round : rounds) {
            const bool hasJack = std::any_of(round->cards.begin(), round->cards.end(), isJackOfDiamonds);
            // 26 - 10 = 16: the seat that holds the Jack can show 16 only if it also took every
            // heart and the Queen of Spades.
            if (hasJack && handPoints[static_cast<std::size_t>(seatAt(round->taker))] == 16) {
                shooter = seatAt(round->taker);
            }
        }
    }
    // One entry is added per deal, -1 when nobody shot, so moonShooters stays in step with
    // handHistory and forgetDeal can drop the last entry of both.
    moonShooters.push_back(shooter);
    if (shooter < 0) {
        return;
    }
    // Both the match total and the points of the deal change together; restartGame later subtracts
    // handPoints from the total and would be off if only one had moved.
    const auto addTo = [this](int seat, int points) {
        players[static_cast<std::size_t>(seat)]->addPoints(points);
        handPoints[static_cast<std::size_t>(seat)] += points;
    };
    // A shooter with 26 ends the deal on 0 and the others gain 26. Under the other rule the
    // shooter alone changes, from 26 to -26. With the Jack taken as well, the results are -10 and
    // -36.
    if (rules.moonShotAddsToOpponents) {
        for (int seat = 0; seat < kSeats; ++seat) {
            addTo(seat, seat == shooter ? -26 : 26);
        }
    } else {
        addTo(shooter, -52);
    }
}

// A seat that did not follow the led suit is void in it. Only closed tricks are searched, not the
// one on the table, and a suit appears again for each further discard on it.
std::vector<int> Game::findVoidSuitOfPlayer(int seat) {
    std::vector<int> suits;
    for (const auto& round : rounds) {
        if (round->cards.empty()) {
            continue;
        }
        const Suit led = round->cards.front()->getSuit();
        for (std::size_t i = 1; i < round->cards.size(); ++i) {
            const Card* card = round->cards[i];
            if (card->getSuit() != led && card->playerIndex == seat) {
                suits.push_back(static_cast<int>(led));
            }
        }
    }
    return suits;
}

bool Game::ifPlayerIsVoidOnSuit(int seat, Suit suit) {
    const std::vector<int> suits = findVoidSuitOfPlayer(seat);
    return std::find(suits.begin(), suits.end(), static_cast<int>(suit)) != suits.end();
}

// ---- Deal and re-deal --------------------------------------------------------------------------

void Game::applyMissionPassDirection() {
    if (!settings->missionMode) {
        return;
    }
    const Mission* mission = Mission::current();
    if (mission == nullptr) {
        return;
    }
    // The tests run in sequence and a later one overrides an earlier one, so Across wins over Left
    // and Left over Right when a mission sets several.
    if (mission->passRightParam != Mission::PARAM_FREE) passDirection = PassDirection::Right;
    if (mission->passLeftParam != Mission::PARAM_FREE) passDirection = PassDirection::Left;
    if (mission->passOverParam != Mission::PARAM_FREE) passDirection = PassDirection::Across;
}

// Gives the human an easier hand and needs a full, shuffled pile. The 39 cards left after the
// human's 13 go to seats 0 to 2.
void Game::dealBeginnerHands() {
    aiStatsRound = false;
    aiStatsGame = false;
    Player* human = players[3];
    // Eleven low cards and two high ones; a draw of a card already taken simply draws again.
    const auto drawInto = [&](int count, int lowest, int highest) {
        int drawn = 0;
        while (drawn < count) {
            const auto suit = static_cast<Suit>(Operations::getRandomNumber(0, 3));
            const auto value = static_cast<CardValue>(Operations::getRandomNumber(lowest, highest));
            if (Card* card = deck->drawCard(suit, value)) {
                human->addToHand(card);
                ++drawn;
            }
        }
    };
    // Values 0 to 7 are Two to Nine, 8 to 12 are Ten to Ace. The pile holds 32 and 20 such cards,
    // so both loops find enough to finish.
    drawInto(11, 0, 7);
    drawInto(2, 8, 12);
    for (int round = 0; round < 13; ++round) {
        for (int seat = 0; seat < 3; ++seat) {
            players[static_cast<std::size_t>(seat)]->addToHand(deck->drawTop());
        }
    }
}

// Deals thirteen cards to each seat. keepState leaves the records, the pass direction and the deal
// count alone; replaySameHands deals the recorded hands again if there are any.
void Game::initNewGame(bool keepState, bool replaySameHands) {
    rules = RuleOptions::fromSettings();
    deck->shuffleDeck();
    deck->shuffleDeck();
    for (Card* card : deck->cards) {
        card->received = false;
    }
    for (Player* player : players) {
        player->clearHand();
    }
    // Cards still out from an unfinished deal make the check fail, and the deck is then built
    // anew. initCounter has to be set first or initDeck would add nothing. Recorded hands remain
    // readable because the pool keeps the old objects.
    if (!deck->checkDeck()) {
        deck->initCounter = true;
        deck->cards.clear();
        deck->dealtCards.clear();
        deck->initDeck();
        deck->shuffleDeck();
        deck->shuffleDeck();
    }

    if (replaySameHands && !dealtHands.empty()) {
        for (int seat = 0; seat < kSeats; ++seat) {
            for (const Card* recorded : dealtHands[static_cast<std::size_t>(seat)]) {
                // Drawn by suit and value, not by pointer, because after a rebuild the pile holds
                // different objects than the recorded hand.
                if (Card* card = deck->drawCard(recorded->getSuit(), recorded->getValue())) {
                    players[static_cast<std::size_t>(seat)]->addToHand(card);
                }
            }
        }
    } else if (settings->getNumberOfGamesPlayed() < settings->getNumberOfGamesUpperLimit()) {
        dealBeginnerHands();
    } else {
        aiStatsRound = true;
        for (int round = 0; round < 13; ++round) {
            for (Player* player : players) {
                player->addToHand(deck->drawTop());
            }
        }
    }

    for (Player* player : players) {
        player->sortHand();
    }
    if (rules.jackOfDiamonds) {
        aiStatsRound = false;
        aiStatsGame = false;
    }
    // Two different seats out of 0 to 2: adding 1 or 2 modulo 3 cannot lead back to the first.
    // Example: first seat 2 and step 1 give 3 % 3 = 0.
    defendingSeat1 = Operations::getRandomNumber(0, 2);
    const int second = Operations::getRandomNumber(1, 2);
    defendingSeat2 = (defendingSeat1 + (second == 1 ? 1 : 2)) % 3;
    firstPlayer = holderOfTwoOfClubs();

    if (!keepState) {
        clearDealRecords();
        // A direction outside the cycle (a damaged saved match) starts the cycle again.
        passDirection = passDirection >= 0 && passDirection < 3 ? passDirection + 1 : PassDirection::Left;
        // Applied after the step through the cycle, so that a direction set by the mission
        // replaces it.
        applyMissionPassDirection();
        ++handsDealt;
        dealRecorded = false;
    }

    // The hands are recorded as dealt, before any pass. The earlier record is kept for forgetDeal,
    // and it may be replaced only here, after the replay branch has read it.
    previousDealtHands = dealtHands;
    dealtHands.clear();
    for (const Player* player : players) {
        dealtHands.push_back(player->hand);
    }
}

// Falls back to the current firstPlayer when no hand holds the card.
int Game::holderOfTwoOfClubs() const {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (players[static_cast<std::size_t>(seat)]->hasTwoOfClubs()) {
            return seat;
        }
    }
    return firstPlayer;
}

// Takes the current deal back, and with restartMatch the whole match. It does not deal; the hands
// on the players remain until initNewGame clears them.
void Game::restartGame(bool undoLastDeal, bool restartMatch) {
    // A rewound mission ends anew, and its end is settled anew.
    matchId = MatchSettlement::newMatchId();
    // The deal's points come off the match totals before its records go.
    handPoints.resize(kSeats, 0);
    for (int seat = 0; seat < kSeats; ++seat) {
        Player* player = players[static_cast<std::size_t>(seat)];
        player->points -= handPoints[static_cast<std::size_t>(seat)];
        player->trickView.clear();
        player->heartsBroken = false;
    }
    // The loop ends because restockDeck removes the card from dealtCards each time.
    while (!deck->dealtCards.empty()) {
        deck->restockDeck(deck->dealtCards.front());
    }
    resetDeal();
    resetNetworkFlags();
    if (restartMatch) {
        clearMatchRecords();
        handsDealt = 1;
        for (Player* player : players) {
            player->points = 0;
        }
    } else {
        forgetDeal(undoLastDeal);
    }
    passDirection = PassDirection::Left;
    applyMissionPassDirection();
}

// Drops history to match what restartGame has already subtracted. If the current deal was not
// booked and undoLastDeal is set, the deal before it goes as well: a last entry of {5, 8, 0, 13}
// takes 13 off seat 3, and the hands of that earlier deal become the ones to replay.
void Game::forgetDeal(bool undoLastDeal) {
    if (dealRecorded) {
        // The deal was already booked by gameEnded and its points were just taken off once: drop
        // its record so it is not taken off again, and keep its hands so a replay deals them.
        if (!handHistory.empty()) {
            handHistory.pop_back();
        }
        if (!moonShooters.empty()) {
            moonShooters.pop_back();
        }
        dealRecorded = false;
    } else if (undoLastDeal && !handHistory.empty()) {
        const std::vector<int>& last = handHistory.back();
        for (int seat = 0; seat < kSeats && seat < static_cast<int>(last.size()); ++seat) {
            players[static_cast<std::size_t>(seat)]->points -= last[static_cast<std::size_t>(seat)];
        }
        handHistory.pop_back();
        if (!moonShooters.empty()) {
            moonShooters.pop_back();
        }
        if (!previousDealtHands.empty()) {
            dealtHands = previousDealtHands;
        }
    }
}

// ---- Passing -----------------------------------------------------------------------------------

bool Game::passCards(const std::vector<int>& humanPositions) {
    const int offset = passOffset(passDirection);
    Player* human = players[3];
    if (offset == 0 || !distinctPositionsInHand(humanPositions, human->handSize())) {
        return false;
    }
    // Every seat's three cards are settled before any card moves, so a seat that cannot give
    // three leaves all hands as they were.
    std::array<std::vector<Card*>, kSeats> outgoing;
    for (int position : humanPositions) {
        outgoing[3].push_back(human->hand[static_cast<std::size_t>(position)]);
    }
    for (int seat = 0; seat < 3; ++seat) {
        Player* player = players[static_cast<std::size_t>(seat)];
        // The positions refer to the hand as the choice left it, possibly shuffled. The cards must
        // be picked out below before the hand is sorted again.
        std::vector<int> positions =
            player->usesNetwork ? NetworkModels::passPositions(*this, seat) : findCardsIndexesToPass(seat, false);
        if (!distinctPositionsInHand(positions, player->handSize())) {
            player->sortHand();  // the choice may have shuffled it
            return false;
        }
        std::sort(positions.begin(), positions.end());
        for (int position : positions) {
            outgoing[static_cast<std::size_t>(seat)].push_back(player->hand[static_cast<std::size_t>(position)]);
        }
    }

    // Clears the marks of an earlier pass, so that only the three new cards are marked as
    // received.
    for (Card* card : human->hand) {
        card->received = false;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        auto& hand = players[static_cast<std::size_t>(seat)]->hand;
        for (Card* card : outgoing[static_cast<std::size_t>(seat)]) {
            // The find succeeds because each outgoing card was taken from this very hand; erasing
            // the end position would be undefined.
            hand.erase(std::find(hand.begin(), hand.end(), card));
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        const int receiver = seatAt(seat + offset);
        for (Card* card : outgoing[static_cast<std::size_t>(seat)]) {
            card->received = receiver == 3;
            players[static_cast<std::size_t>(receiver)]->addToHand(card);
        }
    }
    for (Player* player : players) {
        player->sortHand();
    }
    // The Two of Clubs may just have changed hands, and its holder leads.
    firstPlayer = holderOfTwoOfClubs();
    return true;
}

// The positions are valid only for the hand order left behind, since the random choice shuffles
// the hand and takes its first three. That choice also serves when the heuristic does not give
// exactly three, and a hand of fewer than three cards yields fewer positions.
std::vector<int> Game::findCardsIndexesToPass(int seat, bool random) {
    if (seat < 0 || seat >= kSeats) {
        return {};
    }
    Player* player = players[static_cast<std::size_t>(seat)];
    const auto firstPositions = [player] {
        player->shuffleHand();
        std::vector<int> positions;
        for (int i = 0; i < std::min(3, player->handSize()); ++i) {
            positions.push_back(i);
        }
        return positions;
    };
    if (random) {
        return firstPositions();
    }

    std::vector<int> positions = PassHeuristic::positions(player->hand);
    return positions.size() == 3 ? positions : firstPositions();
}

// ---- Turn loop ---------------------------------------------------------------------------------

void Game::playNewGame() {
    resetDeal();
    initNewGame(false, false);
    delegate->humanPlayer = players[3];
}

// Seats without a network are subject to the overrides, and so are mixed ones whose last move did
// not come from the network. A plain network seat keeps its own choice.
bool Game::overridesApply(const Player* player) {
    return !player->usesNetwork || (player->isMixPlayer && !player->lastMoveByNetwork);
}

// The card goes back into the hand first, so that the rule picks from the complete holding. On
// return the hand is one card shorter again, whichever card was chosen.
Card* Game::replaceChoice(int seat, Card* card, Card* (Game::*rule)(int, Card*)) {
    Player* player = players[static_cast<std::size_t>(seat)];
    player->addToHand(card);
    player->sortHand();
    const Card* chosen = (this->*rule)(seat, card);
    // The rule answers with a card of the hand; take that very object out of the hand.
    auto found = std::find_if(player->hand.begin(), player->hand.end(),
                              [&](const Card* held) { return held->equals(chosen); });
    // When the answer matches no card in the hand, the original choice is played.
    if (found == player->hand.end()) {
        found = std::find(player->hand.begin(), player->hand.end(), card);
    }
    Card* played = *found;
    player->hand.erase(found);
    return played;
}

void Game::playComputerCard(int seat, Card* card) {
    trick.push_back(card);
    // The pile fills up again as cards are played. The trick can still point at the card because
    // the pool owns it.
    deck->restockDeck(card);
    delegate->botPlayedCard(seat, players[static_cast<std::size_t>(seat)], card, trickNumber, false);
}

void Game::continueRound() {
    // Nothing to play before the deal's first playNextHand, after its last trick, or on a full trick.
    if (cardsInTrick < 0 || trickNumber < 1 || trickNumber > 13 || trick.size() >= kSeats) {
        return;
    }
    // Example: leader 2 with cardsInTrick 3 gives 5, so seat 1 plays last.
    const int seat = seatAt(firstPlayer + cardsInTrick);
    delegate->setPlayerShadow(seat, false);
    // Done before State is built, so that the search already sees hearts as broken.
    if (cardsInTrick == 0) {
        checkHeartsOnly(seat);
    }
    State state(deck, trick, handPoints, heartsBroken, seat);
    state.takeRules(rules);

    // The human's turn stops here: the cards are made ready and no card is chosen.
    if (seat == 3) {
        delegate->MakeCardsMoveAvailable(false);
        delegate->PlaceCardsWhenNewOrientation(0.0f);
        delegate->getReadyForPlayer(true);
        return;
    }

    Card* card = takeComputerCard(seat, state);
    if (card == nullptr) {
        delegate->handNoneError = true;
        return;
    }
    playComputerCard(seat, card);
}

// Returns a card that checkRound has accepted, already out of the hand and entered in the flags,
// or null when the seat gave no card or has no legal one. The caller only has to place it on the
// trick.
Card* Game::takeComputerCard(int seat, const State& state) {
    Player* player = players[static_cast<std::size_t>(seat)];
    strategyCheck();
    player->trickView = trick;
    player->heartsBroken = heartsBroken;

    // The seat is asked twice: the second answer without the overrides. A seat that keeps
    // answering with a refused card gets its first legal card instead of being asked forever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Only network seats use a model; theirs is chosen anew before every attempt.
        const fdeep::model model = player->usesNetwork || player->isMixPlayer
                                       ? NetworkModels::modelForTurn(*this, seat, state)
                                       : fdeep::model();
        Card* card = player->performAction(state, model);
        if (card != nullptr && attempt == 0 && overridesApply(player)) {
            if (strategy == GameStrategy::Shoot) {
                card = replaceChoice(seat, card, &Game::shoot);
            } else if (strategy == GameStrategy::Defend) {
                card = replaceChoice(seat, card, &Game::defend);
            }
            // Comes after the shoot or defend rule and so can replace its choice as well. A chosen
            // Two of Clubs stays.
            if (rules.jackOfDiamonds && !isTwoOfClubs(card)) {
                card = replaceChoice(seat, card, &Game::takeJackOfDiamonds);
            }
        }
        if (card == nullptr) {
            return nullptr;
        }
        if (checkRound(card, seat, false)) {
            return card;
        }
        // A refused card returns to the hand, so the next attempt starts from the full holding.
        player->addToHand(card);
        player->sortHand();
    }
    // Searches in check-only mode, because the cards are still in the hand and trying them must
    // not set any flags.
    auto legal = std::find_if(player->hand.begin(), player->hand.end(),
                              [&](Card* held) { return checkRound(held, seat, true); });
    if (legal != player->hand.end()) {
        Card* card = *legal;
        player->hand.erase(legal);
        // The second call is the one that records the play, and it expects the card to be out of
        // the hand, so the erase comes first.
        if (checkRound(card, seat, false)) {
            return card;
        }
        player->addToHand(card);
        player->sortHand();
    }
    return nullptr;
}

// Advances the deal by one step. The first call opens trick 1 and lets the leader play; each call
// on a partly filled trick moves to the next seat; a call on four cards closes the trick. The next
// trick then waits for a call with resume set.
void Game::playNextHand(bool resume) {
    // Asks the seat whose turn it already is, without advancing cardsInTrick. A full trick passes
    // through to be closed below.
    if (resume && cardsInTrick != -1 && trick.size() != kSeats) {
        continueRound();
        return;
    }
    if (!trick.empty() && trick.size() < kSeats) {
        ++cardsInTrick;
        continueRound();
        return;
    }
    const int old = cardsInTrick;
    // The trick has been opened but nobody has led yet; only a resume call may start it.
    if (trick.empty() && old != -1) {
        return;
    }
    if (old != -1) {
        auto round = std::make_unique<Round>();
        round->cards = trick;
        round->firstPlayer = firstPlayer;
        // The leader is stored in the round before firstPlayer changes, as findTaker counts seats
        // from the old leader. The taker then leads the next trick.
        const int taker = findTaker(firstPlayer);
        firstPlayer = taker;
        round->taker = taker;
        rounds.push_back(std::move(round));
        // Must come before trick.clear(), since the points are counted from the cards on the
        // table.
        const int points = calculatePoints();
        handPoints[static_cast<std::size_t>(taker)] += points;
        players[static_cast<std::size_t>(taker)]->addPoints(points);
        delegate->lastTrickPoints = points;
        printPoints();
    }
    trick.clear();
    ++trickNumber;
    cardsInTrick = 0;
    delegate->roundEnded();
    // After closing a trick the method stops, even if more are to come; it goes on to a card only
    // when it opened the first trick.
    if (trickNumber > 13 || old != -1) {
        return;
    }
    continueRound();
}

// trickNumber reaches 14 once the thirteenth trick is closed. dealRecorded keeps a repeated call
// from applying the moon shot and booking the points twice.
void Game::gameEnded() {
    if (trickNumber < 14 || dealRecorded) {
        return;
    }
    shotTheMoon();
    printPoints();
    printWinner();
    printTotalPoints();
    // Stored after shotTheMoon, so that the history holds the adjusted points and forgetDeal can
    // subtract them exactly.
    handHistory.push_back(handPoints);
    dealRecorded = true;
}

// ---- Settlement --------------------------------------------------------------------------------

bool Game::humanTookTrickWith(Suit suit, CardValue value) const {
    for (const auto& round : rounds) {
        for (const Card* card : round->cards) {
            if (card->is(suit, value)) {
                return round->taker == 3;
            }
        }
    }
    return false;
}

// On entry, over says whether the mission's hands are used up. Some goals are settled early and
// end the mission at once, others are judged only at the end. A goal not reached leaves won false.
void Game::judgeMission(const Mission* mission, const std::array<std::int64_t, kSeats>& totals, bool& over,
                        bool& won, int& winnerSeat) const {
    const std::int64_t human = totals[3];
    const std::int64_t highest = *std::max_element(totals.begin(), totals.end());
    const int lastShooter = moonShooters.empty() ? -1 : moonShooters.back();
    const auto result = [&](bool ends, bool success) {
        over = over || ends;
        won = success;
    };
    switch (mission->type) {
        case Mission::MAX_POINTS_TO_GET:
            // Exceeding the target fails at once; staying at or below it succeeds only when the
            // hands are used up.
            if (human > mission->targetValue) result(true, false);
            else if (over) result(true, true);
            break;
        case Mission::NO_SPADES_Q:
            if (humanTookTrickWith(Suit::Spades, CardValue::Queen)) result(true, false);
            else if (over) result(true, true);
            break;
        case Mission::WIN_GAME:
            if (over) {
                int lowest = 0;
                for (int seat = 1; seat < 3; ++seat) {
                    if (totals[static_cast<std::size_t>(seat)] < totals[static_cast<std::size_t>(lowest)]) {
                        lowest = seat;
                    }
                }
                if (human < totals[static_cast<std::size_t>(lowest)]) {
                    lowest = 3;
                }
                winnerSeat = lowest;
                // A tie for the lowest total counts as won: with 20, 31, 40 and 20 for the human,
                // lowest is seat 0, the totals match, and winnerSeat becomes 3 below.
                won = lowest == 3 || totals[static_cast<std::size_t>(lowest)] == human;
            }
            break;
        case Mission::LEFT_HIGEST:
            // Sharing the highest total is enough, here and in the next two cases.
            if (over) won = totals[0] == highest;
            break;
        case Mission::RIGHT_HIGEST:
            if (over) won = totals[2] == highest;
            break;
        case Mission::OVER_HIGEST:
            if (over) won = totals[1] == highest;
            break;
        case Mission::SHOOT_THE_MOON:
            // Success ends the mission early. If the hands run out without it, won keeps its
            // false.
            if (lastShooter == 3) result(true, true);
            break;
        case Mission::ALL_OTHERS_MIN_POINTS:
            if (over) {
                won = totals[0] >= mission->targetValue && totals[1] >= mission->targetValue &&
                      totals[2] >= mission->targetValue;
            }
            break;
        case Mission::GET_DIAMONDS_J:
            if (humanTookTrickWith(Suit::Diamonds, CardValue::Jack)) result(true, true);
            else if (over) result(true, false);
            break;
        case Mission::DONT_LET_MOON_SHOOT:
            if (lastShooter >= 0 && lastShooter <= 2) result(true, false);
            else if (over) result(true, true);
            break;
        case Mission::GET_HEARS_ACE:
            if (humanTookTrickWith(Suit::Hearts, CardValue::Ace)) result(true, true);
            else if (over) result(true, false);
            break;
        default:
            break;
    }
    if (won) {
        winnerSeat = 3;
    }
}

// Totals come from handHistory, so gameEnded must have booked the deal first. For a mission the
// return value is false; otherwise it tells whether the human had the lowest points of this deal,
// ties included.
bool Game::judgeDeal(bool& over, bool& won, int& winnerSeat, const Mission* mission) const {
    over = false;
    won = false;
    winnerSeat = 0;
    std::array<std::int64_t, kSeats> totals{};
    for (const auto& deal : handHistory) {
        for (std::size_t seat = 0; seat < totals.size() && seat < deal.size(); ++seat) {
            totals[seat] += deal[seat];
        }
    }
    const std::int64_t human = totals[3];

    if (mission != nullptr) {
        over = static_cast<std::int64_t>(handHistory.size()) >= mission->handsToPlay;
        judgeMission(mission, totals, over, won, winnerSeat);
        return false;
    }

    // The size test comes first because handPoints is empty before the first deal, and the minimum
    // of an empty range must not be read.
    const bool result = handPoints.size() == kSeats &&
                        handPoints[3] == *std::min_element(handPoints.begin(), handPoints.end());
    const std::int64_t highest = *std::max_element(totals.begin(), totals.end());
    // With 1 the match ends after each deal; with 50 it ends as soon as a total reaches 50. Any
    // other value leaves the match running.
    switch (rules.losingScore) {
        case 1: over = true; break;
        case 50: over = highest > 49; break;
        case 100: over = highest > 99; break;
        case 150: over = highest > 149; break;
        default: break;
    }

    if (over) {
        int lowest = 0;
        for (int seat = 1; seat < 3; ++seat) {
            if (totals[static_cast<std::size_t>(seat)] < totals[static_cast<std::size_t>(lowest)]) {
                lowest = seat;
            }
        }
        // Ties go to the human. With a limit of 50 and totals 52, 31, 40 and 31, the match is
        // over, seat 1 is the lowest opponent, and seat 3 wins.
        won = human <= totals[static_cast<std::size_t>(lowest)];
        winnerSeat = won ? 3 : lowest;
    }
    return result;
}

bool Game::calculateNewLevelAndExperience(bool& over, bool& won, int& winnerSeat, Mission* mission) {
    const bool result = judgeDeal(over, won, winnerSeat, mission);
    // The profile is booked only outside missions, and only after judgeDeal has filled in over and
    // won.
    if (mission == nullptr) MatchSettlement::bookProfile(*this, *settings, over, won, true, true);
    return result;
}
