/*
 * Keeps a seat's hand as a list of card pointers that it neither creates nor deletes. Much of it
 * depends on order: sortHand groups the suits and numbers the cards, and the suit runs and the Two
 * of Clubs test rely on that grouping. Adding, removing or shuffling does not renumber the cards,
 * so handIndex is right only until the next such change.
 */
#include "cards/Player.h"

#include <algorithm>
#include <utility>

#include "cards/Shuffler.h"

Player::Player(std::string playerName) : name(std::move(playerName)) {}

void Player::addToHand(Card* card) {
    // The card takes the seat number of this moment; a later setPlayerIndex does not touch cards
    // already in the hand.
    card->playerIndex = playerIndex;
    hand.push_back(card);
}

void Player::sortHand() {
    std::sort(hand.begin(), hand.end(), [](const Card* a, const Card* b) {
        if (a->suit != b->suit) {
            return a->suit < b->suit;
        }
        return a->value < b->value;
    });
    for (std::size_t i = 0; i < hand.size(); ++i) {
        hand[i]->handIndex = static_cast<int>(i);
    }
}

void Player::clearHand() { hand.clear(); }

bool Player::checkSuit(Suit suit) const {
    if (suit == Suit::None) {
        return false;
    }
    return std::any_of(hand.begin(), hand.end(), [&](const Card* c) { return c->getSuit() == suit; });
}

bool Player::hasTwoOfClubs() const { return !hand.empty() && hand.front()->is(Suit::Clubs, CardValue::Two); }

// An empty hand also gives true, because all_of over nothing is true.
bool Player::hasAllHearts() const {
    return std::all_of(hand.begin(), hand.end(), [](const Card* c) { return c->getSuit() == Suit::Hearts; });
}

Suit Player::getFirstSuit(const std::vector<Card*>& list) const {
    return list.empty() ? Suit::None : list.front()->getSuit();
}

// Finds the first run of the suit, so the list must have its suits grouped. With two clubs, two
// diamonds and a heart, asking for diamonds gives first 2 and last 4, a range of 2.
Player::SuitRange Player::getSuitRange(Suit suit, const std::vector<Card*>& list) const {
    SuitRange range(this);
    if (suit == Suit::None || list.empty()) {
        return range;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const bool inSuit = list[i]->getSuit() == suit;
        if (range.first < 0) {
            if (inSuit) {
                range.first = static_cast<int>(i);
            }
        } else if (!inSuit) {
            range.last = static_cast<int>(i);
            return range;
        }
    }
    // The suit ran to the end of the list, so no card of another suit closed the run above.
    if (range.first >= 0) {
        range.last = static_cast<int>(list.size());
    }
    return range;
}

void Player::printHand() {}

std::string Player::getName() const { return name; }

void Player::addPoints(int n) { points += n; }

int Player::getPoints() const { return points; }

void Player::clearPlayer() {
    clearHand();
    points = 0;
}

void Player::shuffleHand() { Shuffler::shuffle(hand); }

void Player::removeFromHand(const Card* card) {
    auto found = std::find_if(hand.begin(), hand.end(), [&](const Card* c) { return c->equals(card); });
    if (found != hand.end()) {
        hand.erase(found);
    }
}

void Player::setPlayerIndex(int index) { playerIndex = index; }

int Player::FindCardIndex(Suit suit, CardValue value, int first, int last) const {
    // Both ends are clamped to the hand, so the -1/-1 of an absent suit can be passed straight in:
    // the loop runs from 0 to below -1, that is not at all, and the answer is -1.
    const int end = std::min(last, handSize());
    for (int i = std::max(first, 0); i < end; ++i) {
        if (hand[static_cast<std::size_t>(i)]->is(suit, value)) {
            return i;
        }
    }
    return -1;
}

int Player::getNumberOfCardsInSuit(Suit suit, int first, int last) const {
    const int end = std::min(last, handSize());
    int count = 0;
    for (int i = std::max(first, 0); i < end; ++i) {
        if (hand[static_cast<std::size_t>(i)]->getSuit() == suit) {
            ++count;
        }
    }
    return count;
}
