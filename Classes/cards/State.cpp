/*
 * Answers questions about one position of a deal and plays it forward for a search. Legality
 * judges whether a card may be played, and SearchDeal supplies the trick's points, its taker and
 * the play-out. checkRound has to come before playCard, because the check reads the lead from the
 * trick as it stood without the card. A state built from a null deck holds no card lists, so
 * hasDeck must be true before the round and play methods are called.
 */
#include "cards/State.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "cards/CardQueries.h"
#include "cards/Legality.h"
#include "cards/SearchDeal.h"

using namespace CardQueries;


State::State(const Deck* source, const std::vector<Card*>& trick_, const std::vector<int>& handPoints_,
             bool heartsBroken_, int seat_)
    : deck(source ? std::make_shared<Deck>(source) : nullptr),
      trick(trick_),
      handPoints(handPoints_),
      heartsBroken(heartsBroken_),
      seat(seat_) {}

// The stalled mark travels with the copy; without it a copy of a play-out that had ended early
// would count as still running in isGameValid.
State::State(const State* other)
    : deck(other->deck ? std::make_shared<Deck>(other->deck.get()) : nullptr),
      trick(other->trick),
      handPoints(other->handPoints),
      heartsBroken(other->heartsBroken),
      seat(other->seat),
      firstRoundHearts(other->firstRoundHearts),
      rules(other->rules),
      stalled_(other->stalled_) {}

// The division drops the remainder: a size of 0 to 3 gives round 1, and a size of 5 gives 5 / 4 +
// 1 = 2.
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
    // Matched by key, not by pointer, since the caller's card may belong to another deck copy; the
    // trick and the played list then both hold this deck's own card.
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
    position.lead = Legality::leadOf(trick);
    position.firstCardOfDeal = firstMove();
    position.heartsBroken = heartsBroken;
    position.firstRoundHearts = rules.firstRoundHearts;
    if (!Legality::allows(keyOf(card), Legality::handOf(hand, position.lead, checkOnly), position,
                          relaxed ? Legality::Rules::Relaxed : Legality::Rules::Full)) {
        return false;
    }
    // A lead never breaks hearts; a heart played to a trick always does, and so does the Queen of
    // Spades with its option, except in the play-outs.
    if (position.lead < 0 || checkOnly) return true;
    if (isHeart(card) || (!relaxed && rules.queenOfSpades && isQueenOfSpades(card))) heartsBroken = true;
    return true;
}

namespace {

// The trick as keys, for SearchDeal's rules of the trick.
struct TrickKeys {
    explicit TrickKeys(const std::vector<Card*>& trick) {
        for (const Card* c : trick)
            if (count < static_cast<int>(keys.size())) keys[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(keyOf(c));
    }
    std::array<std::uint8_t, 52> keys{};
    int count = 0;
};

}  // namespace

int State::calculatePoints() const {
    const TrickKeys t(trick);
    return SearchDeal::trickPoints(t.keys.data(), t.count);
}

int State::findTaker(int leader) const {
    const TrickKeys t(trick);
    return SearchDeal::taker(t.keys.data(), t.count, leader, static_cast<int>(handPoints.size()));
}

// The play-out runs on a SearchDeal built from this state and is written back only when the card
// was allowed, so a refused card changes nothing here.
int State::advance(const Card* card, const std::vector<Card*>& myHand) {
    SearchDeal deal(*this);
    const int result = deal.advance(keyOf(card), maskOf(myHand));
    if (result != -1) deal.writeTo(*this);
    return result;
}

// last is exclusive and may lie beyond the list, and a negative first counts as 0. The result is
// an index into the whole list, not into the range.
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
