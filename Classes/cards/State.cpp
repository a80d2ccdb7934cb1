#include "cards/State.h"

#include <algorithm>
#include <cstdint>

#include "cards/CardQueries.h"
#include "cards/Legality.h"
#include "cards/PlayoutRandom.h"

using namespace CardQueries;


State::State(const Deck* source, const std::vector<Card*>& trick_, const std::vector<int>& handPoints_,
             bool heartsBroken_, int seat_)
    : deck(source ? std::make_shared<Deck>(source) : nullptr),
      trick(trick_),
      handPoints(handPoints_),
      heartsBroken(heartsBroken_),
      seat(seat_) {}

State::State(const State* other)
    : deck(other->deck ? std::make_shared<Deck>(other->deck.get()) : nullptr),
      trick(other->trick),
      handPoints(other->handPoints),
      heartsBroken(other->heartsBroken),
      seat(other->seat),
      firstRoundHearts(other->firstRoundHearts),
      rules(other->rules),
      stalled_(other->stalled_) {}

int State::getRoundNumber() const { return deck->size() / 4 + 1; }

bool State::isGameValid() const { return !stalled_ && deck->size() < 52; }

bool State::validRound() const { return trick.size() < 4; }

bool State::firstMove() const { return deck->cards.empty(); }

bool State::firstInRound() const { return trick.empty(); }

int State::getScore() const { return handPoints[seat]; }

bool State::isInMyHand(const Card* card, const std::vector<Card*>& list) const {
    return std::any_of(list.begin(), list.end(), [card](const Card* c) { return c->equals(card); });
}

void State::playCard(const Card* card) {
    auto& held = deck->dealtCards;
    const int key = keyOf(card);
    auto it = std::find_if(held.begin(), held.end(), [key](const Card* c) { return keyOf(c) == key; });
    if (it == held.end()) return;
    Card* own = *it;
    held.erase(it);
    deck->cards.push_back(own);
    trick.push_back(own);
}

bool State::hasAllHearts(const std::vector<Card*>& list) const {
    return onlyHearts(list);
}

bool State::checkRound(const Card* card, const std::vector<Card*>& hand, bool checkOnly, bool relaxed) {
    Legality::Position position;
    position.lead = trick.empty() ? nullptr : trick.front();
    position.firstCardOfDeal = firstMove();
    position.heartsBroken = heartsBroken;
    position.firstRoundHearts = rules.firstRoundHearts;
    if (!Legality::allows(card, Legality::handOf(hand, position.lead, checkOnly), position,
                          relaxed ? Legality::Rules::Relaxed : Legality::Rules::Full)) {
        return false;
    }
    // A lead never breaks hearts; a heart played to a trick always does, and so does the Queen of
    // Spades with its option, except in the play-outs.
    if (position.lead == nullptr || checkOnly) return true;
    if (isHeart(card) || (!relaxed && rules.queenOfSpades && isQueenOfSpades(card))) heartsBroken = true;
    return true;
}

int State::calculatePoints() const {
    int points = 0;
    for (const Card* c : trick) {
        if (isHeart(c)) points += 1;
        else if (isQueenOfSpades(c)) points += 13;
    }
    return points;
}

int State::findTaker(int leader) const {
    const int n = static_cast<int>(handPoints.size());
    const Suit led = trick.front()->getSuit();
    CardValue best = trick.front()->getValue();
    int winner = leader;
    for (int i = 0; i < n && i < static_cast<int>(trick.size()); ++i) {
        if (trick[i]->getSuit() == led && trick[i]->getValue() > best) {
            best = trick[i]->getValue();
            winner = (leader + i) % n;
        }
    }
    return winner % n;
}

void State::playRandomUnseenCard(std::uint64_t myHand) {
    // Draw uniformly among the cards held by the other seats. Drawing from the whole held list and
    // redrawing on the seat's own cards gives the same distribution, but an explicit pool needs no
    // unbounded loop and lets an exhausted pool end the play-out instead of spinning.
    static thread_local std::vector<Card*> unseen;
    unseen.clear();
    for (Card* c : deck->dealtCards)
        if (!(myHand >> keyOf(c) & 1)) unseen.push_back(c);
    if (unseen.empty()) {
        stalled_ = true;
        return;
    }
    playCard(unseen[PlayoutRandom::below(static_cast<std::uint32_t>(unseen.size()))]);
}

int State::advance(const Card* card, const std::vector<Card*>& myHand) {
    if (!checkRound(card, myHand, false, true)) return -1;

    const int n = static_cast<int>(handPoints.size());
    const int positionInTrick = static_cast<int>(trick.size());
    playCard(card);
    const std::uint64_t mine = maskOf(myHand);
    while (trick.size() < 4 && !stalled_) playRandomUnseenCard(mine);
    if (stalled_) return 0;

    const int leader = ((seat - positionInTrick) % n + n) % n;
    const int points = calculatePoints();
    const int taker = findTaker(leader);
    handPoints[taker] += points;
    trick.clear();
    const int result = taker == seat ? points : 0;

    if (isGameValid() && taker != seat) {
        for (int p = taker; p != seat && !stalled_; p = (p + 1) % n) playRandomUnseenCard(mine);
    }
    return result;
}

int State::FindCardIndex(Suit suit, CardValue value, int first, int last, const std::vector<Card*>& list) const {
    for (int i = std::max(first, 0); i < last && i < static_cast<int>(list.size()); ++i)
        if (list[i]->is(suit, value)) return i;
    return -1;
}

int State::getNumberOfCardsInSuit(Suit suit, int first, int last, const std::vector<Card*>& list) const {
    int count = 0;
    for (int i = std::max(first, 0); i < last && i < static_cast<int>(list.size()); ++i)
        if (list[i]->getSuit() == suit) ++count;
    return count;
}

void State::InitializeInstanceFields() {
    heartsBroken = false;
    seat = 0;
}
