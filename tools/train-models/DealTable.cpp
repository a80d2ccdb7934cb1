/*
 * Runs the thirteen tricks of a deal and keeps its score. Dealing must come first, since play uses
 * the deck and hands it sets up. For each turn the table builds a fresh state, works out the legal
 * cards and asks the callback; the card it gets is checked before it joins the trick. The taker of
 * a trick leads the next one.
 */
#include "DealTable.h"

#include <algorithm>

#include "app/Settings.h"
#include "cards/AIPlayer.h"
#include "cards/Deck.h"
#include "cards/State.h"

namespace {

bool isQueenOfSpades(const Card* c) { return c->is(Suit::Spades, CardValue::Queen); }

// A whole deal is worth 26: thirteen hearts and 13 for the queen.
int trickPoints(const std::vector<Card*>& trick) {
    int points = 0;
    for (const Card* c : trick) points += c->suit == Suit::Hearts ? 1 : isQueenOfSpades(c) ? 13 : 0;
    return points;
}

// Expects four cards in play order, so the winner is an index counted from the leader: leader 2
// and index 3 give seat 1.
int trickTaker(const std::vector<Card*>& trick, int leader) {
    int winner = 0;
    for (int i = 1; i < 4; ++i)
        if (trick[i]->suit == trick[0]->suit && trick[i]->value > trick[winner]->value) winner = i;
    return (leader + winner) % 4;
}

}  // namespace

DealTable::DealTable(std::array<Player*, 4> seats) : seats_(seats), points_(4, 0) {}

DealTable::~DealTable() = default;

void DealTable::deal() {
    deck_ = std::make_unique<Deck>();
    for (Player* seat : seats_) seat->clearHand();
    for (int k = 0; k < 52; ++k) seats_[k % 4]->addToHand(deck_->drawTop());
    for (Player* seat : seats_) seat->sortHand();
}

// Points and hearts start afresh here, while refused_ keeps adding up over all deals of this
// table.
void DealTable::play(const Turn& turn) {
    std::fill(points_.begin(), points_.end(), 0);
    heartsBroken_ = false;
    int leader = 0;
    for (int s = 0; s < 4; ++s)
        if (seats_[s]->hasTwoOfClubs()) leader = s;
    for (int t = 0; t < 13; ++t) {
        trick_.clear();
        for (int k = 0; k < 4; ++k) {
            const int seat = (leader + k) % 4;
            Player& player = *seats_[seat];
            State state(deck_.get(), trick_, points_, heartsBroken_, seat);
            state.firstRoundHearts = settings->firstRoundHearts;
            player.trickView = trick_;
            player.heartsBroken = heartsBroken_;
            const std::vector<int> legal = AIPlayer::legalPositions(state, player.hand);
            // The cards are looked up before the callback takes one out of the hand, because the
            // positions in legal may no longer fit afterwards.
            std::vector<Card*> legalCards;
            for (int p : legal) legalCards.push_back(player.hand[p]);

            Card* card = turn(seat, state, legal);
            // A null card is not in the list either, so it is handled like a refused one.
            if (std::find(legalCards.begin(), legalCards.end(), card) == legalCards.end()) {
                ++refused_;
                // The refused card returns to the hand first, so the seat still loses exactly one
                // card this turn.
                if (card) player.addToHand(card);
                card = legalCards.front();
                player.removeFromHand(card);
                player.sortHand();
            }
            trick_.push_back(card);
            deck_->restockDeck(card);
            if (card->suit == Suit::Hearts || (settings->queenOfSpades && isQueenOfSpades(card))) heartsBroken_ = true;
        }
        const int taker = trickTaker(trick_, leader);
        points_[taker] += trickPoints(trick_);
        leader = taker;
    }
}

// Tests for all 26 points, so it gives an answer only after a complete deal.
int DealTable::moonShooter() const {
    for (int s = 0; s < 4; ++s)
        if (points_[s] == 26) return s;
    return -1;
}
